#pragma once

#include "core/containers/OrderedDictionary.h"
#include "host/base/Namespaces.h"

namespace Quorvel::Game {

class ParametersData;
class VotingRewardsData;

/// The tunables that the runway and the mini votes each have their own of.
struct VotingScoring
{
    /// It refers into the parameters: use it at once.
    static VotingScoring For(const ParametersData& parameters, bool isMiniVoting);

    double RecommendedPointsCoefficient;
    double RecommendedMaxScore;
    const OrderedDictionary<int, int>& MaxRecommendedPoints;
    double UnwornPointsCoefficient;
    double UnwornMaxScore;
    const OrderedDictionary<int, int>& MaxUnwornPoints;
    double MinScore;
    const VotingRewardsData& Rewards;
};

} // namespace Quorvel::Game
