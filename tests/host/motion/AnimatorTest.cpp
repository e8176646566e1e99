/*
 * Drives an Animator through state markup and checks its effect on a child node and on a component
 * that logs calls. Most tests build the scene through the fixture, change parameters, step time by
 * hand and then compare transforms and the logged letters. The order of those letters shows which
 * state calls ran. The last two tests parse controllers directly, without a scene.
 */
#include "host/motion/Animator.h"
#include "host/base/Files.h"
#include "host/base/Type.h"
#include "host/motion/AnimatorController.h"
#include "support/HostTest.h"

#include <gmock/gmock.h>

namespace Quorvel::Host {
namespace {

class CallLog final : public Component
{
public:
    static void Describe(Type<CallLog>& type)
    {
        type.Base<Component>()
            .Field("level", &CallLog::Level)
            .Method("Note", &CallLog::Note)
            .Method("Vanish", &CallLog::Vanish);
    }

    void Note(const std::string& text) { Calls += text; }
    // Destroys the node this component sits on, and with it the Animator whose call is still
    // running.
    void Vanish() { GetNode().DestroyImmediate(); }

    std::string Calls;
    int Level = 0;
};

// "Open" logs "?" at 0.9 s and "o" at its end, while "Close" logs "c". Only the "?" call is
// optional, and only "Open" turns the box.
constexpr const char* Popup = R"xml(
    <State name="Open" when="IsOpen" time="1" ease="Linear" call="Note(o)">
      <Track node="Box" scale="> 1" rotation="0 > 90"/>
      <Call at="0.9" method="Note(?)" optional="true"/>
    </State>
    <State name="Close" when="!IsOpen" time="1" ease="Linear" node="Box" scale="> 0" call="Note(c)"/>)xml";

class AnimatorTest : public HostTest
{
protected:
    // Puts the states inside an Animator on the root, next to the CallLog, with "Box" as a child.
    // CallLog is registered first because the markup names it. The returned reference lives only
    // as long as the loaded tree.
    Animator& Make(const std::string& states)
    {
        Register<CallLog>();
        Node& root = Load("<Node><CallLog/><Animator>" + states +
                          "</Animator><Node name='Box' rect='center 10 10 5 5'/></Node>");
        Box = root.Find("Box");
        Heard = root.GetComponent<CallLog>();
        return *root.GetComponent<Animator>();
    }

