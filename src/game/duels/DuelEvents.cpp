/*
 * Turns a duel or a place in the career into the payloads that the server receives. Every
 * constructor but that of AvailableDuelsUpdated fills a worker request, and the helpers above them
 * give the same fact the same form wherever they are used. Figures for analytics go into a nested
 * map under "analytics", while a duel's start and end also carry entries of their own beside it.
 * The career numbers come from CareerPosition, which looks up the set through the theme when the
 * caller has only a duel. The constructors read the duel's profiles without a null check, so these
 * must be resolved first.
 */
#include "game/duels/DuelEvents.h"

#include "app/GameSystemProvider.h"
#include "core/codec/JSONEncoder.h"
#include "data/analytics/AnalyticsUtility.h"
#include "data/profiles/ProfileLinker.h"
#include "data/profiles/ProfileUtility.h"
#include "game/duels/records/Duel.h"
#include "game/duels/records/DuelChallengeProfile.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/duels/records/DuelThemeProfile.h"
#include "game/duels/records/ThemeSetProfile.h"
#include "game/home/records/CollectionProfile.h"
#include "host/base/Numbers.h"

namespace Quorvel::Game {

namespace {

using namespace AnalyticsUtility;

// An id of 0 stands for none and is sent as an empty text: 12 gives "12", and 0 gives "".
std::string IdText(int id)
{
    return id == 0 ? "" : std::to_string(id);
}

double TwoDecimals(double value)
{
    // Scales up, rounds to a whole number and scales back: 3.14159 becomes 314.159, then 314, then
    // 3.14.
    return RoundHalfEven(value * 100) / 100;
}

std::string TagsOf(const Duel& duel)
{
    return ParseTagsToString(duel.Challenge->PrimaryTags, duel.Challenge->SecondaryTags);
}

std::string CategoriesOf(const PlayerLook& look, const GameSystemProvider& systems)
{
    return ParseClothesCategoriesToString(look.Clothes.Items(), systems, look.HairColorVariant);
}

PayloadMap IdsOf(const Duel& duel)
{
    // These ids go out as numbers, also when one is 0, unlike the ids that pass through IdText and
    // go out as text.
    return {{"challengeId", duel.Challenge->ProfileId},
            {"subthemeId", duel.Subtheme->ProfileId},
            {"themeId", duel.Theme->ProfileId}};
}

PayloadMap SetData(const CareerPosition& position)
{
    // The id is a text and the number an integer. All events that tell a set get both from here,
    // so a change of key or type reaches every one of them.
    return {{"setId", IdText(position.SetId)}, {"setNumber", position.SetNumber}};
}

PayloadMap Numbering(const CareerPosition& position)
{
    // Adds the numbers but no theme or subtheme id. Events about a duel put those in themselves,
    // and SubthemeData adds them as text.
    return SetData(position).Merge(
        {{"themeNumber", position.ThemeNumber}, {"subthemeNumber", position.SubthemeNumber}});
}

PayloadMap Numbering(const GameSystemProvider& systems, const Duel& duel)
{
    return Numbering(CareerPosition::Of(systems, *duel.Theme, duel.Subtheme->ProfileId));
}

PayloadMap SubthemeData(const CareerPosition& position)
{
    return PayloadMap{{"themeId", IdText(position.ThemeId)}, {"subthemeId", IdText(position.SubthemeId)}}.Merge(
        Numbering(position));
}

/// Of the last item that is in one.
std::string CollectionIdOf(const Ids& clothes, const GameSystemProvider& systems)
{
    // The loop goes on after a match, so a later item replaces an earlier one. If item 5 is in
    // collection 2, item 8 in collection 4 and item 9 in none, the result is "4". Without a match
    // the id stays 0 and the text is empty.
    int id = 0;
    for (const int item : clothes)
        if (std::shared_ptr<CollectionProfile> found;
            systems.GetProfileLinker().TryGetClothesForCollection(item, found))
            id = found->ProfileId;
    return IdText(id);
}

} // namespace

CareerPosition CareerPosition::Of(const GameSystemProvider& systems, const ThemeSetProfile& set)
{
    // The theme and subtheme fields keep their 0, which marks them as unknown.
    return {.SetId = set.ProfileId, .SetNumber = GetSetIndex(set, systems)};
}

CareerPosition CareerPosition::Of(const GameSystemProvider& systems, const DuelThemeProfile& theme, int subthemeId)
{
    const auto set = ProfileUtility::GetSetForTheme(systems.GetProfileLinker(), theme.ProfileId);
    // Stands in for the set of a theme that belongs to none, so that the overload below can take a
    // reference in both cases. It must live until that call returns.
    const ThemeSetProfile none;
    return Of(systems, set ? *set : none, theme, subthemeId);
}

CareerPosition CareerPosition::Of(const GameSystemProvider& systems, const ThemeSetProfile& set,
                                  const DuelThemeProfile& theme, int subthemeId)
{
    // Begins with the set's part and adds the rest. The subtheme id is stored as it was given,
    // even when it is the default 0, and only its number is looked up in the theme.
    CareerPosition position = Of(systems, set);
    position.ThemeId = theme.ProfileId;
    position.ThemeNumber = GetThemeIndexInSet(set, theme.ProfileId);
    position.SubthemeId = subthemeId;
    position.SubthemeNumber = GetSubthemeIndexInTheme(theme, subthemeId);
    return position;
}

AvailableDuelsUpdated::AvailableDuelsUpdated(const Object* sender, std::vector<int> updatedChallenges)
    : EventData(sender), UpdatedChallenges(std::move(updatedChallenges))
{
}

// This request alone asks for immediate delivery. The sender starts its time-out right after
// raising it, so any wait before it leaves would use up the server's time to answer.
DuelRequestOpponentsEvent::DuelRequestOpponentsEvent(const Object* sender, int challengeId)
    : WorkerRequestData(sender, RequestType::DuelRequestOpponents, {{"profileId", challengeId}}, Delivery::Immediate)
{
}

DuelStartedEvent::DuelStartedEvent(const Object* sender, const Duel& duel)
    : WorkerRequestData(sender, RequestType::DuelStarted, IdsOf(duel))
{
    // Both looks travel as JSON text inside the payload. The duel must have its look and its
    // opponent by now, since both are dereferenced here.
    Data.Merge({{"look", JSONEncoder::ToJsonString(*duel.PlayerLook)},
                {"opponentLook", JSONEncoder::ToJsonString(*duel.Opponent->OpponentLook())},
                {"opponentName", duel.Opponent->OpponentUserName()},
                {"unwornItemsCount", duel.UnwornItemsCount}});
}

DuelRoundPlayedEvent::DuelRoundPlayedEvent(const Object* sender, const GameSystemProvider& systems, const Duel& duel)
    : WorkerRequestData(sender, RequestType::DuelRoundsEnded)
{
    const Ids& clothes = duel.PlayerLook->Clothes.Items();
    // The four lists run in parallel: entry i of each belongs to round i of the outcome. Every
    // pass must therefore add to all of them. Without an outcome they are all empty.
    std::vector<int> userScores, opponentScores, mainMatches, sideMatches;
    for (const DuelRoundOutcome& round : duel.Outcome) {
        // Only the base points are listed by round. The bonuses are repeated in every round and
        // count once, so adding them here would inflate the sum of the list.
        userScores.push_back(ToInt(round.UserPoints.Base));
        opponentScores.push_back(ToInt(round.OpponentPoints.Base));
        mainMatches.push_back(CountMatchingMainTags(clothes, round.Tag, systems));
        sideMatches.push_back(CountMatchingSideTags(clothes, round.Tag, systems));
    }

    // The entry "roundNumbers" is the count of rounds and not a list: a duel of three rounds sends
    // 3.
    PayloadMap analytics{{"roundNumbers", static_cast<int>(duel.Outcome.size())},
                         {"userScores", userScores},
                         {"opponentScores", opponentScores},
                         {"themeId", duel.Theme->ProfileId},
                         {"subthemeId", duel.Subtheme->ProfileId},
                         {"opponentUsername", duel.Opponent->OpponentUserName()},
                         {"itemCategories", CategoriesOf(*duel.PlayerLook, systems)},
                         {"numItemsSameMainRoundTags", mainMatches},
                         {"numItemsSameSideRoundTags", sideMatches},
                         {"eventTags", TagsOf(duel)},
                         {"challengeId", duel.Challenge->ProfileId}};
    Data["analytics"] = analytics.Merge(Numbering(systems, duel));
}

DuelEndedEvent::DuelEndedEvent(const Object* sender, const GameSystemProvider& systems, const Duel& duel, bool didWin,
                               const ResourceCollection& rewards)
    : WorkerRequestData(sender, RequestType::DuelEnded, IdsOf(duel)), IsWin(didWin)
{
    // Encoded once, because the same text is sent twice: among the analytics and beside them.
    const std::string reward = JSONEncoder::ToJsonString(rewards);
    const Ids& itemsWon = rewards.Clothes.Items();
    std::string itemIds, itemTags, itemCategories;
    GetClothesIdTagsCategory(itemsWon, systems, itemIds, itemTags, itemCategories);

    // Here "score" is the total in points, while "resultScore" and its two companions are scores,
    // each within its maximum. The entry "itemId" names the first item won, and the check for an
    // empty list must stay because front() needs at least one.
    PayloadMap analytics{{"staminaPrice", duel.Challenge->Stamina},
                         {"themeId", duel.Theme->ProfileId},
                         {"subthemeId", duel.Subtheme->ProfileId},
                         {"challengeId", duel.Challenge->ProfileId},
                         {"tags", TagsOf(duel)},
                         {"win", didWin},
                         {"score", duel.UserTotalPoints()},
                         {"opponentScore", duel.OpponentTotalPoints()},
                         {"items", CategoriesOf(*duel.PlayerLook, systems)},
                         {"resultScore", TwoDecimals(duel.UserScore.Base)},
                         {"recommendedScore", TwoDecimals(duel.UserScore.Recommended)},
                         {"unwornScore", TwoDecimals(duel.UserScore.Unworn)},
                         {"recommendedPoints", duel.UserRecommendedPoints()},
                         {"unwornPoints", duel.UserUnwornPoints()},
                         {"numRecommendedItems", CountRecommendedItems(duel.PlayerLook->Clothes.Items(),
                                                                       duel.Challenge->PrimaryTags, systems)},
                         {"numUnwornItems", duel.UnwornItemsCount},
                         {"reward", reward},
                         {"itemId", itemsWon.empty() ? "" : IdText(itemsWon.front())},
                         {"itemTags", itemTags},
                         {"itemCategory", itemCategories}};
    analytics.Merge(Numbering(systems, duel));
    // Goes by the last won item that is in a collection, so with several items it may belong to
    // another one than "itemId".
    analytics["collectionId"] = CollectionIdOf(itemsWon, systems);

    // The analytics are moved into the payload here, so anything added to them must come before
    // this step.
    Data.Merge({{"win", didWin},
                {"score", duel.UserTotalPoints()},
                {"reward", reward},
                {"look", JSONEncoder::ToJsonString(*duel.PlayerLook)},
                {"analytics", std::move(analytics)}});
}

DuelSubmitOutfitEvent::DuelSubmitOutfitEvent(const Object* sender, const GameSystemProvider& systems, const Duel& duel,
                                             double timeInCloset)
    : WorkerRequestData(sender, RequestType::DuelSubmitOutfit)
{
    // Reads only the three profiles, so the duel needs neither an opponent nor an outcome yet.
    PayloadMap analytics{{"staminaPrice", duel.Challenge->Stamina},
                         {"challengeId", duel.Challenge->ProfileId},
                         {"themeId", duel.Theme->ProfileId},
                         {"subthemeId", duel.Subtheme->ProfileId},
                         {"tags", TagsOf(duel)}};
    Data["analytics"] = analytics.Merge(Numbering(systems, duel)).Merge({{"timeInCloset", timeInCloset}});
}

PVPNoStaminaEvent::PVPNoStaminaEvent(const Object* sender, const GameSystemProvider& systems, const Duel& duel)
    : WorkerRequestData(sender, RequestType::PVPNoStamina)
{
    // The ids are texts here and numbers in the other duel events, and the tags go under "json".
    // Sharing a map with DuelSubmitOutfitEvent would change what the server receives.
    PayloadMap analytics{{"stamina", duel.Challenge->Stamina},
                         {"themeId", IdText(duel.Theme->ProfileId)},
                         {"subthemeId", IdText(duel.Subtheme->ProfileId)},
                         {"challengeId", IdText(duel.Challenge->ProfileId)},
                         {"json", TagsOf(duel)}};
    Data["analytics"] = analytics.Merge(Numbering(systems, duel));
}

ThemeSetStartedEvent::ThemeSetStartedEvent(const Object* sender, const CareerPosition& position)
    : WorkerRequestData(sender, RequestType::ThemeSetStarted, {{"analytics", SetData(position)}})
{
}

ThemeStartedEvent::ThemeStartedEvent(const Object* sender, const CareerPosition& position)
    : WorkerRequestData(sender, RequestType::ThemeStarted)
{
    // Tells the theme and its set but no subtheme, which is why it does not use SubthemeData.
    PayloadMap analytics{{"themeId", IdText(position.ThemeId)}};
    Data["analytics"] = analytics.Merge(SetData(position)).Merge({{"themeNumber", position.ThemeNumber}});
}

SubthemeStartedEvent::SubthemeStartedEvent(const Object* sender, const CareerPosition& position)
    : WorkerRequestData(sender, RequestType::SubthemeStarted, {{"analytics", SubthemeData(position)}})
{
}

ThemeSetUnlockedEvent::ThemeSetUnlockedEvent(const Object* sender, const CareerPosition& position)
    : WorkerRequestData(sender, RequestType::ThemeSetUnlocked, {{"analytics", SetData(position)}})
{
}

// Uses the same map as a started subtheme. For a position made without a subtheme, "subthemeId" is
// an empty text.
ThemeUnlockedEvent::ThemeUnlockedEvent(const Object* sender, const CareerPosition& position)
    : WorkerRequestData(sender, RequestType::ThemeUnlocked, {{"analytics", SubthemeData(position)}})
{
}

} // namespace Quorvel::Game
