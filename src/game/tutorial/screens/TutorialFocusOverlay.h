#pragma once

#include "game/tutorial/records/TutorialContentLayout.h"
#include "game/tutorial/screens/FocusWindows.h"

namespace Quorvel::Host {
class CanvasGroup;
}

namespace Quorvel::Game {

/// The tutorial's dark layer and its fixed set of windows. Records for which no window is left are not shown.
class TutorialFocusOverlay final : public QuorBehaviour
{
public:
    static void Describe(Type<TutorialFocusOverlay>& type);

    void FocusOn(const std::vector<TutorialFocusData>& records);
    void FocusOn(const std::vector<TutorialFocusImageData>& records);
    void FocusCharacter(const std::vector<TutorialCopyCharRenderData>& records);
    void UnfocusAll();

    /// Deepens the dark behind that content box.
    void SetContentPosition(TutorialContentPosition position);
    void SetBlockTouchThroughFocusWindows(bool block) { _touchFilter->SetEnabled(!block); }
    /// Fades the dark layer, which catches touches however faint it is.
    void SetAlpha(float alpha);

private:
    void OnCreate() override { UnfocusAll(); }

    template <class Window, class Record>
    void Distribute(const std::vector<Handle<Window>>& windows, const std::vector<Record>& records) const;

    Handle<Node> _hiddenWindowAnchor;
    std::vector<Handle<FocusWindow>> _focusWindows;
    std::vector<Handle<FocusImageWindow>> _imageWindows;
    std::vector<Handle<FocusCharacterRender>> _characterWindows;
    Handle<FocusWindowSelectiveRaycast> _touchFilter;
    Handle<CanvasGroup> _topBand;
    Handle<CanvasGroup> _bottomBand;
    Handle<CanvasGroup> _darkLayer;
    float _fadeDuration = 0.5f;
};

} // namespace Quorvel::Game
