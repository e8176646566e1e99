/*
 * Reads the ad settings, from the general switch down to the limits for each resource. Each Decode
 * returns true whatever it finds, so none of these records is refused by its own reader.
 */
#include "game/store/records/AdParametersData.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

bool RewardedVideoLimits::Decode(IDecoder& coder)
{
    coder.Get("adGemsLimit", AdGemsLimit);
    coder.Get("adCashLimit", AdCashLimit);
    coder.Get("adStaminaLimit", AdStaminaLimit);
    coder.Get("adTicketsLimit", AdTicketsLimit);
    return true;
}

bool AdUserCategory::Decode(IDecoder& coder)
{
    coder.Get("rewardedVideo", RewardedVideoLimit);
    coder.Get("interstitials", Interstitials);
    coder.Get("offerWall", OfferWall);
    return true;
}

bool AdCampaignCategory::Decode(IDecoder& coder)
{
    coder.Get("adCategories", AdUserCategories);
    return true;
}

// A limit is reached through both dictionaries, for example "AdMon", then "spender", then
// adGemsLimit.
bool AdParametersData::Decode(IDecoder& coder)
{
    coder.Get("adsEnabled", AdsEnabled);
    coder.Get("adsRequirement", Requirement);
    coder.Get("adCampaignType", AdCampaignCategories);
    return true;
}

} // namespace Quorvel::Game
