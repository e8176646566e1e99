/*
 * Writes the conditions to a record and reads them back, key by key, with the inherited amounts
 * handled by the base class. The two methods must name the same keys, and a new condition needs a
 * line in both. Several keys differ from their members, such as "offersNotBought" for
 * SpecialOffersNotBought, so a renamed member must keep its key for existing content to be read.
 */
#include "data/progression/RequirementsCollection.h"

#include "core/codec/Codec.h"
#include "core/model/UserState.h"
#include "ui/frame/PageStateInfo.h"

namespace Quorvel::Game {

// Negative numbers are written as zero. Nothing is lost by it, since the check treats both as no
// condition: -1 duel stars asks for as little as 0.
void RequirementsCollection::Encode(IEncoder& coder) const
{
    ResourceCollection::Encode(coder);
    coder.AddIfSet("duelStars", std::max(0, DuelStars));
    coder.AddIfSet("duelsWon", std::max(0, DuelsWon));
    coder.AddIfSet("startTime", TimePeriod.first);
    coder.AddIfSet("endTime", TimePeriod.second);
    coder.AddIfSet("influencerLevel", std::max(0, InfluencerLevel));
    coder.AddIfSet("miniVotesDone", std::max(0, MiniVotesDone));
    coder.AddIfSet("daysPlaying", std::max(0, DaysPlaying));
    coder.AddIfSet("notWearingUnowned", NotWearingUnowned);
    coder.AddIfSet("pageState", CurrentPageState);
    // Levels are written as they are, without the lower bound that the plain numbers get.
    coder.AddIfSet("statusLevel", StatusLevel);
    coder.AddIfSet("clothesCategoriesWorn", ClothesCategoriesWorn);
    coder.AddIfSet("clothesTagsWorn", ClothesTagsWorn);
    coder.AddIfSet("offersNotBought", SpecialOffersNotBought);
    coder.AddIfSet("genericOffersNotBoughtInActiveInterval", GenericOffersNotBoughtInActiveInterval);
    coder.AddIfSet("offersNotExpired", SpecialOffersNotExpired);
    coder.AddIfSet("offersBoughtOrExpired", SpecialOffersBoughtOrExpired);
    coder.AddIfSet("tutorialsComplete", TutorialsComplete);
    coder.AddIfSet("miniVotingSubmissions", std::max(0, MiniVotingSubmissions));
    coder.AddIfSet("runwaySubmissions", std::max(0, RunwaySubmissions));
    coder.AddIfSet("collectionComplete", std::max(0, CollectionComplete));
    coder.AddIfSet("userCategory", UserCategory);
    coder.AddIfSet("ltv", std::max(0.f, LTV));
}

// The purchase total is the one number read as a whole one: 4.99 becomes 4, so a total of 4.5 is
// enough, and 0.99 becomes 0, which asks for nothing. A fraction that Encode wrote does not come
// back.
bool RequirementsCollection::Decode(IDecoder& coder)
{
    ResourceCollection::Decode(coder);
    coder.Get("duelStars", DuelStars);
    coder.Get("duelsWon", DuelsWon);
    coder.Get("startTime", TimePeriod.first);
    coder.Get("endTime", TimePeriod.second);
    coder.Get("influencerLevel", InfluencerLevel);
    coder.Get("miniVotesDone", MiniVotesDone);
    coder.Get("daysPlaying", DaysPlaying);
    coder.Get("notWearingUnowned", NotWearingUnowned);
    coder.Get("pageState", CurrentPageState);
    coder.Get("statusLevel", StatusLevel);
    coder.Get("clothesCategoriesWorn", ClothesCategoriesWorn);
    coder.Get("clothesTagsWorn", ClothesTagsWorn);
    coder.Get("offersNotBought", SpecialOffersNotBought);
    coder.Get("genericOffersNotBoughtInActiveInterval", GenericOffersNotBoughtInActiveInterval);
    coder.Get("offersNotExpired", SpecialOffersNotExpired);
    coder.Get("offersBoughtOrExpired", SpecialOffersBoughtOrExpired);
    coder.Get("tutorialsComplete", TutorialsComplete);
    coder.Get("miniVotingSubmissions", MiniVotingSubmissions);
    coder.Get("runwaySubmissions", RunwaySubmissions);
    coder.Get("collectionComplete", CollectionComplete);
    // Has a default of its own, because the check compares the category even when content does not
    // mention it.
    coder.Get("userCategory", UserCategory, UserCategory::Zombie);
    // Content counts on the fraction being dropped.
    LTV = static_cast<float>(coder.GetOr("ltv", 0));
    return true;
}

} // namespace Quorvel::Game
