/*
 * Declares the page behind the home screen. It offers properties that MainMenuView binds to, and
 * it holds the MainMenuState that says which tab, theme set, theme and voting tier are open.
 * Navigation goes through that state: a handler such as LimitedViewActivated changes it, and the
 * view, which is bound to it, then moves its panels. The names in the code differ from those of
 * the tabs: Tab::Voting is the runway and Tab::Themes is the career.
 */
#pragma once

#include "core/events/EventSubscription.h"
#include "game/home/GameMenuUtility.h"
#include "game/home/records/MainMenuState.h"
#include "ui/menus/BaseMenuPage.h"

namespace Quorvel::Game {

// The header only handles pointers to these, so their full definitions are not needed here.
class CollectionProfile;
class DuelChallengeProfile;
class RequirementListener;
class TopHUDView;
class VotingChallengeProfile;

/// Which tabs of the home page can be opened.
struct MainMenuTabAvailability
{
    // Both tabs start closed, and the view relies on that: it decides on the badge for a new
    // career when Runway turns from false to true. With a default of true it would miss the first
    // update.
    bool Runway = false;
    bool Career = false;

    bool operator==(const MainMenuTabAvailability&) const = default;
};

/// The home page: the runway and the career. To send the player somewhere in it, steer the game state's MainMenuState
/// and then open the page.
class MainMenu final : public BaseMenuPage, public IMenuPhasePage
{
public:
    using Tab = MainMenuTab;
    using Subpage = MainMenuSubpage;
    using ThemeSetList = std::vector<std::shared_ptr<ThemeSetProfile>>;
    using VotingTierList = std::vector<std::shared_ptr<VotingTierProfile>>;

    static void Describe(Type<MainMenu>& type);

    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Single; }
    bool IsUnique() const override { return true; }
    // The home page asks for the whole HUD, the reverse of MenuPreviewMenu.
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }
    HUDSection HUDSectionsToShow() const override { return HUDSection::Both; }
    Action<const PageLoaded&> CustomBackButtonHandler() override;
    std::string CurrentSubpageName() const override;
    StateInfo AdditionalStateInfo() const override;
    MenuPhase CurrentPhase() const override { return MenuPhase::MainMenu; }

    // MainMenuView::Describe binds to these properties by name, as strings that the compiler does
    // not check. A property renamed here has to be renamed there too.
    QUORVEL_PROPERTY(ThemeSetList, ThemeSets, _themeSets);
    QUORVEL_PROPERTY(std::shared_ptr<VotingChallengeProfile>, VotingTheme, _votingTheme);
    QUORVEL_PROPERTY(VotingTierList, VotingTiers, _votingTiers);
    // On the clock of GameTime::Current(). The view shows a countdown only while this lies ahead
    // and is at most seven days away.
    QUORVEL_PROPERTY(double, TierSetSwitchTimerTimestamp, _tierSetSwitchTimerTimestamp);
    // The view shows one banner at a time. While either this or the completed collection is
    // announced, a value set in the other is passed over, not queued.
    QUORVEL_PROPERTY(std::shared_ptr<VotingChallengeProfile>, MostRecentVotingResultsChallenge, _votingResult);
    QUORVEL_PROPERTY(std::shared_ptr<CollectionProfile>, MostRecentCollectionCompleteProfile, _completedCollection);

    /// Null until the page is initialized.
    const std::shared_ptr<MainMenuState>& State() const { return _state; }
    const MainMenuTabAvailability& TabAvailability() const { return _tabAvailability; }
    void SetTabAvailability(MainMenuTabAvailability availability);
    void RefreshTabAvailability();
    bool GetCareerTabUnlock() const;

    // Goes straight to the state, so it must not be called while State() is still null.
    void ChangeCurrentTab(Tab tab) { _state->OpenTab(tab); }
    void OpenThemeList(int setId);
    /// At the player's next subtheme.
    void OpenTheme(const DuelThemeProfile& theme);
    void ChangeOpenVotingTier(const VotingTierProfile& tier);
    /// For progress that changed behind the career's back.
    void RefreshMainMenuCells();

private:
    using Theme = std::shared_ptr<DuelThemeProfile>;
    using Subtheme = std::shared_ptr<DuelSubthemeProfile>;
    using VotingChallenge = std::shared_ptr<VotingChallengeProfile>;

    void OnInitialized() override;
    void OnViewLoaded() override;
    void OnClose() override;

    void SubscribeToGameEvents();
    void LoadThemeSets();
    void LoadVotingThemes();
    void LoadVotingResult();
    void LoadState();
    void OnStateChanged(MainMenuState& state);
    void HandleBackButton(const PageLoaded& event);
    void UpdateBackCallback();
    TopHUDView* TopHUD() const;
    bool ReopenLeaderboardIfAsked();
    void OpenUserLeaderboardIfUnseen();

    // The career tab
    void ThemeViewActivated();
    // True asks for the themes of a set, false for the list of sets. The view's toggle is on
    // exactly when a set is open, so it follows the same meaning.
    void ToggleCareerViewMode(bool isThemeList);
    void ReturnToThemeSetList() { ToggleCareerViewMode(false); }
    void ThemeSetSelected(const std::shared_ptr<ThemeSetProfile>& set);
    void ChangeOpenThemeSet(const ThemeSetProfile* set);
    void DuelThemeSelected(const Theme& theme);
    void ResetOpenTheme();
    void DuelChallengeSelected(const Theme& theme, const Subtheme& subtheme,
                               const std::shared_ptr<DuelChallengeProfile>& challenge);
    void MiniVotingSubmissionSelected(const Theme& theme, const Subtheme& subtheme, const VotingChallenge& challenge);
    void ShowCareerHelp();

    // The runway tab
    void LimitedViewActivated() { _state->OpenTab(Tab::Voting); }
    void VotingThemeSelected(const VotingChallenge& challenge);
    void VotingSubmissionSelected(const VotingChallenge& challenge);
    void OpenRunwayRewards(const std::shared_ptr<VotingTierProfile>& tier);
    void OpenRunwayLeaderboard(const std::shared_ptr<VotingTierProfile>& tier);
    void TicketInfoClicked();
    void ShowRunwayHelp();

    // The notifications
    void VotingResultNotificatorSelected(const VotingChallenge& challenge);
    void CollectionCompleteNotificatorSelected(const std::shared_ptr<CollectionProfile>& collection);

    // The record of what is open. The view keeps its own open set, theme and tier and compares
    // them with this one to find what changed.
    std::shared_ptr<MainMenuState> _state;
    MainMenuTabAvailability _tabAvailability;
    std::shared_ptr<RequirementListener> _careerUnlockListener;
    std::vector<EventSubscription> _subscriptions;
};

} // namespace Quorvel::Game
