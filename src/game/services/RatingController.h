#pragma once

#include "app/IGameSystem.h"
#include "host/base/Object.h"

namespace Quorvel::Game {

class GameSystemProvider;
struct CollectVotingRewardEvent;
struct DuelEndedEvent;
struct LevelUpRewardCollected;
enum class RatePopupTriggerType;

/// Asks for a rating after a happy moment: at most once a run, and never again once the player has rated.
class RatingController final : public Object, public IGameSystem
{
public:
    explicit RatingController(GameSystemProvider& systems) : _systems(systems) {}

    void Begin() override;
    void Pause() override { Unsubscribe(); }
    void Resume() override { Subscribe(); }
    bool IsValid() const override { return _isValid; }

    /// Opens the store page, and pays the reward the first time.
    void Rate();
    /// The game's page in the store, which is also where updates are.
    void OpenRateLink() const;

private:
    void Subscribe();
    void Unsubscribe();
    void OnLevelRewardCollected(const LevelUpRewardCollected& event);
    void OnDuelEnded(const DuelEndedEvent& event);
    void OnVotingRewardCollected(const CollectVotingRewardEvent& event);
    void OpenPopupIfNeeded(RatePopupTriggerType type);
    bool IsPopupNeeded(RatePopupTriggerType type) const;
    int GetAmountForTriggerType(RatePopupTriggerType type) const;
    void GiveReward();

    GameSystemProvider& _systems;
    bool _isValid = false;
    bool _shownInThisRun = false;
};

} // namespace Quorvel::Game
