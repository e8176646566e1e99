/*
 * Declares the view that draws MainMenu and remembers enough to tell a real change from a repeated
 * one. Data comes in through bound setters and ReloadState, is compared with fields such as
 * _openSet, _focusedTier and Notification::Subject, and moves only what differs. Input goes the
 * other way, out through the Triggered signals. Banners and replacing set panels load in the
 * background, so their pending loads are kept as well and can be given up.
 */
#pragma once

#include "game/home/screens/MainMenu.h"
#include "host/assets/AssetHandle.h"
#include "ui/menus/BaseMenuView.h"
#include "ui/menus/CellData.h"

namespace Quorvel::Host {
class Canvas;
class ScrollView;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class CellContainer;
class ExpandableCellController;
class PageSlider;
class QuorToggle;
class ScrollPositionFader;
class ThemeSetDetailsBlock;

/// The home page's two tabs, side by side. It follows a MainMenuState: at once when built, and animated from then on.
class MainMenuView final : public BaseMenuView
{
public:
    static void Describe(Type<MainMenuView>& type);

    // Needs OnCreate to have run, since it toggles panels and searches containers that are set up
    // there.
    void InitializeFromState(const MainMenuState& state);
    void RefreshMainMenuCells();

private:
    /// A banner that exists only while it has something to announce.
    struct Notification
    {
        // Empty means there is no banner. It is set before the cell exists, so it also serves as
        // the mark that a load is under way.
        CellData Subject;
        // Used to give up a load that has not finished. Once Cell is set, the cell is released
        // instead.
        AssetHandle Load;
        Handle<BaseMenuCell> Cell;
    };

    void OnCreate() override;
    void ReloadState(const std::shared_ptr<MainMenuState>& state);

    // Tabs
    void OpenTab(MainMenuTab tab);
    void SetTabAvailability(MainMenuTabAvailability availability);
    // Like the two below, it only passes the click on. The tab changes when the state does.
    void OnThemeViewActivated() { OnThemeViewActivatedTriggered(); }
    void OnLimitedViewActivated() { OnLimitedViewActivatedTriggered(); }
    void OnTicketInfoClicked() { OnTicketInfoClickedTriggered(); }
    void OnHelpClicked();

    // Notifications
    void SetVotingResult(const std::shared_ptr<VotingChallengeProfile>& challenge);
    void SetCompletedCollection(const std::shared_ptr<CollectionProfile>& collection);
    void Announce(Notification& notification, const std::string& asset, const CellData& subject);

    // The runway
    void SetVotingTheme(const std::shared_ptr<VotingChallengeProfile>& challenge);
    void SetVotingTiers(const MainMenu::VotingTierList& tiers);
    void FocusTier(std::shared_ptr<VotingTierProfile> tier, float scrollSeconds);
    void SetVotingHighlight();
    void SetupTierSwitchTimer();

    // The career, in MainMenuView.Career.cpp
    void SetThemeSets(const MainMenu::ThemeSetList& sets);
    void InitializeCareer(const MainMenuState& state);
    void ReloadCareer(const MainMenuState& state);
    // A set panel has to go through this before it is toggled: it becomes the current one and gets
    // the handler that ends the movement.
    void AdoptSetPanel(ExpandableCellController& panel);
    void OpenSetDetails(const std::shared_ptr<ThemeSetProfile>& set);
    void OnSetPanelLoaded(ExpandableCellController* panel);
    void OnSetPanelSettled();
    void OpenThemeDetails(const std::shared_ptr<DuelThemeProfile>& theme);
    void OnThemePanelSettled();
    // Belongs to whichever panel is current, so a result taken before AdoptSetPanel is the old
    // panel's block.
    ThemeSetDetailsBlock* SetDetailsBlock() const;
    void OnToggleCareerViewMode(bool isThemeList);
    void UpdateCareerControls();

    Handle<PageSlider> _pageSlider;
    Handle<QuorToggle> _runwayToggle;
    Handle<QuorToggle> _careerToggle;
    Handle<Node> _careerLockIcon;
    Handle<Node> _careerNewIndicator;
    Handle<ScrollPositionFader> _navigationShadow;
    MainMenuTab _currentTab = MainMenuTab::Voting;
    // The last value received, kept so that SetTabAvailability can see Runway turn true.
    MainMenuTabAvailability _tabAvailability;

    Handle<Node> _notificationParent;
    std::string _votingNotificationAsset;
    std::string _collectionNotificationAsset;
    Notification _votingNotification;
    Notification _collectionNotification;

    Handle<ScrollView> _runwayScroll;
    Handle<BaseMenuCell> _votingThemeCell;
    Handle<CellContainer> _votingTierContainer;
    Handle<Node> _noTiersNotice;
    Handle<Node> _tierSwitchTimer;
    Handle<Label> _tierSwitchTimerLabel;
    double _tierSetSwitchTimerTimestamp = 0;
    // The tier asked for last. It may be null or missing from the list, and then no cell is
    // highlighted.
    std::shared_ptr<VotingTierProfile> _focusedTier;

    Handle<ScrollView> _themeListScroll;
    Handle<CellContainer> _themeSetContainer;
    Handle<Canvas> _themeSetCanvas;
    Handle<QuorToggle> _careerViewModeToggle;
    // The parent of set panels loaded later. It needs a Canvas of its own, which is switched off
    // while a settled theme panel covers it.
    Handle<Node> _setPanelContainer;
    // The newest set panel. It points to a different one after each change straight from set to
    // set.
    Handle<ExpandableCellController> _setDetails;
    Handle<ExpandableCellController> _themeDetails;
    Handle<Node> _animationTouchBlocker;
    /// Those that a newer panel is growing over.
    std::vector<Handle<ExpandableCellController>> _coveredSetPanels;
    // Valid only while the panel for a replacing set is loading. OnSetPanelSettled takes that as a
    // sign of more movement to come.
    AssetHandle _setPanelLoad;
    // What should be open, not what is drawn: while a replacing panel loads, _setDetails still
    // shows the set before.
    std::shared_ptr<ThemeSetProfile> _openSet;
    std::shared_ptr<DuelThemeProfile> _openTheme;
    // Raised as soon as a change is asked for, so it covers the time a panel takes to load as well
    // as its animation.
    bool _isSetPanelMoving = false;
    bool _isThemePanelMoving = false;

    Signal<> OnThemeViewActivatedTriggered;
    Signal<> OnLimitedViewActivatedTriggered;
    Signal<bool> OnToggleCareerViewModeTriggered;
    Signal<> OnTicketInfoClickedTriggered;
    Signal<> OnShowCareerHelpTriggered;
    Signal<> OnShowRunwayHelpTriggered;
};

} // namespace Quorvel::Game
