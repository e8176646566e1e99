/*
 * Reads and writes the common fields of a profile through one list, so that both directions use
 * the same keys, and checks ids against the range that the type table gives for the object's real
 * class.
 */
#include "data/profiles/BaseProfile.h"

#include "core/codec/Codec.h"
#include "data/profiles/ProfileAttribute.h"
#include "host/base/TypeName.h"

namespace Quorvel::Game {

Region BaseProfile::GetRegion() const
{
    return _region.empty() ? Region::Universal : MiscUtility::EnumFromString(_region, Region::Universal);
}

bool BaseProfile::Equals(const BaseProfile* other) const
{
    // typeid looks through the reference at the real class, so a subclass never equals its base,
    // even under one id.
    return other && ProfileId == other->ProfileId && typeid(*this) == typeid(*other);
}

std::string BaseProfile::ToString() const
{
    return Format("[{0}: {1}]", TypeName(typeid(*this)), ProfileId);
}

bool BaseProfile::ListFields(auto&& fields, auto& self)
{
    const bool hasId = fields("id", self.ProfileId);
    fields("name", self.Name);
    fields.If(self.GetRegion() != Region::Universal, "region", self._region);
    return hasId;
}

void BaseProfile::Encode(IEncoder& coder) const
{
    ListFields(FieldWriter(coder), *this);
}

bool BaseProfile::Decode(IDecoder& coder)
{
    return ListFields(FieldReader(coder), *this);
}

bool BaseProfile::HasIdInRange() const
{
    // A class that isn't in the table gets the empty range, so no id passes.
    return ProfileAttribute::GetIdRangeFor(typeid(*this)).Contains(ProfileId);
}

bool BaseProfile::ChangeProfileId(int newProfileId)
{
    if (!ProfileAttribute::GetIdRangeFor(typeid(*this)).Contains(newProfileId))
        return false;
    ProfileId = newProfileId;
    return true;
}

} // namespace Quorvel::Game
