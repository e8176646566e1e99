/*
 * Runs the home page's view: its tabs, the runway with its voting tiers, and the banners. Describe
 * ties the page's properties to setters, OnCreate prepares the containers and panels, and
 * InitializeFromState then takes up the state without sliding to its tab. Later changes come
 * through ReloadState, which moves on to the new tab, panels and tier. Clicks only go out as
 * signals; the view opens things when the state changes in answer.
 */
#include "game/home/screens/MainMenuView.h"

#include "content/assets/Assets.h"
#include "core/log/GameLog.h"
#include "core/prefs/GamePrefs.h"
#include "core/time/GameTime.h"
#include "game/home/records/CollectionProfile.h"
#include "game/voting/records/VotingChallengeProfile.h"
#include "game/voting/records/VotingTierProfile.h"
#include "game/voting/screens/VotingTierCell.h"
#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/ui/Canvas.h"
#include "host/ui/Label.h"
#include "ui/scroll/CellContainer.h"
#include "ui/scroll/ScrollPositionListeners.h"
#include "ui/widgets/controls/QuorToggle.h"
#include "ui/widgets/panels/ExpandableCellController.h"
#include "ui/widgets/panels/PageSlider.h"

namespace Quorvel::Game {

namespace {

const GameLog Logger = GameLog::CreateLogger<MainMenuView>({0.17f, 0.75f, 1});

constexpr float FirstFocusSeconds = 0.25f;
constexpr float FocusSeconds = 1.5f;
// A switch further off than this shows no timer at all.
constexpr double LongestCountdown = 7 * GameTime::DAY;

} // namespace

void MainMenuView::Describe(Type<MainMenuView>& type)
{
    using View = MainMenuView;
    // The BindTo names must match those in MainMenu. Most bindings run a setter, but
    // TierSetSwitchTimerTimestamp goes straight into a field, which SetupTierSwitchTimer reads on
    // each run.
    type.Base<BaseMenuView>()
        .Field("pageSlider", &View::_pageSlider)
        .Field("runwayToggle", &View::_runwayToggle)
        .Field("careerToggle", &View::_careerToggle)
        .Field("careerLockIcon", &View::_careerLockIcon)
        .Field("careerNewIndicator", &View::_careerNewIndicator)
        .Field("navigationShadow", &View::_navigationShadow)
        .Field("notificationParent", &View::_notificationParent)
        .Field("votingNotificationAsset", &View::_votingNotificationAsset)
        .Field("collectionNotificationAsset", &View::_collectionNotificationAsset)
        .Field("runwayScroll", &View::_runwayScroll)
        .Field("votingThemeCell", &View::_votingThemeCell)
        .Field("votingTierContainer", &View::_votingTierContainer)
        .Field("noTiersNotice", &View::_noTiersNotice)
        .Field("tierSwitchTimer", &View::_tierSwitchTimer)
        .Field("tierSwitchTimerLabel", &View::_tierSwitchTimerLabel)
        .Field("themeListScroll", &View::_themeListScroll)
        .Field("themeSetContainer", &View::_themeSetContainer)
        .Field("themeSetCanvas", &View::_themeSetCanvas)
        .Field("careerViewModeToggle", &View::_careerViewModeToggle)
        .Field("setPanelContainer", &View::_setPanelContainer)
        .Field("setDetails", &View::_setDetails)
        .Field("themeDetails", &View::_themeDetails)
        .Field("animationTouchBlocker", &View::_animationTouchBlocker)
        .BindTo("ThemeSets", &View::SetThemeSets)
        .BindTo("VotingTheme", &View::SetVotingTheme)
        .BindTo("VotingTiers", &View::SetVotingTiers)
        .BindTo("TierSetSwitchTimerTimestamp", &View::_tierSetSwitchTimerTimestamp)
        .BindTo("TabAvailability", &View::SetTabAvailability)
        .BindTo("MostRecentVotingResultsChallenge", &View::SetVotingResult)
        .BindTo("MostRecentCollectionCompleteProfile", &View::SetCompletedCollection)
        .BindTo("State", &View::ReloadState, 0, false)
        .Method("OnThemeViewActivated", &View::OnThemeViewActivated)
        .Method("OnLimitedViewActivated", &View::OnLimitedViewActivated)
        .Method("OnToggleCareerViewMode", &View::OnToggleCareerViewMode)
        .Method("OnTicketInfoClicked", &View::OnTicketInfoClicked)
        .Method("OnHelpClicked", &View::OnHelpClicked)
        .Event("OnThemeViewActivatedTriggered", &View::OnThemeViewActivatedTriggered)
        .Event("OnLimitedViewActivatedTriggered", &View::OnLimitedViewActivatedTriggered)
        .Event("OnToggleCareerViewModeTriggered", &View::OnToggleCareerViewModeTriggered)
        .Event("OnTicketInfoClickedTriggered", &View::OnTicketInfoClickedTriggered)
        .Event("OnShowCareerHelpTriggered", &View::OnShowCareerHelpTriggered)
        .Event("OnShowRunwayHelpTriggered", &View::OnShowRunwayHelpTriggered);
}

void MainMenuView::OnCreate()
{
    BaseMenuView::OnCreate();
    _themeSetContainer->Initialize(this);
    _votingTierContainer->Initialize(this);
    // Before anything can fail: a later, valid state needs them.
    AdoptSetPanel(*_setDetails);
    const Action<> settled{this, &MainMenuView::OnThemePanelSettled};
    // There is one theme panel and it is never replaced, so this is done once. Set panels get the
    // same treatment in AdoptSetPanel each time a new one is taken on.
    _themeDetails->Initialize(this, {}, settled, settled, {});
}

void MainMenuView::InitializeFromState(const MainMenuState& state)
{
    Logger.D("InitalizeFromState: {0}", state.ToString());
    if (!state.IsValid()) {
        Logger.W("MainMenuState invalid. Cannot initialize from it.");
        return;
    }
    // The page arrives on its tab, and does not slide there.
    const float slideSeconds = std::exchange(_pageSlider->Duration, 0);
    // OpenTab flips the slider, so the zero duration has to hold during this call and be undone
    // after it. Otherwise later changes of tab would jump as well.
    OpenTab(state.Tab());
    _pageSlider->Duration = slideSeconds;

    // OpenTab has just set the career controls with nothing open yet. This notes the open set and
    // theme and then sets the controls again.
    InitializeCareer(state);
    Logger.D("Initialized theme set and theme set details");
    Logger.D("{0}", _openSet ? "Opening theme set" : "Closing theme set");
    Logger.D("{0}", _openTheme ? "Opening theme details" : "Closing theme details");
    if (state.IsFilled() && state.TierProfile()) {
        Logger.D("Setting focused voting tier");
        FocusTier(state.TierProfile(), FirstFocusSeconds);
    }
    // Runs at once and then every second, until SetupTierSwitchTimer finds the timestamp passed
    // and cancels it.
    InvokeRepeating({this, &MainMenuView::SetupTierSwitchTimer}, 0, 1);
    Logger.D("Finished initializing from menu state.");
}

void MainMenuView::ReloadState(const std::shared_ptr<MainMenuState>& state)
{
    if (!state->IsValid())
        return;
    OpenTab(state->Tab());
    ReloadCareer(*state);
    // Without the comparison, any change of the state, such as a switch of tabs, would scroll the
    // runway back to a tier the player has since scrolled away from. A null tier goes through each
    // time, which costs no scrolling.
    if (state->IsFilled() && (!state->TierProfile() || state->TierProfile() != _focusedTier))
        FocusTier(state->TierProfile(), FocusSeconds);
}

void MainMenuView::OpenTab(MainMenuTab tab)
{
    _currentTab = tab;
    const bool isCareer = tab == MainMenuTab::Themes;
    if (isCareer)
        _careerNewIndicator->SetActive(false);
    // Neither toggle notifies, so that setting them from the state does not raise the tab signals
    // again.
    _careerToggle->SetIsOnWithoutNotify(isCareer);
    _runwayToggle->SetIsOnWithoutNotify(!isCareer);
    _navigationShadow->SetScrollRect(isCareer ? _themeListScroll : _runwayScroll);
    // The enum's value is used as the page number, so the order of MainMenuTab has to match the
    // order of the slider's pages.
    _pageSlider->Flip(static_cast<int>(tab));
    UpdateCareerControls();
}

// The badge depends on Runway, not Career, turning true. Going from both false to both true reads
// it from the preferences. A second call with both true leaves it alone, so a badge that OpenTab
// has hidden does not come back.
void MainMenuView::SetTabAvailability(MainMenuTabAvailability availability)
{
    _runwayToggle->SetInteractable(availability.Runway);
    _careerToggle->SetInteractable(availability.Career);
    _careerLockIcon->SetActive(!availability.Career);
    // So once for each view: a career that unlocks now is "new" from the next visit on.
    if (!std::exchange(_tabAvailability, availability).Runway && availability.Runway)
        _careerNewIndicator->SetActive(GamePrefs::GetBool(GamePrefsParameter::VotingTabUnlocked) &&
                                       !GamePrefs::GetBool(GamePrefsParameter::VotingTabOpened));
}

// One handler serves both tabs, so the open tab picks the signal.
void MainMenuView::OnHelpClicked()
{
    (_currentTab == MainMenuTab::Themes ? OnShowCareerHelpTriggered : OnShowRunwayHelpTriggered)();
}

void MainMenuView::SetVotingResult(const std::shared_ptr<VotingChallengeProfile>& challenge)
{
    // The first subject keeps the place until it is cleared. The banner that is showing can still
    // be changed or cleared, because the other one's subject is empty then.
    if (_collectionNotification.Subject.IsEmpty())
        Announce(_votingNotification, _votingNotificationAsset, challenge);
}

void MainMenuView::SetCompletedCollection(const std::shared_ptr<CollectionProfile>& collection)
{
    if (_votingNotification.Subject.IsEmpty())
        Announce(_collectionNotification, _collectionNotificationAsset, collection);
}

// Suppose challenge A arrives: its cell starts to load. If B comes before the cell does, only
// Subject changes and no second load starts. If C comes after it, the same cell is registered
// again with C. An empty subject releases the cell, or the load if it has not finished.
void MainMenuView::Announce(Notification& notification, const std::string& asset, const CellData& subject)
{
    if (subject == notification.Subject)
        return;
    const bool wasEmpty = std::exchange(notification.Subject, subject).IsEmpty();
    // Reads the subject when the cell arrives, not when the load starts, so the newest one is
    // shown. It holds a reference to the notification, which therefore has to be a member that
    // lives as long as the view.
    const auto show = [this, &notification](BaseMenuCell* cell) {
        notification.Cell = cell;
        cell->InitializeAndRegister(this, notification.Subject);
    };
    if (subject.IsEmpty()) {
        // Cell is set only when the load has finished. Before that, the load itself has to be
        // given up, or a banner would still appear with nothing to announce.
        if (notification.Cell) {
            notification.Cell->Unregister();
            Assets::Release(notification.Cell.Get());
        } else {
            Assets::ReleaseAsset(notification.Load);
        }
        // Cell has to be empty again, or the next subject would go to the released cell instead of
        // starting a new load.
        notification = {};
    } else if (notification.Cell) {
        show(notification.Cell);
    } else if (wasEmpty) {
        notification.Load = Assets::Instantiate<BaseMenuCell>(asset, {this, show}, _notificationParent);
    }
}

void MainMenuView::SetVotingTheme(const std::shared_ptr<VotingChallengeProfile>& challenge)
{
    _votingThemeCell->GetNode().SetActive(challenge != nullptr);
    if (challenge)
        _votingThemeCell->InitializeAndRegister(this, challenge);
}

void MainMenuView::SetVotingTiers(const MainMenu::VotingTierList& tiers)
{
    SetList(_votingTierContainer, tiers);
    _noTiersNotice->SetActive(tiers.empty());
}

// Null, or a tier that is not running, only takes the highlight away.
void MainMenuView::FocusTier(std::shared_ptr<VotingTierProfile> tier, float scrollSeconds)
{
    // Kept even if the tier is not in the list, so that ReloadState does not try the same tier
    // again at each change.
    _focusedTier = std::move(tier);
    for (int index = 0; index < _votingTierContainer->Count(); ++index)
        if (auto* cell = _votingTierContainer->GetCellAt<VotingTierCell>(index))
            cell->SetHighlighted(false);

    const int index = _votingTierContainer->GetIndexOf(_focusedTier);
    if (index < 0)
        return;
    // Index 0 gives position 1, the top, and the last index gives 0, the bottom. With five tiers
    // the second lands at 1 - 1/4 = 0.75. The minimum of 1 keeps a single tier from dividing by
    // zero and puts it at the top.
    const int last = std::max(_votingTierContainer->Count() - 1, 1);
    const Vec2 position{_runwayScroll->HorizontalNormalizedPosition(),
                        1 - static_cast<float>(index) / static_cast<float>(last)};
    Tweens::ScrollTo(*_runwayScroll, position, scrollSeconds).SetEase(Ease::OutBack);
    // A tier outside the visible part may have no cell yet. The highlight then waits for the next
    // update of the list.
    if (_votingTierContainer->CellAt(index))
        SetVotingHighlight();
    else
        _votingTierContainer->OnListUpdated.AddOnce({this, &MainMenuView::SetVotingHighlight});
}

void MainMenuView::SetVotingHighlight()
{
    // Called directly, this may find a wait left over from an earlier focus, which is dropped
    // here. The cell is looked up from _focusedTier, so a late call highlights the current tier
    // and not the one it was queued for.
    _votingTierContainer->OnListUpdated -= {this, &MainMenuView::SetVotingHighlight};
    if (auto* cell = _votingTierContainer->GetCellFor<VotingTierCell>(CellData(_focusedTier)))
        cell->SetHighlighted(true);
}

void MainMenuView::SetupTierSwitchTimer()
{
    const double remaining = _tierSetSwitchTimerTimestamp - GameTime::Current();
    // Three days ahead shows the timer; eight days ahead or already passed hides it. This comes
    // before the cancelling below, so the last run still hides the timer.
    _tierSwitchTimer->SetActive(remaining > 0 && remaining <= LongestCountdown);
    if (remaining <= 0)
        CancelInvoke({this, &MainMenuView::SetupTierSwitchTimer});
    if (_tierSwitchTimer->ActiveSelf())
        SetLabel(_tierSwitchTimerLabel, VotingTierCell::TimeLeftText(*GetLocalizationManager(), ToInt(remaining)));
}

} // namespace Quorvel::Game
