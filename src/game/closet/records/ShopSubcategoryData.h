/*
 * Pairs a category with a subcategory and joins them into dotted strings.
 */
#pragma once

#include "core/utility/StringUtility.h"
#include "host/base/Namespaces.h"

namespace Quorvel::Game {

/// One option of the closet's "type" filter.
struct ShopSubcategoryData
{
    std::string Category;
    std::string Subcategory;

    /// "Shoes.Boots".
    std::string Address() const
    {
        return StringUtility::Capitalize(Category) + "." + StringUtility::Capitalize(Subcategory);
    }
    // Keeps the case as it is: "shoes" and "boots" give "shoes.boots" here, but "Shoes.Boots" from
    // Address.
    std::string CellKey() const { return Category + "." + Subcategory; }
    bool operator==(const ShopSubcategoryData&) const = default;
};

} // namespace Quorvel::Game
