/*
 * Checks the cycle of daily rewards by moving the server clock and by claiming days. The
 * controller tests pick their own tunables, start the controller in the first morning and compare
 * what it pays, what it keeps in its state and what it sends. The page tests put the start of the
 * cycle into the saved state instead, reload, and look at what the screen and the HUD show.
 */
#include "core/time/GameTime.h"
#include "game/home/daily/DailyRewardsController.h"
#include "game/home/records/DailyRewardsProfile.h"
#include "game/home/records/DailyRewardsState.h"
#include "game/home/screens/MainMenu.h"
#include "game/voting/records/VotingState.h"
#include "support/game/LoadedGameTest.h"
#include "support/game/RunningGameTest.h"

namespace Quorvel::Game {
namespace {

// A whole number of days, so it falls on a midnight. GoTo counts its days from here, with 0 as the
// first.
constexpr int FirstMidnight = 20000 * GameTime::DAY;

class DailyRewardsTest : public LoadedGameTest
{
protected:
    static DailyRewardsController& Daily() { return Systems().GetDailyRewardsController(); }

    /// Unlocked from the start, in the morning of the first day.
    void Begin(const std::string& parameters = R"("dailyRewardsRequirement": {})")
    {
        // The tunables and the clock are set before the controller begins, so that it starts out
        // from them.
        UseParameters("{" + parameters + "}");
        GoTo(0, 10);
        Daily().Begin();
    }

