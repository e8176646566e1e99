/*
 * Drives the home page, whose themes and voting subpages follow a state object kept in the game's
 * UI state rather than in the page. Player actions reach it through the methods registered in
 * Describe, and moves between subpages go through that state. Its StateChanged event then comes
 * back to the page, which loads what the new subpage needs, sets the back button and refreshes the
 * tabs. What the view lists comes from the duel and voting controllers, read at the start and
 * again on game events. OnInitialized has to take the state first, and OnClose undoes the
 * subscriptions.
 */
#include "game/home/screens/MainMenu.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "core/prefs/GamePrefs.h"
#include "data/profiles/ProfileManager.h"
#include "data/profiles/ProfileUtility.h"
#include "data/progression/RequirementListener.h"
#include "data/tunables/ParametersData.h"
#include "game/duels/DuelController.h"
#include "game/duels/records/DuelChallengeProfile.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/duels/records/DuelThemeProfile.h"
#include "game/duels/records/ThemeSetProfile.h"
#include "game/duels/screens/DuelMode.h"
#include "game/duels/screens/DuelSubthemeCell.h"
#include "game/duels/screens/DuelThemeCell.h"
#include "game/duels/screens/ThemeSetCell.h"
#include "game/duels/screens/ThemeSetDetailsBlock.h"
#include "game/home/collections/CollectionController.h"
#include "game/home/collections/screens/CollectionCompleteNotification.h"
#include "game/home/records/CollectionEvents.h"
#include "game/home/records/CollectionProfile.h"
#include "game/home/records/LevelEvents.h"
#include "game/home/screens/MainMenuView.h"
#include "game/home/screens/TopHUDView.h"
#include "game/tutorial/TutorialController.h"
#include "game/voting/VotingController.h"
#include "game/voting/records/VotingEvents.h"
#include "game/voting/screens/NewVotingMenu.h"
#include "game/voting/screens/RunwayLeaderboardPopup.h"
#include "game/voting/screens/RunwayRewardsMenu.h"
#include "game/voting/screens/VotingResultNotification.h"
#include "game/voting/screens/VotingSubthemeCell.h"
#include "game/voting/screens/VotingThemeCell.h"
#include "game/voting/screens/VotingTierCell.h"
#include "host/base/Type.h"
#include "ui/menus/MenuEvents.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

void MainMenu::Describe(Type<MainMenu>& type)
{
    // The names "State" and "TabAvailability" are written again where those properties are set, so
    // a rename has to be made in both places.
    type.Base<BaseMenuPage>()
        .Attribute(
            ControlsCell<ThemeSetCell, ThemeSetDetailsBlock, DuelThemeCell, DuelSubthemeCell, VotingSubthemeCell,
                         VotingThemeCell, VotingTierCell, VotingResultNotification, CollectionCompleteNotification>())
        .Property("ThemeSets", &MainMenu::ThemeSets)
        .Property("VotingTheme", &MainMenu::VotingTheme)
        .Property("VotingTiers", &MainMenu::VotingTiers)
        .Property("TierSetSwitchTimerTimestamp", &MainMenu::TierSetSwitchTimerTimestamp)
        .Property("State", &MainMenu::State)
        .Property("TabAvailability", &MainMenu::TabAvailability)
        .Property("MostRecentVotingResultsChallenge", &MainMenu::MostRecentVotingResultsChallenge)
        .Property("MostRecentCollectionCompleteProfile", &MainMenu::MostRecentCollectionCompleteProfile)
        .Method("ThemeViewActivated", &MainMenu::ThemeViewActivated)
        .Method("LimitedViewActivated", &MainMenu::LimitedViewActivated)
        .Method("ToggleCareerViewMode", &MainMenu::ToggleCareerViewMode)
        .Method("TicketInfoClicked", &MainMenu::TicketInfoClicked)
        .Method("ShowCareerHelp", &MainMenu::ShowCareerHelp)
        .Method("ShowRunwayHelp", &MainMenu::ShowRunwayHelp)
        .Method("ThemeSetSelected", &MainMenu::ThemeSetSelected)
        .Method("ReturnToThemeSetList", &MainMenu::ReturnToThemeSetList)
        .Method("DuelThemeSelected", &MainMenu::DuelThemeSelected)
        .Method("DuelChallengeSelected", &MainMenu::DuelChallengeSelected)
        .Method("MiniVotingSubmissionSelected", &MainMenu::MiniVotingSubmissionSelected)
        .Method("VotingThemeSelected", &MainMenu::VotingThemeSelected)
        .Method("VotingSubmissionSelected", &MainMenu::VotingSubmissionSelected)
        .Method("OpenRunwayRewards", &MainMenu::OpenRunwayRewards)
        .Method("OpenRunwayLeaderboard", &MainMenu::OpenRunwayLeaderboard)
        .Method("VotingResultNotificatorSelected", &MainMenu::VotingResultNotificatorSelected)
        .Method("CollectionCompleteNotificatorSelected", &MainMenu::CollectionCompleteNotificatorSelected);
}

