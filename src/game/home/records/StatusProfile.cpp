/*
 * Saves and loads a ladder of status levels, each level encoding its own rewards, requirements and
 * popup look. The order of the list matters, since a level is its position in it.
 */
#include "game/home/records/StatusProfile.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

void StatusLevelData::ListFields(auto&& fields, auto& self)
{
    fields("rewards", self.Rewards);
    fields("name", self.Name);
    fields("requirements", self.Requirements);
    // The fallback look is made anew on each call, so levels without one of their own do not share
    // an object.
    fields("popupLook", self.PopupLook, std::make_shared<PlayerLook>());
}

void StatusLevelData::Encode(IEncoder& coder) const
{
    ListFields(FieldWriter(coder), *this);
}

bool StatusLevelData::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    return true;
}

void StatusProfile::ListFields(auto&& fields, auto& self)
{
    fields("levels", self.Levels);
}

void StatusProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    ListFields(FieldWriter(coder), *this);
}

bool StatusProfile::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    return BaseProfile::Decode(coder);
}

} // namespace Quorvel::Game
