/*
 * Drives the debug console through its own buttons and checks what its log view shows and what its
 * cheats and resets leave behind. The fixture starts the game in debug mode, plays the first start
 * and opens the console, so its tests begin with the console on screen. A cheat test then opens
 * the #Cheats tab, taps cheats by name and reads the outcome from State(), Systems() or GamePrefs
 * rather than from the screen. The log test writes through Log and looks for the lines among the
 * texts shown.
 */
#include "core/prefs/GamePrefs.h"
#include "core/time/GameTime.h"
#include "data/player/InventoryState.h"
#include "data/player/PlayerLook.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileManager.h"
#include "game/duels/records/DuelState.h"
#include "game/home/collections/CollectionController.h"
#include "game/home/records/CollectionProfile.h"
#include "game/services/console/DebugConsoleLayout.h"
#include "game/store/records/SpecialOfferState.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/records/TutorialState.h"
#include "game/voting/VotingController.h"
#include "game/voting/records/VotingEventState.h"
#include "game/voting/records/VotingState.h"
#include "host/base/Numbers.h"
#include "support/game/RunningGameTest.h"

namespace Quorvel::Game {
namespace {

class ConsoleTest : public LaunchTest
{
protected:
    void SetUp() override
    {
        Play("options --debug");
        PlayFirstStart();
        Tap("#ShowConsole");
    }

