#pragma once

#include "game/tutorial/records/TutorialContentLayout.h"
#include "game/tutorial/screens/BaseTutorialMenu.h"
#include "game/tutorial/steps/TutorialUIElementData.h"

namespace Quorvel::Game {

class RequirementListener;
class TutorialStep;

/// Runs a tutorial's steps, one at a time, over whatever pages come and go. The steps speak through its properties.
/// Queued popups wait for as long as it is open.
class TutorialMenu final : public BaseTutorialMenu
{
public:
    static void Describe(Type<TutorialMenu>& type);

    bool IsPersistent() const override { return true; }
    bool AffectsHUD() const override { return false; }

    /// Leaves the current step for the next, or ends the tutorial after the last.
    void Continue();
    /// Ends it at once, as complete.
    void ForceClose();
    void ToggleTapHand(bool visible) { SetTapHandVisible(visible); }
    /// Shuts every window in the dark layer.
    void Unfocus();

    QUORVEL_PROPERTY(std::shared_ptr<TutorialStep>, CurrentStep, _currentStep);
    QUORVEL_PROPERTY(std::vector<TutorialFocusData>, FocusedUIElements, _focusedUIElements);
    QUORVEL_PROPERTY(std::vector<TutorialFocusImageData>, FocusedImages, _focusedImages);
    QUORVEL_PROPERTY(std::vector<TutorialCopyCharRenderData>, FocusedCharacters, _focusedCharacters);
    QUORVEL_PROPERTY(TutorialContentPosition, ContentPosition, _contentPosition);
    QUORVEL_PROPERTY(TutorialContentBoxSize, ContentBoxSize, _contentBoxSize);
    QUORVEL_PROPERTY(float, ContentBoxAlpha, _contentBoxAlpha);
    QUORVEL_PROPERTY(bool, BlockTouchThroughFocusWindows, _blockTouchThroughFocusWindows);
    QUORVEL_PROPERTY(bool, FocusOverlayVisible, _focusOverlayVisible);
    QUORVEL_PROPERTY(std::string, TapToContinueLabel, _tapToContinueLabel);
    QUORVEL_PROPERTY(bool, TapHandVisible, _tapHandVisible);
    QUORVEL_PROPERTY(std::string, SpriteAddress, _spriteAddress);
    QUORVEL_PROPERTY(std::string, AnimationAddress, _animationAddress);
    QUORVEL_PROPERTY(int, AnimationStepCount, _animationStepCount);
    QUORVEL_PROPERTY(std::vector<std::string>, AnimationTitles, _animationTitles);

private:
    void OnOpen() override { Start(); }
    void OnClose() override { CancelStep(); }

    void Start();
    void ActivateStep();
    void TapToContinue();
    void Done();
    void CancelStep();
    bool IsSkippedOnRerun(const TutorialStep& step) const;
    std::string TapPromptFor(const TutorialStep& step) const;

    int _currentStepIndex = -1;
    int _rerunFromStepIndex = -1;
    /// The condition that a rerun waited for, or still does. There is at most one.
    std::shared_ptr<RequirementListener> _rerunCondition;
};

} // namespace Quorvel::Game
