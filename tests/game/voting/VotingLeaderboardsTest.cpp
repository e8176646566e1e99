/*
 * Checks which finished challenge a tier's leaderboard shows, how the boards are requested, cached
 * and refreshed, and what happens to the player's own results. Time decides nearly everything
 * here: a challenge's board is due once its day and the voting time after it have passed. Most
 * tests set the clock, start the controller, read the latest request through LastAsked and reply
 * through AnswerWith.
 */
#include "VotingFixture.h"

#include "core/prefs/GamePrefs.h"
#include "data/tunables/ParametersData.h"

namespace Quorvel::Game {
namespace {

class VotingLeaderboardsTest : public VotingFixture
{
protected:
    static constexpr int VotingTime = 60;

    VotingLeaderboardsTest() { Systems().GetParametersData().ShouldShowLeaderboardsPopup = false; }

    // Builds a reply with a single entry, nested as challenge id, then event start, then list of
    // entries. The event start matters as much as the id, because it tells one run of a challenge
    // from the next.
    void AnswerWith(int challengeId, int eventStart)
    {
        const PayloadList entries{
            PayloadMap{{"username", "amara"}, {"rank", 1}, {"score", 4.5}, {"look", R"({"clothes": [11001]})"}}};
        const PayloadMap events{{std::to_string(eventStart), entries}};
        Answer(RequestType::VotingAllLeaderboards,
               {{"leaderboard", PayloadMap{{std::to_string(challengeId), events}}}});
    }

