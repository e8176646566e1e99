/*
 * Fills the three tier chances from a decoder, without checking their range or sum.
 */
#include "data/tunables/RewardItemChances.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

bool RewardItemChances::Decode(IDecoder& coder)
{
    coder.Get("lowTier", LowTier);
    coder.Get("midTier", MidTier);
    coder.Get("highTier", HighTier);
    return true;
}

} // namespace Quorvel::Game
