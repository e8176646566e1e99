#pragma once

#include "host/scene/Node.h"

namespace Quorvel::Host {
class Label;
}

namespace Quorvel::Game {

class BaseMenuView;
class DailyRewardsThumbCell;
struct DailyRewardInfo;

/// One day of the calendar: its number between its two rewards.
class DailyRewardsLinkerCell final : public Component
{
public:
    static void Describe(Type<DailyRewardsLinkerCell>& type);

    void Initialize(BaseMenuView& view, int index);
    void Refresh(const DailyRewardInfo& free, const DailyRewardInfo& premium);
    void ToggleTimer(bool premium);
    void AnimateUnlock();
    bool CanBeCollected() const;

    Handle<DailyRewardsThumbCell> FreeCell;
    Handle<DailyRewardsThumbCell> PremiumCell;

private:
    void SetTimerActive(bool big);

    /// The day's mark; the big one is today's.
    Handle<Node> _smallTimer;
    Handle<Node> _bigTimer;
    Handle<Label> _dayLabel;
    Handle<Label> _currentDayLabel;
    Handle<Label> _currentDayCaption;
};

} // namespace Quorvel::Game
