#include "data/profiles/HairColorProfile.h"

#include "core/codec/Codec.h"
#include "core/codec/GeometryCodec.h"

namespace Quorvel::Game {

void HairColorProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    coder.Add("menuColor", MenuColor);
    coder.Add("prefabIndex", AssetIndex);
    coder.Add("menuIndex", MenuIndex);
    coder.Add("requirement", Requirement);
}

bool HairColorProfile::Decode(IDecoder& coder)
{
    BaseProfile::Decode(coder);
    coder.Get("menuColor", MenuColor, {0, 0, 0, 0});
    coder.Get("prefabIndex", AssetIndex);
    coder.Get("menuIndex", MenuIndex);
    coder.Get("requirement", Requirement);
    return true;
}

} // namespace Quorvel::Game
