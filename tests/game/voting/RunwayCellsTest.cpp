/*
 * Plays the runway tab in a running game and checks what an entered challenge shows over time, and
 * what the submitted-look menu pays. Submit pays for and enters the first tier's current
 * challenge, reloads, and reopens the tab, so the cells are looked at after a reload. The menu
 * test bypasses that path: it opens the menu with its own reward and compares the player's
 * balances around each collection.
 */
#include "core/time/GameTime.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileManager.h"
#include "data/tunables/ParametersData.h"
#include "game/home/records/MainMenuState.h"
#include "game/voting/VotingController.h"
#include "game/voting/records/VotingState.h"
#include "game/voting/screens/SubmittedVotingLookMenu.h"
#include "host/base/Numbers.h"
#include "support/game/RunningGameTest.h"

namespace Quorvel::Game {
namespace {

class RunwayCellsTest : public RunningGameTest
{
protected:
    void OpenRunway()
    {
        State().GetUIState().MainMenu->OpenTab(MainMenuTab::Voting);
        Play("until \"Daily Edit\"\nreveal \"Daily Edit\"");
    }

    /// Enters the first tier's challenge and comes back to the runway.
    VotingController::Challenge Submit()
    {
        const ProfileManager& profiles = Systems().GetProfileManager();
        const int id = profiles.GetProfile<VotingTierProfile>(250000)->CurrentChallenge();
        const auto challenge = profiles.GetProfile<VotingChallengeProfile>(id);
        // The cost is given first, so the submission cannot fail for want of it.
        State().Give(challenge->Cost);
        Systems().GetVotingController().SubmitOutfit(challenge->SuggestedLook, false, *challenge, 0);
        Reload();
        OpenRunway();
        return challenge;
    }
};

TEST_F(RunwayCellsTest, AnEntryOutlastsItsSlotAndThenMakesWayForTheCurrentChallenge)
{
    const auto challenge = Submit();
    Play("reveal \"Results in\"");
    Shot("tier-voting");
    Play("skip 1000");
    Until("Entries closed");
    Until("#ResultBanner");
    Wait(1);
    Shot("tier-results");
    Tap("Results");
    Tap("#CollectResults");
    Gone("Entries closed");
    EXPECT_FALSE(Shows("Results"));
}

TEST_F(RunwayCellsTest, ASubmittedLookPaysOnlyCoinsUntilTheCollectionsOpen)
{
    const PlayerState& player = State().Player();
    const int coins = player.Coins();
    const int gachaCoins = player.GachaCoins();
    const auto submit = [this] {
        Open<SubmittedVotingLookMenu>([](auto& menu) {
            menu.Setup(ToInt64(GameTime::Current()), 90, ResourceCollection({.Coins = 100, .GachaCoins = 5}));
        });
        // The menu was set up with 90 seconds, 01:30, so 01:28 appears once two seconds have been
        // counted down.
        Until("01:28");
        Shot("submitted");
        Tap("#CollectButton");
    };

    // A required level of 99 keeps the collections closed, and the gacha coins are held back. The
    // default requirement below lets the same reward pay its 5.
    Systems().GetParametersData().CollectionsRequirement.InfluencerLevel = 99;
    submit();
    EXPECT_EQ(player.Coins(), coins + 100);
    EXPECT_EQ(player.GachaCoins(), gachaCoins);

    Systems().GetParametersData().CollectionsRequirement = {};
    submit();
    EXPECT_EQ(player.GachaCoins(), gachaCoins + 5);
}

} // namespace
} // namespace Quorvel::Game
