/*
 * Works out how many followers a level takes from three constants and places a count between two
 * such totals. The total for a level is a sum over the levels below it, so it is 0 for level 0 or
 * less.
 */
#include "data/tunables/InfluencerLevelFormulaParameters.h"

#include "core/codec/Codec.h"
#include "host/base/Numbers.h"

#include <cmath>
#include <limits>

namespace Quorvel::Game {

int InfluencerLevelFormulaParameters::GetTotalFollowersToNextLevel(int currentLevel) const
{
    int total = 0;
    for (int i = 0; i < currentLevel && total < std::numeric_limits<int>::max(); ++i) {
        // With X 100, Y 2 and Z 1 the steps are 100, 200 and 400, so the total for level 2 is 300.
        const double step = std::pow(static_cast<double>(Z), i) * (std::pow(static_cast<double>(Y), i) * X);
        total = SaturatingAdd(total, RoundToInt(static_cast<float>(step)));
    }
    return total;
}

float InfluencerLevelFormulaParameters::GetNormalizedFollowersForCurrentLevel(int currentLevel, int currentFollowers,
                                                                              int maxLevel) const
{
    if (currentLevel >= maxLevel)
        return 1;
    // With those constants, level 2 runs from 100 to 300, and 200 followers give 0.5.
    return ProgressBetween(GetTotalFollowersToNextLevel(currentLevel - 1), GetTotalFollowersToNextLevel(currentLevel),
                           currentFollowers);
}

float InfluencerLevelFormulaParameters::ProgressBetween(int start, int end, int followers)
{
    // Takes 64 bits so that the difference of two ints cannot overflow. The result is not clamped,
    // so a count outside the range gives less than 0 or more than 1.
    const auto beyondStart = [start](std::int64_t count) { return static_cast<float>(count - start); };
    return end == start ? 1 : beyondStart(followers) / beyondStart(end);
}

bool InfluencerLevelFormulaParameters::Decode(IDecoder& coder)
{
    coder.Get("x", X);
    coder.Get("y", Y);
    coder.Get("z", Z);
    coder.Get("gemsBase", GemsBase);
    coder.Get("staminaBase", StaminaBase);
    return true;
}

} // namespace Quorvel::Game
