#include "data/player/ParkedPurchases.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

TopOutfitPurchase::TopOutfitPurchase(std::string productId, ResourceCollection reward)
    : ProductId(std::move(productId)), Reward(std::move(reward))
{
}

void TopOutfitPurchase::Encode(IEncoder& coder) const
{
    coder.Add("productId", ProductId);
    coder.Add("reward", Reward);
}

bool TopOutfitPurchase::Decode(IDecoder& coder)
{
    coder.Get("productId", ProductId);
    coder.Get("reward", Reward);
    return true;
}

SeasonalOfferPurchase::SeasonalOfferPurchase(std::string productId, int offerId, ResourceCollection reward)
    : ProductId(std::move(productId)), OfferId(offerId), Reward(std::move(reward))
{
}

std::string SeasonalOfferPurchase::ToString() const
{
    return Format("[OffId: {0} ProductId: {1}", OfferId, ProductId);
}

void SeasonalOfferPurchase::Encode(IEncoder& coder) const
{
    coder.Add("productId", ProductId);
    coder.Add("offerId", OfferId);
    coder.Add("reward", Reward);
}

bool SeasonalOfferPurchase::Decode(IDecoder& coder)
{
    coder.Get("productId", ProductId);
    coder.Get("offerId", OfferId);
    coder.Get("reward", Reward);
    return true;
}

} // namespace Quorvel::Game
