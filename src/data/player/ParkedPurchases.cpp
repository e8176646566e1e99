/*
 * Stores two kinds of purchase, each pairing a store product with its reward, so that they can be
 * written out and read back. In each type, Encode and Decode pass a writer or a reader to the same
 * private field list, which keeps the two directions in step.
 */
#include "data/player/ParkedPurchases.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

TopOutfitPurchase::TopOutfitPurchase(std::string productId, ResourceCollection reward)
    : ProductId(std::move(productId)), Reward(std::move(reward))
{
}

// A field added to the struct is neither saved nor restored until it is listed here.
void TopOutfitPurchase::ListFields(auto&& fields, auto& self)
{
    fields("productId", self.ProductId);
    fields("reward", self.Reward);
}

void TopOutfitPurchase::Encode(IEncoder& coder) const
{
    ListFields(FieldWriter(coder), *this);
}

bool TopOutfitPurchase::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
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

// The offer id is kept beside the product id, and stays 0 on a default-constructed purchase until
// Decode fills it.
void SeasonalOfferPurchase::ListFields(auto&& fields, auto& self)
{
    fields("productId", self.ProductId);
    fields("offerId", self.OfferId);
    fields("reward", self.Reward);
}

void SeasonalOfferPurchase::Encode(IEncoder& coder) const
{
    ListFields(FieldWriter(coder), *this);
}

bool SeasonalOfferPurchase::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    return true;
}

} // namespace Quorvel::Game