void MainMenu::OnInitialized()
{
    // The page borrows this object and does not create it, so a player who leaves and comes back
    // finds the same subpage open.
    SetNotifiableProperty(_state, Systems().GetGameState().GetUIState().MainMenu, "State");
    // Runs just for a state that has not been set up yet. With no default set, or one whose id is
    // 0, no theme list is prepared.
    if (!_state->IsInitialized())
        if (const auto set = Systems().GetDuelController().GetDefaultSet(); set && set->ProfileId != 0)
            _state->PrepareThemeList(set->ProfileId);
    // Filling comes before the subscription, so changes made while the state is being set up do
    // not reach OnStateChanged.
    _state->Fill(Profiles());
    _state->StateChanged += {this, &MainMenu::OnStateChanged};

    LoadThemeSets();
    LoadVotingThemes();
    LoadState();
    SubscribeToGameEvents();

    // A career tab that is already open needs no listener, and the pointer then stays null, which
    // OnClose allows for. Otherwise the listener waits for the requirement and refreshes the tabs
    // when it is met, without the page being reopened.
    if (GetCareerTabUnlock()) {
        RefreshTabAvailability();
    } else {
        _careerUnlockListener = std::make_shared<RequirementListener>(GetParametersData().CareerTabUnlockRequirement);
        _careerUnlockListener->Listen(Systems(), {this, &MainMenu::RefreshTabAvailability});
    }
}

void MainMenu::SubscribeToGameEvents()
{
    // A subscription is remembered only if the queue accepted it, so OnClose gives back exactly
    // those that this page holds.
    const auto subscribe = [this](const EventSubscription& subscription) {
        if (EventQueue::Subscribe(subscription))
            _subscriptions.push_back(subscription);
    };
    const auto loadVoting = [this](const EventData&) { LoadVotingThemes(); };
    const auto loadSets = [this](const EventData&) { LoadThemeSets(); };
    // A newly scored challenge replaces the one announced before it.
    const auto announceScore = [this](const VotingScoreReceivedEvent& event) {
        SetMostRecentVotingResultsChallenge(Profiles().GetProfile<VotingChallengeProfile>(event.ProfileId));
    };
    // Here the first one stays instead. If a second collection is completed while the first is
    // still announced, the second is not shown; the place becomes free when the player selects the
    // notification.
    const auto announceCollection = [this](const CollectionCompletedEvent& event) {
        if (!MostRecentCollectionCompleteProfile())
            SetMostRecentCollectionCompleteProfile(Profiles().GetProfile<CollectionProfile>(event.CollectionId));
    };
    // Once the results have been acknowledged, the controller is asked for the most recent result
    // again, and the voting lists are read anew.
    const auto moveOn = [this](const EventData&) {
        LoadVotingResult();
        LoadVotingThemes();
    };
    subscribe(EventSubscription::To<VotingEventsReceivedEvent>({this, loadVoting}));
    subscribe(EventSubscription::To<TierSetSwitched>({this, loadVoting}));
    subscribe(EventSubscription::To<TierChallengeSwitched>({this, loadVoting}));
    subscribe(EventSubscription::To<StatusUpRewardCollected>({this, loadSets}));
    subscribe(EventSubscription::To<VotingScoreReceivedEvent>({this, announceScore}));
    subscribe(EventSubscription::To<VotingChallengeResultsAcknowledged>({this, moveOn}));
    subscribe(EventSubscription::To<CollectionCompletedEvent>({this, announceCollection}));
}

