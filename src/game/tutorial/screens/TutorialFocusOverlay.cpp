/*
 * Opens and closes a fixed set of windows in the tutorial's dark layer. The three kinds of records
 * go through the same Distribute, which pairs records with windows by position. A call replaces
 * the whole state of its own kind and leaves the other kinds alone, so closing a kind means
 * passing it an empty list.
 */
#include "game/tutorial/screens/TutorialFocusOverlay.h"

#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/ui/Canvas.h"

namespace Quorvel::Game {

void TutorialFocusOverlay::Describe(Type<TutorialFocusOverlay>& type)
{
    type.Base<QuorBehaviour>()
        .Field("hiddenWindowAnchor", &TutorialFocusOverlay::_hiddenWindowAnchor)
        .Field("focusWindows", &TutorialFocusOverlay::_focusWindows)
        .Field("imageWindows", &TutorialFocusOverlay::_imageWindows)
        .Field("characterWindows", &TutorialFocusOverlay::_characterWindows)
        .Field("touchFilter", &TutorialFocusOverlay::_touchFilter)
        .Field("topBand", &TutorialFocusOverlay::_topBand)
        .Field("bottomBand", &TutorialFocusOverlay::_bottomBand)
        .Field("darkLayer", &TutorialFocusOverlay::_darkLayer)
        .Field("fadeDuration", &TutorialFocusOverlay::_fadeDuration);
}

template <class Window, class Record>
void TutorialFocusOverlay::Distribute(const std::vector<Handle<Window>>& windows,
                                      const std::vector<Record>& records) const
{
    // A window whose element is missing must not stay open over whatever the last step pointed at.
    for (std::size_t index = 0; index < windows.size(); ++index) {
        // With 3 windows and 2 records of which the second is invalid, window 0 focuses and
        // windows 1 and 2 go to the hidden anchor. An invalid record still uses up its window;
        // later records do not move forward.
        if (index < records.size() && records[index].IsValid())
            windows[index]->Focus(records[index]);
        else
            windows[index]->Unfocus(_hiddenWindowAnchor->WorldPosition());
    }
}

void TutorialFocusOverlay::FocusOn(const std::vector<TutorialFocusData>& records)
{
    Distribute(_focusWindows, records);
}

void TutorialFocusOverlay::FocusOn(const std::vector<TutorialFocusImageData>& records)
{
    Distribute(_imageWindows, records);
}

void TutorialFocusOverlay::FocusCharacter(const std::vector<TutorialCopyCharRenderData>& records)
{
    Distribute(_characterWindows, records);
}

void TutorialFocusOverlay::UnfocusAll()
{
    // The typed empty vectors choose between the two FocusOn overloads, which a bare {} could not
    // do.
    FocusOn(std::vector<TutorialFocusData>());
    FocusOn(std::vector<TutorialFocusImageData>());
    FocusCharacter({});
}

void TutorialFocusOverlay::SetContentPosition(TutorialContentPosition position)
{
    constexpr float Duration = 0.5f;
    // Both bands are faded on each call, so the one left behind clears as the other deepens. A
    // position that is neither Top nor Bottom clears both.
    Tweens::Fade(*_bottomBand, position == TutorialContentPosition::Bottom ? 1 : 0, Duration);
    Tweens::Fade(*_topBand, position == TutorialContentPosition::Top ? 1 : 0, Duration);
}

void TutorialFocusOverlay::SetAlpha(float alpha)
{
    Tweens::Fade(*_darkLayer, alpha, _fadeDuration);
}

} // namespace Quorvel::Game
