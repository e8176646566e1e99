/*
 * Builds, counts and clears the filters of a shop category. The constructor sorts one flat list of
 * options into materials, patterns and colour sets, and the two counting methods read the chosen
 * collections. Discard empties the choices, and DiscardAll calls it before it also replaces the
 * lists on offer and leaves the owned section.
 */
#include "game/closet/records/ShopFilters.h"

#include "host/base/Type.h"

namespace Quorvel::Game {

void ShopFilters::Describe(Type<ShopFilters>& type)
{
    type.Base<ModelBase>()
        .Property("AvailableCategories", &ShopFilters::AvailableCategories)
        .Property("AvailableSubcategories", &ShopFilters::AvailableSubcategories)
        .Property("AvailableTags", &ShopFilters::AvailableTags)
        .Property("AvailableMaterials", &ShopFilters::AvailableMaterials)
        .Property("AvailablePatterns", &ShopFilters::AvailablePatterns)
        .Property("AvailableColourSets", &ShopFilters::AvailableColourSets)
        .Property("Categories", &ShopFilters::Categories)
        .Property("Subcategories", &ShopFilters::Subcategories)
        .Property("Tags", &ShopFilters::Tags)
        .Property("Materials", &ShopFilters::Materials)
        .Property("Patterns", &ShopFilters::Patterns)
        .Property("ColourSets", &ShopFilters::ColourSets)
        .Property("ItemIds", &ShopFilters::ItemIds)
        .Property("IsUnworn", &ShopFilters::IsUnworn)
        .Property("IsRecommended", &ShopFilters::IsRecommended)
        .Property("IsOwned", &ShopFilters::IsOwned)
        .Property("IsClothingItem", &ShopFilters::IsClothingItem);
}

// Only categories and tags can start out chosen. The other choices and IsRecommended are not
// parameters and keep their initial values.
ShopFilters::ShopFilters(std::vector<std::string> availableCategories,
                         std::vector<ShopSubcategoryData> availableSubcategories,
                         std::vector<std::string> availableTags, std::vector<std::string> categories,
                         std::vector<std::string> tags, const std::vector<FilterElementData>& filterOptions,
                         bool isUnworn, bool isOwned, bool isClothingItem)
    : _isUnworn(isUnworn), _isOwned(isOwned), _isClothingItem(isClothingItem)
{
    // Copies the options of one type in their given order. An option whose type is none of the
    // three asked for below ends up in no list.
    const auto optionsOf = [&](std::string_view type) {
        const auto options = std::make_shared<Options>();
        for (const FilterElementData& option : filterOptions)
            if (option.Type == type)
                options->Add(option);
        return options;
    };
    _availableCategories = std::make_shared<Texts>(std::move(availableCategories));
    _availableSubcategories = std::make_shared<SubcategoryList>(std::move(availableSubcategories));
    _availableTags = std::make_shared<Texts>(std::move(availableTags));
    _availableMaterials = optionsOf(FilterElementData::MaterialType);
    _availableColourSets = optionsOf(FilterElementData::ColourSetType);
    _availablePatterns = optionsOf(FilterElementData::PatternType);
    _categories = std::make_shared<Texts>(std::move(categories));
    _tags = std::make_shared<Texts>(std::move(tags));
}

// Every chosen value counts, not every section: two tags, one pattern and the unworn switch give
// 4. IsRecommended is left out like the owned section, and HasActiveFilters tests both by itself.
int ShopFilters::GetActiveFiltersCount() const
{
    return _categories->Count() + _tags->Count() + _materials->Count() + _patterns->Count() + _colourSets->Count() +
           _itemIds->Count() + _subcategories->Count() + (_isUnworn ? 1 : 0);
}

// Each section has an entry, with 0 when nothing is chosen. Categories, tags and item ids have
// none, so the sum can be lower than GetActiveFiltersCount: two tags and one pattern make 3 there
// and 1 here.
OrderedDictionary<ShopFilters::FilterType, int> ShopFilters::GetActiveFilterCountMap() const
{
    return {{FilterType::Unworn, _isUnworn ? 1 : 0},
            {FilterType::Type, _subcategories->Count()},
            {FilterType::Colors, _colourSets->Count()},
            {FilterType::Materials, _materials->Count()},
            {FilterType::Patterns, _patterns->Count()}};
}

void ShopFilters::Discard()
{
    // The collections are emptied and not replaced, so whoever holds one of them still holds the
    // current one.
    _categories->Clear();
    _tags->Clear();
    _materials->Clear();
    _patterns->Clear();
    _colourSets->Clear();
    _itemIds->Clear();
    _subcategories->Clear();
    SetIsUnworn(false);
    SetIsRecommended(false);
}

void ShopFilters::DiscardAll()
{
    Discard();
    // Empty collections and not null, because the Exist checks read Count through these pointers
    // without testing them.
    SetAvailableCategories(std::make_shared<Texts>());
    SetAvailableSubcategories(std::make_shared<SubcategoryList>());
    SetAvailableTags(std::make_shared<Texts>());
    SetAvailableMaterials(std::make_shared<Options>());
    SetAvailablePatterns(std::make_shared<Options>());
    SetAvailableColourSets(std::make_shared<Options>());
    SetIsOwned(false);
}

} // namespace Quorvel::Game
