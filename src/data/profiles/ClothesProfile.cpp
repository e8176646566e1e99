#include "data/profiles/ClothesProfile.h"

#include "core/codec/Codec.h"
#include "core/codec/JSONDecoder.h"
#include "host/base/Global.h"

#include <array>
#include <map>

namespace Quorvel::Game {

namespace {

/// The keys of a cost that holds amounts and nothing else.
constexpr std::array<std::string_view, 6> AmountKeys = {"gems", "coins", "stamina", "tickets", "followers",
                                                        "gachaCoins"};
using Amounts = std::array<int, AmountKeys.size()>;

/// Prices of amounts alone, by those amounts.
struct SharedCosts
{
    std::map<Amounts, std::weak_ptr<const RequirementsCollection>> Costs;
};

} // namespace

const std::shared_ptr<const RequirementsCollection>& ClothesProfile::NoCost()
{
    static const auto none = std::make_shared<const RequirementsCollection>();
    return none;
}

int ClothesProfile::TagFitnessFor(const std::vector<std::string>& tags) const
{
    return static_cast<int>(std::ranges::count_if(
        tags, [this](const std::string& tag) { return std::ranges::count(PrimaryDuelTags, tag) > 0; }));
}

bool ClothesProfile::ListFields(auto&& fields, auto& self)
{
    const bool hasCategory = fields("category", self.Category);
    fields.IfSet("exclusionTypes", self.ExclusionTypes);
    fields.IfSet("primaryDuelTags", self.PrimaryDuelTags);
    fields.IfSet("secondaryDuelTags", self.SecondaryDuelTags);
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
    const bool hasCategory = ListFields(FieldReader(coder), *this);
    ReadCost(coder);
    return hasId && hasCategory;
}

void ClothesProfile::ReadCost(IDecoder& coder)
{
    RequirementsCollection cost;
    coder.Get("cost", cost);
    JSONDecoder form;
    coder.Get("cost", form);
    std::string key;
    for (int i = 0; i < form.Count(); ++i)
        if (form.GetKey(i, key); std::ranges::find(AmountKeys, key) == AmountKeys.end()) {
            Cost = std::make_shared<const RequirementsCollection>(std::move(cost));
            return;
        }

    // Read from nothing but amounts, it is all in them.
    const Amounts amounts = {cost.Gems, cost.Coins, cost.Stamina, cost.Tickets, cost.Followers, cost.GachaCoins};
    if (amounts == Amounts{}) {
        Cost = NoCost();
        return;
    }
    std::weak_ptr<const RequirementsCollection>& shared = Host::Global<SharedCosts>().Costs[amounts];
    Cost = shared.lock();
    if (!Cost) {
        Cost = std::make_shared<const RequirementsCollection>(std::move(cost));
        shared = Cost;
    }
}

} // namespace Quorvel::Game
