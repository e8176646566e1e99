/*
 * Tests the voting controller without screens, in three groups: the calendar that rotates each
 * tier's challenges, the pairs offered for voting, and the scoring and payment of submissions. The
 * fixture stands in for the outside world: RunAt moves the clock, Answer delivers a server reply,
 * and Sent returns the requests made so far. Tests put their profiles, parameters or save in place
 * first and then call Begin where timers, saved entries or server challenges matter. The expected
 * ids and sums follow from those small tables, so a changed table changes them too.
 */
#include "VotingFixture.h"

#include "data/tunables/ParametersData.h"
#include "game/duels/DuelController.h"
#include "game/duels/records/DuelBotProfile.h"
#include "game/voting/VotingAnalytics.h"
#include "game/voting/records/VotingEvents.h"

#include <gmock/gmock.h>

namespace Quorvel::Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Keeps the order of the profiles, so a test can choose whether order matters: ElementsAre checks
// it, UnorderedElementsAre does not.
std::vector<int> IdsOf(const auto& profiles)
{
    std::vector<int> ids;
    for (const auto& profile : profiles)
        ids.push_back(profile->ProfileId);
    return ids;
}

class VotingCalendarTest : public VotingFixture
{
protected:
    VotingCalendarTest()
    {
        // A daily tier with three challenges, a half-day tier with two, and one with priority that
        // is open for two days in January. Their different lengths and counts let a test tell
        // which tier has moved.
        UseProfiles("votingtiers", R"([
            {"id": 250000, "duration": 86400, "intervals": [["01/01", "31/12"]], "challenges": [275040, 275041, 275042]},
            {"id": 250001, "duration": 43200, "intervals": [["01/01", "31/12"]], "challenges": [275044, 275045]},
            {"id": 250002, "duration": 86400, "priority": 1, "intervals": [["20/01", "21/01"]], "challenges": [275048]}])");
        EventQueue::Subscribe<TierChallengeSwitched>(
            {&_owner, [this](auto& event) { Switched.push_back(event.TierId); }});
        EventQueue::Subscribe<TierSetSwitched>({&_owner, [this](auto&) { ++SetSwitches; }});
    }

    /// The challenge, and the start of its slot.
    static std::pair<int, double> Shown()
    {
        VotingController::Challenge challenge;
        double start = 0;
        // The challenge and the start come back through the last two arguments. The challenge is
        // used unchecked below, so the tier must have one to show.
        Voting().GetDisplayableChallengeForTier(*Profiles().GetProfile<VotingTierProfile>(Tier), challenge, start);
        return {challenge->ProfileId, start};
    }

    std::vector<int> Switched;
    int SetSwitches = 0;
};

TEST_F(VotingCalendarTest, MidnightSwitchesEveryTierWhoseSlotEnds)
{
    Voting().Begin();
    // Ten days into the year the daily tier is in slot 10, and 10 mod 3 = 1 picks the second of
    // its challenges, counted from 0.
    EXPECT_EQ(Shown(), std::pair(Second, 1.0 * NewYear + 10 * Day));
    RunAt(NewYear + 10 * Day + 12 * Hour);
    // Taking the list out empties it, so the next check sees the switches at midnight alone. At
    // noon just the half-day tier has reached the end of a slot.
    EXPECT_THAT(std::exchange(Switched, {}), ElementsAre(250001));
    RunAt(NewYear + 11 * Day);
    EXPECT_THAT(Switched, ElementsAre(Tier, 250001));
    EXPECT_EQ(Shown(), std::pair(Third, 1.0 * NewYear + 11 * Day));

    // The last entries still need their votes.
    EXPECT_THAT(IdsOf(Voting().GetOfflineVotingChallenges()), UnorderedElementsAre(Second, Third, 275044, 275045));
    // Day 11 begins half-day slot 22, and 22 mod 2 = 0 makes 275044 current. At midnight the two
    // challenges that had just ended were still offered; an hour later they are gone.
    RunAt(NewYear + 11 * Day + Hour);
    EXPECT_THAT(IdsOf(Voting().GetOfflineVotingChallenges()), UnorderedElementsAre(Third, 275044));
}

