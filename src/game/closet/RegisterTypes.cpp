/*
 * Enters the closet's shop screens, tabs, cells and popups into the type registry with a single
 * call.
 */
#include "game/closet/RegisterTypes.h"
#include "game/closet/screens/ClothingPopup.h"
#include "game/closet/screens/ClothingPopupView.h"
#include "game/closet/screens/ColorElement.h"
#include "game/closet/screens/FilterCounter.h"
#include "game/closet/screens/MissingItemsMenu.h"
#include "game/closet/screens/ShopCategoryCell.h"
#include "game/closet/screens/ShopClothesCategoriesTabView.h"
#include "game/closet/screens/ShopClothesItemCell.h"
#include "game/closet/screens/ShopClothesTabView.h"
#include "game/closet/screens/ShopFiltersTab.h"
#include "game/closet/screens/ShopMenuView.h"
#include "game/closet/screens/ShopReviewTabView.h"
#include "game/closet/screens/TagElement.h"
#include "game/closet/screens/UnboughtItemsPopup.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

void RegisterClosetTypes()
{
    // Some types in these lists, such as ShopMenu and ShopFilterSection, have no include of their
    // own name above and arrive through another header, so an include that looks unneeded may
    // still be required.
    Register<ShopMenu, ShopMenuView, ShopClothesCategoriesTabView, ShopClothesTabView, ShopFiltersTab,
             ShopReviewTabView>();
    Register<ShopFilterSection, StickyShopCategoryHeader, FilterCounter>();
    Register<ShopCategoryCell, ShopClothesItemCell, TagElement, ColorElement>();
    // The first type is the base of the two after it, so it has to stay in front.
    RegisterDerived<ShopChoiceCell, ShopSubcategoryCell, FilterElement>();
    Register<MissingItemsMenu, MissingItemsMenuView, UnboughtItemsPopup, UnboughtItemsPopupView, ClothingPopup,
             ClothingPopupView>();
}

} // namespace Quorvel::Game
