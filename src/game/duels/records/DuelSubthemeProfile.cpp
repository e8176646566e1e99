/*
 * Describes one subtheme and carries it to and from its encoded form. One field list serves both
 * directions, and reading also checks the id.
 */
#include "game/duels/records/DuelSubthemeProfile.h"

#include "content/assets/Address.h"
#include "core/codec/Codec.h"

namespace Quorvel::Game {

std::string DuelSubthemeProfile::CoverAddress() const
{
    return Address::ThemeCover(CoverId);
}

void DuelSubthemeProfile::ListFields(auto&& fields, auto& self)
{
    fields("description", self.Description);
    fields("challenges", self.Challenges);
    fields("votingChallengeId", self.VotingChallengeId);
    fields("coverId", self.CoverId);
    fields("collection", self.Collection);
    // An id of 0 counts as a background of its own; only a negative one stands for the theme's.
    fields.If(self.BackgroundId >= 0, "backgroundId", self.BackgroundId, -1);
    fields.IfSet("darkBackground", self.DarkBackground);
}

void DuelSubthemeProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    ListFields(FieldWriter(coder), *this);
}

bool DuelSubthemeProfile::Decode(IDecoder& coder)
{
    const bool hasId = BaseProfile::Decode(coder);
    ListFields(FieldReader(coder), *this);
    // The fields are read before this verdict, so a rejected subtheme may still be filled in.
    return hasId && HasIdInRange();
}

} // namespace Quorvel::Game
