#pragma once

#include "core/codec/Encodable.h"

namespace Quorvel::Game {

/// The chances of winning an item of each value tier.
struct RewardItemChances : IDecodable
{
    double LowTier = 0;
    double MidTier = 0;
    double HighTier = 0;

    RewardItemChances Copy() const { return *this; }
    bool Decode(IDecoder& coder) override;
};

} // namespace Quorvel::Game
