/*
 * Registers the home area's menus, views, HUD parts, controllers and reward events with the host's
 * type system in a single call, grouped so that menus stand beside their views.
 */
#include "game/home/RegisterTypes.h"

#include "game/home/LevelController.h"
#include "game/home/StatusController.h"
#include "game/home/records/LevelEvents.h"
#include "game/home/screens/BottomHUDView.h"
#include "game/home/screens/EnterNameMenu.h"
#include "game/home/screens/FollowersNotice.h"
#include "game/home/screens/LevelPopupMenu.h"
#include "game/home/screens/MainMenuView.h"
#include "game/home/screens/MenuPreviewMenu.h"
#include "game/home/screens/SettingsMenu.h"
#include "game/home/screens/StatusPopupMenu.h"
#include "game/home/screens/TopHUDView.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

void RegisterHomeTypes()
{
    Register<MainMenu, MainMenuView>();
    Register<TopHUDView, BottomHUDView>();
    Register<SettingsMenu, SettingsMenuView, EnterNameMenu, EnterNameMenuView, MenuPreviewMenu, MenuPreviewMenuView>();
    Register<LevelController, LevelPopupMenu, LevelPopupMenuView, FollowersNotice, FollowersNoticeView>();
    Register<StatusController, StatusPopupMenu, StatusPopupMenuView>();
    // The two reward events are registered with EventData as their base, while the types above are
    // passed without naming one.
    RegisterDerived<EventData, LevelUpRewardCollected, StatusUpRewardCollected>();
}

} // namespace Quorvel::Game
