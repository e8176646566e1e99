#pragma once

#include "net/WorkerRequestData.h"

namespace Quorvel::Game {

class DailyRewardsState;
class ResourceCollection;

/// A day's reward was given. Subscribe to it to hear of both rows.
struct CollectDailyRewardEvent : WorkerRequestData
{
    /// The reward's clothes, as analytics wants them.
    struct Items
    {
        std::string Ids;
        std::string Tags;
        std::string Categories;
    };

protected:
    CollectDailyRewardEvent(const Object* sender, RequestType type, int index, const ResourceCollection& reward,
                            const Items& items);
};

struct CollectFreeDailyRewardEvent : CollectDailyRewardEvent
{
    CollectFreeDailyRewardEvent(const Object* sender, int index, const ResourceCollection& reward, const Items& items);
};

struct CollectPremiumDailyRewardEvent : CollectDailyRewardEvent
{
    CollectPremiumDailyRewardEvent(const Object* sender, int index, const ResourceCollection& reward,
                                   const Items& items);
};

struct StartNewDailyRewardsCycleEvent : WorkerRequestData
{
    StartNewDailyRewardsCycleEvent(const Object* sender, const DailyRewardsState& state);
};

struct UnlockDailyRewardsFeatureEvent : WorkerRequestData
{
    explicit UnlockDailyRewardsFeatureEvent(const Object* sender);
};

/// The player has seen that the premium row is theirs. The server is not told.
struct PremiumDailyRewardsConfirmed : EventData
{
    using EventData::EventData;
};

} // namespace Quorvel::Game
