/*
 * Counts a contestant's points up on screen. AddRoundPoints stores the new total at once and
 * returns a tween in which the number and the bar catch up together, while SetRoundPoints
 * recolours the badge to suit the points. Reset clears the total, the labels, the bar and the
 * particles, but it neither shows the round panel again after HideRound nor turns off the winner
 * effect.
 */
#include "game/duels/screens/DuelScoreSide.h"

#include "core/utility/Format.h"
#include "host/base/Type.h"
#include "host/scene/Node.h"
#include "host/ui/Label.h"
#include "ui/widgets/motion/TweenUtility.h"
#include "ui/widgets/progress/ImageProgressBar.h"

namespace Quorvel::Game {

void DuelScoreSide::Describe(Type<DuelScoreSide>& type)
{
    using Self = DuelScoreSide;
    type.Base<QuorBehaviour>()
        .Field("totalLabel", &Self::_totalLabel)
        .Field("roundScoreLabel", &Self::_roundScoreLabel)
        .Field("tagLabel", &Self::_tagLabel)
        .Field("badge", &Self::_badge)
        .Field("roundPanel", &Self::_roundPanel)
        .Field("bar", &Self::_bar)
        .Field("particles", &Self::_particles)
        .Field("winnerEffect", &Self::_winnerEffect)
        .Field("activeBackground1", &Self::_activeBackground1)
        .Field("activeBackground2", &Self::_activeBackground2)
        .Field("activeText", &Self::_activeText)
        .Field("inactiveBackground1", &Self::_inactiveBackground1)
        .Field("inactiveBackground2", &Self::_inactiveBackground2)
        .Field("inactiveText", &Self::_inactiveText);
}

float DuelScoreSide::BarFraction(int total)
{
    constexpr std::array<float, 4> Limits{0, 150'000, 250'000, 450'000};

    // A total of 200,000 fills the first third, half of the second and none of the last: (1 + 0.5
    // + 0) / 3 = 0.5, so half the bar.
    float thirds = 0;
    for (size_t i = 1; i < Limits.size(); ++i)
        thirds += InverseLerp(Limits[i - 1], Limits[i], static_cast<float>(total));
    return thirds / 3;
}

void DuelScoreSide::Reset()
{
    _total = 0;
    SetDisplayedTotal(0);
    SetRoundPoints(0);
    SetTag("");
    _bar->Reset();
    _particles->SetActive(false);
}

Tween DuelScoreSide::AddRoundPoints(int points, float duration)
{
    SetRoundPoints(points);
    _particles->SetActive(true);

    // The sum stops at the integer limit instead of overflowing. The exchange gives back the old
    // total for the count to start from, and a further call builds on the full sum even if this
    // tween is still running.
    const int before = std::exchange(_total, SaturatingAdd(_total, points));
    const auto show = [this](int total) { SetDisplayedTotal(total); };
    return Sequence()
        .Append(Tweens::FromTo<int>(*this, "total", before, _total, duration, show))
        .Join(_bar->AnimateUpdate(BarFraction(_total), duration))
        .SetTarget(*this);
}

void DuelScoreSide::SetTag(const std::string& name)
{
    _tagLabel->SetText(name);
    _badge->GetNode().SetActive(!name.empty());
}

void DuelScoreSide::HideRound()
{
    _roundPanel->SetActive(false);
    _particles->SetActive(false);
}

void DuelScoreSide::ShowAsWinner()
{
    _winnerEffect->SetActive(true);
}

void DuelScoreSide::SetRoundPoints(int points)
{
    constexpr float Duration = 0.25f;

    // 500 points read "+500" in the active colours, and none read "0" in the inactive ones.
    const bool active = points != 0;
    _roundScoreLabel->SetText(Format(active ? "+{0}" : "{0}", points));
    TweenUtility::DOColor1(*_badge, active ? _activeBackground1 : _inactiveBackground1, Duration);
    TweenUtility::DOColor2(*_badge, active ? _activeBackground2 : _inactiveBackground2, Duration);
    Tweens::Tint(*_tagLabel, active ? _activeText : _inactiveText, Duration);
}

void DuelScoreSide::SetDisplayedTotal(int total)
{
    // Padded with zeros to six digits: 4200 reads 004200.
    _totalLabel->SetText(ToText(total, "D6"));
}

} // namespace Quorvel::Game
