#pragma once

#include "game/duels/screens/DuelBaseSubview.h"
#include "host/motion/Tweens.h"

namespace Quorvel::Game {

/// The two contestants' cards, of which the opponent's lies face down until she is found.
class DuelOpponentView final : public DuelBaseSubview
{
public:
    static void Describe(Type<DuelOpponentView>& type);

    void Open(bool animate) override;
    void Close(bool animate) override;
    void RevealOpponent();

private:
    /// Each panel ends up this many screen widths outside its half of the screen.
    Sequence Slide(float outwards, float versusAlpha, float duration);

    Handle<Node> _userPanel;
    Handle<Node> _opponentPanel;
    Handle<Animator> _opponentCardAnimator;
    Handle<CanvasGroup> _versus;
    float _openDuration = 0.5f;
    float _closeDuration = 0.5f;
    Ease _openEase = Ease::OutCirc;
    Ease _closeEase = Ease::InCirc;
};

} // namespace Quorvel::Game