TEST_F(VotingCalendarTest, AnOldSubmissionHoldsOnlyItsOwnTier)
{
    // An entry from the first slot of the year that was never collected. It pins the daily tier to
    // that challenge and to that slot's start, while the half-day tier goes on switching.
    UseSave(Format(R"({{"votingState": {{"votingSubmissions": [{{"eventId": 275040, "startTime": {0}}}]}}}})",
                   NewYear + 5));
    Voting().Begin();
    RunAt(NewYear + 11 * Day);
    EXPECT_THAT(std::exchange(Switched, {}), ElementsAre(250001));
    EXPECT_EQ(Shown(), std::pair(First, 1.0 * NewYear));

    RunAt(NewYear + 11 * Day + 13 * Hour);
    // Collecting releases the tier, which can switch again at the next midnight. The check there
    // asks for this tier among others, because the half-day tier's switches land in the same list.
    Voting().CollectVotingReward(*Challenge(First));
    RunAt(NewYear + 12 * Day);
    EXPECT_THAT(Switched, testing::Contains(Tier));
}

TEST_F(VotingCalendarTest, ASeasonalTierComesAndGoes)
{
    // 20 January begins 19 days after New Year. Starting ten seconds earlier lets the opening
    // happen while the controller is running.
    RunAt(NewYear + 19 * Day - 10);
    Voting().Begin();
    RunAt(NewYear + 19 * Day);
    EXPECT_EQ(SetSwitches, 1);
    // Priority 1 puts the seasonal tier ahead of the other two, whose order is the same with it
    // and without it.
    EXPECT_THAT(IdsOf(Voting().GetSortedOngoingSubmissionEvents()), ElementsAre(250002, 250001, Tier));
    RunAt(NewYear + 21 * Day - 10);
    // The last day of an interval counts in full: 21 January ends 21 days after New Year.
    RunAt(NewYear + 21 * Day);
    EXPECT_EQ(SetSwitches, 2);
    EXPECT_THAT(IdsOf(Voting().GetSortedOngoingSubmissionEvents()), ElementsAre(250001, Tier));
    // With the season over, the next change of tiers is the end of 31 December, taken as the last
    // second of the year.
    EXPECT_EQ(Voting().NextTierTimerThreshold(), NextYear - 1);
}

TEST_F(VotingCalendarTest, TheRotationGoesOnOverTheTurnOfTheYear)
{
    RunAt(NextYear - Hour);
    Voting().Begin();
    // The last day is slot 364, and 364 mod 3 = 1 gives the second challenge.
    EXPECT_EQ(Shown(), std::pair(Second, 1.0 * NextYear - Day));

    RunAt(NextYear - 1);
    EXPECT_EQ(SetSwitches, 1);
    // The count starts afresh with the new year. Had it run on, slot 365 would give 365 mod 3 = 2,
    // the third challenge. The new slot is shown from the last second of the old year, with its
    // start still one second ahead.
    EXPECT_EQ(Shown(), std::pair(First, 1.0 * NextYear));
    RunAt(NextYear + Day - 10);
    Switched.clear();
    RunAt(NextYear + Day);
    EXPECT_THAT(Switched, ElementsAre(Tier, 250001));
    EXPECT_EQ(Shown(), std::pair(Second, 1.0 * NextYear + Day));
}

class VotingPairsTest : public VotingFixture
{
protected:
    static PayloadMap Outfits(int count)
    {
        // Each entry leaves a comma behind it, so the list ends in one; a count of 0 gives an
        // empty list.
        std::string list;
        for (int i = 0; i < count; ++i)
            list += Format(R"({{"username": "p{0}", "uuid": "u{0}", "profileId": "275040", "look": {{}}}},)", i);
        return {{"profileId", First}, {"outfits", R"({"list": [)" + list + "]}"}};
    }

    static int CachedPairs()
    {
        int count = 0;
        // The count doubles as the index asked for, so the loop stops at the first index that has
        // no pair.
        for (std::shared_ptr<VotingResult> pair; Voting().TryGetVotingPair(First, count, pair);)
            ++count;
        return count;
    }

