#include "game/duels/records/DuelSubthemeProfile.h"

#include "content/assets/Address.h"
#include "core/codec/Codec.h"

namespace Quorvel::Game {

std::string DuelSubthemeProfile::CoverAddress() const
{
    return Address::ThemeCover(CoverId);
}

void DuelSubthemeProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    coder.Add("description", Description);
    coder.Add("challenges", Challenges);
    coder.Add("votingChallengeId", VotingChallengeId);
    coder.Add("coverId", CoverId);
    coder.Add("collection", Collection);
    if (BackgroundId >= 0)
        coder.Add("backgroundId", BackgroundId);
    coder.AddIfSet("darkBackground", DarkBackground);
}

bool DuelSubthemeProfile::Decode(IDecoder& coder)
{
    const bool hasId = BaseProfile::Decode(coder);
    coder.Get("description", Description);
    coder.Get("challenges", Challenges);
    coder.Get("votingChallengeId", VotingChallengeId);
    coder.Get("collection", Collection);
    coder.Get("coverId", CoverId);
    coder.Get("backgroundId", BackgroundId, -1);
    coder.Get("darkBackground", DarkBackground);
    return hasId && HasIdInRange();
}

} // namespace Quorvel::Game
