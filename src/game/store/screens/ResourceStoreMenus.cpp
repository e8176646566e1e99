/*
 * Runs the popups that sell tickets, gacha coins or stamina for gems. The shared base publishes
 * the packages to the view, reports the opening under the name its subclass passed up, and turns a
 * chosen package into a purchase. The stamina popup adds a video ad and a recharge countdown: it
 * reads the time left once on loading and then listens to the stamina controller until it closes.
 */
#include "game/store/screens/ResourceStoreMenus.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "data/player/PlayerState.h"
#include "data/player/StaminaController.h"
#include "data/profiles/ProfileManager.h"
#include "game/store/AdController.h"
#include "game/store/InAppPurchaseManager.h"
#include "game/store/records/StoreRequests.h"
#include "game/store/screens/PackageCells.h"
#include "host/base/Type.h"
#include "ui/menus/BaseMenuView.h"
#include "ui/menus/MenuManager.h"
#include "ui/widgets/rewards/InAppConfirmationMenu.h"

namespace Quorvel::Game {

void ResourceStoreMenu::Describe(Type<ResourceStoreMenu>& type)
{
    type.Base<BaseGameMenu>()
        .Attribute(ViewLayer{UILayer::MenuOverlay})
        .Attribute(ControlsCell<ResourceStoreCell>())
        .Property("InAppProfiles", &ResourceStoreMenu::InAppProfiles)
        .Method("Buy", &ResourceStoreMenu::Buy)
        .Method("CloseButtonClicked", &ResourceStoreMenu::CloseButtonClicked);
}

// Keeps a reference to the resource and not a copy, so the argument must outlive the menu.
ResourceStoreMenu::ResourceStoreMenu(const GameResource& resource, std::string name)
    : _resource(resource), _name(std::move(name))
{
}

void ResourceStoreMenu::OnViewLoaded()
{
    BaseGameMenu::OnViewLoaded();
    SetInAppProfiles(Profiles().GetAllProfiles<InAppProfile>());
    EventQueue::CallEvent(InappMenuOpenedEvent(this, _name));
}

// When BuyWithGems returns true, the confirmation opens with the amount of this menu's resource in
// the reward, and the menu itself is not closed here. When it returns false, the menu closes.
void ResourceStoreMenu::Buy(const std::shared_ptr<InAppProfile>& package)
{
    if (Systems().GetInAppPurchaseManager().BuyWithGems(*package, &_resource))
        Menus().OpenMenu<InAppConfirmationMenu>()->Setup(package->Reward.GetAmountForResource(_resource), _resource);
    else
        Close();
}

void InAppMenuTickets::Describe(Type<InAppMenuTickets>& type)
{
    type.Base<ResourceStoreMenu>();
}

InAppMenuTickets::InAppMenuTickets() : ResourceStoreMenu(GameResource::Tickets, "Tickets") {}

void InAppMenuGacha::Describe(Type<InAppMenuGacha>& type)
{
    type.Base<ResourceStoreMenu>();
}

InAppMenuGacha::InAppMenuGacha() : ResourceStoreMenu(GameResource::GachaCoins, "Gacha Coins") {}

void InAppMenuStamina::Describe(Type<InAppMenuStamina>& type)
{
    type.Base<ResourceStoreMenu>()
        .Property("AdAvailable", &InAppMenuStamina::AdAvailable)
        .Property("AdRewardAmount", &InAppMenuStamina::AdRewardAmount)
        .Property("RemainingTime", &InAppMenuStamina::RemainingTime)
        .Method("AdButtonClicked", &InAppMenuStamina::AdButtonClicked);
}

InAppMenuStamina::InAppMenuStamina() : ResourceStoreMenu(GameResource::Stamina, "Stamina") {}

void InAppMenuStamina::OnSetupAdditionalBinders()
{
    // Registers the player as a second source beside the menu. The view's Stamina and MaxStamina
    // bindings carry the same id, and without this binder they would have nothing to read.
    View()->AddBinder(Systems().GetGameState().Player(), PLAYER_SOURCE_ID);
}

void InAppMenuStamina::OnViewLoaded()
{
    const AdController& ads = Systems().GetAdController();
    SetAdAvailable(ads.AreAdsAvailable(AdPlacements::IAPStamina, true));
    SetAdRewardAmount(ads.PlacementToRewardAmount(AdPlacements::IAPStamina));
    ResourceStoreMenu::OnViewLoaded();

    StaminaController& stamina = Systems().GetStaminaController();
    // Starts from the time left now, without waiting for the signal's first call.
    RestartCountdown(stamina.GetStaminaRechargeTimeLeft());
    stamina.NextStaminaRegenerationTickDefined += {this, &InAppMenuStamina::RestartCountdown};
}

void InAppMenuStamina::OnClose()
{
    // Has to name the same object and method as the subscription in OnViewLoaded, or the
    // controller would go on calling a closed menu.
    Systems().GetStaminaController().NextStaminaRegenerationTickDefined -= {this, &InAppMenuStamina::RestartCountdown};
}

// Every point takes as long as the last, and the view must hear of it all the same.
void InAppMenuStamina::RestartCountdown(std::int64_t seconds)
{
    _remainingTime = seconds;
    // The string must match the property name in Describe, which the view's BindTo also uses.
    OnPropertyChanged("RemainingTime");
}

void InAppMenuStamina::AdButtonClicked()
{
    // The click is handed on and the menu closes at once; no result is awaited here.
    Systems().GetAdController().VideoAdClicked(AdPlacements::IAPStamina);
    Close();
}

} // namespace Quorvel::Game
