#pragma once

#include "data/player/ResourceCollection.h"
#include "data/tunables/RewardItemChances.h"

#include <map>
#include <optional>

namespace Quorvel::Game {

/// What a duel pays. A score is rounded and looked up exactly, so a table needs a key for every whole score from 1 up.
class DuelRewardsData : public IDecodable
{
public:
    std::map<double, ResourceCollection> ResourcesWin;
    std::map<double, ResourceCollection> ResourcesLose;
    std::map<double, RewardItemChances> ItemChances;
    std::map<double, int> FollowersBasisWin;
    std::map<double, int> FollowersBasisLose;

    ResourceCollection GetResourcesForScore(double score, bool didWin) const;
    std::optional<RewardItemChances> GetItemChanceForScore(double score) const;
    int GetFollowersBasisForScore(double score, bool didWin) const;
    /// For a win with the highest score.
    int GetMaxGachaCoinsWin() const;

    bool Decode(IDecoder& coder) override;
};

} // namespace Quorvel::Game
