/*
 * Brings the type registration of the host, the core and the game's modules together in one call.
 * The classes of each module are left to that module's own function; the code here runs those
 * functions in sequence and then registers three classes itself. It holds no state and hands back
 * no result.
 */
#include "app/RegisterTypes.h"

#include "app/AppController.h"
#include "app/loading/LoadingScreen.h"
#include "app/scene/SceneController.h"
#include "content/RegisterTypes.h"
#include "core/RegisterTypes.h"
#include "data/RegisterTypes.h"
#include "game/RegisterRecordTypes.h"
#include "game/closet/RegisterTypes.h"
#include "game/closet/character/RegisterTypes.h"
#include "game/duels/RegisterTypes.h"
#include "game/home/RegisterTypes.h"
#include "game/home/collections/RegisterTypes.h"
#include "game/home/daily/RegisterTypes.h"
#include "game/home/social/RegisterTypes.h"
#include "game/services/RegisterTypes.h"
#include "game/store/RegisterTypes.h"
#include "game/tutorial/RegisterTypes.h"
#include "game/voting/RegisterTypes.h"
#include "host/RegisterTypes.h"
#include "host/base/Type.h"
#include "ui/frame/RegisterTypes.h"
#include "ui/menus/RegisterTypes.h"
#include "ui/scroll/RegisterTypes.h"
#include "ui/widgets/RegisterTypes.h"

namespace Quorvel::Game {

void RegisterGameTypes()
{
    Host::RegisterTypes();
    Core::RegisterCoreTypes();
    RegisterContentTypes();
    RegisterRecordTypes();
    RegisterWidgetTypes();
    RegisterScrollTypes();
    RegisterDataTypes();
    RegisterMenuTypes();
    RegisterFrameTypes();
    RegisterCharacterTypes();
    RegisterHomeTypes();
    RegisterCollectionTypes();
    RegisterDailyRewardsTypes();
    RegisterSocialTypes();
    RegisterClosetTypes();
    RegisterDuelTypes();
    RegisterVotingTypes();
    RegisterTutorialTypes();
    RegisterServiceTypes();
    RegisterStoreTypes();
    // These three are declared in the app folders, which have no registration function among the
    // calls above, so they are listed here by name.
    Register<AppController, LoadingScreen, SceneControllerView>();
}

} // namespace Quorvel::Game
