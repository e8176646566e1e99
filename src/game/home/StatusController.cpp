/*
 * Compares the player's progress with the requirements of the status ladders and climbs as far as
 * they allow. Begin fills the theme set index and the ladder entries; after loading, the bindings
 * lead to UpdateAll, which raises levels and then asks for the popup. Rewards are pending while
 * the last collected level is below the one reached, and a claim takes all the pending levels of a
 * ladder together.
 */
#include "game/home/StatusController.h"

#include "app/GameController.h"
#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "data/analytics/AnalyticsUtility.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileManager.h"
#include "game/duels/records/DuelState.h"
#include "game/duels/records/ThemeSetProfile.h"
#include "game/home/LevelController.h"
#include "game/home/records/LevelEvents.h"
#include "game/home/records/StatusProfile.h"
#include "game/home/screens/StatusPopupMenu.h"
#include "host/base/Type.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

namespace {

// The ids tell the bindings of the two sources apart: InfluencerLevel comes from the player, Stars
// and DuelsWon from the duel state. Describe and SetupBinders must use the same id for a source.
constexpr int PLAYER_STATE_SOURCE_ID = 1;
constexpr int DUEL_STATE_SOURCE_ID = 2;

} // namespace

void StatusController::Describe(Type<StatusController>& type)
{
    type.Base<Object>()
        .BindTo("InfluencerLevel", &StatusController::OnProgressChanged, PLAYER_STATE_SOURCE_ID)
        .BindTo("Stars", &StatusController::OnProgressChanged, DUEL_STATE_SOURCE_ID)
        .BindTo("DuelsWon", &StatusController::OnProgressChanged, DUEL_STATE_SOURCE_ID);
}

StatusController::StatusController(GameSystemProvider& systems) : _systems(systems) {}

StatusController::~StatusController() = default;

void StatusController::Begin()
{
    InitState();
    GameController::OnLoadingFinished().AddOnce({this, &StatusController::SetupBinders});
}

void StatusController::End()
{
    _binders.clear();
    GameController::OnLoadingFinished() -= {this, &StatusController::SetupBinders};
}

void StatusController::InitState()
{
    const ProfileManager& profiles = _systems.GetProfileManager();
    // Cleared first, so that a second Begin does not list the sets twice. A set is filed under
    // each status level it requires, whichever ladder that level belongs to.
    StatusNewlyUnlockedThemeSets.clear();
    for (const auto& set : profiles.GetAllProfiles<ThemeSetProfile>())
        for (const auto& [ladder, level] : set->Requirements.StatusLevel)
            StatusNewlyUnlockedThemeSets[level].push_back(set);
    // The save lists every ladder, even one that has not been climbed.
    for (const auto& ladder : profiles.GetAllProfiles<StatusProfile>())
        IncreaseStatusLevel(ladder->ProfileId, 0);
}

void StatusController::SetupBinders(int, int)
{
    _binders.clear();
    _binders.push_back(BindingEngine::InitializeGeneric(*this, Player(), PLAYER_STATE_SOURCE_ID));
    _binders.push_back(BindingEngine::InitializeGeneric(*this, _systems.GetGameState().Duel(), DUEL_STATE_SOURCE_ID));
    UpdateAll();
}

void StatusController::UpdateAll()
{
    for (const auto& ladder : _systems.GetProfileManager().GetAllProfiles<StatusProfile>()) {
        const int current = Player().GetStatusLevel(ladder->ProfileId);
        auto next = static_cast<size_t>(current) + 1;
        int climbed = 0;
        // Levels are indexed by status level, so the search starts one above the current. It stops
        // at the first unmet level even if a later one is met: from 0, with 1 and 2 met and 3 not,
        // the climb is 2.
        while (next < ladder->Levels.size() && ladder->Levels[next++].Requirements.IsSatisfied(_systems))
            ++climbed;
        if (climbed > 0)
            IncreaseStatusLevel(ladder->ProfileId, climbed);
    }
    TryOpenStatusPopupMenu();
}

void StatusController::IncreaseStatusLevel(int statusId, int amount)
{
    Player().IncreaseStatusLevel(statusId, amount);
}

void StatusController::TryOpenStatusPopupMenu()
{
    MenuManager& menus = _systems.GetUI().GetMenuManager();
    if (menus.IsMenuOpenOrQueued<StatusPopupMenu>())
        return;
    for (const auto& ladder : _systems.GetProfileManager().GetAllProfiles<StatusProfile>())
        if (HasPendingRewards(ladder->ProfileId))
            return menus.OpenMenu<StatusPopupMenu>()->Setup(ladder->ProfileId);
}

bool StatusController::HasPendingRewards(int statusId) const
{
    return Player().GetLevelForLastCollectedStatusReward(statusId) < Player().GetStatusLevel(statusId);
}

ResourceCollection StatusController::GetPendingRewards(int statusId) const
{
    const auto ladder = _systems.GetProfileManager().GetProfile<StatusProfile>(statusId);
    // An unknown ladder id gives an empty collection.
    return ladder ? GetPendingRewards(*ladder) : ResourceCollection();
}

ResourceCollection StatusController::GetPendingRewards(const StatusProfile& ladder) const
{
    const int collected = Player().GetLevelForLastCollectedStatusReward(ladder.ProfileId);
    const int current = Player().GetStatusLevel(ladder.ProfileId);
    ResourceCollection sum;
    // Walking the list means that a saved level past its end adds nothing. Level 0 is the starting
    // point and pays nothing. With 1 collected and 3 reached, levels 2 and 3 are added.
    for (int level = 1; level < std::ssize(ladder.Levels); ++level)
        if (level > collected && level <= current)
            sum.Add(ladder.Levels[static_cast<size_t>(level)].Rewards);
    return sum;
}

void StatusController::ProcessPendingStatusRewards(int statusId)
{
    if (HasPendingRewards(statusId))
        ApplyRewards(statusId, GetPendingRewards(statusId));
}

void StatusController::ApplyRewards(int statusId, const ResourceCollection& pendingRewards)
{
    // First, because the followers in a reward may bring us back into UpdateAll.
    const int level = Player().GetStatusLevel(statusId);
    // The level was read before anything is given, so the event reports what was claimed even if
    // the reward brings a further climb, which then stays pending.
    Player().SetLevelForCollectedStatusReward(statusId, level);
    _systems.GetGameState().Give(pendingRewards);
    // This comes after the giving because the notice works back from the new count. Passing true
    // leaves the notice out when a level reward is waiting to be claimed.
    _systems.GetLevelController().TryOpenFollowersNotice(pendingRewards.Followers, MenuDisplayMode::Queued, true);

    std::string ids, tags, categories;
    AnalyticsUtility::GetClothesIdTagsCategory(pendingRewards.Clothes.Items(), _systems, ids, tags, categories);
    EventQueue::CallEvent(StatusUpRewardCollected(this, level, statusId, ids, tags, categories));
}

PlayerState& StatusController::Player() const
{
    return _systems.GetGameState().Player();
}

} // namespace Quorvel::Game
