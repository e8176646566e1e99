/*
 * Shows a theme set as locked, in progress or complete, with a drawer of its themes that opens and
 * closes. Initialize loads the set and fills the drawer, and Setup then works out the state from
 * the requirements and the career; it runs again for a preview and after events that may change
 * the state. ShowExpanded sets the drawer at once, while a click on the toggle animates it. Both
 * go through _isExpanded and Height, so the flag has to change before the height is read.
 */
#include "game/duels/screens/ThemeSetCell.h"

#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "core/log/GameLog.h"
#include "data/profiles/ProfileManager.h"
#include "game/duels/DuelController.h"
#include "game/duels/DuelEvents.h"
#include "game/duels/records/DuelThemeProfile.h"
#include "game/duels/records/ThemeSetProfile.h"
#include "game/duels/screens/DuelThemeCell.h"
#include "game/home/records/LevelEvents.h"
#include "game/home/records/StatusProfile.h"
#include "game/voting/records/VotingEvents.h"
#include "host/base/Type.h"
#include "host/motion/Animator.h"
#include "host/motion/Tweens.h"
#include "host/ui/Canvas.h"
#include "host/ui/Label.h"
#include "host/ui/LayoutElement.h"
#include "ui/scroll/CellContainer.h"
#include "ui/widgets/resources/ResourceLayout.h"

