/*
 * Gathers the menu phase, the shop menu's challenge, the ongoing voting submission and the active
 * duel into one value, as they stand at the moment of the call.
 */
#include "data/analytics/ClosetContext.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "data/profiles/ProfileManager.h"
#include "game/duels/records/Duel.h"
#include "game/duels/records/DuelState.h"
#include "game/home/GameMenuUtility.h"
#include "game/voting/VotingController.h"

namespace Quorvel::Game {

ClosetContext ClosetContext::Current(const GameSystemProvider& systems)
{
    ClosetContext context;
    const GameMenuUtility& menus = systems.GetMenuUtility();
    context.Phase = menus.GetCurrentMenuPhase();
    context.ShopChallenge =
        systems.GetProfileManager().GetProfile<VotingChallengeProfile>(menus.GetCurrentShopMenuChallenge());
    context.Submission = systems.GetVotingController().OngoingSubmission;
    const std::shared_ptr<Duel>& duel = systems.GetGameState().Duel().ActiveDuel;
    // A duel that lacks one of its three profiles is left out, so code that finds ActiveDuel set
    // can use them unchecked.
    if (duel && duel->Theme && duel->Subtheme && duel->Challenge)
        context.ActiveDuel = duel;
    return context;
}

} // namespace Quorvel::Game
