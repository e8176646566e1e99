/*
 * Follows one icon through a flight between two nodes and counts its callbacks, then kills a
 * second animation at once to see that its callback still comes.
 */
#include "ui/widgets/rewards/ResourceAnimator.h"
#include "host/ui/Canvas.h"
#include "support/game/GameTest.h"

namespace Quorvel::Game {
namespace {

using ResourceAnimatorTest = GameTest;

TEST_F(ResourceAnimatorTest, AParticleLandsLargeShrinksThereAndCallsBackOnce)
{
    Load(R"(<Node><Node name="From" pos="-100 0"/><Node name="To" pos="100 0"/><Node name="Icon"/></Node>)");
    int calls = 0;
    Node& icon = NodeAt("Icon");
    const Sequence flight =
        ResourceAnimator::Linear(icon, NodeAt("From"), NodeAt("To"), Unowned([&calls] { ++calls; }));
    EXPECT_FLOAT_EQ(flight.Duration(), 1.8f);
    // 1.02 of 1.8 seconds: the icon has arrived at nearly double size, and the rest of the
    // sequence shrinks it in place.
    RunSeconds(1.02);
    EXPECT_NEAR(icon.WorldPosition().x, NodeAt("To").WorldPosition().x, 0.01);
    EXPECT_GT(icon.LocalScale().x, 1.9f);
    RunSeconds(1);
    EXPECT_EQ(icon.LocalScale().x, 1);
    EXPECT_EQ(calls, 1);

    ResourceAnimator::LinearAnchorPosOffsetFade(icon, &icon.AddComponent<CanvasGroup>(), NodeAt("From"), {0, 50},
                                                Unowned([&calls] { ++calls; }))
        .Kill();
    RunSeconds(1.2);
    // The total is exact, so both a lost callback and a repeated one would fail here, even though
    // the animation was killed.
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace Quorvel::Game
