/*
 * Writes and reads a challenge through a single field list that serves both directions, after the
 * base profile has handled its own part.
 */
#include "game/duels/records/DuelChallengeProfile.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

void DuelChallengeProfile::ListFields(auto&& fields, auto& self)
{
    fields("stamina", self.Stamina);
    fields("primaryTags", self.PrimaryTags);
    fields("secondaryTags", self.SecondaryTags);
    fields.IfSet("baseRequirements", self.BaseRequirements);
    fields("closetDescription", self.ClosetDescription);
    fields("recommendedClothes", self.RecommendedClothes);
    fields("onlyBots", self.OnlyBots);
    fields.IfSet("requirements", self.Requirements);
}

void DuelChallengeProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    ListFields(FieldWriter(coder), *this);
}

bool DuelChallengeProfile::Decode(IDecoder& coder)
{
    // The base's result is dropped here, so reading a challenge reports success whatever the base
    // found.
    BaseProfile::Decode(coder);
    ListFields(FieldReader(coder), *this);
    return true;
}

} // namespace Quorvel::Game
