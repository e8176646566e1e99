/*
 * Looks up the player's progress in a subtheme, by profile id for its resources and by the whole
 * profile for completion, and passes it with the inventory to the overload that builds the cells.
 */
#include "ui/widgets/rewards/RewardsUtility.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "game/duels/DuelController.h"
#include "game/duels/records/DuelSubthemeProfile.h"

namespace Quorvel::Game::RewardsUtility {

std::vector<RewardCellData> GetSubthemeCellData(const DuelSubthemeProfile& profile, GameSystemProvider& systems)
{
    const DuelController& duels = systems.GetDuelController();
    return GetSubthemeCellData(profile, duels.AreResourcesCollected(profile.ProfileId),
                               duels.IsSubthemeCompleted(profile), systems.GetGameState().Inventory());
}

} // namespace Quorvel::Game::RewardsUtility
