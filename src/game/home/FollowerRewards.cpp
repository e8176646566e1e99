/*
 * Grows a follower count by a tunable factor, applied once for each influencer level above the
 * first.
 */
#include "game/home/FollowerRewards.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "data/player/PlayerState.h"
#include "data/tunables/ParametersData.h"
#include "host/base/Numbers.h"

#include <cmath>

namespace Quorvel::Game {

int ScaleFollowersToLevel(int followers, const GameSystemProvider& systems)
{
    // Level 1 or less leaves the count as it is; at level 3 with a mantissa of 1.5, 100 followers
    // become 225.
    const int levelsGained = std::max(systems.GetGameState().Player().InfluencerLevel(), 1) - 1;
    const float multiplier =
        std::pow(systems.GetParametersData().FollowersLevelMantissa, static_cast<float>(levelsGained));
    return RoundToInt(static_cast<double>(multiplier) * followers);
}

} // namespace Quorvel::Game
