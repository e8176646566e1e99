/*
 * Turns the items of three kinds of choice cell into a localization key and a thumbnail address,
 * and leaves the display to the base class's Show. The category cell also reports clicks and
 * toggles through one signal, with the category name read back from the cell's data.
 */
#include "game/closet/screens/ShopCategoryCell.h"

#include "core/utility/StringUtility.h"
#include "host/base/Type.h"
#include "host/scene/Node.h"

namespace Quorvel::Game {

using StringUtility::Capitalize;

void ShopCategoryCell::Describe(Type<ShopCategoryCell>& type)
{
    type.Base<ShopChoiceCell>()
        .Method("OnCellClicked", &ShopCategoryCell::OnCellClicked)
        .Method("OnCellToggled", &ShopCategoryCell::OnCellToggled)
        .Event("OnShopCategorySelectedTriggered", &ShopCategoryCell::OnShopCategorySelectedTriggered);
}

void ShopCategoryCell::Initialize(BaseMenuView* view, const CellData& data)
{
    ShopChoiceCell::Initialize(view, data);
    if (data.IsEmpty())
        return;
    const auto category = data.As<std::string>();
    GetNode().SetName("CELL '" + Capitalize(category) + "' ");
    // The key takes the name as it is and the address takes it capitalized: "dress" gives
    // "Shop.Category.dress" and "Thumbs.Category.Dress".
    Show("Shop.Category." + category, "Thumbs.Category." + Capitalize(category));
}

void ShopCategoryCell::OnCellToggled(bool isOn)
{
    // A plain click arrives here as isOn = true, so listeners handle clicks and toggles alike.
    OnShopCategorySelectedTriggered(BaseData().As<std::string>(), isOn, false, ShopMenu::ClothesTabSection::Shop);
}

void ShopSubcategoryCell::Initialize(BaseMenuView* view, const CellData& data)
{
    ShopChoiceCell::Initialize(view, data);
    if (data.IsEmpty())
        return;
    const auto type = data.As<ShopSubcategoryData>();
    GetNode().SetName("CELL '" + Capitalize(type.Subcategory) + "' ");
    // The key names the category as well as the subcategory, so equal subcategory names in two
    // categories can have different texts.
    Show("Shop.Category." + type.Category + "." + type.Subcategory, "Thumbs.Category." + type.Address());
}

void FilterElement::InitializeWithoutView(const CellData& data)
{
    ShopChoiceCell::InitializeWithoutView(data);
    const std::string name = data.As<FilterElementData>().Name;
    // Spaces go after capitalizing, so that each word keeps its capital: "polka dot" becomes
    // "PolkaDot" in the address, while the key keeps the space.
    Show("Shop.Filter." + name, "Thumbs.Filters." + StringUtility::RemoveWhitespace(Capitalize(name)));
}

} // namespace Quorvel::Game
