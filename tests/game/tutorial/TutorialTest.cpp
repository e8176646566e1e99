/*
 * Follows tutorials from their JSON records to the steps played on screen. Tutorial builds a
 * profile under one shared Id, the controller opens it, TutorialMenu runs its steps, and progress
 * and completion are kept in the tutorial state. Several tests record the update and completion
 * events in one list, with -1 for completion, to compare their order. The waits are fitted to
 * fades and step delays, so a change to either changes what a test sees.
 */
#include "core/codec/JSONEncoder.h"
#include "core/events/EventQueue.h"
#include "core/prefs/GamePrefs.h"
#include "data/profiles/ProfileManager.h"
#include "data/tunables/ParametersData.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/records/TutorialEvents.h"
#include "game/tutorial/records/TutorialProfile.h"
#include "game/tutorial/records/TutorialState.h"
#include "game/tutorial/screens/TutorialMenu.h"
#include "game/tutorial/steps/FocusUITutorialStep.h"
#include "game/tutorial/steps/SimpleTutorialSteps.h"
#include "host/scene/Engine.h"
#include "host/ui/Selectable.h"
#include "support/game/GameTest.h"
#include "support/game/Records.h"
#include "support/game/RunningGameTest.h"

namespace Quorvel::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr int Id = 284000;

// The fields are spliced in after a comma, so they need at least one member and no closing brace.
// Profiles made here share one id, so completing one marks the others as complete too.
std::shared_ptr<TutorialProfile> Tutorial(const std::string& fields)
{
    return Decoded<TutorialProfile>(R"({"id": 284000, "title": "A lesson", )" + fields + "}");
}

TEST(TutorialProfileTest, KeepsItsOddDefaultsThroughARoundTrip)
{
    // The two defaults differ: a missing type means Overlay, while a name that is not known means
    // Popup.
    EXPECT_EQ(Tutorial(R"("steps": [])")->MenuType, TutorialMenuType::Overlay);
    EXPECT_EQ(Tutorial(R"("type": "hologram")")->MenuType, TutorialMenuType::Popup);

    const auto step = Decoded<FocusUITutorialStep>(R"({"overlayVisible": false, "contentPosition": "top",
        "focusTargets": [{"menu": "A", "element": "b::c", "radius4": {"x": 4, "y": 4, "z": 8, "w": 8}}]})");
    const std::string json = JSONEncoder::ToJsonString(*step);
    const auto copy = Decoded<FocusUITutorialStep>(json);
    EXPECT_FALSE(copy->OverlayVisible);
    EXPECT_EQ(copy->ContentPosition, TutorialContentPosition::Top);
    EXPECT_EQ(copy->FocusedUIElements.at(0).Radius(), Vec4(4, 4, 8, 8));
    EXPECT_EQ(copy->FocusedUIElements.at(0).FollowTargetFrequency, 0);
    // The alpha was not given, so it must not turn up in the written form either.
    EXPECT_THAT(json, Not(HasSubstr("contentBoxAlpha")));
}

using TutorialStepsTest = GameTest;

TEST_F(TutorialStepsTest, ReadsEachStepAsItsKindAndWritesItBack)
{
    // Six entries become five steps. The unknown class falls back to a plain step and keeps its
    // text, while the class that exists but is a menu is dropped, which moves the later steps up
    // by one.
    const auto profile = Tutorial(R"("type": "POPUP", "steps": [
        {"checkpoint": {"name": "dressed"}},
        {"CLASS": "Quorvel.Game.NoSuchStep", "text": "plain"},
        {"CLASS": "Quorvel.Game.HelpOverlayMenu"},
        {"CLASS": "Quorvel.Game.WaitingTutorialStep", "blockTouch": true, "checkpoint": {"name": "dressed"}},
        {"CLASS": "Quorvel.Game.GoToVotingTierTutorialStep", "tierLocationType": "Index", "profileId": 7},
        {"CLASS": "Quorvel.Game.GoToVotingTierTutorialStep", "tierLocationType": "First", "index": 2}])");
    EXPECT_EQ(profile->MenuType, TutorialMenuType::Popup);
    ASSERT_EQ(profile->StepCount(), 5) << "what is not a step is left out";
    EXPECT_EQ(typeid(*profile->Steps[1]), typeid(TutorialStep));
    EXPECT_EQ(profile->Steps[1]->Text, "plain");
    EXPECT_TRUE(dynamic_cast<const WaitingTutorialStep&>(*profile->Steps[2]).BlockTouch);
    // Two steps carry this checkpoint and the later one wins. It is fourth in the text but has
    // index 2, as the cache counts after the drop.
    EXPECT_EQ(profile->CheckpointCache().at("dressed"), 2);

    const auto& byIndex = dynamic_cast<const GoToVotingTierTutorialStep&>(*profile->Steps[3]);
    const auto& first = dynamic_cast<const GoToVotingTierTutorialStep&>(*profile->Steps[4]);
    // No index was given, and a tier chosen by index then starts at 0.
    EXPECT_EQ(byIndex.Index, 0);
    EXPECT_EQ(byIndex.ProfileId, 0) << "read only for a tier named by id";
    // The text says 2, but the index is read only for a tier chosen by index, so it stays at -1.
    EXPECT_EQ(first.Index, -1);
    const std::string json = JSONEncoder::ToJsonString(*profile);
    // What was ignored on reading is not written back: the first entry has no profileId and the
    // second no index. The type read as POPUP comes out as Popup.
    EXPECT_THAT(json, HasSubstr(R"({"CLASS":"Quorvel.Game.GoToVotingTierTutorialStep","tierLocationType":"Index",)"
                                R"("index":0},{"CLASS":"Quorvel.Game.GoToVotingTierTutorialStep",)"
                                R"("tierLocationType":"First"}])"));
    EXPECT_THAT(json, HasSubstr(R"("type":"Popup")"));
}

