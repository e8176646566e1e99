/*
 * Builds the analytics data for votes, submissions and collected rewards, and the event for a lack
 * of tickets. Each builder first asks PositionOf where the challenge sits in the career, then adds
 * the details of its own action. The three that return a payload share NumbersOf, so set, theme
 * and subtheme numbers have the same keys in all of them. The game state passed in is only read.
 */
#include "game/voting/VotingAnalytics.h"

#include "app/GameSystemProvider.h"
#include "core/codec/JSONEncoder.h"
#include "data/analytics/AnalyticsUtility.h"
#include "data/profiles/ProfileLinker.h"
#include "data/profiles/ProfileUtility.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/home/records/CollectionProfile.h"
#include "game/voting/VotingLog.h"
#include "game/voting/records/VotingChallengeProfile.h"
#include "game/voting/records/VotingEventState.h"
#include "game/voting/records/VotingTierProfile.h"
#include "host/base/Numbers.h"

namespace Quorvel::Game::VotingAnalytics {

namespace {

// The set id goes out as text, the other three as numbers. Theme and subtheme ids are left to the
// callers, which do not all write them alike.
PayloadMap NumbersOf(const CareerPosition& position)
{
    return {{"setId", std::to_string(position.SetId)},
            {"setNumber", position.SetNumber},
            {"themeNumber", position.ThemeNumber},
            {"subthemeNumber", position.SubthemeNumber}};
}

// Lets an absent theme or subtheme show as an empty text instead of as "0".
std::string TextUnlessZero(int id)
{
    return id == 0 ? std::string() : std::to_string(id);
}

// Ties go to the even neighbour: 0.125 becomes 12.5, then 12, then 0.12, while 0.375 becomes 37.5,
// then 38, then 0.38.
double TwoDecimals(double score)
{
    return RoundHalfEven(score * 100) / 100;
}

// Each match overwrites the one before, so with clothes from several collections the last in the
// set's order counts. Without a match the text is empty.
std::string LastCollectionOf(const ProfileLinker& linker, const OrderedSet<int>& clothes)
{
    std::string id;
    for (const int item : clothes)
        if (std::shared_ptr<CollectionProfile> collection; linker.TryGetClothesForCollection(item, collection))
            id = std::to_string(collection->ProfileId);
    return id;
}

} // namespace

// A duel subtheme takes precedence, and tiers are searched only when the challenge has none. If
// the subtheme has no theme, the position holds the subtheme's id alone.
CareerPosition PositionOf(const GameSystemProvider& systems, int challengeId)
{
    const ProfileLinker& linker = systems.GetProfileLinker();
    if (std::shared_ptr<DuelSubthemeProfile> subtheme; linker.TryGetSubthemeForVotingChallenge(challengeId, subtheme)) {
        const auto theme = ProfileUtility::GetThemeForSubtheme(linker, subtheme->ProfileId);
        return theme ? CareerPosition::Of(systems, *theme, subtheme->ProfileId)
                     : CareerPosition{.SubthemeId = subtheme->ProfileId};
    }
    const auto tier = ProfileUtility::GetTierForVotingChallenge(linker, challengeId);
    if (!tier)
        VotingLog.W("Challenge {0} is in no tier.", challengeId);
    // Outside the duels the tier's id takes the place of the set id. A challenge without a tier
    // gets 0 and a warning, so the analytics data is still sent.
    return {.SetId = tier ? tier->ProfileId : 0};
}

PayloadMap ForVote(const GameSystemProvider& systems, int challengeId, bool firstPlayerWon, double votingDuration)
{
    const CareerPosition position = PositionOf(systems, challengeId);
    // The choice is 0 for the first outfit and 1 for the second.
    PayloadMap data{{"challengeId", challengeId},
                    {"themeId", position.ThemeId},
                    {"subthemeId", position.SubthemeId},
                    {"choice", firstPlayerWon ? 0 : 1}};
    data.Merge(NumbersOf(position));
    data["votingDuration"] = votingDuration;
    return data;
}

// The position is a copy that can be changed, because the set number may be replaced before it is
// written out.
PayloadMap ForSubmission(const GameSystemProvider& systems, const VotingChallengeProfile& challenge,
                         const VotingEventState& submission, double timeInCloset)
{
    CareerPosition position = PositionOf(systems, challenge.ProfileId);
    PayloadMap data{{"ticketCost", challenge.Cost.Tickets}, {"challengeId", challenge.ProfileId}};
    // Both ids are left out when there is no theme, even if a subtheme is known. Unlike in ForVote
    // they are written as text.
    if (position.ThemeId != 0) {
        data["themeId"] = std::to_string(position.ThemeId);
        data["subthemeId"] = std::to_string(position.SubthemeId);
    }
    // Has to come before NumbersOf, which copies the set number into the payload. When no set is
    // found, the number from PositionOf stays.
    if (const auto set = ProfileUtility::GetSetForTheme(systems.GetProfileLinker(), position.ThemeId))
        position.SetNumber = AnalyticsUtility::GetSetIndex(*set, systems, true);
    data.Merge(NumbersOf(position));
    return data.Merge({{"requirementCategory", AnalyticsUtility::GetRequirementCategories(challenge, systems)},
                       {"cashReward", challenge.ApplyReward.Coins},
                       {"gachaCoinsReward", challenge.ApplyReward.GachaCoins},
                       {"recommendedPoints", submission.RecommendedPoints},
                       {"timeInCloset", timeInCloset}});
}

// Describes two groups of clothes: the item ids, tags, types and the collection come from the
// reward, the item categories from the look that was submitted.
PayloadMap ForReward(const GameSystemProvider& systems, const VotingChallengeProfile& challenge,
                     const VotingEventState& submission, const ResourceCollection& reward)
{
    const CareerPosition position = PositionOf(systems, challenge.ProfileId);
    // A submission without a look counts as an empty one, so the categories below can be worked
    // out without a null check.
    const PlayerLook look = submission.Look ? *submission.Look : PlayerLook();
    std::string ids, tags, types;
    // Fills the three texts, so it has to run before the payload copies them.
    AnalyticsUtility::GetClothesIdTagsCategory(reward.Clothes.Items(), systems, ids, tags, types);

    PayloadMap data{{"themeId", position.ThemeId},
                    {"subthemeId", position.SubthemeId},
                    {"profileId", challenge.ProfileId},
                    {"itemCategories", AnalyticsUtility::ParseClothesCategoriesToString(look.Clothes.Items(), systems,
                                                                                        look.HairColorVariant)},
                    {"score", TwoDecimals(submission.VotingScore)},
                    {"recommendedScore", TwoDecimals(submission.RecommendedBonus)},
                    {"unwornScore", TwoDecimals(submission.UnwornBonus)},
                    {"recommendedPoints", submission.RecommendedPoints},
                    {"unwornPoints", submission.UnwornPoints},
                    {"numRecommended", 0},
                    {"numUnworn", submission.NumUnwornItems},
                    {"reward", JSONEncoder::ToJsonString(reward)},
                    {"itemIds", ids},
                    {"itemTags", tags},
                    {"itemTypes", types}};
    data.Merge(NumbersOf(position));
    return data.Merge({{"collectionId", LastCollectionOf(systems.GetProfileLinker(), reward.Clothes)},
                       {"requirementCategory", AnalyticsUtility::GetRequirementCategories(challenge, systems)},
                       {"presetResults", submission.PresetResult},
                       {"votesFor", submission.VotesFor},
                       {"votesAgainst", submission.VotesAgainst}});
}

// A missing theme or subtheme is sent as an empty text, but a missing set as "0".
NotEnoughTicketsEvent NotEnoughTickets(const Object* sender, const GameSystemProvider& systems,
                                       const VotingChallengeProfile& challenge)
{
    const CareerPosition position = PositionOf(systems, challenge.ProfileId);
    return NotEnoughTicketsEvent(
        sender, challenge.Cost.Tickets, std::to_string(challenge.ProfileId), TextUnlessZero(position.ThemeId),
        TextUnlessZero(position.SubthemeId), std::to_string(position.SetId), position.SetNumber, position.ThemeNumber,
        position.SubthemeNumber, AnalyticsUtility::GetRequirementCategories(challenge, systems),
        challenge.ApplyReward.Coins, challenge.ApplyReward.GachaCoins);
}

} // namespace Quorvel::Game::VotingAnalytics
