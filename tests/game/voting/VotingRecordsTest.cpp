/*
 * Decodes voting records from short JSON texts and checks what they compute and what they write
 * back. The tier tests put a virtual clock at chosen dates and ask for the current and previous
 * challenge, where 0 means there is none. The others cover reward bands by score, repeated
 * submissions, and numbers that arrive as text.
 */
#include "core/codec/JSONEncoder.h"
#include "game/voting/records/PlayerOutfitData.h"
#include "game/voting/records/VotingRewardsData.h"
#include "game/voting/records/VotingState.h"
#include "game/voting/records/VotingTierProfile.h"
#include "host/base/Clock.h"
#include "support/game/Records.h"

namespace Quorvel::Game {

using namespace std::chrono;

namespace {

// Turns the date into Unix seconds at midnight UTC and adds the offset, which may be negative to
// land just before midnight.
void SetNow(year_month_day date, double seconds = 0)
{
    Clock::MakeVirtual(static_cast<double>(sys_seconds(sys_days(date)).time_since_epoch().count()) + seconds);
}

// The days are pasted into the intervals array as they are, so they must be complete JSON pairs
// separated by commas. The doubled braces are how the format string writes single ones.
std::shared_ptr<VotingTierProfile> Tier(const std::string& days, int priority = 0, int duration = 86400)
{
    return Decoded<VotingTierProfile>(
        Format(R"({{"id": 250000, "challenges": [1, 2, 3], "intervals": [{0}], "priority": {1}, "duration": {2}}})",
               days, priority, duration));
}

} // namespace

TEST(VotingTier, RotatesThroughAnIntervalAcrossTheNewYear)
{
    SetNow(2027y / 6 / 1);
    // The rotation starts anew with the interval on 20 December. 5 January is 16 days on, and 16
    // mod 3 = 1 picks the second challenge. The last day, 9 January, is 20 days on and picks the
    // third, which stays the previous challenge until the next December. The second interval
    // starts on a day that does not exist and adds nothing.
    const auto tier = Tier(R"(["20/12", "09/01"], ["31/02", "01/03"])");
    const struct
    {
        year_month_day Date;
        int Current;
        int Previous;
    } cases[] = {{2027y / 1 / 5, 2, 1},   {2027y / 12 / 15, 0, 3}, {2027y / 12 / 20, 1, 3},
                 {2027y / 12 / 22, 3, 2}, {2028y / 1 / 10, 0, 3},  {2029y / 1 / 1, 1, 3}};
    for (const auto& [date, current, previous] : cases) {
        // The tier was decoded in June 2027 and is asked about dates up to 2029, so its intervals
        // must not be tied to the year they were read in.
        SetNow(date);
        EXPECT_EQ(tier->IsActive(), current != 0);
        EXPECT_EQ(tier->CurrentChallenge(), current);
        EXPECT_EQ(tier->PreviousChallenge(), previous);
    }
}

TEST(VotingTier, OnlyARegularTierBridgesTheLastSecond)
{
    // Half a second before 2027, a tier of priority 0 already gives the new year's first
    // challenge. Counting on through 2026 would give the second, since 31 December is 364 days in
    // and 364 mod 3 = 1. With priority 1 the tier has no challenge at that moment.
    SetNow(2027y / 1 / 1, -0.5);
    EXPECT_EQ(Tier(R"(["01/01", "31/12"])")->CurrentChallenge(), 1);
    EXPECT_EQ(Tier(R"(["01/01", "31/12"])", 1)->CurrentChallenge(), 0);
}

TEST(VotingTier, HasNoChallengeWithoutADurationOrChallenges)
{
    // The first tier has challenges but a duration of 0; the second has neither field.
    for (const auto& tier : {Tier(R"(["01/01", "31/12"])", 0, 0),
                             Decoded<VotingTierProfile>(R"({"id": 250000, "intervals": [["01/01", "31/12"]]})")}) {
        EXPECT_EQ(tier->CurrentChallenge(), 0);
        EXPECT_EQ(tier->PreviousChallenge(), 0);
    }
}

TEST(VotingTier, KeepsItsIntervalsThroughWritingAndReading)
{
    const auto tier = Tier(R"(["01/03", "31/03"])");
    EXPECT_EQ(Decoded<VotingTierProfile>(JSONEncoder::ToStoredString(*tier))->Intervals, tier->Intervals);
}

// Content hashes are taken over what a record writes: the keys keep their places, and each pair of days comes once.
TEST(VotingTier, WritesItsKeysInPlaceAndEachPairOfDaysOnce)
{
    // The input keys are out of order and one interval comes twice. An interval with an impossible
    // day is dropped, and with none left the intervals key is not written at all, though empty
    // requirements and challenges are.
    for (const auto& [json, written] : std::initializer_list<std::pair<std::string, std::string>>{
             {R"({"challenges": [7, 8], "intervals": [["01/12", "15/01"], ["15/03", "15/04"], ["01/12", "15/01"]],
                 "requirements": {"statusLevel": {"255000": 2}}, "duration": 3600, "priority": 1, "id": 250002})",
              R"({"id":250002,"name":"","priority":1,"duration":3600,"requirements":{"statusLevel":{"255000":2}},)"
              R"("intervals":[["15/03","15/04"],["01/12","15/01"]],"challenges":[7,8]})"},
             {R"({"id": 250000, "intervals": [["31/02", "01/03"]]})",
              R"({"id":250000,"name":"","priority":0,"duration":0,"requirements":{},"challenges":[]})"},
         })
        EXPECT_EQ(JSONEncoder::ToStoredString(*Decoded<VotingTierProfile>(json)), written);
}

