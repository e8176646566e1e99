#pragma once

#include "data/player/ResourceCollection.h"

// Purchases whose reward is decided when they begin. They are saved, as the store may answer only after a restart.

namespace Quorvel::Game {

struct TopOutfitPurchase : IMultiSerializable
{
    TopOutfitPurchase() = default;
    TopOutfitPurchase(std::string productId, ResourceCollection reward);

    std::string ProductId;
    ResourceCollection Reward;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

struct SeasonalOfferPurchase : IMultiSerializable
{
    SeasonalOfferPurchase() = default;
    SeasonalOfferPurchase(std::string productId, int offerId, ResourceCollection reward);

    std::string ProductId;
    int OfferId = 0;
    ResourceCollection Reward;

    std::string ToString() const;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

} // namespace Quorvel::Game