void MainMenu::OnViewLoaded()
{
    BaseMenuPage::OnViewLoaded();
    // A copy, because building a theme's pages steers the state itself.
    static_cast<MainMenuView*>(View())->InitializeFromState(*_state->Clone());
    RefreshTabAvailability();
    // At most one leaderboard opens from here: one that the state asks to reopen comes first, and
    // an unseen one is considered only without it.
    if (!ReopenLeaderboardIfAsked())
        OpenUserLeaderboardIfUnseen();
}

void MainMenu::OnClose()
{
    // The state outlives the page, so a handler left behind would be called on a page that has
    // closed.
    _state->StateChanged -= {this, &MainMenu::OnStateChanged};
    if (_careerUnlockListener)
        _careerUnlockListener->Cancel();
    // The exchange empties the member before the loop starts, so a second call would find nothing
    // left to unsubscribe.
    for (const EventSubscription& subscription : std::exchange(_subscriptions, {}))
        EventQueue::Unsubscribe(subscription);
}

std::string MainMenu::CurrentSubpageName() const
{
    // The state is null until OnInitialized has run, and this may be asked before then.
    return _state ? EnumName(_state->CurrentSubpage()) : "<Uninitialized>";
}

MainMenu::StateInfo MainMenu::AdditionalStateInfo() const
{
    StateInfo info;
    if (_state)
        for (const auto& [key, value] : _state->Cache())
            info[key] = value;
    return info;
}

void MainMenu::LoadThemeSets()
{
    SetThemeSets(Systems().GetDuelController().GetOrderedThemeSets(true));
}

void MainMenu::LoadVotingThemes()
{
    VotingController& voting = Systems().GetVotingController();
    SetVotingTheme(voting.GetStartingVotingChallenge());
    SetVotingTiers(voting.GetSortedOngoingSubmissionEvents());
    SetTierSetSwitchTimerTimestamp(voting.NextTierTimerThreshold());
}

void MainMenu::LoadVotingResult()
{
    SetMostRecentVotingResultsChallenge(Systems().GetVotingController().GetMostRecentVotingResultsChallenge());
}

void MainMenu::LoadState()
{
    // The theme list and the voting subpage need the latest voting result, and an open theme
    // starts the duel loop. The list of theme sets needs neither.
    const Subpage subpage = _state->CurrentSubpage();
    if (subpage == Subpage::ThemeList || subpage == Subpage::Voting)
        LoadVotingResult();
    else if (subpage == Subpage::ThemeDetails)
        Systems().GetDuelController().OnDuelLoopStart();
}

void MainMenu::OnStateChanged(MainMenuState&)
{
    // On its way out, the page must not drop the duel that it has just started, nor touch the next page's back button.
    if (Menus().CurrentPage() != this)
        return;
    // Switching to voting does not fetch the result again. It is loaded in OnInitialized if the
    // page starts there, and otherwise comes from the theme list or from the voting events.
    if (_state->CurrentSubpage() != Subpage::Voting)
        LoadState();
    UpdateBackCallback();
    ReopenLeaderboardIfAsked();
    RefreshTabAvailability();
}

TopHUDView* MainMenu::TopHUD() const
{
    return Menus().HUD().TryGetSection<TopHUDView>();
}

Action<const PageLoaded&> MainMenu::CustomBackButtonHandler()
{
    return {this, &MainMenu::HandleBackButton};
}

void MainMenu::HandleBackButton(const PageLoaded&)
{
    // The bar can be missing, which is why each use of it is checked. Whatever button it had is
    // cleared before this page's own callback is put in place.
    if (TopHUDView* top = TopHUD())
        top->ClearBackButton();
    UpdateBackCallback();
}

void MainMenu::UpdateBackCallback()
{
    TopHUDView* top = TopHUD();
    if (!top)
        return;
    // An open theme is the one subpage where back stays within the page and closes the theme.
    // Elsewhere the bar goes back to its default, so the callback of a closed theme does not
    // linger.
    if (_state->CurrentSubpage() == Subpage::ThemeDetails)
        top->SetBackCallback({this, &MainMenu::ResetOpenTheme});
    else
        top->ResetBackCallback();
}

