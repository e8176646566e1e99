/*
 * Saves and loads a store package through one shared list of fields, then fills in store ids that
 * were not given.
 */
#include "game/store/records/InAppProfile.h"

#include "core/codec/Codec.h"
#include "core/utility/StringUtility.h"

namespace Quorvel::Game {

// Encode passes a writer and a const profile, Decode a reader, so key names and defaults stay the
// same both ways. The result matters to Decode alone.
bool InAppProfile::ListFields(auto&& fields, auto& self)
{
    const bool hasType = fields("type", self.Type, InAppType::Coins);
    const bool hasProductId = fields("productId", self.ProductId, "0");
    fields("applePid", self.OtherStoreProductId, "0");
    fields("googlePid", self.StoreProductId, "0");
    fields("packageType", self.PackageType);
    fields("priceInDollars", self.PriceInDollars);
    fields("priceInGems", self.PriceInGems);
    fields("bonusPercentage", self.BonusPercentage);
    fields("discountedFromId", self.DiscountedFromId);
    fields("discountPercent", self.DiscountPercent);
    const bool hasReward = fields("reward", self.Reward);
    fields("menuPosition", self.MenuPosition);
    fields("rewardSizeImage", self.RewardSizeImage, 1);
    fields("subscription", self.Subscription);
    fields("analyticsType", self.AnalyticsType, "Normal");
    return hasType && hasProductId && hasReward;
}

void InAppProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    ListFields(FieldWriter(coder), *this);
}

bool InAppProfile::Decode(IDecoder& coder)
{
    const bool hasId = BaseProfile::Decode(coder);
    // Read even when the id is missing, because the results are combined only at the end.
    const bool hasNeeded = ListFields(FieldReader(coder), *this);
    // "0" means not given. This must follow ListFields, which sets ProductId: "Gems_A" alone
    // yields "Gems_A" here and "gems_a" below.
    if (OtherStoreProductId == "0")
        OtherStoreProductId = ProductId;
    if (StoreProductId == "0")
        StoreProductId = StringUtility::ToLower(ProductId);
    return hasId && HasIdInRange() && hasNeeded;
}

} // namespace Quorvel::Game