    void GoTo(int day, double hour)
    {
        Time::SetCurrentTimeServer(FirstMidnight + day * GameTime::DAY + hour * GameTime::HOUR);
        // The frames give the controller a chance to notice the new time before a test looks at
        // it.
        RunFrames();
    }
};

TEST_F(DailyRewardsTest, UnlocksOnASubmissionAndStartsACycleAtTheLastMidnight)
{
    Begin(R"("dailyRewardsRequirement": {"runwaySubmissions": 1})");
    EXPECT_FALSE(Daily().ShouldShowNewDailyRewardIndicator());
    EXPECT_TRUE(Daily().CollectDailyReward(0, false).IsEmpty());

    State().Voting().AddToRunwaySubmissions(1);
    EXPECT_TRUE(Daily().ShowDailyRewardsPage);
    EXPECT_TRUE(Daily().ShouldShowNewDailyRewardIndicator());
    EXPECT_EQ(Sent(RequestType::UnlockDailyRewardsFeature).size(), 1u);
    const PayloadMap cycle = Sent(RequestType::StartNewDailyRewardsCycle).at(0);
    // The submission comes at ten in the morning, yet the cycle is dated from the midnight before
    // it. Later days therefore open at midnight and not at the hour of the unlock.
    EXPECT_EQ(cycle.Get<int>("dayCycleStarted"), FirstMidnight);
    EXPECT_EQ(cycle.Get<int>("newDailyRewardsProfileId"), 330002);
}

TEST_F(DailyRewardsTest, StaysLockedWhenTheTunablesSetNoRequirement)
{
    // Leaving the requirement out keeps the feature locked, unlike the empty requirement that
    // Begin uses by default, which is met at once.
    Begin("");
    State().Voting().AddToRunwaySubmissions(1);
    EXPECT_FALSE(Daily().IsFeatureUnlocked());
    EXPECT_FALSE(Daily().ShowDailyRewardsPage);
    EXPECT_TRUE(Sent(RequestType::UnlockDailyRewardsFeature).empty());
}

TEST_F(DailyRewardsTest, OnlyWhatIsOpenIsPaidAndOnlyTodayComesWithTickets)
{
    Begin();
    GoTo(2, 1);
    struct Attempt
    {
        bool Subscribed;
        int Day;
        bool Premium, Pays;
        int Tickets;
    };
    // The rows build on each other, since a paid claim stays paid, and today is day 2. Without a
    // subscription just today's free reward is paid, and once. With one, premium rewards and
    // missed days open up too, but a missed day comes without the 10 tickets. Day 3 is still to
    // come and day -1 does not exist.
    const Attempt attempts[] = {{false, 1, false, false, 0}, {false, 3, false, false, 0}, {false, 2, true, false, 0},
                                {false, 2, false, true, 10}, {false, 2, false, false, 0}, {true, 2, true, true, 10},
                                {true, 1, false, true, 0},   {true, 0, true, true, 0},    {true, 3, true, false, 0},
                                {true, -1, true, false, 0}};
    for (const Attempt& attempt : attempts) {
        // The distance from the first element is the row number, which a failure then names.
        SCOPED_TRACE(&attempt - attempts);
        Daily().SetSubscriptionActive(attempt.Subscribed);
        const int tickets = Player().Tickets();
        const ResourceCollection given = Daily().CollectDailyReward(attempt.Day, attempt.Premium);
        EXPECT_EQ(!given.IsEmpty(), attempt.Pays);
        EXPECT_EQ(given.Tickets, attempt.Tickets);
        EXPECT_EQ(Player().Tickets() - tickets, attempt.Tickets);
    }
    EXPECT_EQ(Sent(RequestType::CollectFreeDailyReward).size(), 2u);

    // The table leaves two rewards open, the free one of day 0 and the premium one of day 1. The
    // indicator has to stay until both are collected.
    Daily().CollectDailyReward(0, false);
    EXPECT_TRUE(Daily().ShouldShowNewDailyRewardIndicator());
    Daily().CollectDailyReward(1, true);
    EXPECT_FALSE(Daily().ShouldShowNewDailyRewardIndicator());
}

TEST_F(DailyRewardsTest, TheCycleRollsOverAtItsLastMidnightAndAStaleClaimGetsNothing)
{
    Begin();
    Daily().SetSubscriptionActive(true);
    Daily().CollectDailyReward(0, false);
    // A cycle lasts 30 days, numbered 0 to 29. Moments before its end it is still the same cycle,
    // and the next collection time is the midnight that starts the new one.
    GoTo(29, 23.99);
    EXPECT_EQ(Daily().CurrentDayIndex, 29);
    std::int64_t time = 0;
    int day = 0;
    Daily().GetNextCollectionTime(time, day);
    EXPECT_EQ(time, FirstMidnight + 30 * GameTime::DAY);

    GoTo(30, 0.001);
    EXPECT_EQ(Daily().State().DayCycleStarted, time);
    EXPECT_EQ(Daily().State().CurrentDailyRewardsProfileId, 330001);
    // The subscription does not carry over into the new cycle; it has to be set active again.
    EXPECT_FALSE(Daily().State().SubscriptionActive);
    // Day 29 was never claimed, but it belonged to the old cycle. In the new one that number is a
    // day far ahead, so a late claim gets nothing, while day 0 can be collected again.
    EXPECT_TRUE(Daily().CollectDailyReward(29, false).IsEmpty());
    EXPECT_TRUE(Daily().GetDailyRewardInfo(0, false).CanBeCollected);
}

TEST_F(DailyRewardsTest, FollowersFollowTheLevelAndGachaCoinsAreDropped)
{
    UseProfiles("dailyrewards",
                R"([{"id": 330002, "freeDailyRewards": [{"followers": 5}, {"followers": 7, "gachaCoins": 3}]}])");
    Begin(R"("dailyRewardsRequirement": {}, "followersLevelMantissa": 0.5)");
    Player().SetInfluencerLevel(2);
    // The results fit halves that round to the even number: 5 followers become 2.5 and then 2, and
    // 7 become 3.5 and then 4. The gacha coins of the second day are gone, and a day past the end
    // of the list is empty rather than an error.
    EXPECT_EQ(Daily().GetDailyRewardInfo(0, false).Reward, ResourceCollection({.Followers = 2}));
    EXPECT_EQ(Daily().GetDailyRewardInfo(1, false).Reward, ResourceCollection({.Followers = 4}));
    EXPECT_TRUE(Daily().GetDailyRewardInfo(2, false).Reward.IsEmpty());
}

TEST_F(DailyRewardsTest, AGeneratedCycleDrawsUnownedClothesAndThenFillers)
{
    Begin(R"("dailyRewardsRequirement": {}, "useDynamicallyGeneratedDailyRewards": true,
             "freeDailyRewardsTemplate": [{}, {"coins": 5}, {"clothes": [1]}], "premiumDailyRewardsTemplate": [{}, {}],
             "freeDailyRewardClothesPool": [11001, 11002], "premiumDailyRewardClothesPool": [11002],
             "fillerDailyRewardsPool": [{"gems": 8}])");
    // Garment 11001 is not drawn, which leaves 11002 for the first free day. The template's
    // {"clothes": [1]} asks for another draw, finds the pool used up and gets the filler, while
    // the 5 coins stay as written. The premium list draws by itself, so it may hold the same
    // dress.
    const ResourceCollection dress({.Clothes = {11002}}), filler({.Gems = 8});
    const auto profile = Daily().GetCurrentDailyRewardProfile();
    EXPECT_EQ(profile->ProfileId, 330012);
    EXPECT_EQ(profile->ThumbnailId, 11002);
    EXPECT_EQ(profile->FreeDailyRewards, (std::vector{dress, ResourceCollection({.Coins = 5}), filler}));
    EXPECT_EQ(profile->PremiumDailyRewards, (std::vector{dress, filler}));
}

class RewardsPageTest : public RunningGameTest
{
protected:
    // Makes today the given day of a running cycle by dating its start that many midnights back. A
    // negative day puts the start in the future, as if the clock had been set back. The state is
    // changed before the reload, so that the game comes up with it.
    void OpenOnDay(int day)
    {
        const int today = static_cast<int>(GameTime::Current()) / GameTime::DAY;
        State().DailyRewards().FeatureUnlocked = true;
        State().DailyRewards().DayCycleStarted = (today - day) * GameTime::DAY;
        Reload();
        Until("Daily rewards");
    }
};

TEST_F(RewardsPageTest, OpensNearTodayEvenAtTheEndOrWithTheClockSetBack)
{
    // Days count from 0 and rows from 1, so day 15 is row 16 and the list opens one row above it.
    // Day 29 is the last row, 30, where the list can scroll no further than row 27 at the top. Day
    // -3 opens at row 1 with nothing to collect.
    for (const auto& [day, topRow] : {std::pair{15, 15}, {29, 27}, {-3, 1}}) {
        OpenOnDay(day);
        Wait(0.5);
        EXPECT_TRUE(Shows("#Day" + std::to_string(topRow) + "/Free")) << day;
        EXPECT_FALSE(Shows("#Day" + std::to_string(topRow - 1) + "/Free")) << day;
        EXPECT_EQ(Shows("Tap to collect"), day >= 0);
    }
}

TEST_F(RewardsPageTest, ADayOfTwoResourcesShowsTheAmountOfTheOneItsIconShows)
{
    OpenOnDay(0);
    // The loaded profile is changed in place, so the page is left and opened again to show the new
    // reward.
    Systems().GetDailyRewardsController().GetCurrentDailyRewardProfile()->FreeDailyRewards.at(0) =
        ResourceCollection({.Gems = 6, .Coins = 100});
    Open<MainMenu>();
    Tap("#RewardsTab");
    Until("#Day1/Free");
    Wait(0.5);
    EXPECT_TRUE(Shows("6"));
    EXPECT_FALSE(Shows("100"));
    Tap("#Day1/Free");
    Until("+6");
}

TEST_F(RewardsPageTest, ClosingInMidFlightGivesTheHUDItsTouchesAndItsAmounts)
{
    OpenOnDay(0);
    Tap("#Day1/Free");
    // Long enough for the reward to be on its way to the HUD, but not to have landed. The HUD must
    // still reach the new amount, and the tap on the tab shows that it takes touches again.
    Wait(1);
    Open<MainMenu>();
    Until("900");
    Tap("#RewardsTab");
    Until("#Day1/Free/Collected");
}

} // namespace
} // namespace Quorvel::Game
