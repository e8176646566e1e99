/*
 * Slides the two contestants' cards in from the sides of the screen and out again, while the
 * versus sign fades with them. Open and Close both work through Slide, which builds one sequence
 * for both panels.
 */
#include "game/duels/screens/DuelOpponentView.h"

#include "host/base/Type.h"
#include "host/motion/Animator.h"
#include "host/scene/Node.h"
#include "host/ui/Canvas.h"

namespace Quorvel::Game {

void DuelOpponentView::Describe(Type<DuelOpponentView>& type)
{
    using Self = DuelOpponentView;
    type.Base<DuelBaseSubview>()
        .Field("userPanel", &Self::_userPanel)
        .Field("opponentPanel", &Self::_opponentPanel)
        .Field("opponentCardAnimator", &Self::_opponentCardAnimator)
        .Field("versus", &Self::_versus)
        .Field("openDuration", &Self::_openDuration)
        .Field("closeDuration", &Self::_closeDuration)
        .Field("openEase", &Self::_openEase)
        .Field("closeEase", &Self::_closeEase);
}

void DuelOpponentView::Open(bool animate)
{
    DuelBaseSubview::Open(animate);
    if (animate)
        Slide(0, 1, _openDuration).SetEase(_openEase);
}

void DuelOpponentView::Close(bool animate)
{
    constexpr float Pause = 0.5f;

    if (!animate)
        return DuelBaseSubview::Close(false);
    // The base class closes the view only after the slide and the pause, 1 second with the default
    // duration; closing sooner would cut the slide short.
    Slide(0.5f, 0, _closeDuration).AppendInterval(Pause).SetEase(_closeEase).OnComplete({this, [this] {
                                                                                             DuelBaseSubview::Close(
                                                                                                 true);
                                                                                         }});
}

void DuelOpponentView::RevealOpponent()
{
    _opponentCardAnimator->SetBool("Front", true);
}

Sequence DuelOpponentView::Slide(float outwards, float versusAlpha, float duration)
{
    // Opening and closing move the same anchors, so a slide still under way is dropped first.
    Tweens::Kill(*this);
    const Sequence slide;
    slide.Append(Tweens::Fade(*_versus, versusAlpha, duration / 2)).SetTarget(*this);
    // Each panel is half a screen wide. With outwards at 0 they span 0 to 0.5 and 0.5 to 1; at 0.5
    // they span -0.5 to 0 and 1 to 1.5, just out of sight.
    for (const auto& [panel, left] : {std::pair{_userPanel, -outwards}, {_opponentPanel, 0.5f + outwards}}) {
        slide.Join(Tweens::AnchorMin(*panel, {left, panel->AnchorMin().y}, duration))
            .Join(Tweens::AnchorMax(*panel, {left + 0.5f, panel->AnchorMax().y}, duration));
    }
    return slide;
}

} // namespace Quorvel::Game