    PayloadMap LastAsked()
    {
        return Sent(RequestType::VotingAllLeaderboards).back().Get<PayloadMap>("leaderboard").Get<PayloadMap>("250000");
    }
};

TEST_F(VotingLeaderboardsTest, ATierShowsTheLastChallengeWhoseVotingHasEnded)
{
    const auto tier = Profiles().GetProfile<VotingTierProfile>(Tier);
    // Now and ShownFrom are seconds after New Year, with the voting time added to ShownFrom in the
    // comparison. First runs on day 0, Second on day 1. At two days and 60 seconds First is still
    // shown, and one second later Second takes over. On day 5 the last slot to end was day 4, and
    // 4 mod 3 = 1 gives Second again.
    const struct
    {
        int Now, Challenge, ShownFrom;
    } cases[] = {{Hour, 0, Day},
                 {Day + VotingTime, 0, Day},
                 {Day + 12 * Hour, First, Day},
                 {2 * Day + VotingTime, First, Day},
                 {2 * Day + VotingTime + 1, Second, 2 * Day},
                 {5 * Day + Hour, Second, 5 * Day}};
    for (const auto& expected : cases) {
        Clock::SetUtcNow(NewYear + expected.Now);
        VotingController::Challenge challenge;
        int shownFrom = 0;
        Voting().GetDisplayableLeaderboardChallengeForTier(tier.get(), challenge, shownFrom);
        EXPECT_EQ(challenge ? challenge->ProfileId : 0, expected.Challenge) << expected.Now;
        EXPECT_EQ(shownFrom, NewYear + expected.ShownFrom + VotingTime) << expected.Now;
    }
}

TEST_F(VotingLeaderboardsTest, TheCacheOutlastsARestartAndIsRefreshedOnceEachSlot)
{
    // Having finished it changes that challenge's voting time, but not the slot that names its event.
    State().Voting().FinishedVotingChallenges = {First};
    Voting().Begin();
    // On day 10 the last slot to have ended is day 9, and 9 mod 3 = 0 makes it First's.
    EXPECT_EQ(LastAsked(), (PayloadMap{{"275040", NewYear + 9 * Day}}));
    // Day 6 was First's run before that, so a reply for it must not count as the board for day 9.
    AnswerWith(First, NewYear + 6 * Day);
    EXPECT_FALSE(Voting().AreThereLeaderboardsForTier(Tier));
    AnswerWith(First, NewYear + 9 * Day);
    Voting().End();

    VotingController restarted(Systems());
    restarted.Begin();
    ASSERT_TRUE(restarted.AreThereLeaderboardsForTier(Tier));
    EXPECT_TRUE(restarted.GetLeaderboardDataForTier(Tier)[0]->AvatarLook->Clothes.Contains(11001));
    // The new controller read its board from the saved cache, so the count stays at the one
    // request sent before the restart.
    EXPECT_EQ(Sent(RequestType::VotingAllLeaderboards).size(), 1u);

    RunAt(NewYear + 11 * Day + VotingTime + 1);
    RunSeconds(2);
    EXPECT_EQ(Sent(RequestType::VotingAllLeaderboards).size(), 2u);
    EXPECT_EQ(LastAsked(), (PayloadMap{{"275041", NewYear + 10 * Day}}));

    // This JSON breaks off in the middle, and a controller built on it must simply have no boards.
    GamePrefs::SetString(GamePrefsParameter::LeaderboardCache, R"({"displayableLeaderboards": {"275041": [)");
    EXPECT_FALSE(VotingController(Systems()).AreThereLeaderboardsForTier(Tier));
}

TEST_F(VotingLeaderboardsTest, AnOlderEntryOfThePlayersIsAskedForLateInTheYearToo)
{
    const int eventStart = NewYear + 300 * Day;
    // Both records carry the same submission time, five seconds into First's slot on day 300. By
    // day 302 the tier's latest finished slot is Second's from day 301, so First is asked for
    // because the player entered it.
    State().Voting().ParticipatedChallenges[First] = eventStart + 5;
    State().Voting().AppliedOutfits[First] = {{eventStart + 5, "mine"}};
    Clock::SetUtcNow(eventStart + 2 * Day + Hour);
    Voting().Begin();

    EXPECT_EQ(LastAsked(), (PayloadMap{{"275040", eventStart}}));
    EXPECT_EQ(Sent(RequestType::VotingAllLeaderboards).back().At("user_events"),
              PayloadValue(PayloadIntMap{{First, PayloadList{"mine"}}}));
    AnswerWith(First, eventStart);
    EXPECT_TRUE(Voting().UserLeaderboards().ContainsKey(First));
    Voting().LeaderboardResultsClosed(First);
    EXPECT_TRUE(Voting().UserLeaderboards().empty());
}

TEST_F(VotingLeaderboardsTest, AnAcknowledgedResultReplacesTheWorstOfTheBestFive)
{
    UseSave(
        R"({"votingState": {"bestFinishedSubmissions": [{"rank": 3}, {"rank": 9}, {"rank": 9}, {"rank": 1}, {"rank": 4}]}})");
    State().Voting().ParticipatedChallenges = {{First, NewYear + 5}, {Second, NewYear + Day + 5}};
    LeaderboardData own;
    // Four acknowledgements are made, this one without a look, yet only two requests go out.
    Voting().LeaderboardResultsAcknowledged(First, &own);
    own.PlayerLook = std::make_shared<PlayerLook>();
    for (const auto& [challenge, rank] : {std::pair(First, 10), {Second, 9}, {Second, 1}}) {
        own.Rank = rank;
        Voting().LeaderboardResultsAcknowledged(challenge, &own);
    }

    const auto sent = Sent(RequestType::VotingLeaderboardResultAcknowledged);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (PayloadMap{{"challengeId", First}, {"submissionTimestamp", NewYear + 5}}));
    // A higher number is a worse rank, so the nines at indexes 1 and 2 tie for worst and the first
    // of them goes. The new result then stands at the end, at index 4.
    EXPECT_EQ(sent[1].Get<int>("indexToRemove"), 1);
    EXPECT_EQ(State().Voting().BestFinishedSubmissions.at(4)->ChallengeId, Second);
}

} // namespace
} // namespace Quorvel::Game