bool MainMenu::GetCareerTabUnlock() const
{
    return GetParametersData().CareerTabUnlockRequirement.IsSatisfied(Systems());
}

void MainMenu::SetTabAvailability(MainMenuTabAvailability availability)
{
    // Despite their names, the two VotingTab preferences are about the career tab.
    GamePrefs::SetBool(GamePrefsParameter::VotingTabUnlocked, availability.Career);
    SetProperty(_tabAvailability, availability, "TabAvailability");
}

void MainMenu::RefreshTabAvailability()
{
    // The runway tab is always available; the career requirement is checked afresh on each call.
    SetTabAvailability({.Runway = true, .Career = GetCareerTabUnlock()});
}

void MainMenu::ThemeViewActivated()
{
    GamePrefs::SetBool(GamePrefsParameter::VotingTabOpened, true);
    _state->OpenTab(Tab::Themes);
}

void MainMenu::ToggleCareerViewMode(bool isThemeList)
{
    const Subpage subpage = _state->ThemeTabSubpage();
    // Each branch acts only if the other mode is showing, so asking for the current mode changes
    // nothing. On the way to the theme list the state first tries to return to the earlier one; if
    // it cannot, the default set is opened. The raw pointer is valid because the temporary that
    // owns it lives until the call returns.
    if (isThemeList && subpage == Subpage::ThemeSetList && !_state->ReturnToThemeList())
        ChangeOpenThemeSet(Systems().GetDuelController().GetDefaultSet().get());
    else if (!isThemeList && subpage == Subpage::ThemeList)
        ChangeOpenThemeSet(nullptr);
    RefreshTabAvailability();
}

void MainMenu::ThemeSetSelected(const std::shared_ptr<ThemeSetProfile>& set)
{
    OpenThemeList(set->ProfileId);
}

void MainMenu::OpenThemeList(int setId)
{
    ChangeOpenThemeSet(Profiles().GetProfile<ThemeSetProfile>(setId).get());
}

void MainMenu::ChangeOpenThemeSet(const ThemeSetProfile* set)
{
    // A null set means the list of sets. ToggleCareerViewMode relies on this, both on purpose and
    // when there is no default set.
    if (set)
        _state->OpenThemeList(set->ProfileId);
    else
        _state->OpenThemeSetList();
}

void MainMenu::DuelThemeSelected(const Theme& theme)
{
    Systems().GetDuelController().OnDuelLoopStart();
    OpenTheme(*theme);
}

void MainMenu::OpenTheme(const DuelThemeProfile& theme)
{
    const DuelController& career = Systems().GetDuelController();
    // A theme that belongs to no set opens nothing. Otherwise its details open at the subtheme
    // that the duel controller names as next.
    if (const auto set = career.GetContainingSet(theme))
        _state->OpenThemeDetails(set->ProfileId, theme.ProfileId, career.GetIDOfNextSubthemeForTheme(theme));
}

void MainMenu::ResetOpenTheme()
{
    // The change of state also takes this callback off the back button, by way of OnStateChanged.
    _state->CloseThemeDetails();
}

void MainMenu::DuelChallengeSelected(const Theme& theme, const Subtheme& subtheme,
                                     const std::shared_ptr<DuelChallengeProfile>& challenge)
{
    // The duel is started before the shop opens in duel mode. Opening the shop makes this page no
    // longer the current one, and OnStateChanged then ignores further changes.
    Systems().GetDuelController().StartNewDuel(theme, subtheme, challenge);
    Menus().OpenPage<ShopMenu>()->SetMode<ShopMenu::DuelMode>();
}

void MainMenu::MiniVotingSubmissionSelected(const Theme&, const Subtheme&, const VotingChallenge& challenge)
{
    // The theme and the subtheme are part of the cell's signature but play no role: a mini voting
    // entry is handled like any other.
    VotingSubmissionSelected(challenge);
}

void MainMenu::RefreshMainMenuCells()
{
    // There may be no view yet, or no longer, and then there is nothing to refresh.
    if (auto* view = static_cast<MainMenuView*>(View()))
        view->RefreshMainMenuCells();
}

