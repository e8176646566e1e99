/*
 * Registers the controller, menus, views, cells and events of the daily rewards with the host's
 * type system in a single call.
 */
#include "game/home/daily/RegisterTypes.h"

#include "game/home/daily/DailyRewardsController.h"
#include "game/home/daily/screens/DailyRewardFlight.h"
#include "game/home/daily/screens/DailyRewardsLinkerCell.h"
#include "game/home/daily/screens/DailyRewardsSubscriptionPopUp.h"
#include "game/home/daily/screens/DailyRewardsThumbCell.h"
#include "game/home/daily/screens/RewardsPageMenu.h"
#include "game/home/daily/screens/RewardsPageMenuView.h"
#include "game/home/records/DailyRewardsEvents.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

void RegisterDailyRewardsTypes()
{
    Register<DailyRewardsController>();
    Register<RewardsPageMenu, RewardsPageMenuView, DailyRewardsLinkerCell, DailyRewardsThumbCell, DailyRewardFlight>();
    Register<DailyRewardsSubscriptionPopUp, DailyRewardsSubscriptionPopUpView, PremiumOfferConfirmPopup>();
    // The first argument is the base class, and the types after it are the ones being registered.
    // The events below follow the same pattern with EventData as their base.
    RegisterDerived<BaseMenuView, PremiumOfferConfirmPopupView>();
    RegisterDerived<EventData, CollectFreeDailyRewardEvent, CollectPremiumDailyRewardEvent,
                    UnlockDailyRewardsFeatureEvent>();
}

} // namespace Quorvel::Game