    // Takes the button's name without the '#', which is added here for both the reveal and the
    // tap.
    void Cheat(const std::string& name) { Play("reveal #" + name + "\ntap #" + name); }
};

TEST(ConsoleCell, ShowsTwoLinesAndNeverHalfACharacter)
{
    EXPECT_EQ(DebugConsoleCell::FormatLog("one\ntwo\nthree"), "one\ntwo");
    // In UTF-8 an é is two bytes, so a cut at byte 256 would fall inside the first one. The
    // expected text keeps that é whole and drops the second: 256 characters in 257 bytes.
    const std::string start(255, 'x');
    EXPECT_EQ(DebugConsoleCell::FormatLog(start + "éé"), start + "é");
}

TEST_F(ConsoleTest, FiltersByTypeAndTextAndShowsALineInFull)
{
    // Both messages contain "abc", so the search keeps both and only the type filter can part
    // them.
    Log::Warning("abc warned");
    Log::Error("abc failed\nsecond\nthird");
    Play("tap #Search\ntype \"abc\"");
    Until("abc warned");
    Tap("#WarningFilter");
    Gone("abc warned");
    // The list shows two lines of a message, so "third" appears only once the entry is opened. The
    // same tap closes it again further down.
    Tap("abc failed second");
    Until("abc failed second third");
    Wait(0.5);
    Shot("console-log");
    Tap("abc failed second");
    Gone("abc failed second third");

    Tap("#Logging");
    Log::Error("abc unheard");
    Tap("#Clear");
    Tap("#Logging");
    Log::Error("abc heard");
    // Waiting for the later message first gives the two checks below their meaning: by then the
    // earlier ones would have been listed too.
    Until("abc heard");
    EXPECT_FALSE(Shows("abc unheard"));
    EXPECT_FALSE(Shows("abc failed second"));
}

TEST_F(ConsoleTest, CollectionsAreCompletedOneAtATime)
{
    const auto collections = Systems().GetProfileManager().GetAllProfiles<CollectionProfile>();
    const auto isComplete = [&](int index) {
        return Systems().GetCollections().IsCollectionCompleted(*collections.at(index));
    };
    Tap("#Cheats");
    // The cheat has to follow the order of the profiles: the first tap completes index 0, the
    // second index 1. The check before each tap shows that the first did not complete both.
    for (const int next : {0, 1}) {
        EXPECT_FALSE(isComplete(next));
        Cheat("CompleteRandomCollection");
        EXPECT_TRUE(isComplete(next));
    }
}

TEST_F(ConsoleTest, EachResetForgetsItsOwnPart)
{
    SpecialOfferState& offers = State().Offers();
    // One entry in each of the four maps shows both a reset that clears too little and one that
    // clears too much.
    offers.ActiveOffers[310001] = 0;
    offers.BoughtOffers[310002] = 1;
    offers.ExpiredOffers[310000] = 1;
    offers.GenericOffersBought[310003] = 1;
    GamePrefs::SetBool(GamePrefsParameter::VotingTabOpened, true);
    GamePrefs::SetBool(GamePrefsParameter::VotingTabUnlocked, true);
    GamePrefs::SetObject(GamePrefsParameter::LastNotSubmittedPlayerLook, PlayerLook());
    Tap("#Cheats");

    Cheat("ClearOffers");
    EXPECT_EQ(offers.ActiveOffers.Count() + offers.BoughtOffers.Count() + offers.ExpiredOffers.Count(), 0);
    EXPECT_TRUE(offers.GenericOffersBought.ContainsKey(310003));

    Cheat("ResetGamePrefs");
    EXPECT_FALSE(GamePrefs::GetBool(GamePrefsParameter::VotingTabOpened));
    EXPECT_FALSE(GamePrefs::GetBool(GamePrefsParameter::VotingTabUnlocked));
    // The look is not part of the general reset and goes only with its own cheat below.
    EXPECT_TRUE(GamePrefs::HasKey(GamePrefsParameter::LastNotSubmittedPlayerLook));

    Cheat("ResetGamePrefsLook");
    EXPECT_FALSE(GamePrefs::HasKey(GamePrefsParameter::LastNotSubmittedPlayerLook));
}

TEST_F(ConsoleTest, CheatsChangeTheSave)
{
    Tap("#Cheats");
    Shot("console-cheats");
    PlayerState& player = State().Player();
    const int gems = player.Gems();
    const int tickets = player.Tickets();
    // Stamina is spent first, or a full bar would pass the check below without the cheat doing
    // anything.
    player.RemoveStamina(5);
    for (const char* name : {"GiveResources", "GiveTickets", "GiveStamina", "ActivateTicketBoost", "UnlockRunwayTab"})
        Cheat(name);
    EXPECT_EQ(player.Gems(), gems + 10000);
    EXPECT_EQ(player.Tickets(), tickets + 50);
    EXPECT_EQ(player.Stamina(), player.MaxStamina());
    EXPECT_TRUE(Systems().GetVotingController().IsTicketBoostActive);
    EXPECT_EQ(State().Voting().RunwaySubmissions(), 4);

    // The second entry is added to the text already in the field: 1101 followed by 0 makes 11010.
    // Giving 1101 must not hand out 11010.
    Play("reveal #ClothesId\ntap #ClothesId\ntype \"1101\"\ntap #GiveClothes\ntap #ClothesId\ntype \"0\"");
    ASSERT_FALSE(State().Inventory().IsClothItemOwned(11010));
    Tap("#GiveClothes");
    EXPECT_TRUE(State().Inventory().IsClothItemOwned(11010));

    Cheat("ProgressSubtheme");
    Cheat("ProgressSubtheme");
    EXPECT_EQ(State().Duel().DuelsWon(), 2);

    const auto submission = std::make_shared<VotingEventState>();
    submission->ChallengeId = 275042;
    submission->StartTime = ToInt64(GameTime::Current());
    submission->Look = std::make_shared<PlayerLook>();
    State().Voting().VotingSubmissions[275042] = submission;
    Cheat("FinishVoting");
    Play("skip 61\nwait 3");
    EXPECT_TRUE(Systems().GetVotingController().IsScoreReady(275042));

    Cheat("GiveTrophies");
    EXPECT_EQ(State().Duel().Stars(), 1);
}

TEST_F(ConsoleTest, AwayFromTheHomePageTheRunwayCheatOnlyEndsItsTutorialAndProgressWaits)
{
    // The tutorial has to be unfinished beforehand, or its completion at the end would prove
    // nothing.
    State().Tutorial().FinishedTutorials.Remove(280003);
    ASSERT_FALSE(Systems().GetTutorial().IsTutorialComplete(280003));
    Tap("#Cheats");
    Cheat("OpenClosetMenu");
    Until("My Closet");
    Cheat("ProgressSubtheme");
    Cheat("UnlockRunwayTab");
    // On the home page the same two cheats count won duels and raise the submissions to 4; from
    // the closet both counts stay at 0.
    EXPECT_EQ(State().Duel().DuelsWon(), 0);
    EXPECT_EQ(State().Voting().RunwaySubmissions(), 0);
    EXPECT_TRUE(Systems().GetTutorial().IsTutorialComplete(280003));
}

} // namespace
} // namespace Quorvel::Game
