/*
 * Makes the store's screens, cells and views known to the type registry of host/base/Type.h, in
 * one call to RegisterStoreTypes. The header declares nothing but that function, so a caller does
 * not pull in the screen headers included here.
 */
#include "game/store/RegisterTypes.h"

#include "game/store/screens/AdBanner.h"
#include "game/store/screens/ExtraTicketNotificationCell.h"
#include "game/store/screens/InAppMenu.h"
#include "game/store/screens/InAppMenuView.h"
#include "game/store/screens/MissingResourcesMenu.h"
#include "game/store/screens/MissingResourcesMenuView.h"
#include "game/store/screens/OfferRewardAnimator.h"
#include "game/store/screens/OutfitDetailsPopup.h"
#include "game/store/screens/PackageCells.h"
#include "game/store/screens/ResourceStoreMenus.h"
#include "game/store/screens/ResourceStoreViews.h"
#include "game/store/screens/SpecialOfferContentCell.h"
#include "game/store/screens/SpecialOfferPopupMenu.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

void RegisterStoreTypes()
{
    Register<AdBanner, PackageCell, InAppMenuCell, InAppCell, ResourceStoreCell, InAppMenu, InAppMenuView>();
    Register<ResourceStoreMenu, InAppMenuTickets, InAppMenuGacha, InAppMenuStamina, ResourceStoreView,
             InAppMenuStaminaView>();
    // ResourceStoreView heads this list although the call above has already registered it: here it
    // stands as the base, followed by the two views registered as derived from it.
    RegisterDerived<ResourceStoreView, InAppMenuTicketsView, InAppMenuGachaView>();
    Register<MissingResourcesMenu, MissingResourcesMenuView>();
    Register<OfferRewardAnimator, SpecialOfferContentCell, SpecialOfferPopupMenu, SpecialOfferPopupMenuView,
             ExtraTicketNotificationCell, OutfitDetailsPopup, OutfitDetailsPopupView>();
}

} // namespace Quorvel::Game