    static void Vote()
    {
        int index = 0;
        // The vote goes to the second player of the pair, which decides the ids expected in the
        // vote requests.
        Voting().VoteForPair(First, Voting().GetNextVotingPair(First, index)->SecondPlayer.Username, 1);
    }
};

TEST_F(VotingPairsTest, TheServersChallengesHoldAndTheCalendarStandsIn)
{
    Voting().Begin();
    Answer(RequestType::VotingGetEvents, {}, StatusType::Failed);
    EXPECT_TRUE(Logged.Contains("Failed to receive ongoing challenges! (Failed) - will generate!"));
    EXPECT_THAT(IdsOf(Voting().GetOngoingVotingChallenges()), ElementsAre(Second));
    // The list mixes a number written as text, an id that is no challenge, and a plain number. The
    // unknown id is dropped and the server's order is kept, replacing the generated challenge.
    Answer(RequestType::VotingGetEvents, {{"rankedThemes", R"(["275042", 1, 275040])"}});
    EXPECT_THAT(IdsOf(Voting().GetOngoingVotingChallenges()), ElementsAre(Third, First));
    EXPECT_EQ(Sent(RequestType::VotingRequestPair).back().Get<int>("profileId"), Third);
    // A list cut off in the middle leaves the earlier challenges in place. Rewarding the third
    // then moves it behind the first.
    Answer(RequestType::VotingGetEvents, {{"rankedThemes", "[27"}});
    Voting().GiveReward(Third);
    EXPECT_THAT(IdsOf(Voting().GetOngoingVotingChallenges()), ElementsAre(First, Third));
}

TEST_F(VotingPairsTest, BotsFillUpAShortAnswer)
{
    Voting().FetchUncachedPairsForVoting(First);
    // The outfits in this reply are whole, but its status is a timeout, so none may be cached. The
    // next reply has a good status and broken outfits, with the same outcome.
    Answer(RequestType::VotingRequestPair, Outfits(3), StatusType::Timeout);
    EXPECT_TRUE(Logged.Contains("Receive voting pair status: Timeout"));
    Answer(RequestType::VotingRequestPair, {{"profileId", First}, {"outfits", "{"}});
    EXPECT_EQ(CachedPairs(), 0);
    Answer(RequestType::VotingRequestPair, Outfits(3));
    // Three outfits make u0 against u1 and u2 against a bot; three more pairs of bots bring the
    // answer up to five.
    EXPECT_EQ(CachedPairs(), 5);
    Answer(RequestType::VotingRequestPair, Outfits(12));
    // Twelve outfits make six pairs by themselves, which join the five already there.
    EXPECT_EQ(CachedPairs(), 11);

    Voting().StartVoting(First);
    Vote();
    Vote();
    const auto votes = Sent(RequestType::VotingVotePair);
    ASSERT_EQ(votes.size(), 2u);
    // The first vote is for u1, a player's outfit. The second is for the bot set against u2, so u2
    // appears as the one voted against.
    EXPECT_EQ(votes[0].Get<std::string>("forOutfitUuid"), "u1");
    EXPECT_FALSE(votes[0].Get<bool>("isBot"));
    EXPECT_EQ(votes[1].Get<std::string>("againstOutfitUuid"), "u2");
    EXPECT_TRUE(votes[1].Get<bool>("isBot"));

    DuelBotProfile bot;
    bot.Strength = 35;
    // A strength of 35 is 3.5 votes in ten, which comes out as 4 for, and leaves 6 against.
    EXPECT_EQ(VotingController::CreateBotData(First, bot).For, 4);
    EXPECT_EQ(VotingController::CreateBotData(First, bot).Against, 6);
}

