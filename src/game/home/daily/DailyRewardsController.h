#pragma once

#include "app/IGameSystem.h"
#include "game/home/daily/DailyRewardInfo.h"
#include "host/base/Routine.h"
#include "host/base/Signal.h"

namespace Quorvel::Core {
class ModelBase;
}

namespace Quorvel::Game {

class BindingEngine;
class DailyRewardsProfile;
class DailyRewardsState;
class GameSystemProvider;

/// The calendar of daily rewards: a free and a premium row over a cycle of days that turn at UTC midnight.
class DailyRewardsController final : public Object, public IGameSystem
{
public:
    static constexpr int CYCLE_DURATION = 30;
    /// Come with each reward that is collected on its own day.
    static constexpr int DailyTickets = 10;

    static void Describe(Type<DailyRewardsController>& type);

    explicit DailyRewardsController(GameSystemProvider& systems);
    ~DailyRewardsController() override;

    void Begin() override;
    void End() override;
    bool IsValid() const override { return _isValid; }
    bool IsUnlocked() const override { return IsFeatureUnlocked(); }

    DailyRewardsState& State() const;
    bool IsFeatureUnlocked() const;
    bool ShouldShowNewDailyRewardIndicator() const;
    void SetSubscriptionActive(bool active);

    /// Never null: without the cycle's profile it is the first one, or else an empty one.
    std::shared_ptr<DailyRewardsProfile> GetCurrentDailyRewardProfile() const;
    /// A day past the end of its row has an empty reward.
    DailyRewardInfo GetDailyRewardInfo(int index, bool premiumReward) const;
    /// Returns what was given, which is nothing for a reward that cannot be collected now.
    ResourceCollection CollectDailyReward(int index, bool isPremium);

    /// Seconds, from 1 to a whole day.
    static int NewDailyRewardTimeLeft();
    /// The day worth a reminder, and its start: today until UTC noon, then tomorrow.
    void GetNextCollectionTime(std::int64_t& collectionTime, int& collectionDay) const;
    std::int64_t GetCollectionTimeForCycleDay(int day) const;

    /// Starts the next cycle now.
    void DebugDynamicCycle();

    /// Negative while the clock is set back to before the cycle.
    int CurrentDayIndex = 0;
    /// The page is due. Showing it clears this.
    bool ShowDailyRewardsPage = false;
    /// The day has been counted anew, or a cycle has begun.
    Signal<> DayChanged;

private:
    static constexpr int DUEL_STATE_SOURCE_ID = 1;
    static constexpr int VOTING_STATE_SOURCE_ID = 2;

    void Bind(ModelBase& model, int sourceId);
    void SetFeatureLock(int);
    void Setup();
    void CalculateCurrentDayIndex();
    void SetupNewRewardCycle();
    void CheckShouldDailyRewardsPageShow();

    std::vector<int>& CollectedDays(bool premium) const;
    bool IsCollected(int index, bool premium) const;
    bool CanBeCollected(int index, bool premium) const;
    ResourceCollection GetFullReward(int index, bool premium) const;

    GameSystemProvider& _systems;
    std::vector<std::unique_ptr<BindingEngine>> _binders;
    RoutineHandle _midnightRun;
    bool _isValid = false;
};

} // namespace Quorvel::Game