class TutorialTest : public RunningGameTest
{
protected:
    static TutorialController& Controller() { return Systems().GetTutorial(); }
    static TutorialMenu* Menu() { return Menus().GetMenu<TutorialMenu>(); }
    // Looks the tab up on the current page at each call, so it also finds the new one after a
    // reload. The reference casts throw if the page is not a tutorial panel.
    static Selectable& CareerTab()
    {
        return *dynamic_cast<ITutorialPanel&>(*Menus().CurrentPage())
                    .TryGetTutorialUIElement<Selectable>("Tabs::career");
    }
};

TEST_F(TutorialTest, ARerunSkipsAndWaitsOnceAndReportsEachStep)
{
    // Step 1 waits for the theme list, step 2 is skipped because its checkpoint was reached, and
    // step 3 asks for 99 duels won. A rerun waits for one such condition, so the run still gets
    // past step 3 to the help page.
    const auto profile = Tutorial(R"("steps": [
        {"checkpoint": {"name": "first"}},
        {"CLASS": "Quorvel.Game.WaitingTutorialStep", "name": "waits", "blockTouch": true, "tapToContinue": true,
         "rerunCondition": {"requirements": {"pageState": {"page": "MainMenu", "subpage": "ThemeList"}}}},
        {"skipRerunIfCheckpoint": "first"},
        {"CLASS": "Quorvel.Game.GoToVotingTierTutorialStep", "finisher": true,
         "rerunCondition": {"requirements": {"duelsWon": 99}}},
        {"CLASS": "Quorvel.Game.OpenHelpOverlayStep", "topic": "Tickets",
         "exitEvent": {"sequence": [{"name": "Game.MenuClosed", "params": {"menu": "HelpOverlayMenu"}}]}}])");
    std::vector<int> reports;
    EventQueue::Subscribe<TutorialUpdatedEvent>(
        {&Controller(), [&](const TutorialUpdatedEvent& event) { reports.push_back(event.StepIndex); }});
    EventQueue::Subscribe<TutorialCompletedEvent>({&Controller(), [&](const auto&) { reports.push_back(-1); }});
    // Stored progress of 0 makes this a rerun that begins after step 0.
    State().Tutorial().TutorialProgress[Id] = 0;

    ASSERT_TRUE(Controller().OpenTutorial(profile, false));
    Wait(2);
    // The menu is open but has no step yet, as step 1 is waiting for its page. The tap on the
    // career tab brings that page up.
    EXPECT_EQ(Menu()->CurrentStep(), nullptr);
    Tap("#CareerTab");
    Wait(1);
    EXPECT_TRUE(Controller().IsTutorialRunning(Id));
    Tap("#TutorialMenu/Waiting");
    Until("#CloseHelp");
    // The finisher at step 3 has completed the tutorial, although the help page of step 4 is still
    // open.
    EXPECT_TRUE(Controller().IsTutorialComplete(Id));
    EXPECT_TRUE(Shows("Open calls"));
    Tap("#CloseHelp");
    Wait(1);
    EXPECT_EQ(Menu(), nullptr);
    // The skipped step 2 is reported like the others, and completion falls between the finisher
    // and the last step.
    EXPECT_THAT(reports, ElementsAre(1, 2, 3, -1, 4));
    EXPECT_FALSE(State().Tutorial().TutorialProgress.ContainsKey(Id));
}

