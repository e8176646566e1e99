/*
 * Reads and writes wardrobe items and lets equal simple prices share one object. The base fields
 * go first, then those of the shared list, and the price is read last and on its own. A price with
 * conditions gets its own collection, while one of amounts alone is looked up among those in use.
 * A shared collection lives as long as something outside the table holds it.
 */
#include "data/profiles/ClothesProfile.h"

#include "core/codec/Codec.h"
#include "core/codec/JSONDecoder.h"
#include "host/base/Global.h"

#include <array>
#include <unordered_map>

namespace Quorvel::Game {

namespace {

/// The keys of a cost that holds amounts and nothing else.
constexpr std::array<std::string_view, 6> AmountKeys = {"gems",    "coins",     "stamina",
                                                        "tickets", "followers", "gachaCoins"};
using Amounts = std::array<int, AmountKeys.size()>;

struct AmountsHash
{
    std::size_t operator()(const Amounts& amounts) const
    {
        // Each step multiplies what came before, so the order of the amounts counts: 1 follower
        // and 2 gachaCoins give 1 * 1000003 + 2 = 1000005, the reverse gives 2000007.
        std::size_t hash = 0;
        for (const int amount : amounts)
            hash = hash * 1000003 + static_cast<std::size_t>(amount);
        return hash;
    }
};

/// Prices of amounts alone, by those amounts.
struct SharedCosts
{
    // Weak, so the table keeps no price alive; ReadCost fills an expired entry again.
    std::unordered_map<Amounts, std::weak_ptr<const RequirementsCollection>, AmountsHash> Costs;
};

} // namespace

const std::shared_ptr<const RequirementsCollection>& ClothesProfile::NoCost()
{
    static const auto none = std::make_shared<const RequirementsCollection>();
    return none;
}

int ClothesProfile::TagFitnessFor(const std::vector<std::string>& tags) const
{
    // A tag given twice counts twice: {a, a, b} against primary tags {a, c} gives 2.
    return static_cast<int>(std::ranges::count_if(
        tags, [this](const std::string& tag) { return std::ranges::count(PrimaryDuelTags, tag) > 0; }));
}

bool ClothesProfile::ListFields(auto&& fields, auto& self)
{
    const bool hasCategory = fields("category", self.Category);
    fields.IfSet("exclusionTypes", self.ExclusionTypes);
    fields.IfSet("primaryDuelTags", self.PrimaryDuelTags);
    fields.IfSet("secondaryDuelTags", self.SecondaryDuelTags);
    // Only for writing, when self is const. Reading has to choose between a new and a shared
    // collection, which ReadCost does.
    if constexpr (std::is_const_v<std::remove_reference_t<decltype(self)>>)
        fields.If(!self.Cost->IsEmpty(), "cost", *self.Cost);
    fields.IfSet("style", self.Style);
    fields.IfSet("colors", self.Colors);
    fields.IfSet("rating", self.Rating);
    fields.IfSet("hideInShop", self.HideInShop);
    fields.IfSet("hiddenItems", self.HiddenItems, DefaultItemsHidden::None);
    fields.IfSet("descriptors", self.Descriptors);
    fields.IfSet("subcategories", self.Subcategories);
    fields.IfSet("importGameVersion", self.ImportGameVersion);
    return hasCategory;
}

void ClothesProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    ListFields(FieldWriter(coder), *this);
}

bool ClothesProfile::Decode(IDecoder& coder)
{
    const bool hasId = BaseProfile::Decode(coder);
    // Read before the test below, so that a missing id doesn't leave these fields unread.
    const bool hasCategory = ListFields(FieldReader(coder), *this);
    ReadCost(coder);
    return hasId && hasCategory;
}

void ClothesProfile::ReadCost(IDecoder& coder)
{
    JSONDecoder form;
    coder.Get("cost", form);
    std::string key;
    bool onlyAmounts = true;
    for (int i = 0; i < form.Count() && onlyAmounts; ++i)
        onlyAmounts = form.GetKey(i, key) && std::ranges::find(AmountKeys, key) != AmountKeys.end();
    if (!onlyAmounts) {
        auto cost = std::make_shared<RequirementsCollection>();
        coder.Get("cost", *cost);
        Cost = std::move(cost);
        return;
    }

    // Read from nothing but amounts, a price is all in them, and so the same as any other with those amounts.
    ResourceCollection price;
    coder.Get("cost", price);
    const Amounts amounts = {price.Gems, price.Coins, price.Stamina, price.Tickets, price.Followers, price.GachaCoins};
    if (amounts == Amounts{}) {
        Cost = NoCost();
        return;
    }
    std::weak_ptr<const RequirementsCollection>& shared = Host::Global<SharedCosts>().Costs[amounts];
    // For a second item at 500 coins, the key {0, 500, 0, 0, 0, 0} finds the collection of the
    // first, if something still holds it.
    Cost = shared.lock();
    if (!Cost) {
        auto cost = std::make_shared<RequirementsCollection>();
        coder.Get("cost", *cost);
        Cost = cost;
        shared = cost;
    }
}

} // namespace Quorvel::Game
