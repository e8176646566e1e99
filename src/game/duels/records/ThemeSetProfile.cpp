/*
 * Describes one set of themes and carries it to and from its encoded form. A set without a reward
 * is rejected on reading.
 */
#include "game/duels/records/ThemeSetProfile.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

std::string ThemeSetProfile::CoverAddress() const
{
    // The id is padded with zeros to six digits, so 42 gives "Thumbs.Sets.000042".
    return Format("Thumbs.Sets.{0:D6}", CoverId);
}

bool ThemeSetProfile::ListFields(auto&& fields, auto& self)
{
    fields("description", self.Description);
    fields("coverId", self.CoverId);
    fields("requirements", self.Requirements);
    // The result is kept until the end so that the themes are still read when the reward is
    // missing.
    const bool hasReward = fields("reward", self.Reward);
    fields("themes", self.Themes);
    return hasReward;
}

void ThemeSetProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    ListFields(FieldWriter(coder), *this);
}

bool ThemeSetProfile::Decode(IDecoder& coder)
{
    const bool hasId = BaseProfile::Decode(coder);
    const bool hasReward = ListFields(FieldReader(coder), *this);
    return hasId && HasIdInRange() && hasReward;
}

} // namespace Quorvel::Game
