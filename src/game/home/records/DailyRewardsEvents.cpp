/*
 * Builds the requests that report daily reward actions to the server. The free and premium events
 * differ only in the request type that they hand to their shared base, which fills the same
 * payload for both. The cycle event takes its payload from the state, and the unlock event sends
 * nothing beyond its type.
 */
#include "game/home/records/DailyRewardsEvents.h"

#include "core/codec/JSONEncoder.h"
#include "game/home/records/DailyRewardsState.h"

namespace Quorvel::Game {

CollectDailyRewardEvent::CollectDailyRewardEvent(const Object* sender, RequestType type, int index,
                                                 const ResourceCollection& reward, const Items& items)
    : WorkerRequestData(sender, type)
{
    // The reward travels as JSON text, not as a nested map, and the same text serves both the
    // request and its analytics part.
    const std::string json = JSONEncoder::ToJsonString(reward);
    Data = {{"index", index},
            {"reward", json},
            {"analytics", PayloadMap{{"number", index},
                                     {"reward", json},
                                     {"itemId", items.Ids},
                                     {"tags", items.Tags},
                                     {"type", items.Categories},
                                     {"category", "HUD"}}}};
}

CollectFreeDailyRewardEvent::CollectFreeDailyRewardEvent(const Object* sender, int index,
                                                         const ResourceCollection& reward, const Items& items)
    : CollectDailyRewardEvent(sender, RequestType::CollectFreeDailyReward, index, reward, items)
{
}

CollectPremiumDailyRewardEvent::CollectPremiumDailyRewardEvent(const Object* sender, int index,
                                                               const ResourceCollection& reward, const Items& items)
    : CollectDailyRewardEvent(sender, RequestType::CollectPremiumDailyReward, index, reward, items)
{
}

// The state must already describe the new cycle, since its current profile id is sent as the new
// one. The generated data is added only if there is some; otherwise its key is absent.
StartNewDailyRewardsCycleEvent::StartNewDailyRewardsCycleEvent(const Object* sender, const DailyRewardsState& state)
    : WorkerRequestData(sender, RequestType::StartNewDailyRewardsCycle,
                        {{"dayCycleStarted", state.DayCycleStarted},
                         {"newDailyRewardsProfileId", state.CurrentDailyRewardsProfileId}})
{
    if (state.DynamicDailyRewardData)
        Data["dynamicDailyRewardData"] = JSONEncoder::ToJsonString(*state.DynamicDailyRewardData);
}

UnlockDailyRewardsFeatureEvent::UnlockDailyRewardsFeatureEvent(const Object* sender)
    : WorkerRequestData(sender, RequestType::UnlockDailyRewardsFeature)
{
}

} // namespace Quorvel::Game
