/*
 * Compares three easing curves with a table of expected values.
 */
#include "ui/widgets/motion/TweenUtility.h"

#include <gtest/gtest.h>

namespace Quorvel::Game {
namespace {

TEST(TweenUtilityTest, BackCurvesOvershootByTheirOwnAmountsAndHoldTheirEnds)
{
    using Curve = float (*)(float);
    const struct
    {
        Curve Ease;
        float T;
        float Expected;
    } cases[] = {
        {TweenUtility::EaseInBack, 0, 0},
        {TweenUtility::EaseInBack, 1, 1},
        {TweenUtility::EaseInBack, 0.5f, 0.036875f},
        {TweenUtility::EaseInBack, -1, 0},
        {TweenUtility::EaseInOutBack, 0.5f, 0.5f},
        {TweenUtility::EaseInOutBack, 0.25f, 0.0015625f},
        {TweenUtility::EaseOutBack, 0.5f, 0.9275f},
        {TweenUtility::EaseOutBack, 2, 1},
    };
    // In the usual form t * t * ((s + 1) * t - s), the middle values match s = 0.705 for
    // EaseInBack, 0.975 for EaseInOutBack and 0.42 for EaseOutBack. Times of -1 and 2 are held at
    // the ends.
    for (const auto& each : cases)
        EXPECT_NEAR(each.Ease(each.T), each.Expected, 1e-6f) << "at " << each.T;
}

} // namespace
} // namespace Quorvel::Game
