/*
 * Puts sliders, progress dots, a collapsible section, a loading spinner and an icon's flight
 * through their states in small XML scenes. A test loads its scene, finds a widget by its node's
 * name, calls it and then runs frames or seconds before it reads the outcome from nodes and
 * components. The waits are matched to the animations, so changing a duration in a widget can move
 * a check to the wrong moment.
 */
#include "host/assets/Asset.h"
#include "host/motion/Animator.h"
#include "host/ui/LayoutGroup.h"
#include "support/game/GameTest.h"
#include "ui/widgets/motion/LoadingSpinner.h"
#include "ui/widgets/motion/QuorAnimator.h"
#include "ui/widgets/panels/CollapsibleSection.h"
#include "ui/widgets/panels/PageProgressIndicator.h"
#include "ui/widgets/panels/PageSlider.h"

namespace Quorvel::Game {
namespace {

using PanelsTest = GameTest;

TEST_F(PanelsTest, ASliderCyclesItsPagesAndSurvivesHavingNone)
{
    Load(R"(<Node><PageSlider name="Strip" pageCount="4"/><PageSlider name="Empty"/></Node>)");
    // Without a pageCount there is no page to wrap round to, and the call must still return.
    Get<PageSlider>("Empty").Toggle();
    auto& slider = Get<PageSlider>("Strip");
    slider.Flip(3);
    RunFrames(3);
    slider.Flip(2);
    RunSeconds(1);
    // Page 2 of 4 moves the anchors left by 2/4 while their span stays 1. The later Flip decides
    // where the strip rests, though the first was made three frames before.
    EXPECT_EQ(NodeAt("Strip").AnchorMin(), Vec2(-0.5f, 0));
    EXPECT_EQ(NodeAt("Strip").AnchorMax(), Vec2(0.5f, 1));
    // From page 2 the toggles go to 3 and then round to 0.
    slider.Toggle();
    slider.Toggle();
    EXPECT_EQ(slider.CurrentPageIndex(), 0);
}

TEST_F(PanelsTest, DotsFollowTheProgress)
{
    Load(R"(<PageProgressIndicator name="Dots" dotTemplate="#Dot"><PageProgressIndicatorDot name="Dot" active="false"/>
            </PageProgressIndicator>)");
    auto& dots = Get<PageProgressIndicator>("Dots");
    dots.SetDotCount(6);
    dots.SetDotCount(4);
    dots.SetDotCount(0);
    RunFrames();
    // Four characters are expected, so the count of 0 left the four dots in place. The selected
    // index is the whole part of progress times 4: 0.25 gives 1 and 0.999 gives 3, while 1 would
    // give 4 and is held at 3.
    for (const auto& [progress, expected] :
         {std::pair{0.0f, "*..."}, {0.25f, ".*.."}, {0.999f, "...*"}, {1.0f, "...*"}}) {
        dots.SetProgressNormalized(progress);
        std::string shown;
        for (const auto* dot : dots.GetNode().GetComponentsInChildren<PageProgressIndicatorDot>())
            shown += dot->IsSelected() ? '*' : '.';
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(PanelsTest, ASectionTucksItsContentAway)
{
    Load(R"(<Column name="Section"><CollapsibleSectionAnimated isOpen="true" layout="#" content="#Content"/>
              <Column name="Content"><Node height="120.4"/></Column>
            </Column>)");
    // The section starts open, so the first pass closes it and the second opens it. Closed, the
    // padding takes back the content's 120.4 in whole units.
    for (const float padding : {-120.0f, 0.0f}) {
        Get<CollapsibleSectionAnimated>("Section").ToggleOpen();
        RunSeconds(0.4);
        EXPECT_EQ(Get<LayoutGroup>("Section").PaddingTop(), padding);
    }
}

TEST_F(PanelsTest, ASpinnerShowsUntilItsLastLoadEndsOrIsCalledOff)
{
    Load(R"(<LoadingSpinner name="Spinner"><Animator controller="Motion.Spinner"/></LoadingSpinner>)");
    auto& spinner = Get<LoadingSpinner>("Spinner");
    const AssetHandle first = AssetStore::Load<TextAsset>("One"), second = AssetStore::Load<TextAsset>("Two");
    spinner.AddHandle(first);
    spinner.AddHandle(second);
    first.Release();
    // The second load is still pending, so releasing the first does not hide the spinner.
    EXPECT_TRUE(Get<Animator>("Spinner").GetBool("Visible"));
    RunFrames();
    EXPECT_FALSE(Get<Animator>("Spinner").GetBool("Visible"));
}

TEST_F(PanelsTest, AFlightWaitsThenBendsToTheSameSideEitherWay)
{
    for (const float x : {-400.0f, 400.0f}) {
        Node& icon = Node::Create("Icon", &Engine::Root());
        EXPECT_FLOAT_EQ(QuorAnimator::CreateMoveSequence(icon, {x, 0}, 1).Duration(), 2.3f);
        // This stops 0.17 seconds before the end. Start and target both lie at y 0, so any height
        // comes from the bend.
        RunSeconds(2.13);
        EXPECT_LT(icon.WorldPosition().y, -25);
        RunSeconds(0.3);
        EXPECT_EQ(icon.WorldPosition(), Vec2(x, 0));
    }
}

} // namespace
} // namespace Quorvel::Game
