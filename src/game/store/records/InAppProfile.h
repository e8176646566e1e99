#pragma once

#include "data/player/ResourceCollection.h"
#include "data/profiles/BaseProfile.h"

namespace Quorvel::Game {

/// A kind of package, and the tab of the store that sells it.
enum class InAppType
{
    Undefined = -1,
    Coins,
    Gems,
    Stamina,
    Tickets,
    Gacha,
    SpecialOffer,
    Subscription,
    TopLookOutfitOffer
};
QUORVEL_ENUM(InAppType, Undefined, Coins, Gems, Stamina, Tickets, Gacha, SpecialOffer, Subscription, TopLookOutfitOffer)

/// A package of the store, sold for money or for gems.
class InAppProfile : public BaseProfile
{
public:
    InAppType Type = InAppType::Coins;
    std::string ProductId = "0";
    /// Its ids in the two phone stores. Both follow the product id unless they are given.
    std::string OtherStoreProductId = "0";
    std::string StoreProductId = "0";
    /// Its badge, if any.
    std::string PackageType;
    float PriceInDollars = 0;
    int PriceInGems = 0;
    int BonusPercentage = 0;
    /// The package whose price is shown as the former one.
    int DiscountedFromId = 0;
    int DiscountPercent = 0;
    ResourceCollection Reward;
    int MenuPosition = 0;
    /// The number in its picture's address.
    int RewardSizeImage = 1;
    /// Buying it opens the premium row of the daily rewards.
    bool Subscription = false;
    /// Or "ExtraTicket", "Special", "PremiumDailyOffer", "GetLook".
    std::string AnalyticsType = "Normal";

    bool IsStorePurchase() const { return PriceInDollars > 0; }

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    /// False when the type, product or reward is missing.
    static bool ListFields(auto&& fields, auto& self);
};

} // namespace Quorvel::Game
