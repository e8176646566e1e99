/*
 * Scores looks and turns a score into rewards. Each tag of a challenge forms a round, whose points
 * are summed over the items of the look as base, recommended and unworn shares. Base and unworn
 * points are then scaled against a maximum that depends on the player's status level.
 * GetResourcesForScore looks up the rewards for the final score and removes what the subtheme has
 * already paid, updating the duel state as it does so.
 */
#include "game/duels/DuelController.h"
#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/log/GameLog.h"
#include "core/utility/CollectionUtility.h"
#include "data/player/InventoryController.h"
#include "data/player/InventoryState.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileManager.h"
#include "data/profiles/ProfileUtility.h"
#include "data/progression/PrizeDraw.h"
#include "data/tunables/ParametersData.h"
#include "game/duels/records/DuelChallengeProfile.h"
#include "game/duels/records/DuelRewardsData.h"
#include "game/duels/records/DuelState.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/duels/records/TagCoefficients.h"
#include "game/home/FollowerRewards.h"
#include "host/base/Numbers.h"

#include <cmath>

namespace Quorvel::Game {

namespace {

/// Leaves the amount only the first time that the subtheme pays any.
void PayOnce(int& amount, std::vector<int>& paidSubthemes, int subthemeId)
{
    // An amount of zero leaves the list alone, so a duel that pays nothing does not use up the
    // subtheme's single payment.
    if (amount <= 0)
        return;
    if (std::ranges::count(paidSubthemes, subthemeId) > 0)
        amount = 0;
    else
        paidSubthemes.push_back(subthemeId);
}

} // namespace

OrderedDictionary<std::string, ScoringStruct>
DuelController::CalculatePointsForLook(const PlayerLook& look, const DuelChallengeProfile& challenge) const
{
    const ClothesList items = Profiles().GetProfiles<ClothesProfile>(look.Clothes);
    OrderedDictionary<std::string, ScoringStruct> points;
    for (const std::string& tag : challenge.PrimaryTags)
        points.SetValue(tag, GetRoundPoints(items, tag, true));
    for (const std::string& tag : challenge.SecondaryTags)
        points.SetValue(tag, GetRoundPoints(items, tag, false));
    // A challenge without tags still gets one round, which GetFullOutcome finds through the keys
    // of the user's points.
    if (points.IsEmpty())
        points.Add("", GetRoundPoints(items, "", true));
    return points;
}

ScoringStruct DuelController::GetRoundPoints(const ClothesList& items, std::string_view tag, bool isMainTag) const
{
    const ParametersData& tunables = Tunables();
    const TagCoefficients& coefficients = *tunables.DuelTagCoefficients;
    const int multiplier = tunables.DuelMultiplier;

    // The products are floats on purpose: in doubles, some would round to another point.
    ScoringStruct points;
    for (const auto& item : items) {
        const int value = ItemValue(*item);
        // Each item is rounded by itself, with halves going to the even number: a match of 0.5, a
        // value of 5 and a multiplier of 1 make 2.5, which adds 2.
        if (const float match = coefficients.GetTagCoefficient(tag, isMainTag, *item); match > 0)
            points.Base += RoundHalfEven(match * static_cast<float>(value) * static_cast<float>(multiplier));

        // The bonuses do not depend on the tag match, so an item that earns no base points can
        // still earn them, and does so in each round. With a value of 3, a multiplier of 10 and a
        // main coefficient of 0.5, the basis is 30; a recommended coefficient of 1.2 then adds 6.
        const float bonusBasis = coefficients.EventMainItemMain * static_cast<float>(ToInt(2.0 * multiplier * value));
        if (_systems.GetInventory().IsClothesStyleRecommended(item->Style))
            points.Recommended += RoundToInt((tunables.DuelRecommendedPointsCoefficient - 1) * bonusBasis);
        // Body parts never earn this bonus. The look must be scored before its items are marked as
        // worn, or nothing would count as unworn.
        if (!ProfileUtility::IsBodyPart(*item) && !_systems.GetGameState().Inventory().IsWorn(item->ProfileId))
            points.Unworn += RoundToInt((tunables.DuelUnwornPointsCoefficient - 1) * bonusBasis);
    }
    // The random share is drawn on each call, so scoring the same look twice can give different
    // points. Keep the stored outcome instead of calculating it again.
    points.Base += Random::Range(0, tunables.DuelRandomRange);
    return points;
}

DuelController::Rounds DuelController::GetFullOutcome(const PlayerLook& playerLook, const PlayerLook& opponentLook,
                                                      const DuelChallengeProfile& challenge) const
{
    const auto user = CalculatePointsForLook(playerLook, challenge);
    const auto opponent = CalculatePointsForLook(opponentLook, challenge);
    const auto tags = CollectionUtility::Extend(challenge.PrimaryTags, challenge.SecondaryTags);
    Rounds rounds;
    for (const std::string& tag : tags.empty() ? user.Keys() : tags)
        rounds.push_back({tag, user.GetValue(tag), opponent.GetValue(tag)});
    return rounds;
}

double DuelController::GetBaseScoreFromPoints(int points) const
{
    return ScoreFromPoints(points, Tunables().DuelMaxBasePointsForScoring, Tunables().DuelMaxBaseScore);
}

double DuelController::GetUnwornScoreFromPoints(int points) const
{
    return ScoreFromPoints(points, Tunables().DuelMaxUnwornPointsForScoring, Tunables().DuelUnwornMaxScore);
}

double DuelController::ScoreFromPoints(int points, const OrderedDictionary<int, int>& maxPointsByLevel,
                                       double maxScore) const
{
    const int level = std::max(0, _systems.GetGameState().Player().GetStatusLevel(ProfileUtility::STAR_STATUS_ID));
    const int maxPoints =
        maxPointsByLevel.GetOrDefault(CollectionUtility::GetLowestKeyOverThreshold(maxPointsByLevel, level));
    // A missing or zero maximum would make the division below meaningless, so it gives no score.
    if (maxPoints <= 0) {
        GameLog::WarningFormat("Duel scoring has no maximum of points for status level {0}.", level);
        return 0;
    }
    // The score grows in proportion and stops at the maximum. With 200 maximum points and a top
    // score of 5, 100 points give 2.5 and 300 points give 5.
    return std::min(maxScore, maxScore * (static_cast<double>(points) / maxPoints));
}

int DuelController::ItemValue(const ClothesProfile& item) const
{
    return Tunables().DuelItemValueMapping.GetOrDefault(item.Category);
}

ResourceCollection DuelController::GetResourcesForScore(int score, bool didWin)
{
    const DuelRewardsData& tables = *Tunables().DuelRewards;
    ResourceCollection rewards = tables.GetResourcesForScore(score, didWin);
    rewards.Add({.Followers = ScaleFollowersToLevel(tables.GetFollowersBasisForScore(score, didWin), _systems)});

    if (const auto item = didWin ? GetRandomUnownedItemForScore(score) : nullptr)
        rewards.Add({.Clothes = {item->ProfileId}});

    // This records the payment in the duel state, so call it once per duel: a second pass would
    // find the subtheme already paid and strip its coins and gems.
    LimitResourceRewards(rewards, ActiveDuel().Subtheme->ProfileId);
    return rewards;
}

void DuelController::LimitResourceRewards(ResourceCollection& rewards, int subthemeId)
{
    PayOnce(rewards.Coins, State().CoinsCollected, subthemeId);
    PayOnce(rewards.Gems, State().GemsCollected, subthemeId);
    // These are the prize of a replay.
    if (!IsSubthemeCompleted(subthemeId))
        rewards.GachaCoins = 0;
}

std::shared_ptr<ClothesProfile> DuelController::GetRandomUnownedItemForScore(int score) const
{
    // A score without an entry falls back to default chances. The draw is limited to the
    // collection of the active duel's subtheme.
    const RewardItemChances chances =
        Tunables().DuelRewards->GetItemChanceForScore(score).value_or(RewardItemChances());
    return DrawUnownedPrize(_systems, ActiveDuel().Subtheme->Collection, chances, ToInt);
}

} // namespace Quorvel::Game