TEST_F(TutorialTest, AClosedStepLeavesNothingBehindAndRunsAgain)
{
    // The step disables the career tab while it runs, and its picture names an element the page
    // does not have.
    const auto profile = Tutorial(R"("steps": [{"CLASS": "Quorvel.Game.FocusUITutorialStep", "text": "Look",
        "delay": 1, "tapToContinue": true, "spriteAddress": "Icons.Resource.Trophy",
        "disabledInteractables": [{"menu": "MainMenu", "element": "Tabs::career"}],
        "focusImageTargets": [{"menu": "MainMenu", "element": "Tabs::nothing"}]}])");

    // During its delay.
    Controller().OpenTutorial(profile, false);
    // With half a second of fade and a delay of one second the step would show at about 1.5
    // seconds, so at 1.2 it is closed before it appears. The wait after closing would reveal a
    // delay that still ran out and disabled the tab.
    Wait(1.2);
    Menu()->Close();
    Wait(2);
    EXPECT_TRUE(CareerTab().Interactable());
    // Closing the menu does not complete the tutorial. The forced close further down does.
    EXPECT_FALSE(Controller().IsTutorialComplete(Id));

    Controller().OpenTutorial(profile, false);
    Until("Look");
    EXPECT_FALSE(CareerTab().Interactable());
    EXPECT_FALSE(Engine::Root().Find("BottomBox/Arrow")->ActiveSelf()) << "it points at nothing";
    Controller().ForceCloseTutorial();
    EXPECT_TRUE(CareerTab().Interactable());
    EXPECT_TRUE(Controller().IsTutorialComplete(Id));
    Gone("Look");

    // The tutorial is finished by now. Passing true shows it again all the same, yet the result is
    // false.
    EXPECT_FALSE(Controller().OpenTutorial(profile, true));
    Until("Tap to finish");
    Wait(3);
    Shot("picture");
    Tap("#TutorialShade");
    EXPECT_EQ(Menu(), nullptr);

    Controller().OpenTutorial(profile, true);
    Wait(1.2);
    // The reload falls inside the delay again, and the step of the old run must not reach the new
    // page's tab.
    Reload();
    Wait(2);
    EXPECT_TRUE(CareerTab().Interactable());
}

TEST_F(TutorialTest, ATapEndsAStepOnlyWhenItsButtonIsOutOfReach)
{
    // The same tab is both the highlighted target and the button that ends the step.
    Controller().OpenTutorial(Tutorial(R"("steps": [{"CLASS": "Quorvel.Game.FocusUITutorialStep", "text": "Press",
        "focusTargets": [{"menu": "MainMenu", "element": "Tabs::career"}],
        "proceedOnPress": [{"menu": "MainMenu", "element": "Tabs::career"}]}])"),
                              false);
    Until("Press");
    // The box below points up at the tab, not at the middle of the screen.
    const Node& arrow = *Engine::Root().Find("BottomBox/Arrow");
    EXPECT_TRUE(arrow.ActiveInHierarchy());
    EXPECT_NEAR(arrow.WorldPosition().x, CareerTab().GetNode().WorldRect().Center().x, 1);
    // A tap away from the tab changes nothing while the tab can be pressed.
    Play("tap 540 900");
    ASSERT_NE(Menu(), nullptr);
    CareerTab().GetNode().SetActive(false);
    // With the tab inactive nobody could press it, so the same tap now ends the step instead of
    // leaving the player stuck.
    Play("tap 540 900");
    EXPECT_EQ(Menu(), nullptr);
}

