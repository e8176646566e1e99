#include "game/home/collections/RegisterTypes.h"

#include "game/home/collections/CollectionController.h"
#include "game/home/collections/screens/CollectionCompleteMenu.h"
#include "game/home/collections/screens/CollectionCompleteNotification.h"
#include "game/home/records/CollectionEvents.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

void RegisterCollectionTypes()
{
    Register<CollectionController>();
    Register<CollectionCompleteMenu, CollectionCompleteMenuView, CollectionCompleteNotification>();
    RegisterDerived<EventData, OpenGachaPack, BuyGachaPackEvent, CollectionCompletedEvent, CollectionTabClicked>();
}

} // namespace Quorvel::Game
