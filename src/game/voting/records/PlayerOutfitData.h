#pragma once

#include "data/player/PlayerLook.h"

#include <memory>

namespace Quorvel::Game {

/// One side of a pair to vote on.
class PlayerOutfitData : public IDecodable
{
public:
    /// A vote names its winner by this.
    std::string Username;
    std::string PlayerName;
    std::shared_ptr<PlayerLook> Look;
    int ChallengeId = 0;
    int Against = 0;
    int For = 0;
    /// Empty for a bot.
    std::string Uuid;
    float Bonus = 0;
    int Status = 0;

    /// From 0 to 1; 0 without votes.
    float GetWinPercentage() const;

    bool Decode(IDecoder& coder) override;
};

} // namespace Quorvel::Game
