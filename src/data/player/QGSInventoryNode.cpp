/*
 * Turns closet purchases, purchases that failed and resets of unworn items into analytics events.
 * Each public method takes the payload of GetMenuPhaseInfo, adds its own details and hands the
 * result to the event queue. The details depend on the menu phase and on whether the context holds
 * the submission, challenge or duel that goes with it. The node keeps only a reference to the game
 * systems, which must outlive it.
 */
#include "data/player/QGSInventoryNode.h"

#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "data/analytics/AnalyticsUtility.h"
#include "data/player/InventoryController.h"
#include "data/player/InventoryEvents.h"
#include "game/duels/records/Duel.h"
#include "game/duels/records/DuelChallengeProfile.h"
#include "game/voting/records/VotingChallengeProfile.h"

namespace Quorvel::Game {

namespace {

using namespace AnalyticsUtility;

Ids IdsOf(const ClothesList& items)
{
    Ids ids;
    for (const auto& item : items)
        ids.push_back(item->ProfileId);
    return ids;
}

int FitsDuel(const ClothesProfile& item, const Duel& duel)
{
    // The fitness has to be above 1: an item with 1 gives 0, and one with 2 gives 1.
    return item.TagFitnessFor(duel.Challenge->PrimaryTags) > 1 ? 1 : 0;
}

std::string TagsOf(const ClothesProfile& item)
{
    return ParseTagsToString(item.PrimaryDuelTags, item.SecondaryDuelTags);
}

ChallengeRequirement::List RequirementsMet(const GameSystemProvider& systems, const VotingChallengeProfile& challenge,
                                           const ClothesList& items)
{
    return ChallengeRequirement::MetBy(ChallengeRequirement::ParseAll(systems, challenge.Requirements), items);
}

} // namespace

void QGSInventoryNode::ClothesBought(const ClosetContext& context, const ClothesList& items) const
{
    // When filled, these lists run in step with the items, one entry for each. A phase without a
    // branch below leaves both empty and the tier at "0", and so does voting without a submission
    // or a duel phase without a duel.
    std::vector<int> recommended;
    std::vector<std::string> requirementsCategory;
    std::string tierId = "0";
    if (context.Phase == MenuPhase::ClosetToVoting && context.Submission) {
        const ChallengeRequirement::List met = RequirementsMet(_systems, *context.Submission, items);
        tierId = GetTierId(*context.Submission, _systems);
        for (const auto& item : items) {
            // The item is tested alone against the requirements that the purchase met as a whole.
            // If it meets one, its entry names the categories of the whole met list; if it meets
            // none, it still gets a blank entry, which keeps the list aligned with the items.
            const bool meetsAny = !ChallengeRequirement::MetBy(met, {item}).empty();
            requirementsCategory.push_back(meetsAny ? ConvertRequirementsToAnalyticsCategories(met) : "");
            recommended.push_back(IsInFashion(*item));
        }
    } else if (context.Phase == MenuPhase::ClosetToMiniVoting) {
        for (const auto& item : items)
            recommended.push_back(IsInFashion(*item));
    } else if (context.Phase == MenuPhase::ClosetToDuel && context.ActiveDuel) {
        for (const auto& item : items)
            recommended.push_back(FitsDuel(*item, *context.ActiveDuel));
    }

    PayloadMap analytics = GetMenuPhaseInfo(context, _systems);
    analytics.Merge({{"category", EnumName(context.Phase)},
                     {"recommended", recommended},
                     {"requirementsCategory", requirementsCategory},
                     {"tierId", tierId}});
    // The event's category is that of the first item, so the list must hold at least one.
    EventQueue::CallEvent(ClothesBoughtEvent(this, IdsOf(items), items.at(0)->Category, std::move(analytics)));
}

void QGSInventoryNode::ClothesNotBought(const ClosetContext& context, const ClothesList& items,
                                        const ResourceCollection& price) const
{
    PayloadMap analytics = GetMenuPhaseInfo(context, _systems);
    // Coins are sent under the key "cash".
    analytics.Merge({{"cash", price.Coins},
                     {"gems", price.Gems},
                     {"items", ParseClothesCategoriesToString(IdsOf(items), _systems)},
                     {"isProfile", context.Phase == MenuPhase::ClosetToProfile}});
    // Looks at the challenge of the shop, where ClothesBought looks at the submission. The
    // categories are set only if the items meet some requirement.
    if (context.Phase == MenuPhase::ClosetToVoting && context.ShopChallenge) {
        if (const auto met = RequirementsMet(_systems, *context.ShopChallenge, items); !met.empty())
            analytics["requirementCategories"] = ConvertRequirementsToAnalyticsCategories(met);
    }
    EventQueue::CallEvent(ClothesNotBoughtEvent(this, std::move(analytics)));
}

void QGSInventoryNode::UnwornReset(const ClosetContext& context, const ClothesProfile& item, int cost) const
{
    PayloadMap analytics = GetMenuPhaseInfo(context, _systems);
    analytics["cashPrice"] = cost;
    analytics.Merge(GetResetCategoryData(context, item));
    analytics.Merge({{"itemId", item.ProfileId}, {"tagJson", TagsOf(item)}, {"type", item.Category}});
    EventQueue::CallEvent(ResetUnwornEvent(this, item.ProfileId, std::move(analytics)));
}

void QGSInventoryNode::UnwornNotReset(const ClosetContext& context, const ClothesProfile& item, int cost) const
{
    PayloadMap analytics = GetMenuPhaseInfo(context, _systems);
    analytics.Merge({{"cashPrice", cost}, {"items", ParseClothesCategoriesToString({item.ProfileId}, _systems)}});
    // Tags are added for a duel only, under "json"; UnwornReset adds them in every phase, under
    // "tagJson".
    if (context.Phase == MenuPhase::ClosetToDuel)
        analytics["json"] = TagsOf(item);
    analytics.Merge(GetResetCategoryData(context, item));
    EventQueue::CallEvent(ResetUnwornNotBoughtEvent(this, std::move(analytics)));
}

int QGSInventoryNode::IsInFashion(const ClothesProfile& item) const
{
    // Given as 1 or 0 because the recommended list holds ints.
    return _systems.GetInventory().IsClothesStyleRecommended(item.Style) ? 1 : 0;
}

PayloadMap QGSInventoryNode::GetResetCategoryData(const ClosetContext& context, const ClothesProfile& item) const
{
    switch (context.Phase) {
    case MenuPhase::ClosetToVoting: {
        PayloadMap data;
        // Without a submission the requirement and set id are left out, but the flag and category
        // below are still sent.
        if (context.Submission)
            data = {{"requirement", GetRequirementCategories(*context.Submission, _systems)},
                    {"setId", GetTierId(*context.Submission, _systems)}};
        return data.Merge({{"recommended", IsInFashion(item)}, {"category", "VotingUnwornReset"}});
    }
    case MenuPhase::ClosetToMiniVoting:
        // With an active duel the item is judged by the duel's tags, otherwise by fashion.
        // ClothesBought goes by fashion in this phase in either case.
        return {{"recommended", context.ActiveDuel ? FitsDuel(item, *context.ActiveDuel) : IsInFashion(item)},
                {"category", "MiniVotingUnwornReset"}};
    case MenuPhase::ClosetToDuel:
        return {{"category", "PVPUnwornReset"}};
    default:
        // The other phases send a blank category, so the key is there whatever the phase.
        return {{"category", ""}};
    }
}

} // namespace Quorvel::Game
