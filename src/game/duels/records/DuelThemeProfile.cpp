#include "game/duels/records/DuelThemeProfile.h"

#include "content/assets/Address.h"
#include "core/codec/Codec.h"

namespace Quorvel::Game {

std::string DuelThemeProfile::CoverAddress() const
{
    return Address::ThemeCover(CoverId);
}

void DuelThemeProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    coder.Add("description", Description);
    coder.Add("subthemes", Subthemes);
    coder.Add("requirements", Requirements);
    if (BackgroundId >= 0)
        coder.Add("backgroundId", BackgroundId);
    coder.Add("coverId", CoverId);
}

bool DuelThemeProfile::Decode(IDecoder& coder)
{
    const bool hasId = BaseProfile::Decode(coder);
    coder.Get("description", Description);
    coder.Get("subthemes", Subthemes);
    coder.Get("requirements", Requirements);
    coder.Get("backgroundId", BackgroundId, -1);
    coder.Get("darkBackground", DarkBackground);
    coder.Get("coverId", CoverId);
    return hasId && HasIdInRange();
}

} // namespace Quorvel::Game