TEST_F(VotingPairsTest, SequencesPayWithoutFillingTheCache)
{
    // The first has no challenge to move on to.
    const int tickets = Player().Tickets();
    for (int sequence = 0; sequence < 100; ++sequence) {
        Voting().StartVoting(First);
        Voting().FetchUncachedPairsForVoting(First);
        // No outfits come back, so the five pairs of the sequence are all bots.
        Answer(RequestType::VotingRequestPair, Outfits(0));
        for (int vote = 1; vote <= 5; ++vote) {
            // Before the fifth vote the round is already the last one, but the sequence is done
            // after that vote and not sooner.
            ASSERT_EQ(Voting().IsLastRound(First), vote == 5);
            Vote();
            ASSERT_EQ(Voting().IsVotingSequenceDone(First), vote == 5);
        }
        Voting().GiveReward(First);
        Voting().ClearEventCache(First);
        ASSERT_TRUE(Voting().GetStartingVotingChallenge());
        // Nothing may be left over from a sequence, or a hundred of them would pile up pairs. At 5
        // tickets each they pay the 500 checked at the end.
        ASSERT_EQ(CachedPairs(), 0);
    }
    EXPECT_EQ(Player().Tickets(), tickets + 500);
}

TEST_F(VotingPairsTest, WithNoTierOpenNothingIsOfferedAndASequenceStillPays)
{
    // The single tier opens on 20 January, later than the fixture's clock, so the calendar has
    // nothing to generate when the server fails.
    UseProfiles("votingtiers",
                R"([{"id": 250000, "duration": 86400, "intervals": [["20/01", "21/01"]], "challenges": [275040]}])");
    Voting().Begin();
    Answer(RequestType::VotingGetEvents, {}, StatusType::Failed);
    EXPECT_THAT(Voting().GetOngoingVotingChallenges(), IsEmpty());
    EXPECT_FALSE(Voting().GetStartingVotingChallenge());

    const int tickets = Player().Tickets();
    Voting().StartVoting(First);
    const int paid = Voting().GiveReward(First).Tickets;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(Player().Tickets(), tickets + paid);
}

TEST_F(VotingPairsTest, ABoostOutlastsARestartAndDoesNotAddToTheExtraTicket)
{
    Voting().ActivateExtraTicketOffer();
    EXPECT_EQ(Voting().GetTicketRewardAmount(), 7);
    Voting().TicketBoostVotingInProgress = true;
    // The plain reward is 5, and 7 with the extra ticket offer. The boost doubles the plain 5 to
    // 10; doubling 7 would give 14, and adding the extra to the boost 12.
    EXPECT_EQ(Voting().GetTicketRewardAmount(), 10);

    const double start = Clock::UtcNow() - 100;
    // The start is stored before Begin, the way a save would bring it back after a restart, with
    // 100 seconds of the boost already used.
    State().Voting().LastTicketBoostStart = start;
    Voting().Begin();
    // Activating again while the boost runs must not prolong it: it still ends 300 seconds after
    // the stored start, not at 400.
    Voting().ActivateTicketBoost(start + 100);
    RunAt(start + 299);
    EXPECT_TRUE(Voting().IsTicketBoostActive);
    RunAt(start + 300);
    EXPECT_FALSE(Voting().IsTicketBoostActive);
}

class VotingScoreTest : public VotingFixture
{
protected:
    static constexpr int MiniVote = 270000;

    static std::shared_ptr<VotingEventState> Submit(int id, OrderedSet<int> clothes = {11001})
    {
        Voting().SubmitOutfit(std::make_shared<PlayerLook>(std::move(clothes)), id == MiniVote, *Challenge(id), 1);
        // Yields null when the submission was refused, which the ticket test relies on.
        return State().Voting().VotingSubmissions.GetOrDefault(id);
    }

    void AnswerScore(int id, PayloadValue score, int finished = 1)
    {
        // The vote counts come once as text and once as a number, so both forms have to be
        // readable.
        Answer(RequestType::VotingGetScore,
               {{"finished", finished}, {"score", score}, {"profileId", id}, {"votesFor", "4"}, {"votesAgainst", 6}});
    }
};

