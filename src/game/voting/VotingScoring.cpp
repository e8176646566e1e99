/*
 * Picks the mini or the runway set of tunables and returns it under one set of field names, so a
 * caller can score both kinds of vote with the same code. The numbers are copied, but the two
 * point tables and the rewards are references into the parameters object and must not outlive it.
 */
#include "game/voting/VotingScoring.h"

#include "data/tunables/ParametersData.h"

namespace Quorvel::Game {

VotingScoring VotingScoring::For(const ParametersData& parameters, bool isMiniVoting)
{
    // Both initialisers name the fields in declaration order, as C++ demands. Only the chosen
    // kind's rewards are dereferenced, so those must be present.
    if (isMiniVoting)
        return {.RecommendedPointsCoefficient = parameters.MiniVotingRecommendedPointsCoefficient,
                .RecommendedMaxScore = parameters.MiniVotingRecommendedMaxScore,
                .MaxRecommendedPoints = parameters.MiniVotingMaxRecommendedPointsForScoring,
                .UnwornPointsCoefficient = parameters.MiniVotingUnwornPointsCoefficient,
                .UnwornMaxScore = parameters.MiniVotingUnwornMaxScore,
                .MaxUnwornPoints = parameters.MiniVotingMaxUnwornPointsForScoring,
                .MinScore = parameters.MiniVotingMinScore,
                .Rewards = *parameters.MiniVotingRewards};
    return {.RecommendedPointsCoefficient = parameters.VotingRecommendedPointsCoefficient,
            .RecommendedMaxScore = parameters.VotingRecommendedMaxScore,
            .MaxRecommendedPoints = parameters.VotingMaxRecommendedPointsForScoring,
            .UnwornPointsCoefficient = parameters.VotingUnwornPointsCoefficient,
            .UnwornMaxScore = parameters.VotingUnwornMaxScore,
            .MaxUnwornPoints = parameters.VotingMaxUnwornPointsForScoring,
            .MinScore = parameters.VotingMinScore,
            .Rewards = *parameters.VotingRewards};
}

} // namespace Quorvel::Game
