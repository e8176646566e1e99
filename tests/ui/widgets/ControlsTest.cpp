/*
 * Clicks buttons, tabs and a switch at their centres and checks the order of callbacks, events and
 * sounds they cause. Callbacks append to one list, Heard, so a single comparison covers both what
 * happened and in which order. A touch only sends the pointer events; tests run frames afterwards
 * to let sounds, fades and slides follow.
 */
#include "app/audio/SoundManager.h"
#include "core/events/EventQueue.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Input.h"
#include "support/game/GameTest.h"
#include "ui/widgets/controls/QuorButton.h"
#include "ui/widgets/controls/QuorButtonClickedEvent.h"
#include "ui/widgets/controls/QuorToggle.h"
#include "ui/widgets/controls/QuorToggleGroup.h"
#include "ui/widgets/controls/ToggleKnob.h"

namespace Quorvel::Game {
namespace {

using testing::ElementsAre;

class ControlsTest : public GameTest
{
protected:
    static void Touch(std::string_view name)
    {
        const Vec2 point = Screen::FromWorld(NodeAt(name).WorldRect().Center());
        Input::PointerDown(point);
        Input::PointerUp(point);
    }

    QuorToggleGroup& LoadTabs()
    {
        Load(R"(<Node name="Tabs"><QuorToggleGroup/>
                  <QuorToggle name="A" rect="left 200" group="#Tabs" activeElement="#Lit" nonInteractableAlphaMultiplier="0.5">
                    <CanvasGroup name="Lit"/>
                  </QuorToggle>
                  <QuorToggle name="B" rect="right 200" group="#Tabs"/>
                </Node>)");
        // Neither toggle is marked as on, so the group lights A during this frame. Listening
        // starts afterwards, which keeps that first change out of Heard.
        RunFrames();
        for (const std::string name : {"A", "B"})
            Get<QuorToggle>(name).OnValueChanged +=
                Unowned([this, name](bool on) { Heard.push_back(name + (on ? " on" : " off")); });
        auto& group = Get<QuorToggleGroup>("Tabs");
        group.OnTogglesChanged += Unowned([this](int count) { Heard.push_back(std::to_string(count)); });
        return group;
    }

    std::vector<std::string> Heard;
};

TEST_F(ControlsTest, OneClickAFrameWithItsSoundAndItsEvent)
{
    EventQueue::Subscribe<QuorButtonClickedEvent>(Unowned([&](auto& event) { Heard.push_back("bus " + event.Name); }));
    SoundManager::Create().Begin();
    SoundManager::Create().EffectPlayed += Unowned([&](const std::string& address) { Heard.push_back(address); });
    Load(
        R"(<Node><QuorButton name="A" rect="left 200"/><QuorButton name="B" rect="right 200" buttonName="Buy"/></Node>)");
    for (const char* name : {"A", "B"})
        Get<QuorButton>(name).onClick += Unowned([this, name] { Heard.emplace_back(name); });
    Get<QuorButton>("B").SetupClickSound(true, true, "ClickLocked");

    Touch("A");
    Touch("B");
    RunFrames(2);
    // B was touched in the same frame, so it gets neither its callback nor its event, yet its
    // sound still plays.
    EXPECT_THAT(Heard, ElementsAre("A", "bus A", "Sounds.Effects.BaseClick", "Sounds.Effects.ClickLocked"));

    Heard.clear();
    Get<QuorButton>("B").ToggleClickSound(false);
    Touch("B");
    RunFrames(2);
    // The event carries buttonName where one is set, and the node's name otherwise, as with A.
    EXPECT_THAT(Heard, ElementsAre("B", "bus Buy"));
}

TEST_F(ControlsTest, AGroupKeepsExactlyOneOn)
{
    QuorToggleGroup& group = LoadTabs();
    EXPECT_TRUE(Get<QuorToggle>("A").IsOn());

    // The tap on the lit tab does nothing, and leaves the frame's click to the other.
    Touch("A");
    Touch("B");
    RunSeconds(0.2);
    // B goes on before A goes off, so the group first counts 2 and then 1. The toggles' own
    // callbacks come after both counts.
    EXPECT_THAT(Heard, ElementsAre("2", "1", "A off", "B on"));
    EXPECT_EQ(Get<CanvasGroup>("Lit").Alpha(), 0);

    Heard.clear();
    Get<QuorToggle>("B").SetIsOn(false);
    // Turning off the only lit toggle is undone at once, and "B off" is never heard.
    EXPECT_THAT(Heard, ElementsAre("1", "B on"));

    // Losing the lit toggle passes the light to A. Its element then rests at 0.5, full alpha times
    // the multiplier from the layout.
    NodeAt("B").DestroyImmediate();
    Get<QuorToggle>("A").SetInteractable(false, true, true);
    RunSeconds(0.2);
    EXPECT_EQ(Get<CanvasGroup>("Lit").Alpha(), 0.5f);

    // Clears the group although switching off is not allowed, and leaves that setting as it was.
    group.SetAllTogglesOff(false);
    EXPECT_FALSE(group.AnyTogglesOn());
    EXPECT_FALSE(group.AllowSwitchOff());
}

TEST_F(ControlsTest, AHiddenToggleLeavesItsGroupUntilItShows)
{
    QuorToggleGroup& group = LoadTabs();
    auto& toggle = Get<QuorToggle>("B");
    toggle.GetNode().SetActive(false);
    // A hidden toggle can be on without displacing A, because it is not a member just now; naming
    // it to the group throws for the same reason. Showing it makes it join, and A gives way.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(Get<QuorToggle>("A").IsOn());
    EXPECT_THROW(group.NotifyToggleOn(toggle), std::invalid_argument);
    toggle.GetNode().SetActive(true);
    EXPECT_THAT(group.ActiveToggles(), ElementsAre(&toggle));
}

TEST_F(ControlsTest, AKnobShowsItsFirstStateAtOnceAndThenSlides)
{
    Load(R"(<ToggleKnob name="Switch" isOn="true" knob="#Knob" knobImage="#Knob" backgroundImage="#Track"
                        onPosition="#On" offPosition="#Off" backgroundOffColor="#000000">
              <RoundedImage name="Track"/><RoundedImage name="Knob"/><Node name="On" pos="30 0"/><Node name="Off" pos="-30 0"/>
            </ToggleKnob>)");
    // Checked before the test runs a frame, so a knob that slid to its first place would fail.
    EXPECT_EQ(NodeAt("Knob").AnchoredPosition().x, 30);
    RunFrames();
    Touch("Switch");
    RunFrames(3);
    // Three frames in, the knob has left 30 but not reached -30.
    EXPECT_LT(std::abs(NodeAt("Knob").AnchoredPosition().x), 29);
    RunSeconds(0.3);
    EXPECT_EQ(NodeAt("Knob").AnchoredPosition().x, -30);
    EXPECT_EQ(Get<RoundedImage>("Track").GetColor(), Color::Black());
}

} // namespace
} // namespace Quorvel::Game
