/*
 * Drives scroll views built from small XML layouts with simulated swipes and wheel turns, then
 * checks where their content rests and what their listeners heard. Offsets are the content's
 * anchored position: y grows as a list moves towards its end, while x falls as a row does.
 * Normalized vertical positions run the other way, from 1 at the top to 0 at the bottom.
 */
#include "ScrollTest.h"
#include "host/ui/Canvas.h"
#include "ui/scroll/DynamicScrollRect.h"
#include "ui/scroll/ScrollPositionListeners.h"
#include "ui/scroll/ScrollRectWrapper.h"
#include "ui/scroll/StickyScrollRect.h"

namespace Quorvel::Game {
namespace {

using testing::ElementsAre;
using ScrollRectTest = ScrollTest;

Vec2 OffsetOf(const ScrollView& view)
{
    return view.Content()->AnchoredPosition();
}

TEST_F(ScrollRectTest, TheGamesViewStepsByTheWheelScalesFlingsAndCanBeBlocked)
{
    Load("<BaseScrollRect name='List' scrollSensitivity='50'><ScrollRectWrapper/><Node rect='top "
         "9000'/></BaseScrollRect>");
    const auto& wrapper = Get<ScrollRectWrapper>("List");
    // Only the direction of a turn counts, not its size. -3, the sideways 5 and -0.1 each move the
    // content 50 on and 7 takes it 50 back, so it passes 50, 100 and 150 and ends at 100.
    for (const Vec2 turn : {Vec2{0, -3}, Vec2{5, 1}, Vec2{0, -0.1f}, Vec2{0, 7}})
        Finger::Wheel(Middle, turn);
    EXPECT_EQ(OffsetOf(wrapper.View()), Vec2(0, 100));

    Finger::Swipe(Middle, {0, 300});
    const float plain = wrapper.Velocity().y;
    wrapper.SetVelocityMultiplier(2);
    // The same swipe is repeated, so the change in velocity comes from the multiplier alone.
    Finger::Swipe(Middle, {0, 300});
    EXPECT_NEAR(wrapper.Velocity().y, 2 * plain, 1);

    wrapper.SetBlocked(true);
    const Vec2 before = OffsetOf(wrapper.View());
    Finger::Swipe(Middle, {0, 300});
    EXPECT_EQ(OffsetOf(wrapper.View()), before);
}

TEST_F(ScrollRectTest, FlingsFadeAndEdgesTakeTheContentBack)
{
    Load(R"(<Node><BaseScrollRect name="Free" movementType="Unrestricted"><Node rect="top 90000"/></BaseScrollRect>
        <BaseScrollRect name="Elastic" scrollSensitivity="50"><Node rect="top 9000"/></BaseScrollRect>
        <BaseScrollRect name="Clamped" movementType="Clamped" scrollSensitivity="50"><Node rect="top 9000"/></BaseScrollRect>
      </Node>)");
    RunFrames(2);
    auto& free = Get<BaseScrollRect>("Free");
    free.SetVelocity({0, 1000});
    RunSeconds(1);
    // Velocity keeps 0.135 of itself per second, so 1000 becomes 135. Four seconds would leave
    // about 0.33, so the exact zero below shows that a small remainder is cut off.
    EXPECT_NEAR(free.Velocity().y, 135, 0.01);
    RunSeconds(3);
    EXPECT_EQ(free.Velocity(), Vec2(0, 0));

    // Out past the top, by the wheel and then by a fling.
    for (const std::string_view name : {"Elastic", "Clamped"}) {
        auto& view = Get<BaseScrollRect>(name);
        view.OnWheelScroll({.ScrollDelta = {0, 1}});
        view.SetVelocity({0, -2000});
        // Starts from the offset straight after the wheel, -50 if the edge gives way, so the
        // elastic view passes only if the fling carries it further still.
        float furthest = OffsetOf(view).y;
        for (int frame = 0; frame < 90; ++frame) {
            RunFrames();
            furthest = std::min(furthest, OffsetOf(view).y);
        }
        EXPECT_NEAR(OffsetOf(view).y, 0, 0.001) << name;
        // The spring lets the content out and comes to rest; the hard edge holds it however fast it still goes.
        if (name == "Elastic") {
            EXPECT_LT(furthest, -50);
            EXPECT_EQ(view.Velocity(), Vec2(0, 0));
        } else {
            EXPECT_GE(furthest, -0.001f);
        }
    }
}

TEST_F(ScrollRectTest, StickyHeadersAreReportedAsSoonAsTheyLeave)
{
    // Headers lie at 0, 600, 1200 and 1800, each 100 tall, under a window of 1000. One turn of 550
    // shows 550 to 1550, which leaves A above and D below.
    Load(R"(<StickyScrollRect name="List" size="1000 1000" scrollSensitivity="550">
        <Column rect="top 3000" spacing="500">
          <StickyElement name="A" height="100"/><StickyElement name="B" height="100"/>
          <StickyElement name="C" height="100"/><StickyElement name="D" height="100"/>
        </Column></StickyScrollRect>)");
    std::vector<std::string> heard;
    // The edge is captured by value because the string passed in is gone by the time the view
    // calls back.
    const auto listener = [&](const std::string& edge) {
        return Unowned(
            [&, edge](StickyElement* element) { heard.push_back(edge + (element ? element->GetNode().Name() : "-")); });
    };
    Get<StickyScrollRect>("List").SetVerticalStickyListeners(listener("top "), listener("bottom "));
    RunFrames();
    Finger::Wheel(Middle, {0, -1});
    // "bottom C" comes from the frame before the wheel. No "top -" joins it, since a side that
    // starts without a header reports nothing until it gains one.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("bottom C", "top A", "bottom D"));
    Finger::Wheel(Middle, {0, -1});
    Finger::Wheel(Middle, {0, 1});
    // At 1100 to 2100 nothing is left below, so the bottom reports null, heard as a dash.
    EXPECT_THAT(heard, ElementsAre("top B", "bottom -", "top A", "bottom D"));
}

TEST_F(ScrollRectTest, ASidewaysStickyViewReportsTheHeadersNearestEachSide)
{
    Load(R"(<StickyScrollRect name="List" direction="Horizontal" size="1000 1000" scrollSensitivity="550">
        <Row rect="left 3000" spacing="500" align="MiddleLeft">
          <StickyElement name="A" width="100"/><StickyElement name="B" width="100"/>
          <StickyElement name="C" width="100"/><StickyElement name="D" width="100"/>
        </Row></StickyScrollRect>)");
    std::vector<std::string> heard;
    const auto listener = [&](const std::string& edge) {
        return Unowned(
            [&, edge](StickyElement* element) { heard.push_back(edge + (element ? element->GetNode().Name() : "-")); });
    };
    Get<StickyScrollRect>("List").SetHorizontalStickyListeners(listener("left "), listener("right "));
    RunFrames();
    // A positive turn moves this view on towards D, where the vertical one needs a negative turn.
    Finger::Wheel(Middle, {0, 1});
    Finger::Wheel(Middle, {0, 1});
    EXPECT_THAT(heard, ElementsAre("right C", "left A", "right D", "left B", "right -"));
}

// Remembers whether it was last told to load or to unload.
struct LazyPicture : Component, IDynamicLoadComponent
{
    void Load() override { Loaded = true; }
    void Unload() override { Loaded = false; }
    bool Loaded = false;
};

TEST_F(ScrollRectTest, OnlyChildrenThatTouchTheWindowAreLoaded)
{
    Load(R"(<DynamicScrollRect name="List" size="1000 1000"><Column rect="top 4000">
        <Node name="First" height="1000"/><Node height="1000"/><Node name="Third" height="1000"/></Column></DynamicScrollRect>)");
    const auto& third = NodeAt("Third").AddComponent<LazyPicture>();
    auto& list = Get<DynamicScrollRect>("List");
    std::vector<int> inside;
    list.OnElementsAtIndicesShouldLoad += Unowned([&](const std::vector<int>& indices) { inside = indices; });
    RunFrames();
    // The second child begins at 1000, just where the window ends, so sharing an edge is enough to
    // count as inside.
    EXPECT_THAT(inside, ElementsAre(0, 1));
    EXPECT_FALSE(third.Loaded);

    // Content of 4000 in a window of 1000 can travel 3000, so 0.5 shows 1500 to 2500, parts of the
    // second and third child.
    list.SetVerticalNormalizedPosition(0.5f);
    RunFrames();
    EXPECT_THAT(inside, ElementsAre(1, 2));
    list.SetVerticalNormalizedPosition(1);
    RunFrames();
    EXPECT_FALSE(third.Loaded);
    // Without the first child the third moves up to 1000 and touches the window. Nothing scrolls
    // here, so the view has to notice a change of layout too.
    NodeAt("First").SetActive(false);
    RunFrames();
    EXPECT_TRUE(third.Loaded);
}

TEST_F(ScrollRectTest, ARowHandsDragsAcrossItToThePage)
{
    // Inertia is off in both views, so offsets equal the finger's travel and don't drift between
    // checks.
    Load(R"(<ScrollView name="Page" inertia="false"><Node rect="top 5000">
        <MonoDirectionalScrollRect name="Row" rect="top 1500" inertia="false"><Node rect="left 5000"/></MonoDirectionalScrollRect>
      </Node></ScrollView>)");
    const auto moves = [&] {
        return std::pair(OffsetOf(Get<ScrollView>("Row")).x, OffsetOf(Get<ScrollView>("Page")).y);
    };
    const auto near = [](float row, float page) {
        return testing::Pair(testing::FloatNear(row, 0.1f), testing::FloatNear(page, 0.1f));
    };
    Finger::Swipe(Middle, {-30, 300});
    EXPECT_THAT(moves(), near(0, 300));
    Finger::Swipe(Middle, {-300, 30});
    EXPECT_THAT(moves(), near(-300, 300));
    // The row has no use for a vertical turn, so the page takes it and moves 120.
    Finger::Wheel(Middle, {0, -1});
    EXPECT_THAT(moves(), near(-300, 420));
    // Exactly across is the row's own direction.
    Finger::Swipe(Middle, {-300, 300});
    EXPECT_THAT(moves(), near(-600, 420));
}

TEST_F(ScrollRectTest, ListenersFollowThePosition)
{
    // The list's content starts with no height and takes 2920 from its fitter, so listeners can
    // only be right once layout has run.
    Load(R"(<Node name="Page"><CanvasGroup/>
        <ScrollView name="List"><Column rect="top 0"><ContentFitter vertical="Preferred"/><Node height="2920"/></Column></ScrollView>
        <ScrollView name="Twin"><ScrollRectWrapper/><Node rect="top 3920"/></ScrollView>
        <ScrollPositionFader scrollRect="#List" canvasGroup="#" thresholdEmpty="0.95" thresholdFull="0.85"/>
        <ScrollPositionMimic scrollRect="#List" targetScroll="#Twin"/>
        <ScrollPositionSegmentSelector scrollRect="#List" numberOfSegments="3" spacing="0.1"/>
      </Node>)");
    RunFrames();
    EXPECT_EQ(Get<CanvasGroup>("Page").Alpha(), 0);
    EXPECT_EQ(OffsetOf(Get<ScrollView>("Twin")).y, 0);

    std::vector<int> segments;
    Get<ScrollPositionSegmentSelector>("Page").SegmentActivated +=
        Unowned([&](int segment) { segments.push_back(segment); });
    for (const float position : {0.5f, 0.4f, 0.3f, 0.1f, 0.9f}) {
        Get<ScrollView>("List").SetVerticalNormalizedPosition(position);
        RunFrames();
    }
    // Five positions give three reports, because a segment is announced only when it becomes the
    // active one. Numbers count from the top.
    EXPECT_THAT(segments, ElementsAre(1, 2, 0));
    // 0.9 lies halfway between empty at 0.95 and full at 0.85.
    EXPECT_NEAR(Get<CanvasGroup>("Page").Alpha(), 0.5, 0.001);
    // The twin copies the normalized position, not the offset: a tenth of its own travel of 2000
    // is 200.
    EXPECT_NEAR(OffsetOf(Get<ScrollView>("Twin")).y, 200, 0.01);
}

TEST_F(ScrollRectTest, EveryPositionHasADotAndPlainSegmentsCountFromTheTop)
{
    // The end dots also take a list pulled past its edge.
    for (const auto& [position, lit] : {std::pair(0.25f, 1), {0.0f, 0}, {-0.1f, 0}, {0.99f, 3}, {1.2f, 3}})
        for (int dot = 0; dot < 4; ++dot)
            EXPECT_EQ(ScrollPositionIndicator::IsInSegment(position, dot, 4, 0.25f), dot == lit) << position << dot;

    Load(R"(<Node name="Page"><ScrollView name="List"><Node rect="top 2920"/></ScrollView>
        <ScrollPositionSegmentSelector scrollRect="#List" numberOfSegments="4"/></Node>)");
    auto& selector = Get<ScrollPositionSegmentSelector>("Page");
    std::vector<int> segments;
    selector.SegmentActivated += Unowned([&](int segment) { segments.push_back(segment); });
    // A count of zero is refused and the old one stays.
    selector.SetNumberOfSegments(0);
    EXPECT_EQ(selector.NumberOfSegments(), 4);
    for (const float position : {0.9f, 0.8f, 0.1f, 0.5f}) {
        Get<ScrollView>("List").SetVerticalNormalizedPosition(position);
        RunFrames();
    }
    // 0.8 shares the top quarter with 0.9 and adds no report. 0.5 is a boundary and belongs to the
    // segment above it, hence 1 and not 2.
    EXPECT_THAT(segments, ElementsAre(0, 3, 1));
}

} // namespace
} // namespace Quorvel::Game
