/*
 * Stores the fields of a hair colour behind those of the base profile, with one field list for
 * writing and reading, so that a field added there takes part in both.
 */
#include "data/profiles/HairColorProfile.h"

#include "core/codec/Codec.h"
#include "core/codec/GeometryCodec.h"

namespace Quorvel::Game {

void HairColorProfile::ListFields(auto&& fields, auto& self)
{
    fields("menuColor", self.MenuColor, {0, 0, 0, 0});
    fields("prefabIndex", self.AssetIndex);
    fields("menuIndex", self.MenuIndex);
    fields("requirement", self.Requirement);
}

void HairColorProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    ListFields(FieldWriter(coder), *this);
}

bool HairColorProfile::Decode(IDecoder& coder)
{
    BaseProfile::Decode(coder);
    ListFields(FieldReader(coder), *this);
    return true;
}

} // namespace Quorvel::Game
