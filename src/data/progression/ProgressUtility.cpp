/*
 * Answers questions about progress by looking ids up in the saved game state, and in the profiles
 * where the save holds only an id. Nothing here changes the state or keeps a result, so an answer
 * holds for the moment of the call.
 */
#include "data/progression/ProgressUtility.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/time/GameTime.h"
#include "data/profiles/ProfileManager.h"
#include "game/duels/records/DuelState.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/store/records/SpecialOfferProfile.h"
#include "game/store/records/SpecialOfferState.h"
#include "game/tutorial/records/TutorialState.h"

namespace Quorvel::Game::ProgressUtility {

namespace {

// Turns the ids that have progress into profiles and counts those whose mini vote flag equals the
// argument. One list thus serves both public counts, and each profile found falls into exactly one
// of them.
int CountPlayedSubthemes(const GameSystemProvider& systems, bool miniVotes)
{
    const auto played = systems.GetProfileManager().GetProfiles<DuelSubthemeProfile>(
        systems.GetGameState().Duel().SubThemesProgress.Keys());
    return static_cast<int>(std::ranges::count(played, miniVotes, &DuelSubthemeProfile::IsMinivoteSubtheme));
}

} // namespace

int GetNumberOfDuelsWon(const GameSystemProvider& systems)
{
    return CountPlayedSubthemes(systems, false);
}

int GetNumberOfMiniVoteResults(const GameSystemProvider& systems)
{
    return CountPlayedSubthemes(systems, true);
}

bool HasOfferBeenBought(const GameSystemProvider& systems, int offerId)
{
    return systems.GetGameState().Offers().BoughtOffers.ContainsKey(offerId);
}

bool HasOfferExpired(const GameSystemProvider& systems, int offerId)
{
    // An entry with zero counts the same as no entry.
    return systems.GetGameState().Offers().ExpiredOffers.GetOrDefault(offerId) > 0;
}

// Two things must hold: a season of this offer contains the present moment, and the recorded
// purchase lies in that same season. A purchase from an earlier round of a recurring season
// therefore gives false, as does an offer of another type or one with no season running.
bool HasGenericOfferBeenBoughtInActiveInterval(const GameSystemProvider& systems, int offerId)
{
    const auto offer = systems.GetProfileManager().GetProfile<SpecialOfferProfile>(offerId);
    const double* boughtAt = systems.GetGameState().Offers().GenericOffersBought.Find(offerId);
    if (!offer || !boughtAt || offer->Type != SpecialOfferType::GenericSeasonal || !offer->SeasonalData)
        return false;
    const RecurringDateInterval* season = offer->SeasonalData->FindActiveInterval(GameTime::Current());
    return season && season->IsTimestampWithin(*boughtAt);
}

bool IsTutorialComplete(const GameSystemProvider& systems, int tutorialId)
{
    return systems.GetGameState().Tutorial().FinishedTutorials.Contains(tutorialId);
}

} // namespace Quorvel::Game::ProgressUtility
