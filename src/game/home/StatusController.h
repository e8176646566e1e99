#pragma once

#include "app/IGameSystem.h"
#include "data/player/ResourceCollection.h"
#include "host/base/Object.h"

#include <map>

namespace Quorvel::Game {

class BindingEngine;
class GameSystemProvider;
class PlayerState;
class StatusProfile;
class ThemeSetProfile;

/// Moves the player up the status ladders as their requirements are met, and pays the rewards through a popup.
class StatusController final : public Object, public IGameSystem
{
public:
    static void Describe(Type<StatusController>& type);

    explicit StatusController(GameSystemProvider& systems);
    ~StatusController() override;

    void Begin() override;
    void End() override;
    /// When loading has finished: checks the ladders now, and whenever the level, the stars or the duels won change.
    void SetupBinders(int phase, int totalPhases);

    void UpdateAll();
    void IncreaseStatusLevel(int statusId, int amount);
    /// For the first ladder with an unclaimed reward, unless a popup is up already.
    void TryOpenStatusPopupMenu();

    bool HasPendingRewards(int statusId) const;
    /// The sum over all unclaimed levels.
    ResourceCollection GetPendingRewards(int statusId) const;
    ResourceCollection GetPendingRewards(const StatusProfile& ladder) const;
    /// Claims them all.
    void ProcessPendingStatusRewards(int statusId);

    /// By the status level that they require.
    std::map<int, std::vector<std::shared_ptr<ThemeSetProfile>>> StatusNewlyUnlockedThemeSets;

private:
    void InitState();
    void OnProgressChanged(int) { UpdateAll(); }
    void ApplyRewards(int statusId, const ResourceCollection& pendingRewards);
    PlayerState& Player() const;

    GameSystemProvider& _systems;
    std::vector<std::unique_ptr<BindingEngine>> _binders;
};

} // namespace Quorvel::Game
