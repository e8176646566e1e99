#pragma once

#include "net/WorkerRequestData.h"

namespace Quorvel::Game {

class ResourceCollection;

/// The player has claimed the reward of one influencer level.
struct LevelUpRewardCollected : WorkerRequestData
{
    LevelUpRewardCollected(const Object* sender, int level, const ResourceCollection& reward, const std::string& items);

    const int Level;
};

/// The player has claimed the rewards of a ladder, up to this level.
struct StatusUpRewardCollected : WorkerRequestData
{
    StatusUpRewardCollected(const Object* sender, int level, int statusId, const std::string& itemIds,
                            const std::string& itemTags, const std::string& itemTypes);

    const int Level;
    const int StatusId;
};

} // namespace Quorvel::Game
