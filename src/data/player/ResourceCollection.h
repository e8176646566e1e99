#pragma once

#include "core/codec/Encodable.h"
#include "core/containers/OrderedSet.h"
#include "data/player/GameResource.h"

namespace Quorvel::Game {

/// What a collection is made from: `ResourceCollection({.Coins = 50, .Clothes = {11001}})`.
struct ResourceAmounts
{
    int Gems = 0;
    int Coins = 0;
    int Stamina = 0;
    int Tickets = 0;
    int Followers = 0;
    int GachaCoins = 0;
    OrderedSet<int> Clothes = {};

    bool operator==(const ResourceAmounts&) const = default;
};

/// A price, a reward or a shortfall. Its arithmetic ignores amounts that are not positive.
class ResourceCollection : public IMultiSerializable, public ResourceAmounts
{
public:
    ResourceCollection() = default;
    explicit ResourceCollection(ResourceAmounts amounts) : ResourceAmounts(std::move(amounts)) {}

    /// These change the collection itself: copy a profile's cost or reward first. Either takes another collection, or
    /// amounts as in `Add({.Gems = 5})`.
    ResourceCollection& Add(const ResourceAmounts& other);
    /// Stops at 0.
    ResourceCollection& Remove(const ResourceAmounts& other);

    bool IsEmpty() const;
    /// The first kind that it holds and that is not ignored; else coins.
    const GameResource& GetPrimaryResource(const std::vector<const GameResource*>& ignoreList = {}) const;
    /// For clothes, the number of items.
    int GetAmountForResource(const GameResource& kind) const;
    /// The kinds that it holds, but for clothes.
    std::vector<const GameResource*> GetValidCurrencyTypes() const;

    /// Halves round to the even neighbour.
    ResourceCollection operator*(float multiplier) const;
    bool operator==(const ResourceCollection& other) const { return ResourceAmounts::operator==(other); }

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;
};

} // namespace Quorvel::Game
