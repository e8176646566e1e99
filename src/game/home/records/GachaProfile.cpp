/*
 * Saves and loads the amounts, chances and spread of a pack's rewards, and rejects a loaded
 * profile whose id is missing or out of range, though only after reading its fields.
 */
#include "game/home/records/GachaProfile.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

void GachaProfile::ListFields(auto&& fields, auto& self)
{
    fields("rewards", self.Rewards);
    fields("rewardProbabilities", self.RewardProbabilities);
    fields("rewardCoefficient", self.RewardCoefficient);
}

void GachaProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    ListFields(FieldWriter(coder), *this);
}

bool GachaProfile::Decode(IDecoder& coder)
{
    const bool hasId = BaseProfile::Decode(coder);
    ListFields(FieldReader(coder), *this);
    return hasId && HasIdInRange();
}

} // namespace Quorvel::Game
