/*
 * Opens the runway's popups and menus in a running game and checks them by node names, texts and
 * the player state behind them. Popups are either opened directly with prepared data or reached
 * through the voting controller: SubmitOutfit enters a challenge, time is skipped by its duration,
 * RunwayChallengeApplied pays what is due, and OpenVotingResults shows it. That order matters,
 * because the results are due when the voting time has run out. Two tests change a challenge's
 * profile in place before they use it.
 */
#include "core/events/EventQueue.h"
#include "data/player/PlayerEvents.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileManager.h"
#include "game/duels/DuelController.h"
#include "game/voting/VotingController.h"
#include "game/voting/records/VotingRequests.h"
#include "game/voting/records/VotingState.h"
#include "game/voting/screens/NewVotingMenu.h"
#include "game/voting/screens/RunwayChallengeDetailsPopup.h"
#include "game/voting/screens/RunwayLeaderboardPopup.h"
#include "game/voting/screens/RunwayRewardsMenu.h"
#include "host/ui/Image.h"
#include "support/game/RunningGameTest.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {
namespace {

constexpr int DailyTier = 250000;
constexpr int RunwayChallenge = 275040;
constexpr int MiniVote = 270000;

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
    // Two kinds of requirement: the named group is drawn with a swatch and has no info button,
    // while the garment's id gets an info button that opens its close-up.
    challenge->Requirements = {"red-dresses", "15004"};
    // The prize made the player's own is the first in the profile, so finding it at the back
    // proves that the popup reorders its list.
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

TEST_F(RunwayPopupsTest, TheDetailsCoverIsAWhiteCardUntilItsPictureComes)
{
    const auto popup =
        Open<RunwayChallengeDetailsPopup>([&](auto& menu) { menu.Setup(Challenge(RunwayChallenge), {}); });
    const auto* cover = popup->View()->GetNode().Find("Cover")->GetComponent<Image>();
    // Thirty waits of a thirtieth make one second. The tint has to be white in every frame, before
    // the picture arrives and after it, or the cover would flash in another colour.
    for (int frame = 0; frame < 30; ++frame) {
        ASSERT_EQ(cover->GetColor(), Color::White()) << frame;
        Wait(1.0 / 30);
    }
    EXPECT_TRUE(cover->GetSprite());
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
    // Skipping the whole duration brings the voting to its end, so the next call finds results
    // instead of an open entry.
    Play("skip " + std::to_string(challenge->Duration));
    Wait(0.3);
    const int coins = State().Player().Coins();

    // The reward is paid here, before the results are on screen. The balance after this call is
    // kept, so a second payment by the collect button would show as a difference.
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

TEST_F(RunwayPopupsTest, AChallengeWithoutABackgroundTakesTheFirst)
{
    const auto challenge = Challenge(RunwayChallenge);
    // The id is replaced by -1 before anything is opened. The results, the leaderboard and the
    // voting menu then follow in turn, since each of the three has to cope with it.
    challenge->BackgroundId = -1;
    State().Give(challenge->Cost);
    ASSERT_TRUE(Voting().SubmitOutfit(challenge->SuggestedLook, false, *challenge, 1));
    Play("skip " + std::to_string(challenge->Duration));
    Wait(0.3);
    Voting().RunwayChallengeApplied(challenge);
    Voting().OpenVotingResults(challenge);
    Until("#CollectResults");
    Wait(1);
    Tap("#CollectResults");
    Gone("#CollectResults");

    Open<RunwayLeaderboardPopup>([](auto& menu) { menu.Setup(RunwayChallenge, {}, "Entry"); });
    Until("Nobody has placed yet.");
    Wait(1);
    // The popup closes on a tap at a bare screen position, without any button being named.
    Play("tap 20 960");
    Gone("#RunwayLeaderboardPopup");

    NewVotingMenu::StartAndOpen(Systems(), challenge);
    Until("#Interlude");
    Wait(1);
}

TEST_F(RunwayPopupsTest, ALeaderboardPutsAnUnplacedPlayerFirstAndMayBeEmpty)
{
    Leaderboard entries;
    for (const auto& [name, rank] : {std::pair<std::string, int>("A name that is far too long to fit on its line", 1),
                                     {Systems().Username(), 2500}}) {
        // The reference is to the entry that the shared pointer owns, not to the slot in the list,
        // so it stays valid when the list grows.
        LeaderboardData& entry = *entries.emplace_back(std::make_shared<LeaderboardData>());
        entry.Name = entry.PlayerName = name;
        entry.Rank = rank;
        entry.PlayerLook = entry.AvatarLook = Challenge(RunwayChallenge)->SuggestedLook;
    }
    const auto popup = Open<RunwayLeaderboardPopup>([&](auto& menu) { menu.Setup(RunwayChallenge, entries, "Entry"); });
    // The player was added second, with rank 2500 after rank 1, and still has to come out at the
    // front.
    EXPECT_EQ(popup->PlayerList().front()->Rank, 2500);
    Until("Place 2500");
    Wait(0.6);
    Shot("leaderboard-unplaced");
    Play("tap 20 960");
    Gone("#RunwayLeaderboardPopup");

    Open<RunwayLeaderboardPopup>([](auto& menu) { menu.Setup(RunwayChallenge, {}, "Entry"); });
    Until("Nobody has placed yet.");
    Shot("leaderboard-empty");
}

TEST_F(RunwayPopupsTest, ALeaderboardAsksForTheRestOfAnEntryFirstAndDrawsNobodyUndressed)
{
    Leaderboard entries;
    for (const int rank : {1, 2}) {
        LeaderboardData& entry = *entries.emplace_back(std::make_shared<LeaderboardData>());
        entry.Name = entry.PlayerName = Format("Player {0}", rank);
        entry.Rank = rank;
        entry.PlayerLook = entry.AvatarLook = Challenge(RunwayChallenge)->SuggestedLook;
    }
    // The second has yet to be completed, and has nothing on.
    entries[1]->Status = -1;
    // The look is empty, not null. The figure and the face must then stay hidden, with an alpha of
    // 0, where the complete first entry has 1.
    entries[1]->PlayerLook = entries[1]->AvatarLook = std::make_shared<PlayerLook>();
    Object listener;
    std::vector<RequestType> requests;
    const auto record = [&](const WorkerRequestData& request) { requests.push_back(request.GetRequestType()); };
    EventQueue::Subscribe<VotingLeaderboardShownEvent>({&listener, record});
    EventQueue::Subscribe<VotingLeaderboardUserFullDataRequestedEvent>({&listener, record});

    const auto popup = Open<RunwayLeaderboardPopup>([&](auto& menu) { menu.Setup(RunwayChallenge, entries, "Entry"); });
    const auto alpha = [&](std::string_view image) {
        return popup->View()->GetNode().Find(image)->GetComponent<TextureImage>()->Alpha();
    };
    Until("Place 1");
    Wait(0.6);
    EXPECT_EQ(alpha("Body"), 1);
    // Drops what opening the popup has already reported, so the comparison below sees the requests
    // of the tap alone.
    requests.clear();
    Tap("Player 2");
    Until("Place 2");
    Wait(0.6);
    // The order counts: the full data is asked for before the entry is reported as shown.
    EXPECT_EQ(requests, (std::vector{RequestType::VotingLeaderboardUserFullData, RequestType::VotingLeaderboardShown}));
    // Offline nobody answers for the rest, and the list must not stay locked.
    EXPECT_FALSE(popup->IsFetching());
    EXPECT_EQ(alpha("Body"), 0);
    EXPECT_EQ(alpha("Portrait/Face"), 0);
}

TEST_F(RunwayPopupsTest, WithoutTicketsTheClosetStaysOpenAndNothingIsSubmitted)
{
    State().Player().SetTickets(0);
    Object listener;
    bool isReported = false;
    EventQueue::Subscribe<NotEnoughTicketsEvent>({&listener, [&](auto&) { isReported = true; }});

    Voting().RunwayChallengeApplied(Challenge(RunwayChallenge));
    Tap("#ReviewLook");
    Tap("#SubmitLook");
    Wait(0.2);
    // The refusal has three signs: the event is raised, no submission is stored, and the ongoing
    // challenge is still set, so the player can go on from the closet.
    EXPECT_TRUE(isReported);
    EXPECT_TRUE(State().Voting().VotingSubmissions.empty());
    EXPECT_EQ(Voting().OngoingSubmission, Challenge(RunwayChallenge));
}

TEST_F(RunwayPopupsTest, AMiniVoteIsDressedForInTheClosetAndCompletesItsTheme)
{
    DuelController& career = Systems().GetDuelController();
    for (const int subtheme : {235000, 235001, 235002})
        career.IncrementSubthemeProgress(subtheme);
    Tap("#Claim");
    Gone("#Claim");
    // Counted after the claim, so that whatever the claim pays cannot blur the cost of 5 checked
    // after the submission.
    const int tickets = State().Player().Tickets();

    Voting().RunwayChallengeApplied(Challenge(MiniVote));
    Tap("Floral");
    Until("Requirements");
    Tap("#OwnedSection");
    Wait(0.5);
    Shot("closet-requirement");
    Tap("#ClothesItems/CELL*");
    Tap("#ReviewLook");
    Wait(0.6);
    Shot("closet-mini-vote");
    Tap("#SubmitLook");
    Until("#SubmittedVotingLookMenu");
    EXPECT_EQ(State().Player().Tickets(), tickets - 5);
    // A submission that succeeds clears the ongoing challenge, the reverse of the case without
    // tickets.
    EXPECT_FALSE(Voting().OngoingSubmission);
    Menus().CloseTopMenu();

    Play("skip 15\nwait 0.3");
    // The call that led to the closet before now leads to the results, as the 15 seconds have
    // passed. The theme counts as completed already at this point, before the reward is collected.
    Voting().RunwayChallengeApplied(Challenge(MiniVote));
    EXPECT_TRUE(career.IsThemeCompleted(230000));
    Until("+2.80");
    Wait(0.6);
    Shot("results-mini-vote");
    Tap("#CollectResults");
    Gone("#CollectResults");
}

} // namespace
} // namespace Quorvel::Game
