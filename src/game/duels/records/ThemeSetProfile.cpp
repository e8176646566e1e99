#include "game/duels/records/ThemeSetProfile.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

std::string ThemeSetProfile::CoverAddress() const
{
    return Format("Thumbs.Sets.{0:D6}", CoverId);
}

void ThemeSetProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    coder.Add("description", Description);
    coder.Add("coverId", CoverId);
    coder.Add("requirements", Requirements);
    coder.Add("reward", Reward);
    coder.Add("themes", Themes);
}

bool ThemeSetProfile::Decode(IDecoder& coder)
{
    const bool hasId = BaseProfile::Decode(coder);
    coder.Get("description", Description);
    coder.Get("coverId", CoverId);
    coder.Get("requirements", Requirements);
    const bool hasReward = coder.Get("reward", Reward);
    coder.Get("themes", Themes);
    return hasId && HasIdInRange() && hasReward;
}

} // namespace Quorvel::Game
