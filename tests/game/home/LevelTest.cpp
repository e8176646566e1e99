/*
 * Checks how followers turn into levels and how levels and status steps pay their rewards. The
 * formula is tested alone, then the controllers with tunables small enough to work out by hand,
 * and last the running game, where popups have to queue, pay once and survive a restart. Rewards
 * stay pending until they are claimed, and much here depends on what happens between those two
 * moments.
 */
#include "data/tunables/ParametersData.h"
#include "game/duels/records/DuelState.h"
#include "game/home/LevelController.h"
#include "game/home/StatusController.h"
#include "game/home/records/StatusProfile.h"
#include "game/home/screens/FollowersNotice.h"
#include "game/home/screens/StatusPopupMenu.h"
#include "support/game/LoadedGameTest.h"
#include "support/game/RunningGameTest.h"

#include <climits>

namespace Quorvel::Game {
namespace {

using testing::ElementsAre;

TEST(LevelFormula, RoundsHalvesToEvenAndSaturates)
{
    InfluencerLevelFormulaParameters formula;
    // A formula that has not been set reports a full bar.
    EXPECT_EQ(formula.GetNormalizedFollowersForCurrentLevel(1, 5, 75), 1);

    formula.X = 100, formula.Y = 1.1f, formula.Z = 1;
    std::vector<int> totals;
    for (int level = -1; level <= 5; ++level)
        totals.push_back(formula.GetTotalFollowersToNextLevel(level));
    // The steps 100, 110, 121, 133.1 and 146.41 lose their fraction one by one before they are
    // added, so the fifth total is 610 and not 611. Levels below 1 need nothing.
    EXPECT_THAT(totals, ElementsAre(0, 0, 100, 210, 331, 464, 610));
    // Level 2 runs from 100 to 210, so 155 is 55 of 110. With a highest level of 2 there is
    // nothing further to reach, and the bar is full.
    EXPECT_EQ(formula.GetNormalizedFollowersForCurrentLevel(2, 155, 75), 0.5f);
    EXPECT_EQ(formula.GetNormalizedFollowersForCurrentLevel(2, 155, 2), 1);
    EXPECT_EQ(formula.GetTotalFollowersToNextLevel(5000), INT_MAX);

    formula.X = 2.5f, formula.Y = 1;
    // A step of 2.5 rounds to the even 2, and three of them make 6. Rounding the sum of 7.5 would
    // give 8.
    EXPECT_EQ(formula.GetTotalFollowersToNextLevel(3), 6);
}

class LevelRulesTest : public LoadedGameTest
{
protected:
    LevelRulesTest()
    {
        UseParameters(
            R"({"maxInfluencerLevel": 10, "influencerLevelRewards": {"5": {"clothes": [11002]}, "10": {"clothes": [11003]}},
            "influencerLevelFormula": {"x": 100, "y": 1.1, "z": 1, "gemsBase": 5, "staminaBase": 3}})");
        Levels().SetupAndPullBinders(0, 0);
    }

    static LevelController& Levels() { return Systems().GetLevelController(); }
};

TEST_F(LevelRulesTest, TheThresholdMustBeExceededAndLevelsNeverFall)
{
    EXPECT_EQ(Levels().GetNumberOfFollowersNeededToLevelUp(), 101);
    // The order matters. 100 only meets the first threshold and 101 exceeds it, 211 exceeds the
    // second at 210, and the drop to 0 keeps level 3. INT_MAX stops at the highest level the
    // tunables allow.
    for (const auto& [followers, level] : {std::pair(100, 1), {101, 2}, {211, 3}, {0, 3}, {INT_MAX, 10}}) {
        Player().SetFollowers(followers);
        EXPECT_EQ(Player().InfluencerLevel(), level) << followers;
    }
}

TEST_F(LevelRulesTest, WithoutAFormulaNobodyLevelsUp)
{
    Systems().GetParametersData().InfluencerLevelFormula = {};
    Player().SetFollowers(1000);
    EXPECT_EQ(Player().InfluencerLevel(), 1);
}

TEST_F(LevelRulesTest, EveryFifthLevelPaysGemsAndAClaimTellsTheServer)
{
    // Level 2 has no garment of its own and gets the one listed for level 5, while level 15 lies
    // past the last entry and gets that of level 10. On a fifth level gems replace the coins, 10
    // at level 5 and 20 at level 15.
    EXPECT_EQ(Levels().GetRewardsForLevel(2), ResourceCollection({.Coins = 60, .Stamina = 3, .Clothes = {11002}}));
    EXPECT_EQ(Levels().GetRewardsForLevel(5), ResourceCollection({.Gems = 10, .Stamina = 3, .Clothes = {11002}}));
    EXPECT_EQ(Levels().GetRewardsForLevel(15), ResourceCollection({.Gems = 20, .Stamina = 3, .Clothes = {11003}}));

    Player().SetFollowers(101);
    Levels().ProcessNextPendingInfluencerRewards();
    // The second call finds nothing pending, so it neither moves the level nor sends another
    // request.
    Levels().ProcessNextPendingInfluencerRewards();
    EXPECT_EQ(Player().LastCollectedInfluencerReward(), 2);
    EXPECT_EQ(Sent(RequestType::LevelUpRewardCollected).size(), 1u);
}

TEST_F(LevelRulesTest, ALadderIsClimbedInOrderAndClaimedAtOnce)
{
    UseProfiles("status", R"([{"id": 255000, "levels": [{}, {"rewards": {"coins": 1}}, {"rewards": {"coins": 2}},
        {"requirements": {"duelStars": 1}, "rewards": {"gems": 4}}, {"rewards": {"gems": 8}}]}])");
    StatusController& status = Systems().GetStatusController();
    status.SetupBinders(0, 0);
    // The second and third steps ask for nothing and pay 1 + 2 coins together. The fourth needs a
    // star and also holds back the fifth, which has no requirement of its own. One star then frees
    // both, for 4 + 8 gems.
    EXPECT_EQ(status.GetPendingRewards(255000), ResourceCollection({.Coins = 3}));
    status.ProcessPendingStatusRewards(255000);
    EXPECT_EQ(Sent(RequestType::StatusUpRewardCollected).size(), 1u);

    State().Duel().SetStars(1);
    EXPECT_EQ(status.GetPendingRewards(255000), ResourceCollection({.Gems = 12}));
}

