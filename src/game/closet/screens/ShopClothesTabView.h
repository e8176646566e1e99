#pragma once

#include "game/closet/screens/ShopBaseTabView.h"
#include "game/closet/screens/ShopMenu.h"

namespace Quorvel::Game {

class CellContainer;
class DynamicCellContainer;
class FilterCounter;
class QuorToggleGroup;

/// The closet's tab with the items of one category.
class ShopClothesTabView final : public ShopBaseTabView
{
public:
    static void Describe(Type<ShopClothesTabView>& type);

    void Initialize(ShopMenuView& parentView) override;
    /// Scrolls back to the top.
    void SetItems(const ShopMenu::CellList& items);
    void SetHairColors(const ShopMenu::HairColorList& colors);
    /// Marks the swatch with this profile id or asset index.
    void SelectHairColor(int variant);
    void EnableFilterButton(bool enable);
    void UpdateFilterCounter(int count);

private:
    /// Body parts are always the player's, so they have no Shop and Owned. Empty for clothes.
    void SetStyleTab(const std::string& styleCategory);
    void MarkIfWorn(BaseMenuCell& swatch) const;

    Handle<DynamicCellContainer> _clothesContainer;
    Handle<Node> _emptyNotice;
    Handle<Node> _sectionBar;
    Handle<CellContainer> _hairColorContainer;
    Handle<QuorToggleGroup> _hairColorGroup;
    Handle<Node> _filterButton;
    Handle<FilterCounter> _filterCounter;
    int _hairColorVariant = 0;
};

} // namespace Quorvel::Game
