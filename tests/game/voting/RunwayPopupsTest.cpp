#include "data/player/PlayerState.h"
#include "data/profiles/ProfileManager.h"
#include "game/voting/VotingController.h"
#include "game/voting/records/VotingState.h"
#include "game/voting/screens/RunwayChallengeDetailsPopup.h"
#include "game/voting/screens/RunwayRewardsMenu.h"
#include "support/game/RunningGameTest.h"

namespace Quorvel::Game {
namespace {

constexpr int DailyTier = 250000;
constexpr int RunwayChallenge = 275040;

class RunwayPopupsTest : public RunningGameTest
{
protected:
    static VotingController& Voting() { return Systems().GetVotingController(); }
    static VotingController::Challenge Challenge(int id)
    {
        return Systems().GetProfileManager().GetProfile<VotingChallengeProfile>(id);
    }
};

TEST_F(RunwayPopupsTest, TheDetailsNameEachRequirementAndListOwnedPrizesLast)
{
    const auto challenge = Challenge(RunwayChallenge);
    challenge->Requirements = {"red-dresses", "15004"};
    const int owned = challenge->RunwayRewards.Keys().front();
    State().Give(ResourceCollection({.Clothes = {owned}}));
    Object owner;
    int applied = 0;
    const auto popup = Open<RunwayChallengeDetailsPopup>([&](auto& menu) {
        menu.Setup(challenge, {&owner, [&] { ++applied; }});
    });
    Wait(0.6);
    Shot("details");

    EXPECT_EQ(popup->Rewards().back().ClothId, owned);
    EXPECT_TRUE(Shows("#First/Swatch"));
    EXPECT_FALSE(Shows("#First/Info") || Shows("#Third") || Shows("#StyleLook"));
    Tap("#Apply");
    EXPECT_EQ(applied, 1);
    Tap("#Second/Info");
    Until("#ClothingPopup");
}

TEST_F(RunwayPopupsTest, ATiersPrizesOpenTheirCloseUp)
{
    const auto tier = Systems().GetProfileManager().GetProfile<VotingTierProfile>(DailyTier);
    Open<RunwayRewardsMenu>([&](auto& menu) { menu.Setup(*tier); });
    Until("On now");
    Wait(0.3);
    Shot("tier-rewards");
    Tap("#Prize:3");
    Until("#ClothingPopup");
}

TEST_F(RunwayPopupsTest, TheResultsPayAtOnceAndOnlyOnce)
{
    const auto challenge = Challenge(RunwayChallenge);
    State().Give(challenge->Cost);
    ASSERT_TRUE(Voting().SubmitOutfit(std::make_shared<PlayerLook>(OrderedSet<int>{10003, 10101, 10201, 11001, 15001}),
                                      false, *challenge, 1));
    Play("skip " + std::to_string(challenge->Duration));
    Wait(0.3);
    const int coins = State().Player().Coins();

    Voting().RunwayChallengeApplied(challenge);
    const int paid = State().Player().Coins();
    EXPECT_GT(paid, coins);
    Voting().OpenVotingResults(challenge);
    Until("+2.50");
    Wait(1);
    Shot("results");
    Tap("#CollectResults");
    Gone("#CollectResults");
    EXPECT_EQ(State().Player().Coins(), paid);
}

} // namespace
} // namespace Quorvel::Game
