#include "game/duels/records/DuelBotProfile.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

void DuelBotProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    coder.Add("strength", Strength);
    coder.Add("look", Look);
    coder.Add("challenges", Challenges);
}

bool DuelBotProfile::Decode(IDecoder& coder)
{
    const bool hasId = BaseProfile::Decode(coder);
    coder.Get("strength", Strength);
    coder.Get("look", Look);
    coder.Get("challenges", Challenges);
    return hasId;
}

} // namespace Quorvel::Game
