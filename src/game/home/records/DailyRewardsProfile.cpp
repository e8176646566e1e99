#include "game/home/records/DailyRewardsProfile.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

void DailyRewardsProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    coder.Add("freeDailyRewards", FreeDailyRewards);
    coder.Add("premiumDailyRewards", PremiumDailyRewards);
    coder.Add("thumbnailId", ThumbnailId);
}

bool DailyRewardsProfile::Decode(IDecoder& coder)
{
    const bool hasId = BaseProfile::Decode(coder);
    coder.Get("freeDailyRewards", FreeDailyRewards);
    coder.Get("premiumDailyRewards", PremiumDailyRewards);
    coder.Get("thumbnailId", ThumbnailId);
    return hasId && HasIdInRange();
}

} // namespace Quorvel::Game
