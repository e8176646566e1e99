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
    for (const Vec2 turn : {Vec2{0, -3}, Vec2{5, 1}, Vec2{0, -0.1f}, Vec2{0, 7}})
        Finger::Wheel(Middle, turn);
    EXPECT_EQ(OffsetOf(wrapper.View()), Vec2(0, 100));

    Finger::Swipe(Middle, {0, 300});
    const float plain = wrapper.Velocity().y;
    wrapper.SetVelocityMultiplier(2);
    Finger::Swipe(Middle, {0, 300});
    EXPECT_NEAR(wrapper.Velocity().y, 2 * plain, 1);

    wrapper.SetBlocked(true);
    const Vec2 before = OffsetOf(wrapper.View());
    Finger::Swipe(Middle, {0, 300});
    EXPECT_EQ(OffsetOf(wrapper.View()), before);
}

TEST_F(ScrollRectTest, StickyHeadersAreReportedAsSoonAsTheyLeave)
{
    Load(R"(<StickyScrollRect name="List" size="1000 1000" scrollSensitivity="550">
        <Column rect="top 3000" spacing="500">
          <StickyElement name="A" height="100"/><StickyElement name="B" height="100"/>
          <StickyElement name="C" height="100"/><StickyElement name="D" height="100"/>
        </Column></StickyScrollRect>)");
    std::vector<std::string> heard;
    const auto listener = [&](const std::string& edge) {
        return Unowned(
            [&, edge](StickyElement* element) { heard.push_back(edge + (element ? element->GetNode().Name() : "-")); });
    };
    Get<StickyScrollRect>("List").SetVerticalStickyListeners(listener("top "), listener("bottom "));
    RunFrames();
    Finger::Wheel(Middle, {0, -1});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("bottom C", "top A", "bottom D"));
    Finger::Wheel(Middle, {0, -1});
    Finger::Wheel(Middle, {0, 1});
    EXPECT_THAT(heard, ElementsAre("top B", "bottom -", "top A", "bottom D"));
}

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
    EXPECT_THAT(inside, ElementsAre(0, 1));
    EXPECT_FALSE(third.Loaded);

    list.SetVerticalNormalizedPosition(0.5f);
    RunFrames();
    EXPECT_THAT(inside, ElementsAre(1, 2));
    list.SetVerticalNormalizedPosition(1);
    RunFrames();
    EXPECT_FALSE(third.Loaded);
    NodeAt("First").SetActive(false);
    RunFrames();
    EXPECT_TRUE(third.Loaded);
}

TEST_F(ScrollRectTest, ARowHandsDragsAcrossItToThePage)
{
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
    Finger::Wheel(Middle, {0, -1});
    EXPECT_THAT(moves(), near(-300, 420));
}

TEST_F(ScrollRectTest, ListenersFollowThePosition)
{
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
    EXPECT_THAT(segments, ElementsAre(1, 2, 0));
    EXPECT_NEAR(Get<CanvasGroup>("Page").Alpha(), 0.5, 0.001);
    EXPECT_NEAR(OffsetOf(Get<ScrollView>("Twin")).y, 200, 0.01);
}

} // namespace
} // namespace Quorvel::Game
