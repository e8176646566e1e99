/*
 * Registers the service menus and popups with their views, the legal notice's text cell and the
 * developer console's components with the host's type system, all in a single call to
 * RegisterServiceTypes.
 */
#include "game/services/RegisterTypes.h"

#include "game/services/console/DebugCheats.h"
#include "game/services/console/DebugConsoleLayout.h"
#include "game/services/screens/LegalNoticeMenu.h"
#include "game/services/screens/RateMenu.h"
#include "game/services/screens/RatedNegativePopup.h"
#include "game/services/screens/UpdateGameMenu.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

void RegisterServiceTypes()
{
    Register<LegalNoticeMenu, LegalNoticeMenuView, LegalNoticeTextCell, RateMenu, RateMenuView, RatedNegativePopup,
             RatedNegativePopupView, UpdateGameMenu, UpdateGameMenuView>();
    Register<DebugCheats, DebugConsoleCell, DebugConsoleLayout>();
}

} // namespace Quorvel::Game
