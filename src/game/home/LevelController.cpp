/*
 * Turns the follower count into levels, and levels into rewards to claim. Once loading has
 * finished, a binding on Followers feeds changes into FollowersUpdated, which climbs with
 * LevelReached and opens the level popup if a reward is waiting. Two numbers in the player's state
 * carry the progress: the level reached and the last level whose reward was claimed. A reward is
 * pending while the second is lower, and claims move up one level at a time.
 */
#include "game/home/LevelController.h"

#include "app/GameController.h"
#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "core/utility/CollectionUtility.h"
#include "data/analytics/AnalyticsUtility.h"
#include "data/player/PlayerState.h"
#include "data/tunables/ParametersData.h"
#include "game/home/records/LevelEvents.h"
#include "game/home/screens/FollowersNotice.h"
#include "game/home/screens/LevelPopupMenu.h"
#include "game/services/platform/InstallAttributionController.h"
#include "game/tutorial/screens/TutorialMenu.h"
#include "host/base/Numbers.h"
#include "host/base/Type.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"

#include <algorithm>
#include <cmath>

namespace Quorvel::Game {

void LevelController::Describe(Type<LevelController>& type)
{
    type.Base<Object>().BindTo("Followers", &LevelController::FollowersUpdated);
}

LevelController::LevelController(GameSystemProvider& systems) : _systems(systems) {}

LevelController::~LevelController() = default;

void LevelController::Begin()
{
    GameController::OnLoadingFinished().AddOnce({this, &LevelController::SetupAndPullBinders});
}

void LevelController::End()
{
    // Taking the loading handler off covers a stop before loading has finished, when the waiting
    // call would still build a binder for a stopped controller.
    _binder = nullptr;
    _activeNotice = nullptr;
    GameController::OnLoadingFinished() -= {this, &LevelController::SetupAndPullBinders};
}

void LevelController::SetupAndPullBinders(int, int)
{
    _binder = BindingEngine::InitializeGeneric(*this, Player());
    // This hands the current count to FollowersUpdated, so a reward left unclaimed in an earlier
    // session gets its popup without waiting for a change.
    _binder->PullInitialValues();
}

std::vector<std::string> LevelController::KeepOnLadder(PlayerState& player) const
{
    // Stepping up from far below the ladder would take billions of steps, and its rewards would never end.
    std::vector<std::string> changed;
    // Off the ladder, the level is the one its followers reach, which is also what the badge and the rewards go by.
    const int highest = std::max(1, _systems.GetParametersData().MaxInfluencerLevel);
    const int saved = player.InfluencerLevel();
    // A saved level inside the range is kept even if the followers would give another. With a
    // highest level of 30, a saved 50 is dropped and the climb starts again from 1.
    const int level = saved >= 1 && saved <= highest ? saved : LevelReached(1, player.Followers());
    if (level != saved) {
        player.SetInfluencerLevel(level);
        changed.emplace_back("influencerLevel");
    }
    // The lower bound means that level 1 has no reward to claim. The level is at least 1 here, as
    // std::clamp needs. A claim of 20 at level 12 becomes 12, which leaves nothing pending.
    const int claimed = std::clamp(player.LastCollectedInfluencerReward(), 1, level);
    if (claimed != player.LastCollectedInfluencerReward()) {
        player.SetLastCollectedInfluencerReward(claimed);
        changed.emplace_back("lastCollectedInfluencerReward");
    }
    return changed;
}

int LevelController::LevelReached(int from, int followers) const
{
    const ParametersData& parameters = _systems.GetParametersData();
    int level = from;
    // The comparison is strict: with a total of 100 for level 1, 100 followers stay and 101 climb.
    // Without a formula the starting level comes back unchanged.
    if (parameters.InfluencerLevelFormula.IsDefined())
        while (level < parameters.MaxInfluencerLevel && GetTotalFollowersToNextLevel(level) < followers)
            ++level;
    return level;
}

void LevelController::FollowersUpdated(int followers)
{
    const int current = Player().InfluencerLevel();
    const int level = LevelReached(current, followers);
    if (level > current)
        Player().IncreaseInfluencerLevel(level - current);
    TryOpenLevelPopupMenu();
}

int LevelController::GetTotalFollowersToNextLevel(int level) const
{
    return _systems.GetParametersData().InfluencerLevelFormula.GetTotalFollowersToNextLevel(level);
}

int LevelController::GetNumberOfFollowersNeededToLevelUp() const
{
    // The extra 1 is there because the total must be exceeded: a total of 100 with 40 followers
    // leaves 61. The saturating sum keeps a very large total from overflowing.
    return SaturatingAdd(GetTotalFollowersToNextLevel(Player().InfluencerLevel()), 1 - Player().Followers());
}

ResourceCollection LevelController::GetRewardsForLevel(int level) const
{
    const ParametersData& parameters = _systems.GetParametersData();
    const InfluencerLevelFormulaParameters& formula = parameters.InfluencerLevelFormula;
    const auto& table = parameters.InfluencerLevelRewards;

    ResourceCollection rewards({.Stamina = formula.StaminaBase});
    if (const ResourceCollection* entry = table.Find(CollectionUtility::GetLowestKeyOverThreshold(table, level)))
        rewards.Clothes = entry->Clothes;
    // The worth compounds from level 1, where it is GemsBase itself.
    const double worth = std::pow(static_cast<double>(formula.Y), level - 1) * formula.GemsBase;
    // Every fifth level pays gems, rounded up to a multiple of 5, so a worth of 12 gives 15. The
    // others pay coins at ten times the rounded worth, with halves going to the even number: 12.5
    // gives 120.
    if (level % 5 == 0)
        rewards.Gems = ToInt(std::ceil(worth / 5) * 5);
    else
        rewards.Coins = ToInt(RoundHalfEven(static_cast<float>(worth)) * 10);
    return rewards;
}

ResourceCollection LevelController::GetNextLevelPendingRewards() const
{
    return IsRewardPending() ? GetRewardsForLevel(Player().LastCollectedInfluencerReward() + 1) : ResourceCollection();
}

void LevelController::ProcessNextPendingInfluencerRewards()
{
    // The reward is worked out before ApplyNextReward moves the claimed level; afterwards it would
    // be that of the following level.
    if (IsRewardPending())
        ApplyNextReward(GetNextLevelPendingRewards());
}

void LevelController::ApplyNextReward(const ResourceCollection& pendingRewards)
{
    const int level = Player().LastCollectedInfluencerReward() + 1;
    Player().SetLastCollectedInfluencerReward(level);
    _systems.GetGameState().Give(pendingRewards);
    const std::string items =
        AnalyticsUtility::ParseClothesCategoriesToString(pendingRewards.Clothes.Items(), _systems);
    EventQueue::CallEvent(LevelUpRewardCollected(this, level, pendingRewards, items));
    InstallAttributionController::TrackLevelUp(level);
}

void LevelController::TryOpenLevelPopupMenu()
{
    if (IsRewardPending() && !Menus().IsMenuOpenOrQueued<LevelPopupMenu>())
        Menus().OpenMenu<LevelPopupMenu>();
}

void LevelController::TryOpenFollowersNotice(int followersGained, MenuDisplayMode mode, bool levelUpBlocksNotice)
{
    if (followersGained <= 0)
        return;
    if (levelUpBlocksNotice && (IsRewardPending() || Menus().IsMenuOpenOrQueued<LevelPopupMenu>()))
        return;
    if (Menus().IsMenuOpenOrQueued<TutorialMenu>())
        return;
    if (!_systems.GetParametersData().FollowersNoticeRequirement.IsSatisfied(_systems))
        return;

    if (_activeNotice) {
        _activeNotice->AddFollowers(followersGained);
        return;
    }
    // The notice starts at the count before the gain and then adds it: with 1200 followers after a
    // gain of 200, it starts at 1000.
    const auto notice = Menus().OpenMenu<FollowersNotice>(mode);
    // The gain is in the player's state already, while the binding may not have told us yet (a duel settled at a
    // start comes before it is set up).
    notice->Setup(std::max(0, Player().Followers() - followersGained)).AddFollowers(followersGained);
    notice->OnMenuClosed += {this, &LevelController::DiscardActiveNotice};
    _activeNotice = notice.get();
}

void LevelController::DiscardActiveNotice(BaseMenu& menu)
{
    menu.OnMenuClosed -= {this, &LevelController::DiscardActiveNotice};
    _activeNotice = nullptr;
}

bool LevelController::IsRewardPending() const
{
    return Player().LastCollectedInfluencerReward() < Player().InfluencerLevel();
}

PlayerState& LevelController::Player() const
{
    return _systems.GetGameState().Player();
}

MenuManager& LevelController::Menus() const
{
    return _systems.GetUI().GetMenuManager();
}

} // namespace Quorvel::Game
