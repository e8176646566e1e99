/*
 * Saves and loads the two reward rows of a cycle, and accepts a loaded profile only if its id
 * passes.
 */
#include "game/home/records/DailyRewardsProfile.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

void DailyRewardsProfile::ListFields(auto&& fields, auto& self)
{
    fields("freeDailyRewards", self.FreeDailyRewards);
    fields("premiumDailyRewards", self.PremiumDailyRewards);
    fields("thumbnailId", self.ThumbnailId);
}

void DailyRewardsProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    ListFields(FieldWriter(coder), *this);
}

bool DailyRewardsProfile::Decode(IDecoder& coder)
{
    // The result is kept until the end, so the profile's own fields are read even when the id
    // fails.
    const bool hasId = BaseProfile::Decode(coder);
    ListFields(FieldReader(coder), *this);
    return hasId && HasIdInRange();
}

} // namespace Quorvel::Game
