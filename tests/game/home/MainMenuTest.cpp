/*
 * Drives a running game through its main menu with taps and drags, then checks what is on screen
 * against the stored menu state. The tests share one pattern: they edit profiles or player state
 * first, then open or rebuild the page so that it reads those edits. A few change state under an
 * open page on purpose, to check that it reacts without being rebuilt. Waits matter throughout,
 * because page changes are animated and a check made too early would see the old content.
 */
#include "game/home/screens/MainMenu.h"

#include "content/localization/LocalizationManager.h"
#include "core/events/EventQueue.h"
#include "core/time/GameTime.h"
#include "data/profiles/ClothesProfile.h"
#include "data/profiles/ProfileManager.h"
#include "data/tunables/ParametersData.h"
#include "game/closet/screens/ShopMenuMode.h"
#include "game/duels/DuelController.h"
#include "game/duels/DuelEvents.h"
#include "game/duels/records/DuelChallengeProfile.h"
#include "game/duels/records/DuelState.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/duels/records/DuelThemeProfile.h"
#include "game/duels/records/ThemeSetProfile.h"
#include "game/duels/screens/DuelThemeFullscreenView.h"
#include "game/duels/screens/SubthemeCell.h"
#include "game/duels/screens/ThemeSetDetailsBlock.h"
#include "game/home/GameMenuUtility.h"
#include "game/home/collections/screens/CollectionCompleteMenu.h"
#include "game/home/collections/screens/CollectionCompleteNotification.h"
#include "game/home/records/CollectionEvents.h"
#include "game/home/records/CollectionProfile.h"
#include "game/home/screens/SettingsMenu.h"
#include "game/voting/records/VotingEvents.h"
#include "game/voting/records/VotingState.h"
#include "game/voting/records/VotingTierProfile.h"
#include "game/voting/screens/VotingTierCell.h"
#include "host/scene/Engine.h"
#include "support/game/RunningGameTest.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {
namespace {

using testing::ElementsAre;

// Tests reach neighbouring records by adding to these ids, so FirstSubtheme + 1 is 235001.
constexpr int FirstSet = 220000, SecondSet = 220001, LastSet = 220002;
constexpr int FirstTheme = 230000, SecondTheme = 230001;
constexpr int FirstSubtheme = 235000, FirstMiniVote = 270000;

class MainMenuTest : public RunningGameTest
{
protected:
    // The result of IsCurrentPage is dereferenced directly, so the main menu must be the current
    // page. Call this again after Revisit, because the earlier reference belongs to the page that
    // was left.
    static MainMenu& Page() { return *Menus().IsCurrentPage<MainMenu>(); }
    static MainMenuState& Place() { return *State().GetUIState().MainMenu; }

    template <class T>
    static T& Profile(int id)
    {
        // Hands out the manager's own record and not a copy, so tests change game content by
        // assigning through it.
        return *Systems().GetProfileManager().GetProfile<T>(id);
    }

    template <class T>
    static std::vector<T*> Showing()
    {
        return Page().View()->GetNode().GetComponentsInChildren<T>();
    }

    static void Finish(std::initializer_list<int> subthemes)
    {
        // Writes progress straight into the state. No duel is played and this helper raises no
        // completion event itself.
        for (const int id : subthemes)
            State().Duel().SubThemesProgress.SetValue(id, 1);
    }

    void Leave()
    {
        Open<ShopMenu>([](ShopMenu& closet) { closet.SetMode<ShopMenu::ClosetMode>(); });
    }

    /// Leaves the page and comes back to a new one.
    void Revisit()
    {
        // The state behind Place() outlives the page, so whatever the new page shows after this
        // was read from the state and not kept in widgets.
        Leave();
        Open<MainMenu>();
    }

    void OpenTheme(const std::string& name)
    {
        Tap("#CareerTab");
        Tap(name);
        // Until ends as soon as the pager appears. The extra half second gives the opening time to
        // settle before a caller drags or reads the subtheme.
        Until("#Pager");
        Wait(0.5);
    }
};

// Records three event types in one list, so a test can check their order relative to each other
// and not only how often each came.
struct StartedLog : Object
{
    StartedLog()
    {
        EventQueue::Subscribe<ThemeSetStartedEvent>({this, [this](auto&) { Events.push_back("set"); }});
        EventQueue::Subscribe<ThemeStartedEvent>({this, [this](auto&) { Events.push_back("theme"); }});
        EventQueue::Subscribe<SubthemeStartedEvent>({this, [this](auto&) { Events.push_back("subtheme"); }});
    }

