#pragma once

#include "game/voting/records/PlayerOutfitData.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace Quorvel::Game {

/// Two outfits to choose between.
struct VotingResult
{
    PlayerOutfitData FirstPlayer;
    PlayerOutfitData SecondPlayer;
    /// The username of the chosen one; nothing until the player has voted.
    std::optional<std::string> Winner = {};

    bool IsVoted() const { return Winner.has_value(); }
};

/// The pairs of each challenge, in the order of their arrival.
class ContestCache
{
public:
    /// Files the pair under the challenge of its first outfit.
    void Add(VotingResult pair);
    void RemoveVoted(int challengeId);

    int GetRemainingUnvotedCount(int challengeId) const;
    /// The first that has no vote; else null and -1.
    std::shared_ptr<VotingResult> GetNextForEvent(int challengeId, int& pairIndex) const;
    bool TryGetPairForEvent(int challengeId, int pairIndex, std::shared_ptr<VotingResult>& pair) const;

private:
    using Pairs = std::vector<std::shared_ptr<VotingResult>>;

    const Pairs& PairsOf(int challengeId) const;

    std::unordered_map<int, Pairs> _pairs;
};

} // namespace Quorvel::Game
