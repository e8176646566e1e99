/*
 * Saves and loads the player's progress through the daily rewards, together with the generated
 * content of the cycle. The state lists the generated data as one nested field, and that data then
 * encodes its own fields in the same way. Both Decode methods report success whatever they read,
 * so neither checks a profile id.
 */
#include "game/home/records/DailyRewardsState.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

void DynamicDailyRewardData::ListFields(auto&& fields, auto& self)
{
    fields("profileId", self.ProfileId);
    fields("freeDailyRewardClothes", self.FreeDailyRewardClothes);
    fields("premiumDailyRewardClothes", self.PremiumDailyRewardClothes);
    fields("fillerRewards", self.FillerRewards);
    fields("thumbnailId", self.ThumbnailId);
}

void DynamicDailyRewardData::Encode(IEncoder& coder) const
{
    ListFields(FieldWriter(coder), *this);
}

bool DynamicDailyRewardData::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    return true;
}

// These keys are the save format: renaming one here changes reading and writing together, and
// values saved under the old key are then no longer asked for.
void DailyRewardsState::ListFields(auto&& fields, auto& self)
{
    fields("freeRewardsCollected", self.FreeRewardsCollected);
    fields("premiumRewardsCollected", self.PremiumRewardsCollected);
    fields("dayCycleStarted", self.DayCycleStarted);
    fields("currentDailyRewardsProfileId", self.CurrentDailyRewardsProfileId);
    fields("featureUnlocked", self.FeatureUnlocked);
    fields("subscriptionActive", self.SubscriptionActive);
    fields("dynamicDailyRewardData", self.DynamicDailyRewardData);
}

void DailyRewardsState::Encode(IEncoder& coder) const
{
    ListFields(FieldWriter(coder), *this);
}

bool DailyRewardsState::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    return true;
}

} // namespace Quorvel::Game
