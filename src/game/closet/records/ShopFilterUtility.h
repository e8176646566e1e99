#pragma once

#include "data/profiles/ClothesProfile.h"

namespace Quorvel::Game {

class InventoryState;
class ParametersData;
class ShopFilters;

/// The steps of the closet's filter chain, which ProfileUtility::Filter runs. Each removes the items that fail it and
/// tells whether its filter is set.
namespace ShopFilterUtility {

/// Keeps the owned items, or those on sale. A style category is not split that way.
bool FilterOwned(ClothesList& items, const ParametersData& parameters, const InventoryState& inventory,
                 const ShopFilters& filters, bool styleFilter);
bool FilterUnworn(ClothesList& items, const InventoryState& inventory, const ShopFilters& filters);
bool FilterCategories(ClothesList& items, const ParametersData& parameters, const ShopFilters& filters);
bool FilterSubcategories(ClothesList& items, const ShopFilters& filters);
/// An item must carry every chosen tag; for the other steps one match is enough.
bool FilterTags(ClothesList& items, const ShopFilters& filters);
bool FilterItemIds(ClothesList& items, const ShopFilters& filters);
bool FilterMaterials(ClothesList& items, const ShopFilters& filters);
bool FilterPatterns(ClothesList& items, const ShopFilters& filters);
bool FilterColourSets(ClothesList& items, const ShopFilters& filters);

} // namespace ShopFilterUtility
} // namespace Quorvel::Game
