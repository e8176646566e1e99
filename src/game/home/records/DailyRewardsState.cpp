#include "game/home/records/DailyRewardsState.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

void DynamicDailyRewardData::Encode(IEncoder& coder) const
{
    coder.Add("profileId", ProfileId);
    coder.Add("freeDailyRewardClothes", FreeDailyRewardClothes);
    coder.Add("premiumDailyRewardClothes", PremiumDailyRewardClothes);
    coder.Add("fillerRewards", FillerRewards);
    coder.Add("thumbnailId", ThumbnailId);
}

bool DynamicDailyRewardData::Decode(IDecoder& coder)
{
    coder.Get("profileId", ProfileId);
    coder.Get("freeDailyRewardClothes", FreeDailyRewardClothes);
    coder.Get("premiumDailyRewardClothes", PremiumDailyRewardClothes);
    coder.Get("fillerRewards", FillerRewards);
    coder.Get("thumbnailId", ThumbnailId);
    return true;
}

void DailyRewardsState::Encode(IEncoder& coder) const
{
    coder.Add("freeRewardsCollected", FreeRewardsCollected);
    coder.Add("premiumRewardsCollected", PremiumRewardsCollected);
    coder.Add("dayCycleStarted", DayCycleStarted);
    coder.Add("currentDailyRewardsProfileId", CurrentDailyRewardsProfileId);
    coder.Add("featureUnlocked", FeatureUnlocked);
    coder.Add("subscriptionActive", SubscriptionActive);
    coder.Add("dynamicDailyRewardData", DynamicDailyRewardData);
}

bool DailyRewardsState::Decode(IDecoder& coder)
{
    coder.Get("freeRewardsCollected", FreeRewardsCollected);
    coder.Get("premiumRewardsCollected", PremiumRewardsCollected);
    coder.Get("dayCycleStarted", DayCycleStarted);
    coder.Get("currentDailyRewardsProfileId", CurrentDailyRewardsProfileId);
    coder.Get("featureUnlocked", FeatureUnlocked);
    coder.Get("subscriptionActive", SubscriptionActive);
    coder.Get("dynamicDailyRewardData", DynamicDailyRewardData);
    return true;
}

} // namespace Quorvel::Game
