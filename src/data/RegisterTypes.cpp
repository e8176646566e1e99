/*
 * Registers the types of this data layer in one call: the player state and shop filters on their
 * own, and the inventory and player events in lists headed by EventData, the base they are
 * registered under.
 */
#include "data/RegisterTypes.h"

#include "data/player/InventoryEvents.h"
#include "data/player/InventoryState.h"
#include "data/player/PlayerEvents.h"
#include "data/player/PlayerState.h"
#include "game/closet/records/ShopFilters.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

void RegisterDataTypes()
{
    Register<PlayerState, ShopFilters>();
    RegisterDerived<EventData, ClothesBoughtEvent, ClothesNotBoughtEvent, ResetUnwornEvent,
                    ResetUnwornNotBoughtEvent>();
    RegisterDerived<EventData, NotEnoughResourcesEvent, OwnedClothesUpdated, PlayerNameChanged, ProfileLookChanged,
                    PlayerAddStaminaEvent, PlayerUseStaminaEvent, NotEnoughGemsEvent, NotEnoughTicketsEvent>();
}

} // namespace Quorvel::Game
