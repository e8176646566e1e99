#include "data/analytics/ClosetContext.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "game/duels/records/Duel.h"
#include "game/duels/records/DuelState.h"

namespace Quorvel::Game {

ClosetContext ClosetContext::Current(const GameSystemProvider& systems)
{
    ClosetContext context;
    // TODO: GameMenuUtility: Phase is GetCurrentMenuPhase(), ShopChallenge the profile of
    // GetCurrentShopMenuChallenge().
    // TODO: VotingController: Submission is its OngoingSubmission.
    const std::shared_ptr<Duel>& duel = systems.GetGameState().Duel().ActiveDuel;
    if (duel && duel->Theme && duel->Subtheme && duel->Challenge)
        context.ActiveDuel = duel;
    return context;
}

} // namespace Quorvel::Game
