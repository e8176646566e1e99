/*
 * Hands the collection feature's controller, menus, views, cells and events to the type registry
 * through a single function.
 */
#include "game/home/collections/RegisterTypes.h"

#include "game/home/collections/CollectionController.h"
#include "game/home/collections/screens/CollectionCell.h"
#include "game/home/collections/screens/CollectionCharacterCell.h"
#include "game/home/collections/screens/CollectionCompleteMenu.h"
#include "game/home/collections/screens/CollectionCompleteNotification.h"
#include "game/home/collections/screens/CollectionDetailCell.h"
#include "game/home/collections/screens/CollectionDetailsScreen.h"
#include "game/home/collections/screens/CollectionsMenuView.h"
#include "game/home/collections/screens/GachaCell.h"
#include "game/home/collections/screens/GachaPackController.h"
#include "game/home/collections/screens/GachaPackPopUp.h"
#include "game/home/records/CollectionEvents.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

void RegisterCollectionTypes()
{
    Register<CollectionController>();
    Register<CollectionsMenu, CollectionsMenuView, CollectionCell, CollectionDetailsScreen, CollectionCharacterCell>();
    // CollectionThumbCell stands before CollectionDetailItemCell, which names it as its base in
    // Describe.
    Register<CollectionDetailCell, CollectionThumbCell, CollectionDetailItemCell>();
    Register<GachaCell, GachaPackPopUp, GachaPackPopUpView, GachaPackController>();
    Register<CollectionCompleteMenu, CollectionCompleteMenuView, CollectionCompleteNotification>();
    // The events get their base, EventData, here. Cells such as CollectionCell go through plain
    // Register instead and name their base themselves with type.Base in Describe.
    RegisterDerived<EventData, OpenGachaPack, BuyGachaPackEvent, CollectionCompletedEvent, CollectionTabClicked>();
}

} // namespace Quorvel::Game
