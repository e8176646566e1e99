/*
 * Does the arithmetic of prices, rewards and shortfalls. One table pairs each currency with its
 * member, and adding, removing, scaling and lookup all loop over it, while clothes are a set of
 * ids handled apart. A new currency needs a row in the table and a line in both Encode and Decode.
 */
#include "data/player/ResourceCollection.h"

#include "core/codec/Codec.h"
#include "host/base/Numbers.h"

namespace Quorvel::Game {

namespace {

struct Currency
{
    const GameResource* Kind;
    int ResourceAmounts::*Amount;
};

// The order is a ranking: GetPrimaryResource takes the first kind held. With 5 gems and 100 coins
// that is gems, or coins if gems are ignored.
constexpr Currency Currencies[] = {
    {&GameResource::Gems, &ResourceAmounts::Gems},           {&GameResource::Coins, &ResourceAmounts::Coins},
    {&GameResource::Stamina, &ResourceAmounts::Stamina},     {&GameResource::Tickets, &ResourceAmounts::Tickets},
    {&GameResource::Followers, &ResourceAmounts::Followers}, {&GameResource::GachaCoins, &ResourceAmounts::GachaCoins},
};

} // namespace

ResourceCollection& ResourceCollection::Add(const ResourceAmounts& other)
{
    for (const auto& [kind, amount] : Currencies)
        if (other.*amount > 0)
            this->*amount = SaturatingAdd(this->*amount, other.*amount);
    Clothes.AddRange(other.Clothes);
    return *this;
}

ResourceCollection& ResourceCollection::Remove(const ResourceAmounts& other)
{
    // Negating is free of overflow because the amount is above 0. Removing 50 from 30 gives -20,
    // which is raised to 0.
    for (const auto& [kind, amount] : Currencies)
        if (other.*amount > 0)
            this->*amount = std::max(0, SaturatingAdd(this->*amount, -(other.*amount)));
    Clothes.RemoveRange(other.Clothes);
    return *this;
}

bool ResourceCollection::IsEmpty() const
{
    // Clothes count too, and so does a negative amount: only exact zeros and no clothes are empty.
    return ResourceAmounts::operator==({});
}

const GameResource& ResourceCollection::GetPrimaryResource(const std::vector<const GameResource*>& ignoreList) const
{
    std::vector<const GameResource*> held = GetValidCurrencyTypes();
    // Added last, so clothes are primary only if each currency held is ignored.
    if (!Clothes.IsEmpty())
        held.push_back(&GameResource::Clothes);
    for (const GameResource* kind : held)
        if (std::ranges::count(ignoreList, kind) == 0)
            return *kind;
    return GameResource::Coins;
}

int ResourceCollection::GetAmountForResource(const GameResource& kind) const
{
    for (const Currency& currency : Currencies)
        if (*currency.Kind == kind)
            return this->*currency.Amount;
    // Reached by any kind that is not in the table, not just by clothes.
    return Clothes.Count();
}

std::vector<const GameResource*> ResourceCollection::GetValidCurrencyTypes() const
{
    std::vector<const GameResource*> kinds;
    for (const auto& [kind, amount] : Currencies)
        if (this->*amount > 0)
            kinds.push_back(kind);
    return kinds;
}

ResourceCollection ResourceCollection::operator*(float multiplier) const
{
    ResourceCollection product = *this;
    // Clothes keep their copied value, unscaled. Half of 3 coins is 1.5 and becomes 2; half of 5
    // is 2.5 and becomes 2 as well.
    for (const auto& [kind, amount] : Currencies)
        product.*amount = std::max(0, RoundToInt(static_cast<float>(this->*amount) * multiplier));
    return product;
}

void ResourceCollection::Encode(IEncoder& coder) const
{
    coder.AddIfSet("gems", std::max(0, Gems));
    coder.AddIfSet("coins", std::max(0, Coins));
    coder.AddIfSet("tickets", std::max(0, Tickets));
    coder.AddIfSet("stamina", std::max(0, Stamina));
    coder.AddIfSet("followers", std::max(0, Followers));
    coder.AddIfSet("gachaCoins", std::max(0, GachaCoins));
    coder.AddIfSet("clothes", Clothes);
}

bool ResourceCollection::Decode(IDecoder& coder)
{
    coder.Get("gems", Gems);
    coder.Get("coins", Coins);
    coder.Get("stamina", Stamina);
    coder.Get("tickets", Tickets);
    coder.Get("followers", Followers);
    coder.Get("gachaCoins", GachaCoins);
    coder.Get("clothes", Clothes);
    return true;
}

} // namespace Quorvel::Game