TEST(VotingRewards, KeysAreExclusiveUpperBounds)
{
    // Keys must be ordered as numbers, since as text "10" would come before "2". A score of 1
    // falls under key 2, a score of exactly 2 already belongs to key 10, and 35 lies beyond the
    // last key and gets the top band.
    const auto rewards = Decoded<VotingRewardsData>(R"({
        "resources": {"10": {"coins": 1}, "2": {"coins": 9}, "30": {"coins": 3, "gems": 4}},
        "itemChances": {"2": {}, "10": {"lowTier": 0.5}, "30": {"midTier": 0.5}}})");
    for (const auto& [score, coins] : {std::pair{1.0, 9}, {2.0, 1}, {10.0, 3}, {35.0, 3}})
        EXPECT_EQ(rewards->GetResourcesForScore(score).Coins, coins) << score;
    // The low tier first appears under key 10, whose band begins at the key before it, 2. A tier
    // found nowhere gives the highest key.
    EXPECT_EQ(rewards->GetMinimumScoreForTier("lowTier"), 2);
    EXPECT_EQ(rewards->GetMinimumScoreForTier("highTier"), 30);

    double score = 0;
    int amount = 0;
    EXPECT_TRUE(rewards->GetMinimumScoreAndAmountForResource(GameResource::Gems, score, amount));
    EXPECT_EQ(std::pair(score, amount), std::pair(10.0, 4));
    EXPECT_FALSE(rewards->GetMinimumScoreAndAmountForResource(GameResource::Tickets, score, amount));
    ResourceCollection top;
    rewards->GetMaxThresholdAndReward(score, top);
    EXPECT_EQ(std::pair(score, top.Gems), std::pair(10.0, 4));
}

TEST(VotingRecords, TheLaterSubmissionToAChallengeStands)
{
    // Both entries share an event id, so the second replaces the first. Its start time does not
    // fit in 32 bits and must come through whole.
    const auto state = Decoded<VotingState>(
        R"({"votingSubmissions": [{"eventId": 7, "startTime": 1}, {"eventId": 7, "startTime": 5000000000}]})");
    ASSERT_EQ(state->VotingSubmissions.Count(), 1);
    EXPECT_EQ(state->VotingSubmissions.GetValue(7)->StartTime, 5000000000);
}

TEST(VotingRecords, AnOutfitsNumbersComeAsTexts)
{
    // The empty player name falls back to the username, three wins out of four votes make 0.75,
    // and a bonus that is no number reads as 0.
    const auto outfit =
        Decoded<PlayerOutfitData>(R"({"username": "ada", "playerName": "", "for": "3", "against": "1", "bonus": "x"})");
    EXPECT_EQ(outfit->PlayerName, "ada");
    EXPECT_EQ(outfit->GetWinPercentage(), 0.75f);
    EXPECT_EQ(outfit->Bonus, 0);
}

} // namespace Quorvel::Game
