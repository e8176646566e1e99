#pragma once

#include "game/tutorial/records/TutorialContentLayout.h"
#include "game/tutorial/steps/TutorialStep.h"

namespace Quorvel::Game {

/// Darkens the screen but for the elements that it points at, and shows its text in a box. Its windows stay until the
/// next such step replaces them; all that it changes in other screens is put back when it ends.
class FocusUITutorialStep final : public TutorialStep
{
public:
    static constexpr float CONTENT_BOX_DEFAULT_ALPHA = 0.5f;

    std::vector<TutorialFocusData> FocusedUIElements;
    std::vector<TutorialFocusImageData> FocusedImages;
    std::vector<TutorialCopyCharRenderData> CopiedCharacterRenders;
    std::vector<TutorialDarkLightSwitcherData> DarkLightSwitchers;
    std::vector<TutorialScrollRectData> DisableScrollingOnElements;
    std::vector<TutorialToggleInteractableData> DisabledInteractables;
    /// A press on one of these shuts the windows and hides the text, but the step goes on.
    std::vector<TutorialOnButtonPressData> UnfocusOnPress;
    TutorialContentPosition ContentPosition = TutorialContentPosition::Bottom;
    TutorialContentBoxSize ContentBoxSize = TutorialContentBoxSize::Default;
    bool OverlayVisible = true;
    bool BlockTouchThroughFocus = false;
    float ContentBoxAlpha = CONTENT_BOX_DEFAULT_ALPHA;
    std::string SpriteAddress;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);

    void FillUIElements(const MenuManager& menus) override;
    void Execute() override;
    void Restore() override;

    void Focus();
    void Unfocus();
    void DisableScroll();
    void ReenableScroll();
};

} // namespace Quorvel::Game
