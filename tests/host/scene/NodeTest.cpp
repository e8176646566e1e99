/*
 * Covers the life of nodes and components: hook order, destruction, freeing, transforms, redraw
 * requests, cloning and timed work. Most tests load a small tree of probes, run frames and compare
 * the hooks the probes wrote down. Some install a callback that runs inside each hook and acts at
 * the worst moment, for instance by destroying the tree. Taking the hook log also empties it, so
 * each comparison covers only what happened since the last.
 */
#include "Probe.h"

#include <chrono>
#include <thread>

namespace Quorvel::Host {
namespace {

using testing::ElementsAre;
using NodeTest = ProbeTest;

void ExpectNear(Vec2 actual, Vec2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

TEST_F(NodeTest, HooksRunInOrderThroughALife)
{
    const Handle<Node> root = &Load(R"(<Probe name="A"><Probe name="B"/><Probe name="Off" active="false"/></Probe>)");
    // Creation runs from the children up, showing from the parent down. "Off" is created but never
    // shown or started.
    EXPECT_THAT(TakeHooks(), ElementsAre("B.create", "Off.create", "A.create", "A.shown", "B.shown"));
    RunFrames();
    EXPECT_THAT(TakeHooks(), ElementsAre("A.start", "B.start", "A.update", "B.update", "A.late", "B.late"));

    Get<Probe>("B").SetEnabled(false);
    root->SetSize({10, 10});
    root->Destroy();
    // Destroy waits for the frame, so the handle still holds here and "A" gets a last update. "B"
    // was disabled and gets none, nor a second "hidden".
    EXPECT_TRUE(root);
    RunFrames();
    EXPECT_THAT(TakeHooks(), ElementsAre("B.hidden", "A.resized", "A.update", "A.late", "A.hidden", "A.destroy",
                                         "B.destroy", "Off.destroy"));
    EXPECT_FALSE(root);
    // The one left is the engine's own root.
    EXPECT_EQ(Engine::LiveNodeCount(), 1u);
}

// Children are created before their parent, so "Part" exists when "View" hides itself, and neither
// is shown.
TEST_F(NodeTest, AViewThatHidesItselfAtCreationIsNeverShown)
{
    Probe::During = [](Probe& probe, std::string_view hook) {
        if (hook == "View.create")
            probe.GetNode().SetActive(false);
    };
    Load(R"(<Probe name="View"><Probe name="Part"/></Probe>)");
    RunFrames();
    EXPECT_THAT(TakeHooks(), ElementsAre("Part.create", "View.create"));
}

TEST_F(NodeTest, AnyHookMayDestroyTheTreeItIsIn)
{
    for (const std::string hook : {"B.create", "B.shown", "B.start", "B.update", "B.late", "B.hidden", "B.destroy"}) {
        Probe::During = [&](Probe&, std::string_view current) {
            // The search gives null once "A" is gone, so later hooks of the same tree do nothing.
            if (Node* root = current == hook ? Engine::Root().Find("A") : nullptr)
                root->DestroyImmediate();
        };
        const Handle<Node> root = &Load(R"(<Probe name="A"><Probe name="B"/><Probe name="C"/></Probe>)");
        RunFrames();
        // Plain frames never cause "hidden" or "destroy". For those two the tree is still there,
        // and destroying "B" sets them off.
        if (root)
            NodeAt("B").DestroyImmediate();
        RunFrames();
        EXPECT_EQ(Engine::LiveNodeCount(), 1u) << hook;
        EXPECT_EQ(std::ranges::count(TakeHooks(), "B.destroy"), 1) << hook;
    }
}

/// Counts the frees of its kind.
class Freed : public Component
{
public:
    ~Freed() override { ++Count; }
    static inline int Count = 0;
};

TEST_F(NodeTest, TheDestroyedAreFreedInFramesWithTimeToSpareOrAfterWaitingTooLong)
{
    RegisterType<Freed, Component>();
    bool busy = true;
    Probe::During = [&](Probe&, std::string_view hook) {
        // Uses up the frame's time, leaving none for freeing.
        if (busy && hook == "Busy.update")
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
    };
    Load(R"(<Probe name="Busy"/>)");
    // One page and 100 cells make 101 components to free.
    std::string page = R"(<Freed name="Page">)";
    for (int cell = 0; cell < 100; ++cell)
        page += "<Freed name=\"Cell" + std::to_string(cell) + "\"/>";
    page += "</Freed>";

    for (const bool quietLater : {true, false}) {
        Freed::Count = 0;
        busy = true;
        Load(page).Destroy();
        RunFrames(60);
        // The root and "Busy" remain. Destroyed nodes leave the live count long before their
        // memory is freed.
        EXPECT_EQ(Engine::LiveNodeCount(), 2u);
        EXPECT_EQ(Freed::Count, 0) << "a busy frame frees nothing";
        // The first round frees everything once frames turn quiet. The second stays busy, so only
        // the long wait makes the freeing start, a slice per frame.
        busy = !quietLater;
        RunFrames();
        if (!quietLater) {
            EXPECT_GT(Freed::Count, 0) << "waited long enough to free a slice";
            EXPECT_LT(Freed::Count, 101);
        }
        RunFrames(10);
        EXPECT_EQ(Freed::Count, 101) << quietLater;
    }
}

TEST_F(NodeTest, AnExceptionEndsOnlyItsOwnHook)
{
    Probe::During = [](Probe&, std::string_view hook) {
        if (hook == "A.update")
            throw std::runtime_error("broken");
    };
    Load(R"(<Probe name="A"><Probe name="B"/></Probe>)");
    RunFrames();
    // Neither the child's update nor the later hook of the failing probe may be lost.
    EXPECT_THAT(TakeHooks(), testing::IsSupersetOf({"B.update", "A.late"}));
    EXPECT_EQ(std::exchange(Logged.Faults, {}).size(), 1u);
}

TEST_F(NodeTest, ChildrenFollowTheirParentsRectAndTransform)
{
    Node& parent = Load(R"(<Node rect="center 200 100"><Node name="Child" rect="span 0.5 0 1.5 1 10"/></Node>)");
    Node& child = NodeAt("Child");
    // The parent spans -100 to 100 across. Anchors 0.5 to 1.5 give 0 to 200, and the margin of 10
    // leaves 10 to 190.
    EXPECT_EQ(child.WorldRect(), (Rect{{10, -40}, {190, 40}}));

    parent.SetSize({400, 100});
    parent.SetRotation(90);
    parent.SetLocalScale({2, 2});
    ExpectNear(child.Size(), {380, 80});
    // Before the turn the child's centre is at (200, 0). Turned by 90 degrees and doubled it is
    // (0, 400), covering x from -80 to 80, which is why 70 is inside and 90 outside.
    ExpectNear(child.WorldPosition(), {0, 400});
    EXPECT_TRUE(child.ContainsWorldPoint({70, 700}));
    EXPECT_FALSE(child.ContainsWorldPoint({90, 700}));

    const auto corners = child.WorldCorners();
    child.SetParent(&Engine::Root(), Keep::World);
    for (std::size_t i = 0; i < corners.size(); ++i)
        ExpectNear(child.WorldCorners()[i], corners[i]);
    // A node cannot go below its own descendant.
    EXPECT_THROW(Engine::Root().SetParent(&child), std::invalid_argument);
}

TEST_F(NodeTest, OnlyVisibleChangesAskForAPicture)
{
    Load(R"(<Node><Node name="On"/><Node name="Off" active="false"/></Node>)");
    EXPECT_TRUE(Engine::TakeRedrawRequest());
    RunFrames(3);
    // Sets the position it already has, and the next line moves a hidden node; neither changes the
    // picture.
    NodeAt("On").SetAnchoredPosition({0, 0});
    NodeAt("Off").SetAnchoredPosition({5, 5});
    EXPECT_FALSE(Engine::TakeRedrawRequest());
    NodeAt("On").SetRotation(1);
    EXPECT_TRUE(Engine::TakeRedrawRequest());
}

TEST_F(NodeTest, ACloneRefersToItsOwnPartsAndStillToOutsiders)
{
    Load(R"xml(<Probe name="Outside">
              <Probe name="Cell" number="1" other="#Outside" onFired="#Part.Add(5)">
                <entries key="part" value="#Part"/>
                <Probe name="Part"/>
              </Probe>
            </Probe>)xml");
    Get<Probe>("Cell").Number = 7;
    // The clone goes below its own original, yet must not contain a copy of itself.
    Node& clone = NodeAt("Cell").Clone(&NodeAt("Cell"));
    const Probe& copy = *clone.GetComponent<Probe>();
    // The copied handler must reach the clone's "Part", leaving the original's at 0.
    copy.OnFired();

    EXPECT_EQ(clone.ChildCount(), 1);
    EXPECT_EQ(copy.Number, 7);
    EXPECT_EQ(copy.Other, &Get<Probe>("Outside"));
    EXPECT_EQ(copy.Entries.at(0).Target, clone.Find("Part"));
    EXPECT_EQ(clone.Find("Part")->GetComponent<Probe>()->Number, 5);
    EXPECT_EQ(Get<Probe>("Part").Number, 0);
}

// Never ends by itself. It waits before the first count, so Number equals the frames run since it
// started.
Routine CountFrames(Probe* probe)
{
    for (;; ++probe->Number)
        co_await NextFrame();
}

TEST_F(NodeTest, RoutinesEndOnDeactivationAndTimedCallsWithTheComponent)
{
    Probe& probe = *Load("<Probe/>").GetComponent<Probe>();
    int calls = 0;
    const Action<> tick{&probe, [&] { ++calls; }};
    probe.StartRoutine(CountFrames(&probe));
    probe.InvokeRepeating(tick, 0.5f, 1);
    RunFrames(3);
    probe.GetNode().SetActive(false);
    // Hiding ends the routine at 3 but not the repeating call, which comes at 0.5 s and 1.5 s.
    RunSeconds(2);
    EXPECT_EQ(probe.Number, 3);
    EXPECT_EQ(calls, 2);

    probe.CancelInvoke(tick);
    RunSeconds(2);
    // Even with no delay the call waits for a frame, and the component is gone by then.
    probe.Invoke(Unowned([&] { ++calls; }), 0);
    probe.DestroyComponentImmediate();
    RunFrames();
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace Quorvel::Host
