#include "game/store/records/InAppProfile.h"

#include "core/codec/Codec.h"
#include "core/utility/StringUtility.h"

namespace Quorvel::Game {

void InAppProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    coder.Add("type", Type);
    coder.Add("productId", ProductId);
    coder.Add("applePid", OtherStoreProductId);
    coder.Add("googlePid", StoreProductId);
    coder.Add("packageType", PackageType);
    coder.Add("priceInDollars", PriceInDollars);
    coder.Add("priceInGems", PriceInGems);
    coder.Add("bonusPercentage", BonusPercentage);
    coder.Add("discountedFromId", DiscountedFromId);
    coder.Add("discountPercent", DiscountPercent);
    coder.Add("reward", Reward);
    coder.Add("menuPosition", MenuPosition);
    coder.Add("rewardSizeImage", RewardSizeImage);
    coder.Add("subscription", Subscription);
    coder.Add("analyticsType", AnalyticsType);
}

bool InAppProfile::Decode(IDecoder& coder)
{
    const bool hasId = BaseProfile::Decode(coder);
    const bool hasType = coder.Get("type", Type, InAppType::Coins);
    const bool hasProductId = coder.Get("productId", ProductId, "0");
    coder.Get("applePid", OtherStoreProductId, "0");
    coder.Get("googlePid", StoreProductId, "0");
    coder.Get("packageType", PackageType);
    coder.Get("priceInDollars", PriceInDollars);
    coder.Get("priceInGems", PriceInGems);
    coder.Get("bonusPercentage", BonusPercentage);
    coder.Get("discountedFromId", DiscountedFromId);
    coder.Get("discountPercent", DiscountPercent);
    const bool hasReward = coder.Get("reward", Reward);
    coder.Get("menuPosition", MenuPosition);
    coder.Get("rewardSizeImage", RewardSizeImage, 1);
    coder.Get("subscription", Subscription);
    coder.Get("analyticsType", AnalyticsType, "Normal");
    if (OtherStoreProductId == "0")
        OtherStoreProductId = ProductId;
    if (StoreProductId == "0")
        StoreProductId = StringUtility::ToLower(ProductId);
    return hasId && HasIdInRange() && hasType && hasProductId && hasReward;
}

} // namespace Quorvel::Game
