/*
 * Plays the voting page in the running game: opening it, tapping through five-vote sequences, and
 * collecting tickets. Tests either cache pairs of bots beforehand or let the page request them,
 * and LosePairs makes those requests go unanswered. The tap on the interlude starts a sequence, so
 * it comes before the votes. Results are read from the page, the saved player state and a count of
 * live character renders.
 */
#include "core/events/EventQueue.h"
#include "core/time/GameTime.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileManager.h"
#include "game/closet/character/CharacterRenderController.h"
#include "game/duels/records/DuelBotProfile.h"
#include "game/store/SpecialOfferManager.h"
#include "game/voting/VotingController.h"
#include "game/voting/records/VotingState.h"
#include "game/voting/screens/NewVotingMenu.h"
#include "net/WorkerRequestData.h"
#include "support/game/RunningGameTest.h"

namespace Quorvel::Game {
namespace {

/// Not among the challenges on offer at the start, so no pairs are cached for it.
constexpr int ChallengeId = 275045;
constexpr int ExtraTicketOfferId = 310001;

class VotingPageTest : public RunningGameTest
{
protected:
    void SetUp() override
    {
        RunningGameTest::SetUp();
        CharacterRenderController::OnLoaded() += {&Watcher, [this](auto&) { ++LiveRenders; }};
        CharacterRenderController::OnDestroyed() += {&Watcher, [this](auto&) { --LiveRenders; }};
        // The flag is read at each request, so a test can lose pairs for a while and then let them
        // through. Clearing the callback leaves the request with nobody to answer to.
        const auto intercept = [this](WorkerRequestData& request) {
            if (LosePairs && request.GetRequestType() == RequestType::VotingRequestPair)
                request.ResponseCallback = nullptr;
        };
        EventQueue::Subscribe<WorkerRequestData>({&Watcher, intercept}, {.Priority = -2});
    }

    static VotingController& Voting() { return Systems().GetVotingController(); }
    static NewVotingMenu& Page() { return *Menus().IsCurrentPage<NewVotingMenu>(); }

    static void OpenPage()
    {
        NewVotingMenu::StartAndOpen(Systems(),
                                    Systems().GetProfileManager().GetProfile<VotingChallengeProfile>(ChallengeId));
    }

    /// Always the same two bots, the first under this name.
    static void CachePairs(int count, const std::string& name = "Ada")
    {
        const auto bots = Systems().GetProfileManager().GetAllProfiles<DuelBotProfile>();
        PlayerOutfitData first = VotingController::CreateBotData(ChallengeId, *bots.at(0));
        first.PlayerName = name;
        for (int pair = 0; pair < count; ++pair)
            Voting().VotingPairReceived(first, VotingController::CreateBotData(ChallengeId, *bots.at(1)));
    }

    // Starts on the left look and alternates, so successive votes never tap the same side.
    void Vote(int times)
    {
        for (int vote = 0; vote < times; ++vote)
            Tap(vote % 2 ? "#RightLook" : "#LeftLook");
    }

