/*
 * Registers the social feature's classes with the type system in one call: the controller with its
 * page, view and cell, the profile page with its own, and the unlock event as a kind of EventData.
 */
#include "game/home/social/RegisterTypes.h"

#include "game/home/social/SocialController.h"
#include "game/home/social/records/SocialEvents.h"
#include "game/home/social/screens/ProfileMenu.h"
#include "game/home/social/screens/ProfileMenuLookCell.h"
#include "game/home/social/screens/ProfileMenuView.h"
#include "game/home/social/screens/SocialMenu.h"
#include "game/home/social/screens/SocialTopLookCell.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

void RegisterSocialTypes()
{
    Register<SocialController, SocialMenu, SocialMenuView, SocialTopLookCell>();
    Register<ProfileMenu, ProfileMenuView, ProfileMenuLookCell>();
    RegisterDerived<EventData, UnlockSocialTabEvent>();
}

} // namespace Quorvel::Game