    Handle<Node> Box;
    Handle<CallLog> Heard;
};

TEST_F(AnimatorTest, StartsClosedThenFollowsItsFlagAndRests)
{
    Animator& animator = Make(Popup);
    // The flag starts false, so the box already has the end value of "Close", and no "c" is logged
    // for getting there.
    EXPECT_EQ(Box->LocalScale().x, 0);
    EXPECT_TRUE(animator.HasParameter("IsOpen"));
    EXPECT_FALSE(animator.HasParameter("AnimationId"));
    RunSeconds(2);
    EXPECT_EQ(Heard->Calls, "");

    animator.SetBool("IsOpen", true);
    RunSeconds(0.5f);
    EXPECT_NEAR(Box->LocalScale().x, 0.5f, 0.01f);
    RunSeconds(0.6f);
    EXPECT_EQ(Heard->Calls, "?o");

    // Clears requests left by the animation, so that the next check sees only the frames after it
    // came to rest.
    Engine::TakeRedrawRequest();
    RunFrames(3);
    EXPECT_FALSE(Engine::TakeRedrawRequest());
}

TEST_F(AnimatorTest, CallsSurviveInterruptionAndSpeed)
{
    Animator& animator = Make(Popup);
    animator.SetBool("IsOpen", true);
    RunSeconds(0.5f);
    animator.SetBool("IsOpen", false);
    RunFrames();
    // "Close" has no start value for scale, so it runs from the current 0.5 towards 0. It has no
    // rotation either, so that jumps to the 90 "Open" was heading for.
    EXPECT_NEAR(Box->LocalScale().x, 0.48f, 0.01f) << "carries on from where it was";
    EXPECT_EQ(Box->Rotation(), 90) << "what the close leaves alone has landed";
    animator.SetSpeed(1000);
    RunFrames();
    // The interrupted "Open" still makes its "o" call but drops the optional "?".
    EXPECT_EQ(Heard->Calls, "oc");

    // Both changes fall before the next frame; the log gains one "c" and no "o".
    animator.SetBool("IsOpen", true);
    animator.SetBool("IsOpen", false);
    RunFrames();
    EXPECT_EQ(Heard->Calls, "occ");
}

TEST_F(AnimatorTest, HidingResetsButWhatIsSetWhileHiddenStays)
{
    Animator& animator = Make(Popup);
    animator.SetBool("IsOpen", true);
    RunSeconds(0.5f);
    animator.GetNode().SetActive(false);
    // Hiding clears the flag, while a value set after hiding is kept. No time passes for the
    // hidden animator, so the box is at 0 when shown again and "Open" plays in full.
    EXPECT_FALSE(animator.GetBool("IsOpen"));
    animator.SetBool("IsOpen", true);
    RunSeconds(1);
    animator.GetNode().SetActive(true);
    EXPECT_EQ(Box->LocalScale().x, 0);
    RunSeconds(1.1f);
    EXPECT_EQ(Heard->Calls, "?o");
}

TEST_F(AnimatorTest, TriggersWaitForTheirStateAndLayersRunSideBySide)
{
    Animator& animator = Make(R"xml(
        <State time="0.5" next="Idle"/>
        <State name="Idle" time="0.4" loop="true" call="Note(i)"/>
        <State name="Rip" on="Clicked" from="Idle" call="Note(r)"/>
        <State layer="count" when="Fall Type > 1, !Gacha" level="0 > 10" time="0.1"/>)xml");
    // "Rip" can only be entered from "Idle", which follows the 0.5 s first state. At 0.3 s the
    // trigger is therefore still waiting, while the "count" layer has already taken Level to 10.
    animator.SetTrigger("Clicked");
    animator.SetInt("Fall Type", 2);
    RunSeconds(0.3f);
    EXPECT_TRUE(animator.IsTriggerSet("Clicked"));
    EXPECT_EQ(Heard->Level, 10);
    RunSeconds(1);
    EXPECT_EQ(animator.CurrentState(), "Rip");
    EXPECT_EQ(Heard->Calls, "r");
}

TEST_F(AnimatorTest, KeysOffsetsAndLoops)
{
    Make(R"xml(<State time="2" loop="true" ease="Linear" call="Note(.)">
                 <Track node="Box" at="1" x="100 > 0" rotation="0 > 40 @0.2 > 0"/>
               </State>)xml");
    // Track positions are offsets from the resting place: 100 + 5 gives 105. The first key holds
    // from the start, although the track begins at 1 s.
    EXPECT_EQ(Box->AnchoredPosition(), Vec2(105, 5));
    RunSeconds(1.6f);
    // At 1.6 s the track is 0.6 through. x is 40 + 5 = 45, and the rotation is halfway down from
    // 40 at 0.2 to 0 at 1, so 20.
    EXPECT_NEAR(Box->AnchoredPosition().x, 45, 0.1f);
    EXPECT_NEAR(Box->Rotation(), 20, 0.1f);
    RunSeconds(3);
    EXPECT_EQ(Heard->Calls, "..");
}

TEST_F(AnimatorTest, ACallMayDestroyItsAnimator)
{
    Make(R"xml(<State node="Box" scale="0 > 1" time="0.01" loop="true"><Call at="0" method="Vanish"/></State>)xml");
    RunFrames(2);
    EXPECT_FALSE(Box);
}

TEST_F(AnimatorTest, MistakesNameTheirLine)
{
    for (const char* mistake : {"<Stat/>", "<State next='Nowhere'/>", "<State when='A=1'/>", "<State loop='true'/>",
                                "<State ease='Wobbly' x='0 > 1'/>", "<State x='0 >'/>", "<State x='0 > 1 @2'/>",
                                "<State call='Note(1'/>", "<State time='soon'/>"})
        EXPECT_THAT([&] { AnimatorController(std::string("<Animator>\n") + mistake + "</Animator>", "a.xml", 7); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("a.xml:8: ")))
            << mistake;
}

TEST_F(AnimatorTest, TheSharedControllersParse)
{
    for (const auto& file : std::filesystem::directory_iterator("assets/screens/motion"))
        EXPECT_NO_THROW(AnimatorController(*Files::Read(file), file.path().string()));
}

} // namespace
} // namespace Quorvel::Host
