/*
 * Describes one theme and carries it to and from its encoded form, with one field list for both
 * directions and a check of the id after reading.
 */
#include "game/duels/records/DuelThemeProfile.h"

#include "content/assets/Address.h"
#include "core/codec/Codec.h"

namespace Quorvel::Game {

std::string DuelThemeProfile::CoverAddress() const
{
    return Address::ThemeCover(CoverId);
}

void DuelThemeProfile::ListFields(auto&& fields, auto& self)
{
    fields("description", self.Description);
    fields("subthemes", self.Subthemes);
    fields("requirements", self.Requirements);
    // Zero is a valid background id, so the test is for negative values and not for zero.
    fields.If(self.BackgroundId >= 0, "backgroundId", self.BackgroundId, -1);
    // Content may set it; the content hash has never included it.
    fields.ReadOnly("darkBackground", self.DarkBackground);
    fields("coverId", self.CoverId);
}

void DuelThemeProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    ListFields(FieldWriter(coder), *this);
}

bool DuelThemeProfile::Decode(IDecoder& coder)
{
    const bool hasId = BaseProfile::Decode(coder);
    ListFields(FieldReader(coder), *this);
    // Both must hold: an id was read, and it lies in the permitted range.
    return hasId && HasIdInRange();
}

} // namespace Quorvel::Game
