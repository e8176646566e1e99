#include "data/tunables/InfluencerLevelFormulaParameters.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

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
