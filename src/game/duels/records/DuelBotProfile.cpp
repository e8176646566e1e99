/*
 * Writes and reads a bot through one shared field list, so that both directions use the same names
 * and order.
 */
#include "game/duels/records/DuelBotProfile.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

void DuelBotProfile::ListFields(auto&& fields, auto& self)
{
    fields("strength", self.Strength);
    fields("look", self.Look);
    fields("challenges", self.Challenges);
}

void DuelBotProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    ListFields(FieldWriter(coder), *this);
}

bool DuelBotProfile::Decode(IDecoder& coder)
{
    // Only the base's result is returned; missing bot fields don't make it false.
    const bool hasId = BaseProfile::Decode(coder);
    ListFields(FieldReader(coder), *this);
    return hasId;
}

} // namespace Quorvel::Game
