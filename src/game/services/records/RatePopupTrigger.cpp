#include "game/services/records/RatePopupTrigger.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

void RatePopupTrigger::Encode(IEncoder& coder) const
{
    coder.Add("type", Type);
    coder.Add("amount", Amount);
}

bool RatePopupTrigger::Decode(IDecoder& coder)
{
    coder.Get("type", Type, RatePopupTriggerType::Invalid);
    coder.Get("amount", Amount);
    return Type != RatePopupTriggerType::Invalid;
}

} // namespace Quorvel::Game
