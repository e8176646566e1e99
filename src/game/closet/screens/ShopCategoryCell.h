#pragma once

#include "game/closet/screens/ShopChoiceCell.h"
#include "game/closet/screens/ShopMenu.h"

namespace Quorvel::Game {

/// The way into one category of the shop. Its item is the category's name.
class ShopCategoryCell final : public ShopChoiceCell
{
public:
    static void Describe(Type<ShopCategoryCell>& type);

    void Initialize(BaseMenuView* view, const CellData& data) override;

private:
    void OnCellClicked() { OnCellToggled(true); }
    void OnCellToggled(bool isOn);

    Signal<const std::string&, bool, bool, ShopMenu::ClothesTabSection> OnShopCategorySelectedTriggered;
};

/// One choice of the type filter. Its item is a ShopSubcategoryData.
class ShopSubcategoryCell final : public ShopChoiceCell
{
public:
    void Initialize(BaseMenuView* view, const CellData& data) override;
};

/// One colour, pattern or material of the filters. Its item is a FilterElementData.
class FilterElement final : public ShopChoiceCell
{
public:
    void InitializeWithoutView(const CellData& data) override;
};

} // namespace Quorvel::Game
