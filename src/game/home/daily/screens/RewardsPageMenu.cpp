/*
 * Runs the daily rewards page between the controller, which knows the state of each day, and the
 * view, which draws it. Loading creates the rows once, fills them and scrolls to today; a change
 * of day repeats the filling and scrolling. A confirmed premium purchase first plays the unlock
 * animation, and the rows are read again when it ends. While rewards fly, the page blocks touches
 * on the HUD.
 */
#include "game/home/daily/screens/RewardsPageMenu.h"

#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "core/prefs/GamePrefs.h"
#include "game/home/daily/DailyRewardsController.h"
#include "game/home/daily/screens/DailyRewardsSubscriptionPopUp.h"
#include "game/home/daily/screens/DailyRewardsThumbCell.h"
#include "game/home/daily/screens/RewardsPageMenuView.h"
#include "game/home/records/DailyRewardsEvents.h"
#include "game/home/records/DailyRewardsProfile.h"
#include "game/home/records/DailyRewardsState.h"
#include "game/home/screens/MainMenu.h"
#include "game/home/screens/TopHUDView.h"
#include "game/tutorial/TutorialController.h"
#include "host/base/Type.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

void RewardsPageMenu::Describe(Type<RewardsPageMenu>& type)
{
    using Self = RewardsPageMenu;
    type.Base<BaseMenuPage>()
        .Attribute(ControlsCell<DailyRewardsThumbCell>())
        .Method("UnlockAnimationFinished", &Self::UnlockAnimationFinished)
        .Method("FlyingChanged", &Self::FlyingChanged)
        .Method("OpenHelp", &Self::OpenHelp)
        .Method("BuySubscription", &Self::BuySubscription);
}

// Showing the page clears the flag tested here, so later calls lead to the main menu until the
// flag is set again.
void RewardsPageMenu::OpenIfDueElseMainMenu(GameSystemProvider& systems)
{
    MenuManager& menus = systems.GetUI().GetMenuManager();
    if (systems.GetDailyRewardsController().ShowDailyRewardsPage)
        menus.OpenPage<RewardsPageMenu>();
    else
        menus.OpenPage<MainMenu>();
}

RewardsPageMenuView& RewardsPageMenu::PageView() const
{
    return static_cast<RewardsPageMenuView&>(*View());
}

void RewardsPageMenu::OnViewLoaded()
{
    BaseMenuPage::OnViewLoaded();
    // Rows must exist before DayChanged can call ShowToday, which addresses them by index.
    LoadDailyCells();
    EventQueue::Subscribe(this, &RewardsPageMenu::PremiumUnlocked);
    Systems().GetDailyRewardsController().DayChanged += {this, &RewardsPageMenu::ShowToday};
}

void RewardsPageMenu::OnClose()
{
    EventQueue::UnsubscribeAll(this);
    Systems().GetDailyRewardsController().DayChanged -= {this, &RewardsPageMenu::ShowToday};
    // What is still in the air will never land.
    auto* top = Menus().HUD().TryGetSection<TopHUDView>();
    // Has to precede FlyingChanged(false), which clears _isHoldingHUD. The HUD section may be
    // absent, hence the null test.
    if (_isHoldingHUD && top)
        top->RefreshAll();
    FlyingChanged(false);
}

void RewardsPageMenu::LoadDailyCells()
{
    PageView().CreateCells(DailyRewardsController::CYCLE_DURATION);
    ShowToday();
}

void RewardsPageMenu::ShowToday()
{
    RefreshCells();
    PageView().GoToPanel(Systems().GetDailyRewardsController().CurrentDayIndex);
    RefreshDailyStatus();
}

// Also reached from the delayed end of the unlock animation, when the page may already be closing.
// The collect label comes after the loop because it asks the refreshed cells.
void RewardsPageMenu::RefreshCells()
{
    if (IsClosingOrClosed())
        return;
    const DailyRewardsController& daily = Systems().GetDailyRewardsController();
    for (int day = 0; day < DailyRewardsController::CYCLE_DURATION; ++day)
        PageView().RefreshCell(day, daily.GetDailyRewardInfo(day, false), daily.GetDailyRewardInfo(day, true));
    PageView().RefreshTapToCollectLabel();
    PageView().SetPremiumUnlocked(daily.State().SubscriptionActive);
}

// Records today as shown, also when the day changes while the page is open.
void RewardsPageMenu::RefreshDailyStatus()
{
    DailyRewardsController& daily = Systems().GetDailyRewardsController();
    GamePrefs::SetInt(GamePrefsParameter::LastDayDailyRewardsShowed, daily.CurrentDayIndex);
    daily.ShowDailyRewardsPage = false;
}

void RewardsPageMenu::PremiumUnlocked(const PremiumDailyRewardsConfirmed&)
{
    PageView().AnimateUnlock();
}

// The view signals on every take-off and landing, but only a real change passes. Signals of true,
// true, false switch HUD touch off once and on once. Without an active canvas just the flag is
// updated.
void RewardsPageMenu::FlyingChanged(bool isFlying)
{
    if (std::exchange(_isHoldingHUD, isFlying) != isFlying && Menus().ActiveCanvas())
        Menus().ToggleLayerTouch(UILayer::HUD, !isFlying);
}

void RewardsPageMenu::OpenHelp()
{
    Systems().GetTutorial().ShowHelpOverlay(HelpTopic::DailyBonus);
}

void RewardsPageMenu::BuySubscription()
{
    const DailyRewardsController& daily = Systems().GetDailyRewardsController();
    // A ThumbnailId of 0 is fine here: the pop-up then shows its general reward icon.
    if (!daily.State().SubscriptionActive)
        Menus().OpenMenu<DailyRewardsSubscriptionPopUp>()->Setup(daily.GetCurrentDailyRewardProfile()->ThumbnailId);
}

} // namespace Quorvel::Game
