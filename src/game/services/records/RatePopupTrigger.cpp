/*
 * Writes and reads a trigger through one field list, so both directions share the same keys.
 */
#include "game/services/records/RatePopupTrigger.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

void RatePopupTrigger::ListFields(auto&& fields, auto& self)
{
    fields("type", self.Type, RatePopupTriggerType::Invalid);
    fields("amount", self.Amount);
}

void RatePopupTrigger::Encode(IEncoder& coder) const
{
    ListFields(FieldWriter(coder), *this);
}

bool RatePopupTrigger::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    // Only the type is checked: an amount of 0 or below is still accepted.
    return Type != RatePopupTriggerType::Invalid;
}

} // namespace Quorvel::Game
