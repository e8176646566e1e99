/*
 * Builds the requests sent when level and status rewards are claimed. Level and status id are also
 * kept as const fields, so a subscriber can read them without searching the payload.
 */
#include "game/home/records/LevelEvents.h"

#include "core/codec/JSONEncoder.h"
#include "data/player/ResourceCollection.h"

namespace Quorvel::Game {

LevelUpRewardCollected::LevelUpRewardCollected(const Object* sender, int level, const ResourceCollection& reward,
                                               const std::string& items)
    : WorkerRequestData(sender, RequestType::LevelUpRewardCollected), Level(level)
{
    const std::string json = JSONEncoder::ToJsonString(reward);
    Data = {{"level", level}, {"reward", json}, {"analytics", PayloadMap{{"reward", json}, {"items", items}}}};
}

// Both numbers are plain ints, so swapping them would still compile: level 3 with status 255000
// must give "level" 3 and "profileId" 255000. No reward is sent, only the items for analytics.
StatusUpRewardCollected::StatusUpRewardCollected(const Object* sender, int level, int statusId,
                                                 const std::string& itemIds, const std::string& itemTags,
                                                 const std::string& itemTypes)
    : WorkerRequestData(
          sender, RequestType::StatusUpRewardCollected,
          {{"profileId", statusId},
           {"level", level},
           {"analytics", PayloadMap{{"itemIds", itemIds}, {"itemTags", itemTags}, {"itemTypes", itemTypes}}}}),
      Level(level), StatusId(statusId)
{
}

} // namespace Quorvel::Game