    std::vector<std::string> Events;
};

TEST_F(MainMenuTest, EachLevelOfTheCareerOpensAndClosesAndLockedCardsStayShut)
{
    const StartedLog log;
    EXPECT_EQ(Page().CurrentSubpageName(), "Voting");
    EXPECT_TRUE(Shows("#CareerTab/New"));
    Tap("#CareerTab");
    EXPECT_FALSE(Shows("#CareerTab/New"));
    EXPECT_EQ(Place().SetId(), FirstSet);
    // This is the second theme's card, still locked here, so the tap must leave the list open. The
    // mini vote test taps the same card once it is unlocked.
    Tap("Weekend Plans");
    EXPECT_EQ(Page().CurrentSubpageName(), "ThemeList");

    Tap("#ViewMode");
    // The second set is locked as well, so the page has to stay on the list of sets.
    Tap("Out of Office");
    EXPECT_EQ(Page().CurrentSubpageName(), "ThemeSetList");
    Tap("#ToggleThemes");
    Gone("First Impressions");
    Tap("New in Town");
    Tap("First Impressions");
    Until("Coffee on the Corner");
    Tap("#BackButton");
    Gone("#ThemeDetails");
    EXPECT_EQ(Page().CurrentSubpageName(), "ThemeList");
    // The back button belongs to an open theme. Once the theme list is at the front again the
    // button must go too.
    Gone("#BackButton");

    Tap("First Impressions");
    Tap("#Apply");
    Wait(1);
    // First Impressions is opened twice, once backed out of and once applied. The expected list
    // has two theme entries, but one for the set and one for the subtheme.
    EXPECT_THAT(log.Events, ElementsAre("set", "theme", "theme", "subtheme"));
    ASSERT_TRUE(State().Duel().ActiveDuel);

    // Back from the closet without a look: the theme is still open, and the duel is dropped.
    Tap("#BackButton");
    Until("#Pager");
    EXPECT_FALSE(State().Duel().ActiveDuel);
    EXPECT_FALSE(Shows("#CareerTab/New"));
}

TEST_F(MainMenuTest, AThemeOpensOnTheNextSubthemeAndTheStateFollowsThePages)
{
    // With 235000 finished the theme should open on 235001, and one drag to the left moves on to
    // 235002.
    Finish({FirstSubtheme});
    OpenTheme("First Impressions");
    EXPECT_EQ(Place().SubthemeId(), FirstSubtheme + 1);
    Play("drag 800 1000 300 1000\nwait 1");
    EXPECT_EQ(Place().SubthemeId(), FirstSubtheme + 2);

    Revisit();
    Wait(1);
    // The stored page wins over the next unfinished one: 235002 is restored although 235001 is
    // still open to play.
    EXPECT_EQ(Place().SubthemeId(), FirstSubtheme + 2);
    EXPECT_TRUE(Shows("#BackButton"));

    // Another theme's subtheme is no page of this one.
    Place().ChangeSubthemeDetails(FirstSubtheme + 7);
    Revisit();
    // Since 235007 matches no page here, the choice falls back to the first unfinished subtheme,
    // as on a fresh opening.
    EXPECT_EQ(Place().SubthemeId(), FirstSubtheme + 1);
}

TEST_F(MainMenuTest, AReusedPageKeepsNothingOfItsLastSubtheme)
{
    // The first subtheme is set up to show everything optional (replay, requirements, tags) and
    // the second theme's 235004 to show none of it. Anything still visible after the switch must
    // be left over from reuse.
    Finish({FirstSubtheme});
    Profile<DuelChallengeProfile>(260000).Requirements = {"11001"};
    Profile<DuelThemeProfile>(SecondTheme).Subthemes = {235004, 235005};
    Profile<DuelSubthemeProfile>(235004).Challenges = {260001};
    Profile<DuelChallengeProfile>(260001).PrimaryTags.clear();

    Place().OpenThemeDetails(FirstSet, FirstTheme, FirstSubtheme);
    Wait(2);
    for (const char* target : {"#Pager/Replay", "#Pager/Requirements", "#Pager/Tags/Label"})
        EXPECT_TRUE(Shows(target)) << target;

    // Subtheme 0 asks for no particular page, so the theme picks its own starting page.
    Place().OpenThemeDetails(FirstSet, SecondTheme, 0);
    Wait(2);
    const Node& page = Showing<DuelThemeFullscreenView>().at(0)->CellAt(0)->GetNode();
    // The second theme was given two subthemes, so surplus pages of the first theme must be gone
    // from the parent and not merely hidden.
    EXPECT_EQ(page.Parent()->ChildCount(), 2);
    EXPECT_FALSE(page.Find("Replay")->ActiveSelf());
    EXPECT_FALSE(page.Find("Requirements")->ActiveSelf());
    EXPECT_THAT(page.Find("Tags")->GetComponentsInChildren<BaseMenuCell>(), testing::IsEmpty());
}

TEST_F(MainMenuTest, TheNextThemeKeepsThePagesAndTogglesOfTheLastByKind)
{
    struct Page
    {
        // Handles turn false when their node is destroyed, which the test checks later. Raw
        // pointers could not tell a destroyed node from a live one.
        Handle<Node> Card;
        Handle<Node> Toggle;
        int Subtheme;
    };
    // Opens a theme and takes a snapshot pairing each page with the toggle at the same index. The
    // counts are compared first because the pairing relies on them being equal.
    const auto open = [this](int theme) {
        Place().OpenThemeDetails(FirstSet, theme, 0);
        Wait(2);
        const DuelThemeFullscreenView& view = *Showing<DuelThemeFullscreenView>().at(0);
        const std::vector<Node*> toggles = view.GetNode().Find("Dots")->Children();
        EXPECT_EQ(std::ssize(toggles), view.Count());
        std::vector<Page> pages;
        for (int index = 0; index < view.Count(); ++index) {
            const auto& card = dynamic_cast<const SubthemeCell&>(*view.CellAt(index));
            pages.push_back({&card.GetNode(), toggles.at(index), card.SubthemeProfile()->ProfileId});
        }
        return pages;
    };
    // Compares node identity, not content, which is how the test tells a reused page from an equal
    // new one.
    const auto expectSame = [](const Page& now, const Page& before) {
        EXPECT_EQ(now.Card.Get(), before.Card.Get());
        EXPECT_EQ(now.Toggle.Get(), before.Toggle.Get());
    };
    constexpr int ThirdTheme = 230002;
    // The first theme gets four duels, the second three duels with a mini vote at index 1. Going
    // from one to the other therefore drops one duel page and needs one vote page.
    Profile<DuelThemeProfile>(FirstTheme).Subthemes = {235000, 235001, 235002, 235008};
    Profile<DuelThemeProfile>(SecondTheme).Subthemes = {235004, 235007, 235005, 235006};

    const std::vector<Page> duels = open(FirstTheme);
    ASSERT_EQ(duels.size(), 4u);
    // The fourth duel page goes with its toggle, and the mini vote's page and toggle come in at its place.
    const std::vector<Page> mixed = open(SecondTheme);
    ASSERT_EQ(mixed.size(), 4u);
    EXPECT_FALSE(duels[3].Card || duels[3].Toggle);
    // Duel pages are handed on in order among their own kind: old pages 0, 1 and 2 now sit at 0, 2
    // and 3, stepping over the vote at 1.
    expectSame(mixed[0], duels[0]);
    expectSame(mixed[2], duels[1]);
    expectSame(mixed[3], duels[2]);
    EXPECT_EQ(mixed[1].Toggle->Name(), "VoteDot");
    std::vector<int> subthemes;
    for (const Page& page : mixed)
        subthemes.push_back(page.Subtheme);
    // Matching nodes alone would not show that the reused pages were filled again, so the subtheme
    // ids are checked in profile order too.
    EXPECT_THAT(subthemes, ElementsAre(235004, 235007, 235005, 235006));

    // The same kinds in another order: nothing is made, and the vote's page takes its toggle to the end.
    const std::vector<Page> shipped = open(ThirdTheme);
    ASSERT_EQ(shipped.size(), 4u);
    expectSame(shipped[0], mixed[0]);
    expectSame(shipped[1], mixed[2]);
    expectSame(shipped[2], mixed[3]);
    expectSame(shipped[3], mixed[1]);
}

TEST_F(MainMenuTest, ARequirementListNamesItemsAndCategoriesInOrder)
{
    const std::string category = Systems().GetParametersData().ClothesCategories.at(0);
    // A requirement is either an item id written as text or a category key. The label should give
    // the item's name, then the localized category, in list order and joined by a comma.
    Profile<DuelChallengeProfile>(260000).Requirements = {"11001", category};
    OpenTheme("First Impressions");
    Until(Profile<ClothesProfile>(11001).Name + ", " +
          Systems().GetLocalization().GetStringForKey("Clothes.Category." + category));
}

TEST_F(MainMenuTest, TheNextSetReplacesTheOpenOneEvenWhenTheStateChangesMidway)
{
    Profile<ThemeSetProfile>(SecondSet).Requirements = {};
    Revisit();
    Tap("#CareerTab");
    Play("wait 1\nreveal #NextSetArea/Name");
    Tap("#NextSetArea/Name");
    Wait(2);
    // Exactly one block may remain. Two would mean that the outgoing set was never removed after
    // its animation.
    ASSERT_EQ(Showing<ThemeSetDetailsBlock>().size(), 1u);
    EXPECT_EQ(Showing<ThemeSetDetailsBlock>()[0]->Profile()->ProfileId, SecondSet);

    // The pauses cut into the transition at different moments: at once, after a tenth of a second
    // and further in. Whatever was interrupted, only the last request, LastSet, may be left
    // standing.
    for (const double pause : {0.0, 0.1, 0.3}) {
        for (const int set : {LastSet, FirstSet, 0, SecondSet, LastSet}) {
            Page().OpenThemeList(set);
            Wait(pause);
        }
        Wait(2);
        ASSERT_EQ(Showing<ThemeSetDetailsBlock>().size(), 1u) << pause;
        EXPECT_EQ(Showing<ThemeSetDetailsBlock>()[0]->Profile()->ProfileId, LastSet);
        // The last set has no successor, so no area for a next one may show.
        EXPECT_FALSE(Shows("#NextSetArea"));
        // Goes back through the list to the first set, so that the next pause length starts from
        // the same place.
        Tap("#ViewMode");
        Tap("New in Town");
    }
}

TEST_F(MainMenuTest, AMiniVoteCountsDownOnItsCardAndItsResultUnlocksTheNextTheme)
{
    Finish({FirstSubtheme, FirstSubtheme + 1, FirstSubtheme + 2});
    // The test keeps its own share of the submission, so the score written through it below is
    // also seen in the state.
    const auto submission = std::make_shared<VotingEventState>();
    submission->ChallengeId = FirstMiniVote;
    submission->StartTime = static_cast<std::int64_t>(GameTime::Current());
    State().Voting().VotingSubmissions.SetValue(FirstMiniVote, submission);
    Revisit();
    Tap("#CareerTab");
    Until("00:05");

    // The score is stored before the event goes out, so a listener that reads the state already
    // finds it.
    submission->VotingScore = 4;
    EventQueue::CallEvent(VotingScoreReceivedEvent(nullptr, FirstMiniVote, 4));
    Until("Results in");
    Until("#ResultBanner");
    EXPECT_FALSE(Shows("#VoteRunning"));

    // The submission is cleared and the theme completed before the acknowledgement is sent, so
    // that a refresh caused by the event sees the final state.
    State().Voting().VotingSubmissions.Clear();
    Finish({FirstSubtheme + 3});
    Systems().GetDuelController().CompleteTheme(FirstTheme);
    EventQueue::CallEvent(VotingChallengeResultsAcknowledged(nullptr, FirstTheme, FirstMiniVote));
    Gone("#ResultBanner");
    // One of the set's three themes is now complete.
    Until("1/3");
    Play("dismiss #Claim");
    Tap("Weekend Plans");
    EXPECT_EQ(Place().ThemeId(), SecondTheme);
}

// Store and deep-link analytics read this: only the page counts, not what is open over it.
TEST_F(MainMenuTest, PagesAtRestAskForNoPictureWhileTheRunwayCountsDownOutOfSight)
{
    const auto asksAtRest = [this] {
        Wait(1);
        // Taking the request also clears it. This first call throws away what the tap and its
        // animation asked for, so the second reports only the three quiet seconds.
        Engine::TakeRedrawRequest();
        Wait(3);
        return Engine::TakeRedrawRequest();
    };
    // The runway's open calls count down on the first page.
    EXPECT_TRUE(asksAtRest());
    for (const char* tab : {"#CareerTab", "#CollectionsTab", "#ProfileTab"}) {
        Tap(tab);
        EXPECT_FALSE(asksAtRest()) << tab;
    }
}

TEST_F(MainMenuTest, TheMenuPhaseFollowsThePageAndNotItsPopups)
{
    const GameMenuUtility& phases = Systems().GetMenuUtility();
    Open<MainMenu>();
    // Settings opens over the main menu, so the phase must still name the page underneath. A
    // challenge of -1 means that none is being dressed for.
    Open<SettingsMenu>();
    EXPECT_EQ(phases.GetCurrentMenuPhase(), MenuPhase::MainMenu);
    EXPECT_EQ(phases.GetCurrentShopMenuChallenge(), -1);

    Leave();
    EXPECT_EQ(phases.GetCurrentMenuPhase(), MenuPhase::ClosetToProfile);
    EXPECT_EQ(phases.GetCurrentShopMenuChallenge(), -1);
}

TEST_F(MainMenuTest, OnlyTheFirstNoticeShowsUntilItIsTapped)
{
    const auto collections = Systems().GetProfileManager().GetAllProfiles<CollectionProfile>();
    ASSERT_GT(collections.size(), 1u);
    // All notices are raised at once, and the vote result last, so the banner must stay away while
    // the first collection notice is waiting.
    for (const auto& collection : collections)
        EventQueue::CallEvent(CollectionCompletedEvent(nullptr, collection->ProfileId, {}, ""));
    EventQueue::CallEvent(VotingScoreReceivedEvent(nullptr, FirstMiniVote, 4));
    Wait(2);
    Shot("home-notice");
    EXPECT_FALSE(Shows("#ResultBanner"));

    Tap(collections[0]->Name);
    Wait(1);
    EXPECT_TRUE(Menus().GetMenu<CollectionCompleteMenu>());
    // The tap must clear the notice as well as open its menu, and no later notice may take its
    // place meanwhile.
    EXPECT_THAT(Showing<CollectionCompleteNotification>(), testing::IsEmpty());
}

TEST_F(MainMenuTest, AFinishedSetShowsItsClothesAndTheNextOneOpens)
{
    // Progress, finished themes and finished sets are separate records, so all three are filled to
    // describe one completed set.
    Finish({FirstSubtheme, 235001, 235002, 235003, 235004, 235005, 235006, 235007, 235008, 235009, 235010, 235011});
    State().Duel().FinishedThemesIds = {FirstTheme, SecondTheme, SecondTheme + 1};
    State().Duel().FinishedThemeSetIds = {FirstSet};
    Profile<ThemeSetProfile>(SecondSet).Requirements = {};
    Tap("#CareerTab");
    // The page was already open when the state was written directly, so its cells are refreshed by
    // hand.
    Page().RefreshMainMenuCells();
    Wait(1);
    Shot("career-set-finished");
    Tap("First Impressions");
    Until("Replay");
    Wait(1);
    Shot("career-replay");
    Tap("#BackButton");
    // The short waits here catch the closing and opening animations halfway for the pictures.
    Wait(0.15);
    Shot("career-theme-closing");
    Tap("#ViewMode");
    Wait(0.15);
    Shot("career-set-closing");
    Wait(1);
    Shot("career-contents");
    EXPECT_TRUE(Shows("0/24"));
    Tap("Out of Office");
    Wait(0.1);
    Shot("career-set-opening");
    // The stored set changes with the tap itself and does not wait for the animation, which is
    // still running at this point.
    EXPECT_EQ(Place().SetId(), SecondSet);
}

TEST_F(MainMenuTest, BrokenContentAndStatesLeaveThePageUsable)
{
    Profile<ThemeSetProfile>(SecondSet).Requirements.StatusLevel.SetValue(255000, 99);
    // The set starts with a theme id meant to lead nowhere, the second theme has no subthemes, and
    // the first subtheme points to a broken challenge. Clearing the second theme's requirements
    // lets the test actually enter the empty theme.
    Profile<ThemeSetProfile>(FirstSet).Themes = {239999, FirstTheme, SecondTheme};
    Profile<DuelThemeProfile>(SecondTheme).Subthemes.clear();
    Profile<DuelThemeProfile>(SecondTheme).Requirements = {};
    Profile<DuelSubthemeProfile>(FirstSubtheme).Challenges = {269999};
    Place().OpenThemeList(7);
    // The page is rebuilt while the state names set 7, so it has to cope with an unusable saved
    // place.
    Revisit();

    Place().OpenThemeList(FirstSet);
    Tap("Weekend Plans");
    Tap("#BackButton");
    Tap("First Impressions");
    Tap("#Apply");
    Tap("#RunwayTab");
    // Reaching the runway after all this is the real check: no earlier step may have blocked
    // input.
    EXPECT_EQ(Page().CurrentSubpageName(), "Voting");
}

TEST_F(MainMenuTest, ALockedCareerOpensAsSoonAsItsRequirementHolds)
{
    Systems().GetParametersData().CareerTabUnlockRequirement.DuelStars = 1;
    Revisit();
    EXPECT_TRUE(Shows("#CareerTab/Lock"));
    EXPECT_FALSE(Page().TabAvailability().Career);

    State().Duel().IncrementStars();
    // The lock goes without a revisit, so the open page must follow the star count. The badge for
    // new content appears only on the next page.
    Gone("#CareerTab/Lock");
    EXPECT_FALSE(Shows("#CareerTab/New"));
    Revisit();
    EXPECT_TRUE(Shows("#CareerTab/New"));
}

TEST_F(MainMenuTest, ATierIsHighlightedOnceAndOnlyIfItIsRunning)
{
    // Collects the id of every highlighted cell, so one comparison covers both which tier is
    // marked and that no second one is.
    const auto highlighted = [] {
        std::vector<int> tiers;
        for (const VotingTierCell* cell : Showing<VotingTierCell>())
            if (cell->GetNode().Find("Highlight")->ActiveSelf())
                tiers.push_back(cell->BaseData().As<std::shared_ptr<BaseProfile>>()->ProfileId);
        return tiers;
    };
    // Copied on purpose: the list is still needed after this page is closed and after its tiers
    // are replaced.
    const MainMenu::VotingTierList running = Page().VotingTiers();
    ASSERT_GT(running.size(), 1u);

    Leave();
    Place().OpenVotingOnTier(running.back()->ProfileId);
    Open<MainMenu>();
    Wait(1);
    EXPECT_THAT(highlighted(), ElementsAre(running.back()->ProfileId));
    EXPECT_TRUE(Shows(running.back()->Name));
    // The requested tier is used once and then reset to 0, so a later visit does not jump there
    // again.
    EXPECT_EQ(Place().TierId(), 0);

    Page().ChangeOpenVotingTier(*running.front());
    EXPECT_THAT(highlighted(), ElementsAre(running.front()->ProfileId));

    Page().SetVotingTiers({running.front()});
    Page().ChangeOpenVotingTier(*running.back());
    // The requested tier is no longer in the list, so nothing is marked, and the previous
    // highlight must go as well.
    EXPECT_THAT(highlighted(), testing::IsEmpty());
}

TEST_F(MainMenuTest, TheCountdownToNewTiersShowsWithinAWeek)
{
    Page().SetTierSetSwitchTimerTimestamp(GameTime::Current() + 8 * GameTime::DAY);
    Wait(1.5);
    EXPECT_FALSE(Shows("#TierSwitch"));
    // The spare half hour keeps the text at 2d 5h while the test runs. At exactly five hours it
    // would drop to 4h after the first second.
    Page().SetTierSetSwitchTimerTimestamp(GameTime::Current() + 2 * GameTime::DAY + 5.5 * GameTime::HOUR);
    Until("2d 5h");
    Page().SetTierSetSwitchTimerTimestamp(GameTime::Current() + 5);
    Gone("#TierSwitch");
}

} // namespace
} // namespace Quorvel::Game
