#include "game/duels/records/DuelChallengeProfile.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

void DuelChallengeProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    coder.Add("stamina", Stamina);
    coder.Add("primaryTags", PrimaryTags);
    coder.Add("secondaryTags", SecondaryTags);
    coder.AddIfSet("baseRequirements", BaseRequirements);
    coder.Add("closetDescription", ClosetDescription);
    coder.Add("recommendedClothes", RecommendedClothes);
    coder.Add("onlyBots", OnlyBots);
    coder.AddIfSet("requirements", Requirements);
}

bool DuelChallengeProfile::Decode(IDecoder& coder)
{
    BaseProfile::Decode(coder);
    coder.Get("stamina", Stamina);
    coder.Get("primaryTags", PrimaryTags);
    coder.Get("secondaryTags", SecondaryTags);
    coder.Get("baseRequirements", BaseRequirements);
    coder.Get("closetDescription", ClosetDescription);
    coder.Get("recommendedClothes", RecommendedClothes);
    coder.Get("onlyBots", OnlyBots);
    coder.Get("requirements", Requirements);
    return true;
}

} // namespace Quorvel::Game
