/*
 * Checks where layout helpers put nodes and which node a touch reaches, on a screen of 1080x1920.
 * World coordinates have their origin at the screen's centre, while safe areas, hit tests and
 * clicks count from its bottom left corner. Most expected numbers can be worked out from the
 * sizes, offsets and scales in the XML of the same test.
 */
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Renderer.h"
#include "support/game/GameTest.h"
#include "ui/widgets/layout/BackgroundFader.h"
#include "ui/widgets/layout/SafeZoneAdjuster.h"
#include "ui/widgets/utility/LinkTapListener.h"
#include "ui/widgets/utility/SceneObjectUtility.h"

namespace Quorvel::Game {
namespace {

using namespace SceneObjectUtility;
using PlacementTest = GameTest;

// Adds the distances between the two lower corners and the two upper ones, so rounding in the
// transforms is forgiven up to 0.01 in total.
MATCHER_P(Covers, rect, "")
{
    return glm::distance(arg.Min, rect.Min) + glm::distance(arg.Max, rect.Max) < 0.01f;
}

TEST_F(PlacementTest, SafeZonesAdjustOnce)
{
    // Leaves out 48 units at the bottom and 1920 - 1824 = 96 at the top.
    Screen::SetSafeArea({{0, 48}, {1080, 1824}});
    Load(R"(<Node><Canvas/>
              <SafeZoneAdjuster name="Anchored"/>
              <SafeZoneAdjuster name="Stretched" rect="top 100" rootCanvas="#.." response="StretchHeight" adjustBottom="false"/>
              <SafeZoneAdjuster name="Shifted" rect="bottom 100" rootCanvas="#.." response="ShiftVerticalPosition" adjustTop="false"/>
            </Node>)");
    // Loading alone adjusts nothing; the change comes with InitializeAndApply below.
    EXPECT_EQ(NodeAt("Anchored").Size().y, 1920);
    for (const char* name : {"Anchored", "Stretched", "Shifted"})
        Get<SafeZoneAdjuster>(name).InitializeAndApply(NodeAt(name).GetComponentInParent<Canvas>());
    // In world coordinates the safe area runs from 48 - 960 = -912 to 1824 - 960 = 864. The
    // stretched bar grows by the top inset, 100 + 96 = 196, and the shifted one keeps clear of the
    // bottom by 48.
    EXPECT_THAT(NodeAt("Anchored").WorldRect(), Covers(Rect{{-540, -912}, {540, 864}}));
    EXPECT_EQ(NodeAt("Stretched").Size().y, 196);
    EXPECT_EQ(NodeAt("Shifted").AnchoredPosition().y, 48);
}

TEST_F(PlacementTest, AdjustersAndScalersFollowTheScreenAndTheParent)
{
    AssetStore::Add("Wide",
                    std::make_shared<Sprite>("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 200 100'/>"));
    Node& parent = Load(R"(<Node size="500 300">
        <RectFillScaler name="Fitted" size="200 100" fillType="Fit" axisPadding="100 0" limitMaxScale="true" maxScale="2.5"/>
        <Image name="Covering"><ImageFillScaler/></Image>
        <AspectRatioPositionAdjuster name="Blended" pos="5 5" at4By3="100 0" at16By9="10 0"/>
        <RelativeScreenPositioner name="Placed" relativePosition="0.25 1" screenSpaceOffsetFromMax="-80 0" isXActive="true"/>
      </Node>)");
    // The width allows (500 - 100) / 200 = 2 and the height 300 / 100 = 3, and Fit takes the
    // smaller.
    EXPECT_EQ(NodeAt("Fitted").LocalScale().x, 2);
    // The screen is exactly 16:9, so the offset for that ratio counts in full: 5 + 10.
    EXPECT_NEAR(NodeAt("Blended").AnchoredPosition().x, 15, 0.01);

    parent.SetSize({900, 600});
    Get<Image>("Covering").SetSprite(AssetStore::Get<Sprite>("Wide"));
    RunFrames();
    // The larger parent would allow (900 - 100) / 200 = 4, which maxScale cuts to 2.5.
    EXPECT_EQ(NodeAt("Fitted").LocalScale().x, 2.5f);
    // To cover 900x600, art of 200x100 needs the larger of 4.5 and 6, which makes it 1200x600.
    EXPECT_THAT(NodeAt("Covering").WorldRect(), Covers(Rect{{-600, -300}, {600, 300}}));
    // The offset shortens the range before the fraction is taken: -540 + 0.25 * (1080 - 80) =
    // -290. Only x is active, so the 1 given for y has no effect.
    EXPECT_EQ(NodeAt("Placed").WorldPosition(), Vec2(-290, 0));
}

TEST_F(PlacementTest, CopiesAndNewAnchorsKeepTheRectangleOnTheScreen)
{
    Load(R"(<Node>
              <Node rect="fill 100" scale="0.5"><Image name="Cell" rect="top-left 200 100 30 40" rotation="45"/></Node>
              <Node name="Overlay" rect="fill 20 60" scale="2"/>
            </Node>)");
    // Measured before any copying, as the common yardstick. The parents' scales are 0.5 and 2, so
    // local values cannot simply be carried over: 200 units under the first appear as 100, which
    // takes 50 under the second.
    const Rect seen = NodeAt("Cell").WorldRect();
    EXPECT_THAT(CreateCopy(Get<Image>("Cell"), &NodeAt("Overlay"), true)->GetNode().WorldRect(), Covers(seen));

    NodeAt("Cell").SetName("Model");
    Node& copy = CreateRectTransformCopy(Get<Image>("Model"), &NodeAt("Overlay"))->GetNode();
    copy.SetRotation(0);
    EXPECT_THAT(copy.WorldRect(), Covers(seen));
    SmartChangeAnchors(copy, {0, 0}, {1, 0.5f}, {1, 0});
    EXPECT_THAT(copy.WorldRect(), Covers(seen));
    SetAnchorsToBounds(copy);
    EXPECT_THAT(copy.WorldRect(), Covers(seen));
    // With no size of its own left, the rectangle is given by the anchors alone.
    EXPECT_EQ(copy.SizeDelta(), Vec2(0, 0));

    Clear(NodeAt("Overlay"));
    RunFrames();
    EXPECT_EQ(NodeAt("Overlay").ChildCount(), 0);
}

TEST_F(PlacementTest, SearchesUpwardsAndCountsCorners)
{
    Load(R"(<Image name="Top"><Node><Image><Image name="Leaf" rect="center 100 100 540 0"/></Image></Node></Image>)");
    // The search passes the nearer unnamed Image and returns the topmost one. The starting node
    // does not count, so Top finds nothing.
    EXPECT_EQ(GetComponentInParentRecursive<Image>(NodeAt("Leaf")), &Get<Image>("Top"));
    EXPECT_EQ(GetComponentInParentRecursive<Image>(NodeAt("Top")), nullptr);
    // Leaf is centred on the right edge and spans x 490 to 590, while the screen ends at 540, so
    // just its two left corners are visible.
    EXPECT_EQ(RendererExtension::CountCornersVisibleFrom(NodeAt("Leaf")), 2);
}

TEST_F(PlacementTest, TouchesFallThroughShownCutouts)
{
    Load(R"(<DarkLayer name="Dark" touchable="true" holes="#Hole">
              <CutoutRaycastFilterExt cutouts="#Hole"/>
              <RoundedImage name="Hole" rect="bottom 100" opacity="0"/>
            </DarkLayer>)");
    // The hole covers the lowest 100 units. Its opacity of 0 does not close it, but making the
    // node inactive does.
    EXPECT_EQ(Renderer::HitTest({50, 50}), nullptr);
    EXPECT_EQ(Renderer::HitTest({50, 150}), &NodeAt("Dark"));
    NodeAt("Hole").SetActive(false);
    EXPECT_EQ(Renderer::HitTest({50, 50}), &NodeAt("Dark"));
}

TEST_F(PlacementTest, AFaderTakesTouchesUntilItHasFadedOut)
{
    auto& fader = *Load(R"(<Node use="UI.Kit.Fader"/>)").GetComponent<BackgroundFader>();
    fader.GrabFocus();
    RunSeconds(0.5);
    fader.LoseFocus();
    RunFrames();
    EXPECT_NE(Renderer::HitTest({50, 50}), nullptr);
    RunSeconds(0.5);
    EXPECT_EQ(Renderer::HitTest({50, 50}), nullptr);
    fader.GrabFocus();
    // No frame has run since GrabFocus, so touches must be taken at once and not when the fade in
    // is over.
    EXPECT_NE(Renderer::HitTest({50, 50}), nullptr);
}

TEST_F(PlacementTest, LinksAreReportedOnceTheListenerIsInitialized)
{
    auto& listener = *Load(R"(<Label text="&lt;link=terms>Terms&lt;/link>"><LinkTapListener/></Label>)")
                          .GetComponent<LinkTapListener>();
    std::string tapped;
    listener.OnLinkClicked += {&listener, [&](const std::string& link) { tapped += link; }};
    // The handler is already attached, so the silence here comes from the missing Initialize.
    // Links are appended to one string, which would expose a second report as "termsterms".
    listener.OnPointerClick({.Position = {540, 960}});
    listener.Initialize();
    listener.OnPointerClick({.Position = {540, 960}});
    listener.OnPointerClick({.Position = {540, 100}});
    EXPECT_EQ(tapped, "terms");
}

} // namespace
} // namespace Quorvel::Game
