#pragma once

#include "core/codec/Encodable.h"

namespace Quorvel::Game {

/// The constants behind the followers that a level takes and the reward that it gives.
struct InfluencerLevelFormulaParameters : IDecodable
{
    float X = 0;
    float Y = 0;
    float Z = 0;
    int GemsBase = 0;
    int StaminaBase = 0;

    bool Decode(IDecoder& coder) override;
};

} // namespace Quorvel::Game
