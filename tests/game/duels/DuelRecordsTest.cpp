/*
 * Checks the rules that duel records keep by themselves, without a loaded game. Some records are
 * decoded from short JSON texts and others are filled in place, and the tests then ask them for
 * lookups, totals or a trip through storage.
 */
#include "core/codec/JSONEncoder.h"
#include "data/profiles/ClothesProfile.h"
#include "game/duels/records/Duel.h"
#include "game/duels/records/DuelRewardsData.h"
#include "game/duels/records/DuelState.h"
#include "game/duels/records/TagCoefficients.h"
#include "game/duels/records/ThemeSetProfile.h"
#include "support/game/Records.h"

namespace Quorvel::Game {

TEST(DuelRecords, ASetNeedsAnIdInRangeAndAReward)
{
    EXPECT_TRUE(Accepts<ThemeSetProfile>(R"({"id": 220000, "reward": {}})"));
    EXPECT_FALSE(Accepts<ThemeSetProfile>(R"({"id": 220000})"));
    EXPECT_FALSE(Accepts<ThemeSetProfile>(R"({"id": 230000, "reward": {}})"));
}

TEST(DuelRecords, AnItemsPrimaryTagWinsOverItsSecondary)
{
    const auto coefficients = Decoded<TagCoefficients>(
        R"({"eventMainItemMain": 4, "eventMainItemSide": 3, "eventSideItemMain": 2, "eventSideItemSide": 1})");
    ClothesProfile item;
    item.PrimaryDuelTags = {"boho"};
    item.SecondaryDuelTags = {"boho", "chic"};
    // "boho" is in both lists and gets the primary value, 4 rather than 3. The flag chooses
    // between the eventMain and eventSide values, and case counts, so "Boho" is worth 0.
    EXPECT_EQ(coefficients->GetTagCoefficient("boho", true, item), 4);
    EXPECT_EQ(coefficients->GetTagCoefficient("chic", true, item), 3);
    EXPECT_EQ(coefficients->GetTagCoefficient("boho", false, item), 2);
    EXPECT_EQ(coefficients->GetTagCoefficient("chic", false, item), 1);
    EXPECT_EQ(coefficients->GetTagCoefficient("Boho", true, item), 0);
}

TEST(DuelRecords, RewardsNeedTheExactRoundedKey)
{
    const auto rewards = Decoded<DuelRewardsData>(
        R"({"resourcesWin": {"1": {"coins": 1}, "2": {"coins": 2}, "10": {"coins": 10, "gachaCoins": 7}}})");
    // 2.5 rounds to the even 2 and 9.6 to 10. 5.0 has no key and pays nothing, with no fallback to
    // the entry for 2.
    for (const auto& [score, coins] : {std::pair{0.0, 1}, {2.5, 2}, {5.0, 0}, {9.6, 10}})
        EXPECT_EQ(rewards->GetResourcesForScore(score, true).Coins, coins) << score;
    EXPECT_TRUE(rewards->GetResourcesForScore(2, false).IsEmpty());
    EXPECT_FALSE(rewards->GetItemChanceForScore(2));
    EXPECT_EQ(rewards->GetMaxGachaCoinsWin(), 7);
}

TEST(DuelRecords, BonusesCountOnce)
{
    Duel duel;
    EXPECT_EQ(duel.UserTotalPoints(), 0);
    duel.Outcome = {{"boho", {10.5, 3.9, 2}, {1, 1, 1}}, {"chic", {20.6, 3.9, 2}, {5, 1, 1}}};
    // The first numbers are added before the fraction is dropped: 10.5 + 20.6 gives 31, where
    // cutting them one by one would give 30. The other two stand in both entries but count once,
    // 3.9 as 3.
    EXPECT_EQ(duel.UserTotalPoints(), 31 + 3 + 2);
    EXPECT_EQ(duel.OpponentTotalPoints(), 8);
}

TEST(DuelRecords, ASavedDuelNeedsBothLooksAndIsNeverWritten)
{
    EXPECT_FALSE(Decoded<DuelState>(R"({"activeDuel": {"opponentLook": {}}})")->ActiveDuel);
    EXPECT_FALSE(Decoded<DuelState>(R"({"activeDuel": {"userLook": {}}})")->ActiveDuel);
    const auto state = Decoded<DuelState>(R"({"activeDuel": {"userLook": {}, "opponentLook": {}}})");
    EXPECT_TRUE(state->ActiveDuel);
    EXPECT_FALSE(Decoded<DuelState>(JSONEncoder::ToStoredString(*state))->ActiveDuel);
}

TEST(DuelRecords, RecentOutcomesLoseOneEntryAtATime)
{
    DuelState state;
    for (const bool didWin : {true, false, true, true})
        state.UpdateRecentDuels(didWin, 3);
    // With a limit of 3, the fourth result pushes out the oldest. The limit of 0 below still
    // removes just one entry for the one added, so the list keeps its length.
    EXPECT_EQ(state.RecentDuelOutcomes, (std::vector{0, 1, 1}));
    state.UpdateRecentDuels(false, 0);
    EXPECT_EQ(state.RecentDuelOutcomes, (std::vector{1, 1, 0}));
}

} // namespace Quorvel::Game
