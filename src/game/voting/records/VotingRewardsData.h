#pragma once

#include "data/player/ResourceCollection.h"
#include "data/tunables/RewardItemChances.h"

#include <map>
#include <optional>

namespace Quorvel::Game {

/// What a vote pays, in bands of scores. A band ends just short of its key, and the last one has no end.
class VotingRewardsData : public IDecodable
{
public:
    std::map<double, ResourceCollection> Resources;
    std::map<double, RewardItemChances> ItemChances;
    std::map<double, int> FollowersBasis;

    ResourceCollection GetResourcesForScore(double score) const;
    std::optional<RewardItemChances> GetItemChanceForScore(double score) const;
    int GetFollowersBasisForScore(double score) const;

    /// Where the first band that pays the resource begins, and what it pays.
    bool GetMinimumScoreAndAmountForResource(const GameResource& resource, double& score, int& amount) const;
    /// Where the first band with a chance of "lowTier", "midTier" or "highTier" begins; else the largest key.
    double GetMinimumScoreForTier(std::string_view tier) const;
    /// Where the last band begins, and what it pays.
    void GetMaxThresholdAndReward(double& score, ResourceCollection& resources) const;

    bool Decode(IDecoder& coder) override;
};

} // namespace Quorvel::Game
