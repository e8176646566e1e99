/*
 * Narrows a list of clothes in place, one function per filter. Each function hands a test to
 * KeepIf, directly or through KeepAnyOf, and KeepIf erases the items that fail. When the steps run
 * one after another on the same list, an item stays only if it passes every active one.
 */
#include "game/closet/records/ShopFilterUtility.h"

#include "data/player/InventoryState.h"
#include "data/tunables/ParametersData.h"
#include "game/closet/records/ShopFilters.h"

namespace Quorvel::Game::ShopFilterUtility {

namespace {

bool Has(const auto& list, const auto& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// With isActive false the list stays whole and the test is never called.
bool KeepIf(bool isActive, ClothesList& items, auto passes)
{
    if (isActive)
        std::erase_if(items, [&](const auto& item) { return !passes(*item); });
    return isActive;
}

bool KeepAnyOf(ClothesList& items, const ShopFilters::Texts& chosen, ClothesProfile::Texts ClothesProfile::*values)
{
    // An empty choice means no filter, not that nothing matches. With "silk" and "wool" chosen, an
    // item that has "wool" and "lace" stays, and one that has only "lace" goes.
    return KeepIf(chosen.Count() > 0, items, [&](const ClothesProfile& item) {
        return std::ranges::any_of(item.*values, [&](const std::string& value) { return Has(chosen, value); });
    });
}

} // namespace

bool FilterOwned(ClothesList& items, const ParametersData& parameters, const InventoryState& inventory,
                 const ShopFilters& filters, bool styleFilter)
{
    KeepIf(!styleFilter, items, [&](const ClothesProfile& item) {
        const bool isOwned = inventory.IsClothItemOwned(item.ProfileId);
        return filters.IsOwned() ? isOwned : !isOwned && (parameters.IgnoreHideInShop || !item.HideInShop);
    });
    // Not the result of KeepIf: a style category answers true with nothing removed, and the shop
    // section answers false although owned and hidden items are gone.
    return styleFilter || filters.IsOwned();
}

bool FilterUnworn(ClothesList& items, const InventoryState& inventory, const ShopFilters& filters)
{
    return KeepIf(filters.IsUnworn(), items, [&](const ClothesProfile& item) {
        // An item that is not owned passes before IsWorn is asked.
        return !inventory.IsClothItemOwned(item.ProfileId) || !inventory.IsWorn(item.ProfileId);
    });
}

bool FilterCategories(ClothesList& items, const ParametersData& parameters, const ShopFilters& filters)
{
    // One shop category can stand for several item categories, so the choices are widened through
    // the mapping first. The item's category is lowered before the lookup, so the mapped names
    // have to be in lower case.
    OrderedSet<std::string> valid;
    for (const std::string& shopCategory : *filters.Categories())
        valid.AddRange(parameters.ShopCategoryMapping.GetOrDefault(shopCategory));
    return KeepIf(filters.CategoriesSet(), items,
                  [&](const ClothesProfile& item) { return valid.Contains(StringUtility::ToLower(item.Category)); });
}

bool FilterSubcategories(ClothesList& items, const ShopFilters& filters)
{
    return KeepAnyOf(items, *filters.Subcategories(), &ClothesProfile::Subcategories);
}

bool FilterTags(ClothesList& items, const ShopFilters& filters)
{
    // A tag may sit in either list: with A and B chosen, an item with A as primary and B as
    // secondary passes.
    return KeepIf(filters.TagsSet(), items, [&](const ClothesProfile& item) {
        return std::ranges::all_of(*filters.Tags(), [&](const std::string& tag) {
            return Has(item.PrimaryDuelTags, tag) || Has(item.SecondaryDuelTags, tag);
        });
    });
}

bool FilterItemIds(ClothesList& items, const ShopFilters& filters)
{
    return KeepIf(filters.ItemIdsSet(), items,
                  [&](const ClothesProfile& item) { return Has(*filters.ItemIds(), item.ProfileId); });
}

bool FilterMaterials(ClothesList& items, const ShopFilters& filters)
{
    // Materials share the Descriptors list with patterns; only the chosen values tell them apart.
    return KeepAnyOf(items, *filters.Materials(), &ClothesProfile::Descriptors);
}

bool FilterPatterns(ClothesList& items, const ShopFilters& filters)
{
    return KeepAnyOf(items, *filters.Patterns(), &ClothesProfile::Descriptors);
}

bool FilterColourSets(ClothesList& items, const ShopFilters& filters)
{
    return KeepAnyOf(items, *filters.ColourSets(), &ClothesProfile::Colors);
}

} // namespace Quorvel::Game::ShopFilterUtility