TEST_F(TutorialTest, StepsWaitTheirDelayShowTheHandWhenAskedAndAFinisherCompletesEarly)
{
    // The steps cover a plain delay with the default hand, a finisher without a hand, and a forced
    // hand with delays of its own.
    const auto profile = Tutorial(R"("steps": [
        {"CLASS": "Quorvel.Game.WaitingTutorialStep", "blockTouch": true, "tapToContinue": true, "delay": 1.5,
         "checkpoint": {"name": "one"}},
        {"CLASS": "Quorvel.Game.WaitingTutorialStep", "blockTouch": true, "tapToContinue": true,
         "dontShowTapHand": true, "finisher": true},
        {"CLASS": "Quorvel.Game.WaitingTutorialStep", "blockTouch": true, "tapToContinue": true, "forceTapHand": true,
         "tapHandDelay": 1, "delay": 1.5, "rerunDelay": 2}])");
    std::vector<int> reports;
    EventQueue::Subscribe<TutorialUpdatedEvent>(
        {&Controller(), [&](const TutorialUpdatedEvent& event) { reports.push_back(event.StepIndex); }});
    EventQueue::Subscribe<TutorialCompletedEvent>({&Controller(), [&](const auto&) { reports.push_back(-1); }});
    // Readiness is read before the tap, since the tap may end the step. The tap is made even when
    // the step is not ready, which also checks that an early tap is ignored. There must be a
    // current step when this is called.
    const auto tapWhenReady = [&] {
        const bool wasReady = Menu()->CurrentStep()->ReadyForTap();
        Play("tap 540 900");
        Wait(0.1);
        return wasReady;
    };

    // Each step first waits for the last one to fade out (half a second), then for its own delay.
    ASSERT_TRUE(Controller().OpenTutorial(profile, false));
    Wait(1);
    EXPECT_FALSE(tapWhenReady()) << "still in its delay";
    // About 2.3 seconds in, past the 0.5 + 1.5 the step needs, but the hand is not up yet. By 4.4
    // seconds it is.
    Wait(1.2);
    EXPECT_FALSE(Menu()->TapHandVisible());
    Wait(2.1);
    EXPECT_TRUE(Menu()->TapHandVisible());
    EXPECT_EQ(Menu()->TapToContinueLabel(), "Tap to continue");
    EXPECT_TRUE(tapWhenReady());
    // Progress holds the index of the last checkpoint passed, here step 0.
    EXPECT_EQ(State().Tutorial().TutorialProgress[Id], 0);

    // Long enough for the hand to have come up in the first step, so its absence here is due to
    // dontShowTapHand.
    Wait(3);
    EXPECT_FALSE(Menu()->TapHandVisible());
    EXPECT_TRUE(tapWhenReady());
    EXPECT_TRUE(Controller().IsTutorialComplete(Id));

    // The step opens after 0.5 + 1.5 = 2 seconds and its hand follows 1 second later, at 3. As the
    // last step it also changes the label.
    Wait(3.2);
    EXPECT_EQ(Menu()->TapToContinueLabel(), "Tap to finish");
    EXPECT_TRUE(Menu()->TapHandVisible());
    EXPECT_TRUE(tapWhenReady());
    Wait(1);
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_THAT(reports, ElementsAre(0, 1, -1, 2));

    // Back from the second step, the last one also waits its rerun delay.
    State().Tutorial().FinishedTutorials.Remove(Id);
    State().Tutorial().TutorialProgress[Id] = 1;
    ASSERT_TRUE(Controller().OpenTutorial(profile, false));
    // The rerun adds 2 seconds: 0.5 + 1.5 + 2 = 4. The tap at 3 seconds is too early, the one at
    // about 4.4 is not.
    Wait(3);
    EXPECT_FALSE(tapWhenReady());
    Wait(1.3);
    EXPECT_TRUE(tapWhenReady());
}

TEST_F(TutorialTest, OnlyTheClosetTutorialForgetsTheUnsubmittedLookAndEachCompletesOnce)
{
    int completions = 0;
    EventQueue::Subscribe<TutorialCompletedEvent>({&Controller(), [&](const auto&) { ++completions; }});
    const auto closet = Systems().GetProfileManager().GetProfile<TutorialProfile>(TutorialController::ClosetTutorialId);
    ASSERT_NE(closet, nullptr);
    // A tutorial already marked as finished does not complete again, so the mark is cleared first.
    State().Tutorial().FinishedTutorials.Remove(closet->ProfileId);
    GamePrefs::SetString(GamePrefsParameter::LastNotSubmittedPlayerLook, "{}");

    Controller().CompleteTutorial(Tutorial(R"("steps": [])"));
    // Another object with the same id, so the second call counts as a repeat and raises no event.
    Controller().CompleteTutorial(Tutorial(R"("steps": [])"));
    Wait(0.1);
    EXPECT_EQ(completions, 1);
    // The saved look is still there after the other tutorial, and goes only with the closet one.
    EXPECT_TRUE(GamePrefs::HasKey(GamePrefsParameter::LastNotSubmittedPlayerLook));
    Controller().CompleteTutorial(closet);
    Wait(0.1);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(GamePrefs::HasKey(GamePrefsParameter::LastNotSubmittedPlayerLook));
}

