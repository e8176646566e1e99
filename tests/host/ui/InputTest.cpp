/*
 * Feeds taps, drags, wheel turns and keystrokes to small pages built from XML, and checks what the
 * controls make of them. A test loads its page, drives it through Finger or raw Input calls, runs
 * frames where animation or layout has to catch up, then reads the components back. InputTest
 * shares one click count between its handlers, and ScrollViewTest one list whose content is five
 * times as high as its window.
 */
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Label.h"
#include "host/ui/ScrollView.h"
#include "host/ui/Slider.h"
#include "host/ui/TextField.h"
#include "host/ui/Toggle.h"
#include "support/Finger.h"
#include "support/HostTest.h"

namespace Quorvel::Host {
namespace {

constexpr Vec2 Middle{540, 960};

class InputTest : public HostTest
{
protected:
    // Hands the button back so that a test can add a further handler behind the counting one.
    Button& CountClicksOn(std::string_view path)
    {
        auto& button = Get<Button>(path);
        button.OnClick += Unowned([this] { ++Clicks; });
        return button;
    }

    int Clicks = 0;
};

TEST_F(InputTest, AClickNeedsAPrimaryPressAndReleaseOnTheSameEnabledButton)
{
    Load(R"(<Node name="Page"><CanvasGroup/>
        <Button name="Go" size="400 100"><RoundedImage touchable="true"/></Button>
        <RoundedImage name="Cover" touchable="true" active="false"/></Node>)");
    // The button spans 340 to 740 across, so the second tap below, at 738, is only 2 inside its
    // edge.
    CountClicksOn("Go");
    Finger::Tap(Middle);
    // At the very edge, which the dip pulls away from under the finger.
    Finger::Tap(Middle + Vec2{198, 0});
    // Reading the count also zeroes it, so the last check covers only the presses that must not
    // click.
    EXPECT_EQ(std::exchange(Clicks, 0), 2);

    Finger::Swipe(Middle, {0, 300});
    Input::PointerDown(Middle, PointerButton::Secondary);
    Input::PointerUp(Middle, PointerButton::Secondary);
    Input::PointerDown(Middle);
    RunFrames();
    EXPECT_LT(NodeAt("Go").LocalScale().x, 1);
    // The press began on the button, but its release now lands on what covers it.
    NodeAt("Cover").SetActive(true);
    Finger::Release();
    NodeAt("Cover").SetActive(false);
    Get<CanvasGroup>("Page").SetInteractable(false);
    Finger::Tap(Middle);
    EXPECT_EQ(Clicks, 0);
    EXPECT_EQ(NodeAt("Go").LocalScale().x, 1);
}

TEST_F(InputTest, AButtonMayDestroyItselfOrThrow)
{
    Load(R"(<Node><Button name="Back"/><Button name="Front"/></Node>)");
    Get<Button>("Front").OnClick += Unowned([] { NodeAt("Front").DestroyImmediate(); });
    CountClicksOn("Back").OnClick += [] { throw std::runtime_error("Oops"); };
    // The first tap removes Front from within its own handler; the other two reach Back, which
    // counts before it throws.
    for (int tap = 0; tap < 3; ++tap)
        Finger::Tap(Middle);
    EXPECT_EQ(Clicks, 2);
    EXPECT_EQ(std::exchange(Logged.Faults, {}).size(), 2U);
}

TEST_F(InputTest, ADragInAListCancelsTheClickButATrembleDoesNot)
{
    Load(R"(<ScrollView><Button name="Item" rect="top 5000"/></ScrollView>)");
    const Button& item = CountClicksOn("Item");
    Finger::Pull(Middle, {0, 100});
    EXPECT_FALSE(item.IsPressed());
    Finger::Release();
    EXPECT_EQ(Clicks, 0);

    Input::PointerDown(Middle);
    // A release 10 away from the press is still a click, where the pull of 100 became a scroll.
    Input::PointerUp(Middle + Vec2{0, 10});
    RunFrames();
    EXPECT_EQ(Clicks, 1);
}

TEST_F(InputTest, TogglesAndSlidersReportOnlyChanges)
{
    Load(R"(<Node><Toggle name="Toggle" rect="top 100" mark="#Mark"><Node name="Mark"/></Toggle>
        <Slider name="Slider" size="1000 100" minValue="10" maxValue="20" fill="#Fill"><Node name="Fill"/></Slider></Node>)");
    std::vector<float> heard;
    Get<Toggle>("Toggle").OnValueChanged += Unowned([&](bool isOn) { heard.push_back(isOn); });
    Get<Slider>("Slider").OnValueChanged += Unowned([&](float value) { heard.push_back(value); });
    EXPECT_FALSE(NodeAt("Mark").ActiveSelf());
    Finger::Tap(NodeAt("Toggle"));
    Get<Toggle>("Toggle").SetIsOn(true);
    // The slider runs from 40 to 1040, so 540 is halfway: 15. Both later points lie past its end
    // and clamp to 20, which is reported once.
    Input::PointerDown(Middle);
    Input::PointerMove({1070, 0});
    Input::PointerUp({1079, 0});
    RunFrames();
    EXPECT_THAT(heard, testing::ElementsAre(1, 15, 20));
    EXPECT_TRUE(NodeAt("Mark").ActiveSelf());
    EXPECT_EQ(NodeAt("Fill").Size().x, 1000);
}

TEST_F(InputTest, ATextFieldEditsWholeCharactersWithinItsLimit)
{
    Load(R"(<TextField name="Field" size="800 100" label="#Text" caret="#Caret" placeholder="#Hint" characterLimit="6">
        <Label name="Text"/><Node name="Hint"/><Node name="Caret" size="4 50"/></TextField>)");
    const auto& field = Get<TextField>("Field");
    Input::TypeText("unheard");
    Finger::Tap(Middle);
    Input::TypeText("Zo\u00EB\n\xFF<b>more");
    RunFrames();
    // The newline and the broken byte are dropped, and the limit counts characters, not bytes: six
    // fit, and "more" is left out.
    EXPECT_EQ(Get<Label>("Text").PlainText(), "Zo\u00EB<b>");
    EXPECT_FALSE(NodeAt("Hint").ActiveSelf());
    EXPECT_GT(NodeAt("Caret").WorldPosition().x, 30);

    // Three steps left put the caret behind the third character, which Backspace removes. At the
    // start Backspace does nothing, and Delete takes the Z.
    for (const Key key : {Key::Left, Key::Left, Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete})
        Input::PressKey(key);
    Input::TypeText("\u00C9");
    Finger::Tap(Vec2{5, 5});
    Input::TypeText("x");
    RunFrames();
    EXPECT_EQ(field.Text(), "\u00C9o<b>");
    EXPECT_FALSE(NodeAt("Caret").ActiveSelf());
}

class ScrollViewTest : public HostTest
{
protected:
    // 1000 high, over 5000 of content.
    static ScrollView& List(const std::string& attributes = {})
    {
        Load("<ScrollView name='List' size='1000 1000' " + attributes +
             "><Node name='Content' rect='top 5000'/></ScrollView>");
        RunFrames();
        return Get<ScrollView>("List");
    }
    // Grows as the content moves up: 0 at its top, 4000 at its end.
    static float Scrolled() { return NodeAt("Content").AnchoredPosition().y; }
};

TEST_F(ScrollViewTest, FollowsTheFingerOnItsAxisThenCoastsUntilTouched)
{
    ScrollView& list = List();
    Finger::Pull(Middle, {150, 300});
    EXPECT_NEAR(Scrolled(), 300, 0.01);
    EXPECT_EQ(NodeAt("Content").AnchoredPosition().x, 0);
    Finger::Release();
    EXPECT_GT(list.Velocity().y, 1000);

    list.SetVelocity({0, 1000});
    RunSeconds(1);
    // In one second the speed falls to 13.5% of what it was.
    EXPECT_NEAR(list.Velocity().y, 135, 0.1);
    const float before = Scrolled();
    Finger::Tap(Middle);
    EXPECT_EQ(Scrolled(), before);
}

TEST_F(ScrollViewTest, SpringsBackFromAnElasticEdgeAndThenFallsSilent)
{
    ScrollView& list = List();
    Finger::Pull(Middle, {0, -400});
    EXPECT_NEAR(Scrolled(), -180.3, 0.1);
    Finger::Release();
    RunSeconds(2);
    EXPECT_NEAR(Scrolled(), 0, 0.002);

    list.OnValueChanged += [](Vec2) { ADD_FAILURE() << "Nothing has moved"; };
    // Drops the request left by the spring, so that only the three idle frames are judged.
    Engine::TakeRedrawRequest();
    RunFrames(3);
    EXPECT_FALSE(Engine::TakeRedrawRequest());
}

TEST_F(ScrollViewTest, NeverPassesAClampedEdge)
{
    ScrollView& list = List("movementType='Clamped'");
    Finger::Swipe(Middle, {0, -400});
    EXPECT_NEAR(Scrolled(), 0, 0.002);
    list.SetVelocity({0, 50000});
    RunFrames(10);
    EXPECT_NEAR(Scrolled(), 4000, 0.002);
}

TEST_F(ScrollViewTest, WheelAndNormalizedPosition)
{
    ScrollView& list = List();
    Finger::Wheel(Middle, {0, 1});
    EXPECT_EQ(list.VerticalNormalizedPosition(), 1);
    Finger::Wheel(Middle, {0, -2});
    EXPECT_EQ(Scrolled(), 240);

    // As when the popup around it has only begun to open.
    NodeAt("List").SetLocalScale({0, 0});
    // The position counts from the bottom: 0.25 leaves three quarters of the 4000 above. It must
    // not depend on the world size, which is zero here.
    list.SetVerticalNormalizedPosition(0.25f);
    EXPECT_EQ(Scrolled(), 3000);

    NodeAt("Content").SetSize({1000, 300});
    RunSeconds(3);
    EXPECT_NEAR(Scrolled(), 0, 0.002);
    EXPECT_FALSE(list.VScrollingNeeded());
}

TEST_F(ScrollViewTest, HidingEndsTheDrag)
{
    List();
    Finger::Pull(Middle, {0, 300});
    NodeAt("List").SetActive(false);
    NodeAt("List").SetActive(true);
    // The finger never lifted, yet the list neither follows it nor coasts on.
    Input::PointerMove({540, 1800});
    RunFrames(5);
    EXPECT_NEAR(Scrolled(), 300, 0.01);
}

} // namespace
} // namespace Quorvel::Host
