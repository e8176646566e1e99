#pragma once

#include "app/IGameSystem.h"
#include "data/player/ResourceCollection.h"
#include "host/base/Handle.h"
#include "ui/menus/MenuAttributes.h"

namespace Quorvel::Game {

class BaseMenu;
class BindingEngine;
class FollowersNotice;
class GameSystemProvider;
class MenuManager;
class PlayerState;

/// Raises the influencer level as followers arrive, and pays each level's reward through its own popup. Levels never
/// fall.
class LevelController final : public Object, public IGameSystem
{
public:
    static void Describe(Type<LevelController>& type);

    explicit LevelController(GameSystemProvider& systems);
    ~LevelController() override;

    void Begin() override;
    void End() override;
    /// When loading has finished: starts following the player, and checks the level once.
    void SetupAndPullBinders(int phase, int totalPhases);
    /// Brings a loaded player onto the ladder: a level off it becomes the one the followers reach, and no reward is
    /// claimed beyond the level. Returns the keys of the fields that it changed.
    std::vector<std::string> KeepOnLadder(PlayerState& player) const;

    /// The count that must be exceeded to leave the level.
    int GetTotalFollowersToNextLevel(int level) const;
    int GetNumberOfFollowersNeededToLevelUp() const;

    ResourceCollection GetRewardsForLevel(int level) const;
    /// Of the oldest level that is still unclaimed; empty when there is none.
    ResourceCollection GetNextLevelPendingRewards() const;
    /// Claims that one level.
    void ProcessNextPendingInfluencerRewards();
    void TryOpenLevelPopupMenu();

    /// Call it after the followers were given. A notice that is still up takes the gain in.
    void TryOpenFollowersNotice(int followersGained, MenuDisplayMode mode, bool levelUpBlocksNotice);

private:
    void FollowersUpdated(int followers);
    /// Climbing from a level as far as the followers allow.
    int LevelReached(int from, int followers) const;
    void ApplyNextReward(const ResourceCollection& pendingRewards);
    void DiscardActiveNotice(BaseMenu& menu);
    bool IsRewardPending() const;
    PlayerState& Player() const;
    MenuManager& Menus() const;

    GameSystemProvider& _systems;
    std::unique_ptr<BindingEngine> _binder;
    Handle<FollowersNotice> _activeNotice;
};

} // namespace Quorvel::Game
