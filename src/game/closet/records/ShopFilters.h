#pragma once

#include "core/containers/OrderedDictionary.h"
#include "core/model/ModelBase.h"
#include "core/model/ObservableCollection.h"
#include "game/closet/records/FilterElementData.h"
#include "game/closet/records/ShopSubcategoryData.h"

namespace Quorvel::Game {

/// The closet's filters for one shop category: what each section offers, and what the player has chosen.
class ShopFilters : public ModelBase
{
public:
    enum class FilterType
    {
        Unworn,
        Type,
        Colors,
        Materials,
        Patterns
    };

    using Texts = ObservableCollection<std::string>;
    using Ids = ObservableCollection<int>;
    using SubcategoryList = ObservableCollection<ShopSubcategoryData>;
    using Options = ObservableCollection<FilterElementData>;

    static void Describe(Type<ShopFilters>& type);

    ShopFilters() = default;
    ShopFilters(std::vector<std::string> availableCategories, std::vector<ShopSubcategoryData> availableSubcategories,
                std::vector<std::string> availableTags, std::vector<std::string> categories,
                std::vector<std::string> tags, const std::vector<FilterElementData>& filterOptions, bool isUnworn,
                bool isOwned, bool isClothingItem);
    ShopFilters(const ShopFilters&) = delete;

    // What is on offer.
    QUORVEL_COLLECTION_PROPERTY(Texts, AvailableCategories, _availableCategories);
    QUORVEL_COLLECTION_PROPERTY(SubcategoryList, AvailableSubcategories, _availableSubcategories);
    QUORVEL_COLLECTION_PROPERTY(Texts, AvailableTags, _availableTags);
    QUORVEL_COLLECTION_PROPERTY(Options, AvailableMaterials, _availableMaterials);
    QUORVEL_COLLECTION_PROPERTY(Options, AvailablePatterns, _availablePatterns);
    QUORVEL_COLLECTION_PROPERTY(Options, AvailableColourSets, _availableColourSets);

    // What is chosen.
    QUORVEL_COLLECTION_PROPERTY(Texts, Categories, _categories);
    QUORVEL_COLLECTION_PROPERTY(Texts, Subcategories, _subcategories);
    QUORVEL_COLLECTION_PROPERTY(Texts, Tags, _tags);
    QUORVEL_COLLECTION_PROPERTY(Texts, Materials, _materials);
    QUORVEL_COLLECTION_PROPERTY(Texts, Patterns, _patterns);
    QUORVEL_COLLECTION_PROPERTY(Texts, ColourSets, _colourSets);
    QUORVEL_COLLECTION_PROPERTY(Ids, ItemIds, _itemIds);
    QUORVEL_PROPERTY(bool, IsUnworn, _isUnworn);
    QUORVEL_PROPERTY(bool, IsRecommended, _isRecommended);
    /// The section of owned clothes is shown, and not the shop's.
    QUORVEL_PROPERTY(bool, IsOwned, _isOwned);

    /// As opposed to hair and make-up.
    bool IsClothingItem() const { return _isClothingItem; }

    bool AvailableSubcategoriesExist() const { return _availableSubcategories->Count() > 0; }
    bool MaterialsExist() const { return _availableMaterials->Count() > 0; }
    bool PatternsExist() const { return _availablePatterns->Count() > 0; }
    bool ColourSetsExist() const { return _availableColourSets->Count() > 0; }

    bool CategoriesSet() const { return _categories->Count() > 0; }
    bool SubcategorySet() const { return _subcategories->Count() > 0; }
    bool TagsSet() const { return _tags->Count() > 0; }
    bool MaterialsSet() const { return _materials->Count() > 0; }
    bool PatternSet() const { return _patterns->Count() > 0; }
    bool ColourSetsSet() const { return _colourSets->Count() > 0; }
    bool ItemIdsSet() const { return _itemIds->Count() > 0; }
    bool DesignFiltersSet() const { return MaterialsSet() || ColourSetsSet() || PatternSet(); }
    bool HasActiveFilters() const { return GetActiveFiltersCount() > 0 || _isRecommended || _isOwned; }

    /// For the badges. The owned section does not count as a filter here.
    int GetActiveFiltersCount() const;
    OrderedDictionary<FilterType, int> GetActiveFilterCountMap() const;

    /// Drops the choices, but stays in the same section.
    void Discard();
    /// Drops the options and the section too.
    void DiscardAll();

private:
    bool _isClothingItem = false;
};

} // namespace Quorvel::Game