void MainMenu::ChangeOpenVotingTier(const VotingTierProfile& tier)
{
    _state->OpenVotingOnTier(tier.ProfileId);
}

void MainMenu::VotingThemeSelected(const VotingChallenge& challenge)
{
    NewVotingMenu::StartAndOpen(Systems(), challenge);
}

void MainMenu::VotingSubmissionSelected(const VotingChallenge& challenge)
{
    Systems().GetVotingController().RunwayChallengeApplied(challenge);
}

void MainMenu::OpenRunwayRewards(const std::shared_ptr<VotingTierProfile>& tier)
{
    Menus().OpenMenu<RunwayRewardsMenu>()->Setup(*tier);
}

void MainMenu::OpenRunwayLeaderboard(const std::shared_ptr<VotingTierProfile>& tier)
{
    const VotingController& voting = Systems().GetVotingController();
    VotingChallenge challenge;
    int startTime = 0;
    // The call fills in the challenge and the start time, and both are read only when it returns
    // true. A tier without a leaderboard to display opens no popup.
    if (voting.GetDisplayableLeaderboardChallengeForTier(tier.get(), challenge, startTime))
        Menus().OpenMenu<RunwayLeaderboardPopup>()->Setup(
            {challenge->ProfileId, startTime, voting.GetLeaderboardDataForTier(tier->ProfileId), "Entry"});
}

bool MainMenu::ReopenLeaderboardIfAsked()
{
    // A request made while another subpage is open stays in the state, and is met when
    // OnStateChanged finds the voting subpage showing.
    if (_state->CurrentSubpage() != Subpage::Voting || !_state->ShouldReopenLeaderboard())
        return false;
    Menus().OpenMenu<RunwayLeaderboardPopup>()->Setup(_state->ReopenLeaderboardData());
    // Cleared after the popup has taken its data, so that the next change of state does not open
    // the same leaderboard again.
    _state->ClearReopenLeaderboard();
    return true;
}

void MainMenu::OpenUserLeaderboardIfUnseen()
{
    const auto& unseen = Systems().GetVotingController().UserLeaderboards();
    // Nothing opens if there is no unseen leaderboard, if the parameters switch this popup off, or
    // if one is already open or waiting in the queue.
    if (unseen.IsEmpty() || !GetParametersData().ShouldShowLeaderboardsPopup ||
        Menus().IsMenuOpenOrQueued<RunwayLeaderboardPopup>())
        return;
    // Just the first entry is shown, however many there are, so the player does not meet a row of
    // popups.
    const auto& [challengeId, leaderboard] = *unseen.begin();
    Menus().OpenMenu<RunwayLeaderboardPopup>()->Setup(
        {challengeId, leaderboard.EventStart, leaderboard.Entries, "MainMenuAutomatic"});
}

void MainMenu::VotingResultNotificatorSelected(const VotingChallenge& challenge)
{
    // Opening the theme may take the notification away, and its challenge with it.
    const VotingChallenge scored = challenge;
    Subtheme subtheme;
    Theme theme;
    // The call also fills in the subtheme and the theme. For a mini voting challenge with a known
    // theme, that theme is opened first and the results come after it; other challenges go
    // straight to their results.
    if (ProfileUtility::IsMiniVoting(Systems().GetProfileLinker(), scored->ProfileId, subtheme, theme) && theme)
        OpenTheme(*theme);
    Systems().GetVotingController().OpenVotingResults(scored);
}

void MainMenu::CollectionCompleteNotificatorSelected(const std::shared_ptr<CollectionProfile>& collection)
{
    Systems().GetCollections().OpenCompletionPopup(*collection);
    // Clearing comes last, because the argument may refer to this very property. From here on, the
    // next completed collection can be announced.
    SetMostRecentCollectionCompleteProfile(nullptr);
}

void MainMenu::TicketInfoClicked()
{
    Systems().GetTutorial().ShowHelpOverlay(HelpTopic::Tickets);
}

void MainMenu::ShowCareerHelp()
{
    Systems().GetTutorial().ShowHelpOverlay(HelpTopic::Career);
}

void MainMenu::ShowRunwayHelp()
{
    Systems().GetTutorial().ShowHelpOverlay(HelpTopic::Runway);
}

} // namespace Quorvel::Game