TEST_F(VotingScoreTest, BonusesGoByTheWorthOfNewAndFashionableGarments)
{
    UseProfiles("clothes", R"([{"id": 11001, "category": "a", "style": "boho"}, {"id": 11002, "category": "b"},
                               {"id": 11003, "category": "unvalued"}, {"id": 10201, "category": "hair"}])");
    UseParameters(R"({"duelMultiplier": 10, "duelItemValueMapping": {"a": 3, "b": 2, "hair": 9},
        "votingBonusScoring": {"recommendedPointsCoefficient": 1.5, "recommendedMaxScore": 0.5, "unwornPointsCoefficient": 2, "unwornMaxScore": 1},
        "votingMaxUnwornPointsForScoring": {"1": 40}, "votingMaxRecommendedPointsForScoring": {"1": 20},
        "miniVotingMaxUnwornPointsForScoring": {"1": 0}})");
    Systems().GetParametersData().RecommendedStyle = "boho";
    Inventory().SetAsUnworn(11001);
    Inventory().SetAsWorn(11002);
    const PlayerLook look({11001, 11002, 11003, 10201});

    // Category a is worth 3 x 10 = 30 points. The coefficients count by what exceeds 1: 30 x (2 -
    // 1) = 30 unworn and 30 x (1.5 - 1) = 15 recommended. Against the maxima that is 30/40 x 1 +
    // 15/20 x 0.5 = 1.125. The worn garment, the unvalued category and the hair add nothing.
    const VotingBonus bonus = Voting().GetBonusScore(look, false);
    EXPECT_EQ(bonus.UnwornPoints, 30);
    EXPECT_EQ(bonus.RecommendedPoints, 15);
    EXPECT_EQ(bonus.Total(), 1.125f);
    EXPECT_EQ(Voting().GetNumberOfUnwornItems(look), 2);
    // The mini vote's maximum is 0 here, and its recommended one is not given at all. The bonus
    // has to be 0, not the result of a division by zero.
    EXPECT_EQ(Voting().GetBonusScore(look, true).Total(), 0);
    EXPECT_EQ(Voting().GetMiniVotingScore(First), 0);
}

TEST_F(VotingScoreTest, ASubmissionIsPaidScoredWhenDueAndCollected)
{
    // One ticket short of the price of 5. A refused submission must leave no entry and must not
    // mark the garment as worn, or its unworn bonus would be lost.
    Player().SetTickets(4);
    EXPECT_FALSE(Submit(Second));
    EXPECT_FALSE(Inventory().IsWorn(11001));
    Player().SetTickets(5);
    const auto submission = Submit(Second);
    EXPECT_EQ(Player().Tickets(), 0);
    EXPECT_TRUE(Inventory().IsWorn(11001));
    EXPECT_GT(submission->UnwornBonus, 0);
    const PayloadMap sent = Sent(RequestType::VotingSubmitOutfit).at(0);
    // The request carries the start of the challenge's slot, not the moment of the submission.
    EXPECT_EQ(sent.Get<int>("challengeStartTime"), NewYear + 10 * Day);
    EXPECT_EQ(sent.Get<PayloadMap>("analytics").Get<std::string>("setId"), "250000");
    EXPECT_FALSE(sent.Get<PayloadMap>("analytics").ContainsKey("themeId"));

    // The score is due 60 seconds after the submission, and at 59 nothing may have been asked.
    RunAt(static_cast<double>(submission->StartTime) + 59);
    EXPECT_THAT(Sent(RequestType::VotingGetScore), IsEmpty());
    RunAt(static_cast<double>(submission->StartTime) + 60);
    Answer(RequestType::VotingGetScore, {}, StatusType::DoesntExist);
    EXPECT_TRUE(Logged.Contains("Failed to receive voting score! (DoesntExist)"));
    // Neither an unfinished vote nor a score that is no number makes the score ready, and the
    // request can still be answered afterwards.
    AnswerScore(Second, 0.8, 0);
    AnswerScore(Second, "high");
    EXPECT_FALSE(Voting().IsScoreReady(Second));
    AnswerScore(Second, 0);
    EXPECT_NEAR(submission->TotalScore(), 2, 0.25);
    // A score may come as text. It is a share of five, so 0.8 gives 4, and it replaces the one
    // from the answer before.
    AnswerScore(Second, "0.8");
    EXPECT_DOUBLE_EQ(submission->VotingScore, 4);
    EXPECT_EQ(Voting().GetMostRecentVotingResultsChallenge(), Challenge(Second));

    const int coins = Player().Coins();
    const ResourceCollection reward = Voting().CollectVotingReward(*Challenge(Second));
    EXPECT_EQ(Player().Coins(), coins + reward.Coins);
    // A second collection returns nothing, and the challenge is listed as finished just once.
    EXPECT_TRUE(Voting().CollectVotingReward(*Challenge(Second)).IsEmpty());
    EXPECT_THAT(State().Voting().FinishedVotingChallenges, ElementsAre(Second));
    EXPECT_FALSE(Sent(RequestType::CollectVotingReward).at(0).ContainsKey("themeId"));
}

