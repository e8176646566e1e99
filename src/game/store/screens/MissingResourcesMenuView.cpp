/*
 * Dresses the popup for one mode and, for stamina, keeps it up to date once a second. SetupMode
 * has to run first, as it stores the systems and the mode that the later refreshes read. The ad
 * values arrive separately through the bindings, and RefreshAdBanner weighs them against the mode
 * and the player's stamina.
 */
#include "game/store/screens/MissingResourcesMenuView.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "content/localization/LocalizationManager.h"
#include "data/player/PlayerState.h"
#include "data/player/StaminaController.h"
#include "game/store/screens/AdBanner.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {

// The two bound names must match the properties that MissingResourcesMenu registers in its own
// Describe.
void MissingResourcesMenuView::Describe(Type<MissingResourcesMenuView>& type)
{
    using Self = MissingResourcesMenuView;
    type.Base<BaseMenuView>()
        .Field("ticketsGroup", &Self::_ticketsGroup)
        .Field("coinsGroup", &Self::_coinsGroup)
        .Field("gemsGroup", &Self::_gemsGroup)
        .Field("staminaGroup", &Self::_staminaGroup)
        .Field("gachaCoinsGroup", &Self::_gachaCoinsGroup)
        .Field("defaultGroup", &Self::_defaultGroup)
        .Field("headerTitle", &Self::_headerTitle)
        .Field("buttonLabel", &Self::_buttonLabel)
        .Field("adBanner", &Self::_adBanner)
        .Field("staminaAmountLabel", &Self::_staminaAmountLabel)
        .Field("staminaTimerLabel", &Self::_staminaTimerLabel)
        .Field("staminaTimerGroup", &Self::_staminaTimerGroup)
        .Field("staminaFullLabel", &Self::_staminaFullLabel)
        .BindTo("AdAvailable", &Self::SetAdAvailable)
        .BindTo("AdRewardAmount", &Self::SetAdRewardAmount)
        .Method("OnButtonClicked", &Self::OnButtonClicked)
        .Method("OnAdButtonClicked", &Self::OnAdButtonClicked)
        .Method("OnCloseButtonClicked", &Self::OnCloseButtonClicked)
        .Event("OnButtonClickedTriggered", &Self::OnButtonClickedTriggered)
        .Event("OnAdButtonClickedTriggered", &Self::OnAdButtonClickedTriggered)
        .Event("OnCloseButtonClickedTriggered", &Self::OnCloseButtonClickedTriggered);
}

// Keeps the address of systems for the timer, so systems must outlive this view.
void MissingResourcesMenuView::SetupMode(GameSystemProvider& systems, MissingResourcesMode mode, bool fromTopHUD)
{
    using enum MissingResourcesMode;
    _systems = &systems;
    _mode = mode;

    struct Look
    {
        MissingResourcesMode Mode;
        Node& Group;
        const GameResource* Resource;
        const char* Title;
    };
    // Each value of the enum has one row, so exactly one group ends up active. Building the table
    // dereferences all the group handles, which means that even the groups not shown must be
    // assigned.
    const Look looks[] = {
        {Tickets, *_ticketsGroup, &GameResource::Tickets, "NotEnoughTickets"},
        {Coins, *_coinsGroup, &GameResource::Coins, "NotEnoughCoins"},
        {Gems, *_gemsGroup, &GameResource::Gems, "NotEnoughGems"},
        {Stamina, *_staminaGroup, &GameResource::Stamina, fromTopHUD ? "StaminaRefill" : "NotEnoughStamina"},
        {GachaCoins, *_gachaCoinsGroup, nullptr, "NotEnoughGachaCoins"},
        {None, *_defaultGroup, nullptr, "Default"}};

    const LocalizationManager& texts = systems.GetLocalization();
    for (const Look& look : looks) {
        // Runs before the skip below, so that the groups of the other modes are switched off too.
        look.Group.SetActive(look.Mode == mode);
        if (look.Mode != mode)
            continue;
        // Stamina opened from the HUD gives the key "MissingResourceMenu.Title.StaminaRefill".
        SetLabel(_headerTitle, texts.GetStringForKey(std::string("MissingResourceMenu.Title.") + look.Title));
        if (look.Resource)
            _adBanner->SetResource(*look.Resource);
    }
    // For tickets the button leads to voting, see MissingResourcesMenu::ButtonClicked; elsewhere
    // it only closes.
    SetLabel(_buttonLabel, texts.GetStringForKey(mode == Tickets ? "Common.VoteButton" : "Common.OkayButton"));
    if (mode == Stamina) {
        // The direct call fills the labels at once instead of leaving them unset until the first
        // repeat.
        UpdateStaminaTimer();
        InvokeRepeating({this, &MissingResourcesMenuView::UpdateStaminaTimer}, 1, 1);
    }
}

// Stamina above the maximum also counts as full: 12 of 10 is full.
bool MissingResourcesMenuView::IsStaminaFull() const
{
    return _systems->GetGameState().Player().Stamina() >= _systems->GetStaminaController().GetMaxStamina();
}

// With 3 of 5 points and 40 seconds left, the amount reads 3, the timer shows and the full label
// is hidden. At 5 of 5 the timer group gives way to the full label.
void MissingResourcesMenuView::UpdateStaminaTimer()
{
    const std::int64_t timeLeft = _systems->GetStaminaController().GetStaminaRechargeTimeLeft();
    SetLabel(_staminaAmountLabel, _systems->GetGameState().Player().Stamina());
    _staminaTimerLabel->GetNode().SetActive(timeLeft > 0);
    if (timeLeft > 0)
        SetLabel(_staminaTimerLabel, _systems->GetLocalization().ToLetteredTimeString(timeLeft, true));
    _staminaTimerGroup->SetActive(!IsStaminaFull());
    _staminaFullLabel->SetActive(IsStaminaFull());
    // Stamina can fill up while the popup is open, and the banner has to go then.
    RefreshAdBanner();
}

void MissingResourcesMenuView::SetAdAvailable(bool available)
{
    _adAvailable = available;
    RefreshAdBanner();
}

void MissingResourcesMenuView::SetAdRewardAmount(int amount)
{
    _adBanner->SetAmount(amount);
}

// The order of the tests matters: IsStaminaFull needs _systems, and it is reached only in stamina
// mode, which SetupMode sets after _systems. A binding that fires earlier thus never touches the
// null pointer.
void MissingResourcesMenuView::RefreshAdBanner()
{
    _adBanner->GetNode().SetActive(_adAvailable && (_mode != MissingResourcesMode::Stamina || !IsStaminaFull()));
}

} // namespace Quorvel::Game
