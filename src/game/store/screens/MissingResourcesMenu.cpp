/*
 * Boils a shortfall down to one resource and runs the popup about it. Either Setup only stores its
 * input; OnViewLoaded later has ChooseMode settle the mode and the ad placement, and passes the
 * result on to the view. A Setup that came after the view had loaded would therefore change
 * nothing on screen.
 */
#include "game/store/screens/MissingResourcesMenu.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "game/home/records/MainMenuState.h"
#include "game/store/AdController.h"
#include "game/store/screens/InAppMenu.h"
#include "game/store/screens/MissingResourcesMenuView.h"
#include "game/store/screens/ResourceStoreMenus.h"
#include "game/voting/VotingController.h"
#include "game/voting/screens/NewVotingMenu.h"
#include "host/base/Type.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

void MissingResourcesMenu::Describe(Type<MissingResourcesMenu>& type)
{
    type.Base<BaseGameMenu>()
        .Attribute(ViewLayer{UILayer::MenuOverlay})
        .Property("AdAvailable", &MissingResourcesMenu::AdAvailable)
        .Property("AdRewardAmount", &MissingResourcesMenu::AdRewardAmount)
        .Method("ButtonClicked", &MissingResourcesMenu::ButtonClicked)
        .Method("AdButtonClicked", &MissingResourcesMenu::AdButtonClicked)
        .Method("CloseButtonClicked", &MissingResourcesMenu::CloseButtonClicked);
}

// The first positive amount picks the store, in the order gems, coins, gacha coins, tickets. With
// 50 coins and 2 tickets missing, the store opens on coins. If only stamina is missing, no store
// opens and the popup stands alone.
void MissingResourcesMenu::OpenWithStore(MenuManager& menus, const ResourceCollection& missingResources)
{
    if (missingResources.Gems > 0)
        InAppMenu::OpenOn(menus, InAppType::Gems);
    else if (missingResources.Coins > 0)
        InAppMenu::OpenOn(menus, InAppType::Coins);
    else if (missingResources.GachaCoins > 0)
        menus.OpenMenu<InAppMenuGacha>();
    else if (missingResources.Tickets > 0)
        menus.OpenMenu<InAppMenuTickets>();
    // Opened last so that it lies over the store; OnOpen relies on being the top menu.
    menus.OpenMenu<MissingResourcesMenu>()->Setup(missingResources);
}

void MissingResourcesMenu::Setup(const ResourceCollection& missingResources)
{
    _fromTopHUD = false;
    _missingResources = missingResources;
}

// No amounts come with a mode, so ChooseMode finds its row by the mode alone.
void MissingResourcesMenu::Setup(MissingResourcesMode mode)
{
    _fromTopHUD = true;
    _mode = mode;
}

void MissingResourcesMenu::OnViewLoaded()
{
    BaseGameMenu::OnViewLoaded();
    ChooseMode();
    // The mode goes to the view ahead of the ad values, because the view weighs the mode when it
    // shows or hides the ad banner.
    static_cast<MissingResourcesMenuView*>(View())->SetupMode(Systems(), _mode, _fromTopHUD);
    if (!_adPlacement)
        return;
    const AdController& ads = Systems().GetAdController();
    SetAdAvailable(ads.AreAdsAvailable(*_adPlacement, true));
    SetAdRewardAmount(ads.PlacementToRewardAmount(*_adPlacement));
}

void MissingResourcesMenu::OnOpen()
{
    BaseGameMenu::OnOpen();
    // A shop that opened together with this popup had no focus to give up then, and would dim the screen a second time.
    const MenuManager& menus = Systems().GetUI().GetMenuManager();
    // With some other menu already on top, the shop's focus is left alone.
    if (auto* shop = menus.GetMenu<ResourceStoreMenu>(); shop && menus.TopMenu() == this)
        shop->RelinquishFocus();
}

// Takes the first row that matches, either by a mode set beforehand or by a positive amount.
// Missing 300 coins and 20 gems gives Coins with the placement NERCash. If no row matches, _mode
// keeps its value and _adPlacement stays empty.
void MissingResourcesMenu::ChooseMode()
{
    using enum MissingResourcesMode;
    // Coins come before gems here, although the store behind opens on gems.
    const std::tuple<MissingResourcesMode, int, AdPlacements> candidates[] = {
        {Coins, _missingResources.Coins, AdPlacements::NERCash},
        {Gems, _missingResources.Gems, AdPlacements::NERGems},
        {Tickets, _missingResources.Tickets, AdPlacements::NERTickets},
        {Stamina, _missingResources.Stamina, _fromTopHUD ? AdPlacements::IAPStamina : AdPlacements::NERStamina}};
    for (const auto& [mode, missing, placement] : candidates) {
        if (_mode == mode || missing > 0) {
            _mode = mode;
            _adPlacement = placement;
            return;
        }
    }
}

void MissingResourcesMenu::ButtonClicked()
{
    // Voting starts only if a challenge is on hand; without one the button just closes the popup,
    // as it does in the other modes.
    if (_mode == MissingResourcesMode::Tickets) {
        if (const auto challenge = Systems().GetVotingController().GetStartingVotingChallenge()) {
            Systems().GetGameState().GetUIState().MainMenu->OpenTab(MainMenuTab::Voting);
            NewVotingMenu::StartAndOpen(Systems(), challenge);
        }
    }
    Close();
}

void MissingResourcesMenu::AdButtonClicked()
{
    // Without a placement there is no video to ask for, and the click only closes.
    if (_adPlacement)
        Systems().GetAdController().VideoAdClicked(*_adPlacement);
    Close();
}

} // namespace Quorvel::Game
