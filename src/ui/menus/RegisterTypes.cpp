/*
 * Registers the menus, views, cell providers and events of this module, the events under their
 * base EventData. MenuManager::ClassOf throws for a class the registry cannot find.
 */
#include "ui/menus/RegisterTypes.h"

#include "host/base/Type.h"
#include "ui/menus/BaseGameMenuCell.h"
#include "ui/menus/BaseMenuPage.h"
#include "ui/menus/EmptyPageMenu.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/MenuEvents.h"

namespace Quorvel::Game {

void RegisterMenuTypes()
{
    Register<BaseMenuPage, BaseCellProvider, BaseCellProviderMenuCell, GenericPopup, GenericPopupView, EmptyPageMenu,
             EmptyPageMenuView>();
    RegisterDerived<EventData, OpenNewMenu, MenuOpened, MenuClosed, MenuStackClear, PageChanged, PageLoaded,
                    PageOpened>();
}

} // namespace Quorvel::Game
