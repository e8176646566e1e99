/*
 * Turns a look and its votes into a score, and the score into a reward. GetBonusScore rates the
 * garments when a look is submitted, ApplyScore later adds the base from votes or, for a mini
 * vote, from a preset or random draw, and GetRewardForScore looks up the total. Whether it is a
 * mini vote selects the VotingScoring that supplies limits and reward tables. Base scores and the
 * noise on the minimum draw from the shared generator _random.
 */
#include "game/voting/VotingController.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/utility/CollectionUtility.h"
#include "data/player/InventoryController.h"
#include "data/player/InventoryState.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileLinker.h"
#include "data/profiles/ProfileManager.h"
#include "data/profiles/ProfileUtility.h"
#include "data/progression/PrizeDraw.h"
#include "data/tunables/ParametersData.h"
#include "game/duels/DuelController.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/home/FollowerRewards.h"
#include "game/voting/VotingScoring.h"
#include "game/voting/records/VotingEventState.h"
#include "game/voting/records/VotingRewardsData.h"
#include "host/base/Numbers.h"

#include <numbers>

namespace Quorvel::Game {

namespace {

/// How far a score that was lifted to the minimum may land from it, so that it does not look made up.
constexpr double FloorNoise = 0.25;

/// From 0 up to, but not including, 1. Unlike the library's distributions, the same everywhere.
double NextDouble(std::mt19937_64& generator)
{
    // The shift keeps the top 53 bits, as many as a double holds exactly. The largest result is
    // therefore 1 - 2^-53, and rounding can't lift it to 1.
    return std::ldexp(static_cast<double>(generator() >> 11), -53);
}

double RandomGaussian(std::mt19937_64& generator, double mu, double sigma)
{
    double radius = 0;
    // The logarithm of 0 is infinite, so a draw of 0 is repeated.
    while (radius == 0)
        radius = NextDouble(generator);
    const double angle = 2 * std::numbers::pi * NextDouble(generator);
    return mu + sigma * std::sqrt(-2 * std::log(radius)) * std::sin(angle);
}

// Grows in proportion to the points up to the limit. With 200 points as the maximum and a highest
// score of 2, 50 points give 0.5, and 500 points give 2.
double BonusFor(int points, const ParametersData::LevelTable& maxPointsByLevel, int level, double maxScore)
{
    const int maxPoints =
        maxPointsByLevel.GetOrDefault(CollectionUtility::GetLowestKeyOverThreshold(maxPointsByLevel, level));
    // A level without an entry gives no bonus instead of a division by zero.
    if (maxPoints <= 0 || maxScore <= 0)
        return 0;
    return std::min(maxScore, maxScore * (static_cast<double>(points) / maxPoints));
}

// Body parts are part of a look's clothes but earn no bonus and don't count as unworn items.
ClothesList GarmentsOf(const PlayerLook& look, const ProfileManager& profiles)
{
    ClothesList items = profiles.GetProfiles<ClothesProfile>(look.Clothes);
    std::erase_if(items, [](const auto& item) { return ProfileUtility::IsBodyPart(*item); });
    return items;
}

} // namespace

// Has to run before the look is marked as worn, or its garments would no longer earn the unworn
// bonus.
VotingBonus VotingController::GetBonusScore(const PlayerLook& look, bool isMiniVoting) const
{
    const ParametersData& parameters = _systems.GetParametersData();
    const VotingScoring scoring = VotingScoring::For(parameters, isMiniVoting);
    const GameState& state = _systems.GetGameState();

    double recommended = 0;
    double unworn = 0;
    for (const auto& item : GarmentsOf(look, _systems.GetProfileManager())) {
        const double worth = static_cast<double>(parameters.DuelMultiplier) *
                             parameters.DuelItemValueMapping.GetOrDefault(item->Category);
        // Only the part above the plain worth counts: a coefficient of 1.5 on a worth of 40 adds
        // 20 points. A garment can earn both bonuses.
        if (_systems.GetInventory().IsClothesStyleRecommended(item->Style))
            recommended += (scoring.RecommendedPointsCoefficient - 1) * worth;
        if (!state.Inventory().IsWorn(item->ProfileId))
            unworn += (scoring.UnwornPointsCoefficient - 1) * worth;
    }

    const int level = state.Player().GetStatusLevel(ProfileUtility::STAR_STATUS_ID);
    VotingBonus bonus{.UnwornPoints = RoundToInt(unworn), .RecommendedPoints = RoundToInt(recommended)};
    // The scores are computed from the rounded points, so they agree with the points that are
    // stored beside them.
    bonus.UnwornScore = BonusFor(bonus.UnwornPoints, scoring.MaxUnwornPoints, level, scoring.UnwornMaxScore);
    bonus.RecommendedScore =
        BonusFor(bonus.RecommendedPoints, scoring.MaxRecommendedPoints, level, scoring.RecommendedMaxScore);
    return bonus;
}

int VotingController::GetNumberOfUnwornItems(const PlayerLook& look) const
{
    const InventoryState& inventory = _systems.GetGameState().Inventory();
    return static_cast<int>(
        std::ranges::count_if(GarmentsOf(look, _systems.GetProfileManager()),
                              [&](const auto& item) { return !inventory.IsWorn(item->ProfileId); }));
}

// Fills in the voting score and returns the base before it is lifted to the minimum. The vote
// share has no influence on a mini vote.
double VotingController::ApplyScore(VotingEventState& submission, double voteShare)
{
    const ParametersData& parameters = _systems.GetParametersData();
    const bool isMiniVoting = IsMiniVoting(submission.ChallengeId);
    const VotingScoring scoring = VotingScoring::For(parameters, isMiniVoting);

    const double base =
        isMiniVoting ? GetMiniVotingScore(submission.ChallengeId) : voteShare * parameters.VotingMaxBaseScore;
    const double noise = (2 * NextDouble(_random) - 1) * FloorNoise;
    // The bonuses count towards the minimum, so only the rest is made up. With a minimum of 3,
    // bonuses of 0.5 and 0.3 and a noise of 0.1, the floor is 2.3. A base of 1.5 is lifted to it,
    // and the three parts sum to 3.1.
    submission.VotingScore =
        std::max(base, noise + scoring.MinScore - submission.RecommendedBonus - submission.UnwornBonus);
    submission.RecommendedBonus = std::min(scoring.RecommendedMaxScore, submission.RecommendedBonus);
    submission.UnwornBonus = std::min(scoring.UnwornMaxScore, submission.UnwornBonus);
    return base;
}

double VotingController::GetMiniVotingScore(int challengeId)
{
    const ParametersData& parameters = _systems.GetParametersData();
    const ParametersData::ByName<float>& curve = parameters.MiniVotingBaseScoring;
    // Drawn before the preset is considered, so the generator advances in either case.
    const auto draw =
        static_cast<float>(RandomGaussian(_random, curve.GetOrDefault("mean"), curve.GetOrDefault("stdDev")));

    const Challenge challenge = FindChallenge(challengeId);
    std::shared_ptr<DuelSubthemeProfile> subtheme;
    // A preset result replaces the draw only until the challenge's subtheme is completed.
    if (challenge && challenge->PresetResult > 0 &&
        _systems.GetProfileLinker().TryGetSubthemeForVotingChallenge(challengeId, subtheme) &&
        !_systems.GetDuelController().IsSubthemeCompleted(*subtheme))
        return challenge->PresetResult * parameters.MiniVotingMaxBaseScore;

    const float best = curve.GetOrDefault("votingMax");
    const float bend = best * curve.GetOrDefault("coeff");
    // A bend of 0 would make the divisor below log(1), which is 0.
    if (bend <= 0)
        return 0;
    // The sign of the draw doesn't matter. A draw of 0 gives 0, and one of size 1 or more gives
    // the best score. With votingMax 4 and coeff 2 the bend is 8, so a draw of 0.5 gives 4 *
    // log(5) / log(9), about 2.93.
    return std::min(best * std::log(std::abs(draw) * bend + 1) / std::log(bend + 1), best);
}

ResourceCollection VotingController::GetRewardForScore(const VotingEventState& state) const
{
    const ParametersData& parameters = _systems.GetParametersData();
    std::shared_ptr<DuelSubthemeProfile> subtheme;
    std::shared_ptr<DuelThemeProfile> theme;
    const bool isMiniVoting =
        ProfileUtility::IsMiniVoting(_systems.GetProfileLinker(), state.ChallengeId, subtheme, theme);
    const VotingRewardsData& table = VotingScoring::For(parameters, isMiniVoting).Rewards;
    // Rounding to two decimals lets a total of 3.999 count as 4, so a tiny shortfall doesn't cost
    // a reward step.
    const double score = std::round(state.TotalScore() * 100) / 100;

    ResourceCollection reward = table.GetResourcesForScore(score);
    reward.Add({.Followers = ScaleFollowersToLevel(table.GetFollowersBasisForScore(score), _systems)});

    std::vector<int> prizes;
    // The subtheme is filled in by the IsMiniVoting call above and is used only if that returned
    // true. A runway challenge that isn't found leaves the prizes empty.
    if (isMiniVoting)
        prizes = subtheme->Collection;
    else if (const Challenge challenge = FindChallenge(state.ChallengeId))
        prizes = challenge->RunwayRewards.Keys();
    if (const auto item = GetRandomUnownedItemForScore(score, prizes, isMiniVoting))
        reward.Clothes.Add(item->ProfileId);
    return reward;
}

std::shared_ptr<ClothesProfile> VotingController::GetRandomUnownedItemForScore(double score,
                                                                               const std::vector<int>& collection,
                                                                               bool isMiniVoting) const
{
    const ParametersData& parameters = _systems.GetParametersData();
    // A score without an entry falls back to default chances, so the draw gets a value in any
    // case.
    const RewardItemChances chances =
        VotingScoring::For(parameters, isMiniVoting).Rewards.GetItemChanceForScore(score).value_or(RewardItemChances());
    return DrawUnownedPrize(_systems, collection, chances, RoundToInt);
}

// Overwrites the scores in the loaded challenge profiles themselves. Entries whose clothes profile
// isn't found keep their score. GetRewardForScore reads only the keys, so its prize list doesn't
// depend on this.
void VotingController::UpdateRunwayRewardThresholds()
{
    const ProfileManager& profiles = _systems.GetProfileManager();
    for (const Challenge& challenge : profiles.GetAllProfiles<VotingChallengeProfile>())
        for (auto& [id, score] : challenge->RunwayRewards)
            if (const auto item = profiles.GetProfile<ClothesProfile>(id))
                score = static_cast<float>(
                    ProfileUtility::GetMinVotingScoreForItem(_systems.GetParametersData(), *item, false));
}

} // namespace Quorvel::Game
