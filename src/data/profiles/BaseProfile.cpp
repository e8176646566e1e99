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
    return other && ProfileId == other->ProfileId && typeid(*this) == typeid(*other);
}

std::string BaseProfile::ToString() const
{
    return Format("[{0}: {1}]", TypeName(typeid(*this)), ProfileId);
}

void BaseProfile::Encode(IEncoder& coder) const
{
    coder.Add("id", ProfileId);
    coder.Add("name", Name);
    if (GetRegion() != Region::Universal)
        coder.Add("region", _region);
}

bool BaseProfile::Decode(IDecoder& coder)
{
    coder.Get("name", Name);
    coder.Get("region", _region);
    return coder.Get("id", ProfileId);
}

bool BaseProfile::HasIdInRange() const
{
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
