#pragma once

#include "core/model/BaseGameState.h"

namespace Quorvel::Game {

class DailyRewardsState;
class DuelState;
class InventoryState;
class PlayerState;
class ResourceCollection;
class SpecialOfferState;
class TutorialState;
class UIState;
class VotingState;

/// The root of the save: one record for each feature. A reload replaces it whole, so reach it through
/// GameSystemProvider::GetGameState each time. To keep a record that is an Object, use a Handle or Shared(&record).
class GameState : public BaseGameState
{
public:
    GameState();
    GameState(const GameState&) = delete;

    PlayerState& Player() const { return *_player; }
    DuelState& Duel() const { return *_duelState; }
    VotingState& Voting() const { return *_votingState; }
    InventoryState& Inventory() const { return *_inventoryState; }
    TutorialState& Tutorial() const { return *_tutorialState; }
    SpecialOfferState& Offers() const { return *_specialOfferState; }
    DailyRewardsState& DailyRewards() const { return *_dailyRewardsState; }
    /// Not saved.
    UIState& GetUIState() const { return *_uiState; }

    /// The way in for every reward. Stamina may exceed its maximum. Telling the server is up to the caller.
    void Give(const ResourceCollection& reward);

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);

    const std::shared_ptr<PlayerState> _player;
    const std::shared_ptr<DuelState> _duelState;
    const std::shared_ptr<VotingState> _votingState;
    const std::shared_ptr<InventoryState> _inventoryState;
    const std::shared_ptr<TutorialState> _tutorialState;
    const std::shared_ptr<SpecialOfferState> _specialOfferState;
    const std::shared_ptr<DailyRewardsState> _dailyRewardsState;
    const std::shared_ptr<UIState> _uiState;
};

} // namespace Quorvel::Game