using PromotionTest = RunningGameTest;

TEST_F(PromotionTest, EachLevelGetsItsOwnPopupAndADoubleTapPaysOnce)
{
    const int coins = State().Player().Coins();
    // One follower more than the total for level 2 leads straight to level 3, so two popups are
    // due.
    State().Player().SetFollowers(Systems().GetLevelController().GetTotalFollowersToNextLevel(2) + 1);
    for (const int level : {2, 3}) {
        Until("Level up!");
        Wait(0.7);
        Shot("level");
        Tap("#Claim");
        // Taps again right after the claim. If that paid too, the last collected level would
        // already be one ahead.
        Play("tap 540 1450");
        EXPECT_EQ(State().Player().LastCollectedInfluencerReward(), level);
        Wait(1);
        Shot("level-claimed");
        Wait(3);
    }
    Gone("Level up!");
    EXPECT_GT(State().Player().Coins(), coins);
    EXPECT_TRUE(Shows(std::to_string(State().Player().Coins())));
}

TEST_F(PromotionTest, AStatusRewardLeftAtAQuitIsOfferedAgain)
{
    Systems().GetStatusController().IncreaseStatusLevel(StatusProfile::INFLUENCER_STATUS, 2);
    // The reward is still unclaimed here, so the popup has to come from the stored state.
    Restart();
    Until("Stylist");
    Until("#BonusTickets");
    Wait(1.5);
    Shot("status");
    Tap("#Claim");
    Gone("Stylist");
    EXPECT_FALSE(Systems().GetStatusController().HasPendingRewards(StatusProfile::INFLUENCER_STATUS));
    Until(std::to_string(State().Player().Tickets()));
}

TEST_F(PromotionTest, ARiseWhileThePopupWaitsIsShownWithWhatItPays)
{
    StatusController& status = Systems().GetStatusController();
    State().Player().SetFollowers(Systems().GetLevelController().GetTotalFollowersToNextLevel(2) + 1);
    // The open level-up popup holds back the status popup, which gives the second rise time to
    // change what it will pay.
    Until("Level up!");
    status.IncreaseStatusLevel(StatusProfile::INFLUENCER_STATUS, 1);
    status.TryOpenStatusPopupMenu();
    ASSERT_TRUE(Menus().IsMenuOpenOrQueued<StatusPopupMenu>());
    const ResourceCollection first = status.GetPendingRewards(StatusProfile::INFLUENCER_STATUS);
    status.IncreaseStatusLevel(StatusProfile::INFLUENCER_STATUS, 1);
    status.TryOpenStatusPopupMenu();
    ResourceCollection both = status.GetPendingRewards(StatusProfile::INFLUENCER_STATUS);
    // If both rewards were equal, the check on the popup could not tell an updated one from a
    // stale one.
    ASSERT_NE(both, first);

    Tap("#Claim");
    Until("Stylist");
    Wait(1.5);
    // The popup leaves followers and gacha coins out of its rewards, so they are cleared before
    // the comparison.
    both.Followers = both.GachaCoins = 0;
    EXPECT_TRUE(Menus().IsMenuOpenOrQueued<StatusPopupMenu>(
        [&](const StatusPopupMenu& popup) { return popup.Rewards() == both; }));
    const int tickets = State().Player().Tickets();
    Tap("#Claim");
    EXPECT_EQ(State().Player().Tickets(), tickets + both.Tickets);
}

TEST_F(PromotionTest, GainsJoinOneNoticeThatLeavesByItself)
{
    // Gives the followers first and then asks for the notice, so the total it shows already
    // includes them.
    const auto gain = [](int followers) {
        State().Give(ResourceCollection({.Followers = followers}));
        Systems().GetLevelController().TryOpenFollowersNotice(followers, MenuDisplayMode::Queued, true);
    };
    gain(10);
    EXPECT_FALSE(Menus().IsMenuOpenOrQueued<FollowersNotice>()) << "It waits for the first win";

    Systems().GetParametersData().FollowersNoticeRequirement = {};
    gain(40);
    gain(30);
    // The gains of 40 and 30 are joined. The total of 80 also holds the first 10, which were given
    // although their notice was not shown.
    Until("+70");
    Until("80");
    Shot("notice");
    Gone("+70");

    gain(500);
    EXPECT_FALSE(Menus().IsMenuOpenOrQueued<FollowersNotice>()) << "The level-up takes its place";
}

} // namespace
} // namespace Quorvel::Game
