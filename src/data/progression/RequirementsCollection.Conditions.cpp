/*
 * Checks a collection of requirements against the player's present state. The conditions are split
 * into groups for progress, user, outfit, offers and period, and IsSatisfied joins them with a
 * logical and, so the first group that fails ends the check. Within a group, an unset condition
 * passes by itself: numbers through Reaches, and lists because a test over an empty list holds.
 * The same collection can also name the status that is still missing.
 */
#include "data/progression/RequirementsCollection.h"
#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/log/GameLog.h"
#include "core/model/UserState.h"
#include "core/time/GameTime.h"
#include "core/utility/StringUtility.h"
#include "data/player/InventoryState.h"
#include "data/player/PlayerController.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileManager.h"
#include "data/profiles/ProfileUtility.h"
#include "data/progression/ProgressUtility.h"
#include "game/duels/records/DuelState.h"
#include "game/home/records/StatusProfile.h"
#include "game/voting/records/VotingState.h"
#include "ui/frame/PageStateInfo.h"

namespace Quorvel::Game {

namespace {

using namespace ProgressUtility;
using std::ranges::all_of;
using std::ranges::any_of;
using std::ranges::none_of;

// Zero or less means that nothing is required, so even a negative amount passes then. Otherwise
// the bound is inclusive: 5 reaches 5, and 4 does not.
bool Reaches(auto amount, auto required)
{
    return required <= 0 || amount >= required;
}

// The counts of won duels and of mini votes are guarded by hand instead of going through Reaches,
// whose arguments are worked out before the call. This way the profiles are looked up only when
// the condition is set.
bool ProgressHolds(const RequirementsCollection& required, const GameSystemProvider& systems)
{
    const GameState& state = systems.GetGameState();
    return Reaches(state.Player().InfluencerLevel(), required.InfluencerLevel) &&
           Reaches(state.Duel().Stars(), required.DuelStars) &&
           (required.DuelsWon <= 0 || GetNumberOfDuelsWon(systems) >= required.DuelsWon) &&
           (required.MiniVotesDone <= 0 || GetNumberOfMiniVoteResults(systems) >= required.MiniVotesDone) &&
           Reaches(state.Voting().MiniVotingSubmissions, required.MiniVotingSubmissions) &&
           Reaches(state.Voting().RunwaySubmissions(), required.RunwaySubmissions) &&
           all_of(required.StatusLevel,
                  [&](const auto& entry) { return state.Player().GetStatusLevel(entry.first) >= entry.second; }) &&
           all_of(required.TutorialsComplete, [&](int id) { return IsTutorialComplete(systems, id); }) &&
           (required.CollectionComplete <= 0 ||
            state.Inventory().CollectionRewardsCollected().Contains(required.CollectionComplete));
}

// The category is compared by the order of the enum's values, so reordering them changes who
// passes. It has no unset value of its own as the numbers do.
bool UserHolds(const RequirementsCollection& required, const UserState& user)
{
    return Reaches(user.DaysPlaying(), required.DaysPlaying) && user.GetUserCategory() >= required.UserCategory &&
           Reaches(user.GetTotalPurchases(true), required.LTV);
}

bool OutfitHolds(const RequirementsCollection& required, const GameSystemProvider& systems)
{
    // Leaves before the current look is fetched when no condition concerns the outfit.
    if (!required.NotWearingUnowned && required.ClothesCategoriesWorn.empty() && required.ClothesTagsWorn.empty())
        return true;
    const ClothesList worn = systems.GetProfileManager().GetProfiles<ClothesProfile>(
        systems.GetPlayerController().GetCurrentPlayerLook()->Clothes);

    // Body parts count as owned, as they are worn without being in the inventory's clothes;
    // without this exception they could fail the test.
    const auto isOwned = [&](const auto& item) {
        return ProfileUtility::IsBodyPart(*item) ||
               systems.GetGameState().Inventory().IsClothItemOwned(item->ProfileId);
    };
    const auto wearsCategory = [&](const std::string& category) {
        return any_of(worn, [&](const auto& item) { return item->Category == category; });
    };
    const auto wearsTag = [&](const std::string& tag) {
        return any_of(worn, [&](const auto& item) { return item->ExclusionTypes->Contains(tag); });
    };
    // Each category or tag needs one worn item, and a single item may answer for several of them.
    // With nothing worn, the ownership test passes, while a wanted category or tag fails.
    return (!required.NotWearingUnowned || all_of(worn, isOwned)) &&
           all_of(required.ClothesCategoriesWorn, wearsCategory) && all_of(required.ClothesTagsWorn, wearsTag);
}

// An id in the list of bought or expired offers needs just one of the two, while one match is
// enough to fail any of the other three lists.
bool OffersHold(const RequirementsCollection& required, const GameSystemProvider& systems)
{
    const auto bought = [&](int id) { return HasOfferBeenBought(systems, id); };
    const auto expired = [&](int id) { return HasOfferExpired(systems, id); };
    return none_of(required.SpecialOffersNotBought, bought) && none_of(required.SpecialOffersNotExpired, expired) &&
           all_of(required.SpecialOffersBoughtOrExpired, [&](int id) { return bought(id) || expired(id); }) &&
           none_of(required.GenericOffersNotBoughtInActiveInterval,
                   [&](int id) { return HasGenericOfferBeenBoughtInActiveInterval(systems, id); });
}

// Both ends are exclusive, and an empty end leaves that side open. Text that cannot be read as a
// date is logged and fails the condition, so the error does not reach whoever asks.
bool PeriodHolds(const RequirementsCollection& required)
{
    const auto& [start, end] = required.TimePeriod;
    const double now = Time::CurrentTimeServer();
    try {
        return (start.empty() || now > StringUtility::ConvertToTimestamp(start)) &&
               (end.empty() || now < StringUtility::ConvertToTimestamp(end));
    } catch (const FormatError&) {
        GameLog::ErrorFormat("A requirement's period from \"{0}\" to \"{1}\" is not made of dates.", start, end);
        return false;
    }
}

} // namespace

bool RequirementsCollection::IsSatisfied(const GameSystemProvider& systems) const
{
    return ProgressHolds(*this, systems) && UserHolds(*this, systems.GetGameState().GetUserState()) &&
           OutfitHolds(*this, systems) && OffersHold(*this, systems) && PeriodHolds(*this) &&
           (!CurrentPageState || CurrentPageState->IsValid(systems));
}

// Looks only at the first ladder entry. The level is also the index of its name: with three
// levels, a missing level 2 gives the name of the third, while level 3 is out of range and gives
// an empty text.
std::string RequirementsCollection::ToString(const GameSystemProvider& systems) const
{
    if (StatusLevel.IsEmpty())
        return {};
    const auto [ladderId, level] = StatusLevel.GetItem(0);
    const auto ladder = systems.GetProfileManager().GetProfile<StatusProfile>(ladderId);
    if (systems.GetGameState().Player().GetStatusLevel(ladderId) >= level || !ladder || level < 0 ||
        level >= std::ssize(ladder->Levels))
        return {};
    return ladder->Levels[level].Name + " status";
}

} // namespace Quorvel::Game