    Object Watcher;
    // Goes up when a character render loads and down when one is destroyed, so a value above zero
    // after the page has closed means a render outlived it.
    int LiveRenders = 0;
    bool LosePairs = false;
};

TEST_F(VotingPageTest, FiveVotesPayAndLeadToAnotherChallenge)
{
    const int tickets = State().Player().Tickets();
    CachePairs(5, "<b>Ada</b>");
    OpenPage();
    Tap("#Interlude");
    Vote(1);
    // The name has to appear with its tags as plain text, not be taken as markup.
    Until("<b>Ada</b>");
    Vote(3);
    // Four votes pay nothing; the whole reward comes with the fifth.
    EXPECT_EQ(State().Player().Tickets(), tickets);
    EXPECT_LE(LiveRenders, 6);
    Vote(1);
    EXPECT_EQ(State().Player().Tickets(), tickets + Voting().GetTicketRewardAmount());

    Tap("#Interlude");
    EXPECT_NE(Page().Challenge()->ProfileId, ChallengeId);
    EXPECT_EQ(Page().RoundNumber(), 1);
    Vote(1);
    EXPECT_EQ(Page().RoundNumber(), 2);
}

TEST_F(VotingPageTest, WithoutAPairItTakesNoVoteAndKeepsAsking)
{
    LosePairs = true;
    OpenPage();
    Tap("#Interlude");
    // This tap goes to a point on the screen instead of a named look, so it is made even while
    // there is no look to find.
    Play("wait 1\ntap 270 900\nwait 1");
    EXPECT_EQ(Page().RoundNumber(), 1);
    EXPECT_TRUE(Shows("#Waiting"));

    LosePairs = false;
    // Nothing reopens the page here. The vote can only count because the page went on asking for a
    // pair by itself.
    Vote(1);
    EXPECT_EQ(Page().RoundNumber(), 2);
}

TEST_F(VotingPageTest, ItRecoversWhenThePairsRunOutInsideASequence)
{
    LosePairs = true;
    // Two pairs cover two of the five votes, so the sequence runs dry with three to go. Those
    // three must complete the same sequence, which is why rewards are expected after them.
    CachePairs(2);
    OpenPage();
    Tap("#Interlude");
    Vote(2);
    Wait(5);
    EXPECT_TRUE(Shows("Ada"));

    LosePairs = false;
    Vote(3);
    EXPECT_TRUE(Page().Rewards().has_value());
}

TEST_F(VotingPageTest, ASequenceThatBeganBoostedPaysDouble)
{
    const int tickets = State().Player().Tickets();
    const int plain = Voting().GetTicketRewardAmount();
    Voting().ActivateTicketBoost(GameTime::Current());
    OpenPage();
    Tap("#Interlude");
    Wait(1);
    Shot("boosted");
    // The boost runs out during this skip, after the sequence has begun. The payment is still
    // double, while the next sequence is no longer boosted.
    Play("skip 3600");
    Vote(5);
    EXPECT_EQ(State().Player().Tickets(), tickets + 2 * plain);
    Tap("#Interlude");
    EXPECT_FALSE(Page().TicketBoostActive());
}

TEST_F(VotingPageTest, TheExtraTicketIsBoughtOnThePageAndCountsAtOnce)
{
    const int plain = Voting().GetTicketRewardAmount();
    SpecialOfferManager& offers = Systems().GetSpecialOfferManager();
    OpenPage();
    Until("#Interlude");
    EXPECT_FALSE(Shows("#BuyExtraTicket"));
    Tap("#BackButton");
    Gone("#Interlude");

    offers.StartOffer(offers.GetSpecialOffer(ExtraTicketOfferId));
    OpenPage();
    Wait(1.5);
    Shot("extra-ticket");
    Tap("#BuyExtraTicket");
    Tap("#ConfirmPurchase");
    Tap("#CollectButton");
    EXPECT_FALSE(Shows("#BuyExtraTicket"));
    // Tickets are counted after the purchase, so whatever the purchase itself handed out stays out
    // of the sum. The sequence then pays the plain reward and two more.
    const int tickets = State().Player().Tickets();
    Tap("#Interlude");
    Vote(5);
    EXPECT_EQ(State().Player().Tickets(), tickets + plain + 2);
}

TEST_F(VotingPageTest, LeavingAfterTheLastVoteKeepsTheTicketsAndStartsNothing)
{
    const int tickets = State().Player().Tickets();
    OpenPage();
    Tap("#Interlude");
    Vote(5);
    Tap("#BackButton");
    Wait(5);
    EXPECT_GT(State().Player().Tickets(), tickets);
    // A finished sequence leaves no progress entry behind, so leaving during the result must
    // neither keep the old one nor begin another.
    EXPECT_EQ(State().Voting().VotingProgress.Count(), 0);
    EXPECT_EQ(LiveRenders, 0);
}

TEST_F(VotingPageTest, AVideoDuringTheResultTakesNoVoteThatWouldCountNowhere)
{
    const int tickets = State().Player().Tickets();
    // Ten pairs are five more than the sequence needs, so a stray vote would not be stopped for
    // want of a pair.
    CachePairs(10);
    OpenPage();
    Tap("#Interlude");
    Vote(5);
    // As a rewarded video does, the pages go and come back while the tickets fly.
    Menus().TogglePages(false);
    Wait(0.2);
    Menus().TogglePages(true);
    // Eight taps a quarter of a second apart cover about two seconds of the result. None may count
    // as a vote, and the reward must be paid just once.
    for (int tap = 0; tap < 8; ++tap) {
        Play("tap 270 900");
        Wait(0.25);
    }
    EXPECT_FALSE(Logged.Contains("wasn't started properly"));
    EXPECT_EQ(State().Player().Tickets(), tickets + Voting().GetTicketRewardAmount());

    Tap("#Interlude");
    Vote(1);
    EXPECT_EQ(Page().RoundNumber(), 2);
    EXPECT_EQ(State().Voting().VotingProgress.GetOrDefault(Page().Challenge()->ProfileId), 1);
}

} // namespace
} // namespace Quorvel::Game