TEST_F(VotingScoreTest, AMiniVoteIgnoresItsVotesAndIsPresetOnlyOnce)
{
    Systems().GetDuelController().Begin();
    const auto submission = Submit(MiniVote);
    RunAt(Clock::UtcNow() + 15);
    // A full score from the server would be 5, but the mini vote keeps its own 2.8.
    AnswerScore(MiniVote, 1.0);
    EXPECT_NEAR(submission->VotingScore, 2.8, 1e-6);

    Systems().GetDuelController().IncrementSubthemeProgress(235003);
    Systems().GetParametersData().MiniVotingBaseScoring = {{"mean", 0.5f}, {"votingMax", 10}, {"coeff", 0.5f}};
    // Asked directly, the score is worked out from the progress and parameters of this moment,
    // both changed since the submission.
    EXPECT_NEAR(Voting().GetMiniVotingScore(MiniVote), 6.9918, 1e-4);
}

TEST_F(VotingScoreTest, RewardsGoByTheRoundedScoreAndNeverRepeatAGarment)
{
    // The keys are upper bounds that a score must stay below. Rounded to two places, 7.125 becomes
    // 7.13, which is no longer below the first key, so the second row pays 2 coins. Unrounded it
    // would pay 1.
    UseParameters(
        R"({"followersLevelMantissa": 1.5, "votingRewards": {"resources": {"7.13": {"coins": 1}, "10": {"coins": 2}},
        "followersBasis": {"10": 10}, "itemChances": {"10": {"lowTier": 1}}}})");
    Player().SetInfluencerLevel(3);
    VotingEventState state;
    state.ChallengeId = First;
    state.VotingScore = 7.125;

    for (int draw = 0; draw < 2; ++draw) {
        const ResourceCollection reward = Voting().GetRewardForScore(state);
        EXPECT_EQ(reward.Coins, 2);
        // The basis of 10 grows by 1.5 for each level above the first: at level 3 that is 10 x 1.5
        // x 1.5 = 22.5, paid as 22.
        EXPECT_EQ(reward.Followers, 22);
        ASSERT_EQ(reward.Clothes.size(), 1u);
        // The garment is handed over before the next draw, since the draw leaves out what the
        // player owns. After two draws none is left to win.
        State().Give(ResourceCollection({.Clothes = reward.Clothes}));
    }
    EXPECT_TRUE(Voting().GetRewardForScore(state).Clothes.empty());
}

TEST_F(VotingScoreTest, AChallengeOfNoTierIsReportedUnderSetZero)
{
    // This id belongs to a tier in the calendar tests, but that table is not loaded here, so no
    // tier claims it.
    constexpr int Tierless = 275044;
    EventQueue::CallEvent(VotingAnalytics::NotEnoughTickets(&_owner, Systems(), *Challenge(Tierless)));
    EXPECT_EQ(Sent(RequestType::NotEnoughTickets).at(0).Get<PayloadMap>("analytics").Get<std::string>("setId"), "0");

    ASSERT_TRUE(Submit(Tierless));
    EXPECT_EQ(Sent(RequestType::VotingSubmitOutfit).at(0).Get<PayloadMap>("analytics").Get<std::string>("setId"), "0");
}

TEST_F(VotingScoreTest, ASubmissionToAChallengeThatHasGoneIsKeptAndSkipped)
{
    UseSave(
        R"({"votingState": {"votingSubmissions": [{"eventId": 279999, "startTime": 5}, {"eventId": 275040, "startTime": 5}]}})");
    Voting().Begin();
    // One request for two saved entries: the id without a challenge is passed over when scores are
    // asked for, yet stays in the state.
    EXPECT_EQ(Sent(RequestType::VotingGetScore).size(), 1u);
    EXPECT_TRUE(State().Voting().VotingSubmissions.ContainsKey(279999));
}

} // namespace
} // namespace Quorvel::Game
