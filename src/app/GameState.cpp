/*
 * Builds every record of the save up front, so that the accessors and the decoder can dereference
 * them without a null check. Encode and Decode both handle the base part first and then walk the
 * same ListFields, which keeps the names equal in both directions. Give spreads a reward over the
 * records it concerns.
 */
#include "app/GameState.h"

#include "core/codec/Codec.h"
#include "data/player/InventoryState.h"
#include "data/player/PlayerState.h"
#include "game/duels/records/DuelState.h"
#include "game/home/records/DailyRewardsState.h"
#include "game/home/records/MainMenuState.h"
#include "game/store/records/SpecialOfferState.h"
#include "game/tutorial/records/TutorialState.h"
#include "game/voting/records/VotingState.h"

namespace Quorvel::Game {

GameState::GameState()
    : _player(std::make_shared<PlayerState>()), _duelState(std::make_shared<DuelState>()),
      _votingState(std::make_shared<VotingState>()), _inventoryState(std::make_shared<InventoryState>()),
      _tutorialState(std::make_shared<TutorialState>()), _specialOfferState(std::make_shared<SpecialOfferState>()),
      _dailyRewardsState(std::make_shared<DailyRewardsState>()), _uiState(std::make_shared<UIState>())
{
}

void GameState::Give(const ResourceCollection& reward)
{
    _player->Give(reward, true);
    // The player record has already been given the whole reward. The inventory is touched only
    // when there are clothes.
    if (!reward.Clothes.IsEmpty())
        _inventoryState->AddToOwnedClothes(reward.Clothes);
}

// self is const when writing and not when reading, hence the template. A record missing here is
// not saved, and a renamed key no longer matches earlier saves.
void GameState::ListFields(auto&& fields, auto& self)
{
    fields("playerState", *self._player);
    fields("duelState", *self._duelState);
    fields("votingState", *self._votingState);
    fields("inventoryState", *self._inventoryState);
    fields("tutorialState", *self._tutorialState);
    fields("specialOfferState", *self._specialOfferState);
    fields("dailyRewardsState", *self._dailyRewardsState);
}

void GameState::Encode(IEncoder& coder) const
{
    BaseGameState::Encode(coder);
    ListFields(FieldWriter(coder), *this);
}

bool GameState::Decode(IDecoder& coder)
{
    BaseGameState::Decode(coder);
    ListFields(FieldReader(coder), *this);
    return true;
}

} // namespace Quorvel::Game
