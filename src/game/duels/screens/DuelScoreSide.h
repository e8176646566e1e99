#pragma once

#include "core/model/QuorBehaviour.h"
#include "host/motion/Tween.h"

namespace Quorvel::Host {
class Gradient;
class Label;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class SegmentedImageProgressBar;

/// One contestant's half of the scoring: her running total, her bar, and what the round earned her.
class DuelScoreSide final : public QuorBehaviour
{
public:
    static void Describe(Type<DuelScoreSide>& type);

    /// How full the bar is at a total. Each of its thirds spans its own range of points.
    static float BarFraction(int total);

    void Reset();
    /// Shows the round's points and counts them onto the total.
    Tween AddRoundPoints(int points, float duration);
    /// An empty name hides the badge.
    void SetTag(const std::string& name);
    void HideRound();
    void ShowAsWinner();

private:
    void SetRoundPoints(int points);
    void SetDisplayedTotal(int total);

    Handle<Label> _totalLabel;
    Handle<Label> _roundScoreLabel;
    Handle<Label> _tagLabel;
    Handle<Gradient> _badge;
    Handle<Node> _roundPanel;
    Handle<SegmentedImageProgressBar> _bar;
    Handle<Node> _particles;
    Handle<Node> _winnerEffect;
    /// The badge is active in a round that earned points.
    Color _activeBackground1, _activeBackground2, _activeText;
    Color _inactiveBackground1, _inactiveBackground2, _inactiveText;

    int _total = 0;
};

} // namespace Quorvel::Game
