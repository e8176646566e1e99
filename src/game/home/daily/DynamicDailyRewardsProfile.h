#pragma once

#include "game/home/records/DailyRewardsProfile.h"

namespace Quorvel::Game {

class DynamicDailyRewardData;
class GameSystemProvider;

/// A cycle made from the parameters' templates, with clothes that the player lacked when it began. A template's slot is
/// for clothes when it is empty or holds some.
class DynamicDailyRewardsProfile final : public DailyRewardsProfile
{
public:
    /// Draws the clothes, and a filler for each slot that a pool has none left for.
    static DynamicDailyRewardData GenerateDailyRewardsData(int profileId, const GameSystemProvider& systems);
    static std::shared_ptr<DynamicDailyRewardsProfile> CreateFromData(const DynamicDailyRewardData& data,
                                                                      const GameSystemProvider& systems);
};

} // namespace Quorvel::Game
