/*
 * Fills the closet's item list and the row of hair colour swatches, and works out from the items
 * themselves which bars around them are shown. The worn colour is stored as a number, so it does
 * not matter whether the swatches or the selection come first: a swatch is marked both while it is
 * set up and when the selection changes. Initialize must run before the lists are set, as it ties
 * both containers to the parent view and gives the swatches their setup.
 */
#include "game/closet/screens/ShopClothesTabView.h"

#include "data/profiles/HairColorProfile.h"
#include "data/profiles/ProfileUtility.h"
#include "game/closet/records/ClothesItemCellData.h"
#include "game/closet/screens/ColorElement.h"
#include "game/closet/screens/FilterCounter.h"
#include "game/closet/screens/ShopMenuView.h"
#include "host/base/Type.h"
#include "ui/scroll/CellContainer.h"
#include "ui/scroll/DynamicCellContainer.h"
#include "ui/widgets/controls/QuorToggleGroup.h"

#include <fmt/format.h>

namespace Quorvel::Game {

void ShopClothesTabView::Describe(Type<ShopClothesTabView>& type)
{
    type.Base<ShopBaseTabView>()
        .Field("clothesContainer", &ShopClothesTabView::_clothesContainer)
        .Field("emptyNotice", &ShopClothesTabView::_emptyNotice)
        .Field("sectionBar", &ShopClothesTabView::_sectionBar)
        .Field("hairColorContainer", &ShopClothesTabView::_hairColorContainer)
        .Field("hairColorGroup", &ShopClothesTabView::_hairColorGroup)
        .Field("filterButton", &ShopClothesTabView::_filterButton)
        .Field("filterCounter", &ShopClothesTabView::_filterCounter);
}

void ShopClothesTabView::Initialize(ShopMenuView& parentView)
{
    ShopBaseTabView::Initialize(parentView);
    _clothesContainer->Initialize(&parentView);
    _clothesContainer->OnListUpdated += {&parentView, &ShopMenuView::ClothesCellListUpdated};

    // A swatch set up after SelectHairColor still gets its mark here, from the stored variant.
    const auto setUpSwatch = [this](int, BaseMenuCell& cell, const CellData& data) {
        // Named by its variant, so that a script can tell the colour that is worn.
        cell.GetNode().SetName(fmt::format("Colour{}", data.As<std::shared_ptr<HairColorProfile>>()->AssetIndex));
        dynamic_cast<ColorElement&>(cell).AddToGroup(*_hairColorGroup);
        MarkIfWorn(cell);
    };
    _hairColorContainer->AddCustomSetupAction({this, setUpSwatch});
    _hairColorContainer->Initialize(&parentView);
}

void ShopClothesTabView::SetItems(const ShopMenu::CellList& items)
{
    // Searches from the back, so the last body part in the list names the style category. A list
    // of garments alone, or an empty one, yields the empty string and so shows the section bar.
    const auto bodyPart = std::find_if(items.rbegin(), items.rend(),
                                       [](const auto& item) { return ProfileUtility::IsBodyPart(*item->Profile); });
    SetStyleTab(bodyPart == items.rend() ? std::string() : (*bodyPart)->Profile->Category);
    _emptyNotice->SetActive(items.empty());
    _clothesContainer->UpdateList(items, true);
}

void ShopClothesTabView::SetHairColors(const ShopMenu::HairColorList& colors)
{
    _hairColorContainer->UpdateList(colors);
}

void ShopClothesTabView::SelectHairColor(int variant)
{
    _hairColorVariant = variant;
    // CellAt may give null for a position, which is skipped; MarkIfWorn runs for that swatch when
    // it is set up.
    for (int i = 0; i < _hairColorContainer->Count(); ++i)
        if (BaseMenuCell* swatch = _hairColorContainer->CellAt(i))
            MarkIfWorn(*swatch);
}

void ShopClothesTabView::MarkIfWorn(BaseMenuCell& swatch) const
{
    const auto color = swatch.BaseData().As<std::shared_ptr<HairColorProfile>>();
    // Either number counts as a match: a variant of 3 marks the colour with asset index 3 and also
    // one with profile id 3.
    dynamic_cast<ColorElement&>(swatch).SetSelected(color->AssetIndex == _hairColorVariant ||
                                                    color->ProfileId == _hairColorVariant);
}

void ShopClothesTabView::EnableFilterButton(bool enable)
{
    _filterButton->SetActive(enable);
}

void ShopClothesTabView::UpdateFilterCounter(int count)
{
    _filterCounter->UpdateCounterLabel(count);
}

void ShopClothesTabView::SetStyleTab(const std::string& styleCategory)
{
    _sectionBar->SetActive(styleCategory.empty());
    // A body part other than hair hides both the section bar and the swatches.
    _hairColorContainer->GetNode().SetActive(styleCategory == "hair");
}

} // namespace Quorvel::Game