namespace Quorvel::Game {

namespace {

const GameLog Logger = GameLog::CreateLogger<ThemeSetCell>({0.88f, 0.27f, 0.48f});

constexpr float ResizeSeconds = 0.5f;

// Of the first ladder that is named. Empty for none, and for a level that the ladder lacks.
std::string RequiredStatusName(const ThemeSetProfile& set, const ProfileManager& profiles)
{
    if (set.Requirements.StatusLevel.IsEmpty())
        return {};
    const auto& [ladderId, level] = *set.Requirements.StatusLevel.begin();
    const auto ladder = profiles.GetProfile<StatusProfile>(ladderId);
    // Levels count from 0: a ladder of five has levels 0 to 4, and a 5 is logged and gives no
    // name.
    if (ladder && level >= 0 && level < std::ssize(ladder->Levels))
        return ladder->Levels[level].Name;
    Logger.W("Set {0} asks for level {1} of status {2}, which does not exist.", set.ProfileId, level, ladderId);
    return {};
}

} // namespace

void ThemeSetCell::Describe(Type<ThemeSetCell>& type)
{
    type.Base<CareerCard>()
        .Field("thumbnailCG", &ThemeSetCell::_thumbnailCG)
        .Field("trophyProgressRoot", &ThemeSetCell::_trophyProgressRoot)
        .Field("trophyProgressLabel", &ThemeSetCell::_trophyProgressLabel)
        .Field("trophyImage", &ThemeSetCell::_trophyImage)
        .Field("requirementsRoot", &ThemeSetCell::_requirementsRoot)
        .Field("requirementStatusBadge", &ThemeSetCell::_requirementStatusBadge)
        .Field("requirementStatusLabel", &ThemeSetCell::_requirementStatusLabel)
        .Field("requirementFollowersBadge", &ThemeSetCell::_requirementFollowersBadge)
        .Field("requirementFollowersLabel", &ThemeSetCell::_requirementFollowersLabel)
        .Field("rewardsRoot", &ThemeSetCell::_rewardsRoot)
        .Field("rewardContainer", &ThemeSetCell::_rewardContainer)
        .Field("themeContainer", &ThemeSetCell::_themeContainer)
        .Field("themeCellCanvas", &ThemeSetCell::_themeCellCanvas)
        .Field("toggleExpandButtonGO", &ThemeSetCell::_toggleExpandButtonGO)
        .Field("toggleExpandButtonAnimator", &ThemeSetCell::_toggleExpandButtonAnimator)
        .Field("resizeLayoutElement", &ThemeSetCell::_resizeLayoutElement)
        .Field("collapsedCellHeight", &ThemeSetCell::_collapsedCellHeight)
        .Field("expandedCellHeight", &ThemeSetCell::_expandedCellHeight)
        .Method("OnToggleExpandClicked", &ThemeSetCell::OnToggleExpandClicked)
        .Event("OnThemeSetSelectedTriggered", &ThemeSetCell::OnThemeSetSelectedTriggered);
}

void ThemeSetCell::Initialize(BaseMenuView* view, const CellData& data)
{
    CareerCard::Initialize(view, data);
    _profile = data.TryAs<std::shared_ptr<ThemeSetProfile>>().value_or(nullptr);
    if (!_profile)
        return;
    GetNode().SetName(_profile->ToString());
    SetLabel(_nameLabel, _profile->Name);
    ShowCover(_profile->CoverAddress());
    _themeContainer->Initialize(view);
    _themeContainer->UpdateList(Systems().GetProfileManager().GetProfiles<DuelThemeProfile>(_profile->Themes));

    // Initialize can run again on the same cell, and clearing the subscriptions first keeps each
    // handler from being called twice for one event.
    UnsubscribeFromAllGameEvents();
    SubscribeToGameEvent(&ThemeSetCell::OnStatusIncreased);
    SubscribeToGameEvent(&ThemeSetCell::OnVotingResultsAcknowledged);
    Setup();
}

void ThemeSetCell::SetupAsNextSetPreview()
{
    // The flag must be set before Setup, which reads it to decide whether the drawer opens. Setup
    // needs a profile, so the cell must have been initialized with one.
    _isPreview = true;
    _thumbnailCG->SetAlpha(0);
    _toggleExpandButtonGO->SetActive(false);
    Setup();
}

void ThemeSetCell::RefreshDuelThemeCells()
{
    // The theme cells already in the drawer are refreshed in place; the list isn't built again.
    DuelThemeCell::RefreshAll(*_themeContainer);
    Setup();
}

void ThemeSetCell::Setup()
{
    const DuelController& career = Systems().GetDuelController();
    const bool unlocked = _profile->Requirements.IsSatisfied(Systems());
    const bool complete = career.IsSetComplete(*_profile);
    // A set with two of its four themes won is in progress: it shows "2/4", the reward and an open
    // drawer. Once complete it trades the trophy count and the reward for the collection progress.
    const bool inProgress = unlocked && !complete;

    ShowLocked(!unlocked);
    _overlayComplete->SetActive(complete);

    const int trophies = career.GetThemeSetProgress(*_profile);
    _trophyProgressRoot->SetActive(inProgress);
    SetLabel(_trophyProgressLabel, Format("{0}/{1}", trophies, _profile->Themes.size()));
    _trophyImage->SetColor(trophies > 0 ? CareerColors::TrophyWon : CareerColors::TrophyMissing);

    const auto [owned, total] = career.GetThemeSetCollectionProgress(*_profile);
    _collectionProgressRoot->SetActive(complete);
    ShowCollectionProgress(owned, total);

    _requirementsRoot->SetActive(!unlocked);
    SetupRequirements();
    _rewardsRoot->SetActive(inProgress);
    // The container gets a pointer into the profile, which _profile keeps alive.
    _rewardContainer->Initialize(&_profile->Reward);

    // In the list a complete set is closed, but a preview stays open for any unlocked set, as it
    // has no toggle to open it with. This runs on each refresh, so it overrides what the player
    // chose with the toggle.
    ShowExpanded(_isPreview ? unlocked : inProgress);
}

void ThemeSetCell::SetupRequirements()
{
    const int followers = _profile->Requirements.Followers;
    // A requirement of zero followers hides the badge.
    _requirementFollowersBadge->SetActive(followers > 0);
    SetLabel(_requirementFollowersLabel, followers);

    const std::string status = RequiredStatusName(*_profile, Systems().GetProfileManager());
    _requirementStatusBadge->SetActive(!status.empty());
    SetLabel(_requirementStatusLabel, status);
}

void ThemeSetCell::ShowExpanded(bool expanded)
{
    _isExpanded = expanded;
    // A resize still running would go on changing the height after it is set below.
    _resize.Kill();
    _toggleExpandButtonAnimator->SetBool("Animated", false);
    _toggleExpandButtonAnimator->SetBool("Up", expanded);
    _themeCellCanvas->SetEnabled(expanded);
    _resizeLayoutElement->SetPreferredHeight(Height());
}

void ThemeSetCell::OnToggleExpandClicked()
{
    _isExpanded = !_isExpanded;
    // The canvas stays on in both directions, so the themes remain visible while the drawer
    // closes. The callback switches it off only if the cell ended up collapsed.
    _themeCellCanvas->SetEnabled(true);
    // A second click during the animation starts a new one from the current height. By default the
    // height goes from 180 to 420 or back, and the width is passed unchanged because the tween
    // takes both.
    _resize.Kill();
    _resize =
        Tweens::PreferredSize(*_resizeLayoutElement, {_resizeLayoutElement->PreferredWidth(), Height()}, ResizeSeconds)
            .SetEase(Ease::InOutBack)
            .OnComplete({this, [this] { _themeCellCanvas->SetEnabled(_isExpanded); }});
    _toggleExpandButtonAnimator->SetBool("Up", _isExpanded);
    _toggleExpandButtonAnimator->SetBool("Animated", true);
}

void ThemeSetCell::OnChosen()
{
    // The event goes out before the signal, so it is sent before listeners react to the choice.
    EventQueue::CallEvent(ThemeSetStartedEvent(this, CareerPosition::Of(Systems(), *_profile)));
    OnThemeSetSelectedTriggered(_profile);
}

void ThemeSetCell::OnStatusIncreased(const StatusUpRewardCollected&)
{
    // A new status may meet the requirements of the set or of its themes, so both are checked
    // again.
    RefreshDuelThemeCells();
}

void ThemeSetCell::OnVotingResultsAcknowledged(const VotingChallengeResultsAcknowledged& event)
{
    // A mini vote ends its theme, which may unlock the next.
    if (std::ranges::count(_profile->Themes, event.ThemeId) > 0)
        RefreshDuelThemeCells();
}

} // namespace Quorvel::Game