TEST_F(TutorialTest, ASecondTutorialDoesNotStartWhileOneIsShown)
{
    // Behind a popup, too.
    const auto first = Tutorial(R"("steps": [{"CLASS": "Quorvel.Game.WaitingTutorialStep", "tapToContinue": true}])");
    const auto second = Decoded<TutorialProfile>(R"({"id": 284001, "title": "Another", "steps": [{}]})");
    Systems().GetTutorial().ShowHelpOverlay(HelpTopic::Closet);
    // It is opened while the help page is up, and still counts as the one being shown.
    EXPECT_TRUE(Controller().OpenTutorial(first, false));
    EXPECT_FALSE(Controller().OpenTutorial(second, false));
    Wait(1);
    EXPECT_EQ(Menu()->Profile(), first);
    // Being turned away must not mark the second tutorial as finished, or the player would never
    // see it.
    EXPECT_FALSE(Controller().IsTutorialComplete(second->ProfileId));
}

TEST_F(TutorialTest, APopupCompletesOnClosingAndAWideScreenCompletesUnseen)
{
    ASSERT_TRUE(Controller().OpenTutorial(Tutorial(R"("type": "popup")"), false));
    Until("A lesson");
    Wait(0.5);
    Shot("popup");
    EXPECT_FALSE(Controller().IsTutorialComplete(Id));
    Tap("#TutorialPopupMenu/CloseButton");
    // A popup has no steps here, so closing it is what completes it.
    EXPECT_TRUE(Controller().IsTutorialComplete(Id));

    State().Tutorial().FinishedTutorials.Remove(Id);
    // 0.5625 is 9:16. With the threshold there the test screen counts as too wide, and the
    // tutorial is marked complete without opening.
    Systems().GetParametersData().TutorialAspectRatioThreshold = 0.5625f;
    EXPECT_FALSE(Controller().OpenTutorial(Tutorial(R"("steps": [{}])"), false));
    EXPECT_TRUE(Controller().IsTutorialComplete(Id));
    EXPECT_EQ(Menu(), nullptr);
}

TEST_F(TutorialTest, OneWithoutAConditionWaitsForLoadingToEnd)
{
    Play("tutorials due");
    const auto first = [] { return Systems().GetProfileManager().GetProfile<TutorialProfile>(280000); };
    State().Tutorial().FinishedTutorials.Remove(280000);
    // A profile read without a start condition lends its own, so the real tutorial now behaves as
    // one that has none.
    first()->StartCondition = Tutorial(R"("steps": [])")->StartCondition;
    Controller().End();
    // Beginning the controller again does not open the tutorial, even after a second. The resume
    // below does.
    Controller().Begin();
    Wait(1);
    EXPECT_EQ(Menu(), nullptr);
    Controller().Pause();
    Controller().Resume();
    EXPECT_NE(Menu(), nullptr);
}

// Adds nothing to LaunchTest; it gives these tests a suite name of their own.
class FirstTutorialTest : public LaunchTest
{
};

// A drag that starts on the highlighted element must not carry it away: its window would follow it over the HUD and
// let taps through there, or off the screen, where a tap on the shade gives the step up.
TEST_F(FirstTutorialTest, ADragFromTheHighlightMovesNoListUnderIt)
{
    Play(R"(tutorials due
tap #AcceptTerms
until "Dress for*"
tap #NextSlide
until "Outshine*"
tap #NextSlide
tap #SlideshowClose
until "Every icon starts somewhere*"
tap #CareerTab
until "You are new in town*"
wait 1)");
    // Drags from the highlighted element up the screen, then taps near the top, where a highlight
    // window carried along would let the taps through to the HUD.
    Play("drag 790 1080 790 300 0.2\nwait 2\ntap 921 80\ntap 984 212\nwait 1");
    EXPECT_FALSE(Shows("#InAppMenuTickets"));
    EXPECT_TRUE(Shows("You are new in town*"));

    // The second drag goes sideways, and the tap that follows lands on the shade. It would end the
    // step if the highlighted element had left the screen.
    Play(R"(tap "First Impressions"
until "Your first duel*"
wait 1
drag 540 1566 100 1566 0.2
wait 2
tap 540 900
wait 1)");
    EXPECT_TRUE(Shows("Your first duel*"));
    Play("tap \"Apply\"\nuntil \"This is the brief*\"");
    // The script logs a target it cannot find, so this confirms that the taps above did reach
    // something.
    EXPECT_FALSE(Logged.Contains("Cannot find"));
}

} // namespace
} // namespace Quorvel::Game
