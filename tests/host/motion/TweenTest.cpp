/*
 * Checks easing curves, single tweens and sequences by stepping time and reading the box's
 * transform. Callbacks append letters to one shared string, so a single comparison covers which
 * callbacks ran, how often and in what order. Tweens start from the call that creates them and
 * advance as the frames run.
 */
#include "host/motion/Tweens.h"
#include "support/HostTest.h"

namespace Quorvel::Host {
namespace {

class TweenTest : public HostTest
{
protected:
    // The action captures the fixture, so it must not run after the test has ended.
    Action<> Note(char letter)
    {
        return Unowned([this, letter] { Calls += letter; });
    }
    Tween Turn(float degrees, float duration) { return Tweens::Rotate(Box, degrees, duration).SetEase(Ease::Linear); }

    Node& Box = Node::Create("Box", &Engine::Root());
    std::string Calls;
};

TEST(EaseTest, CurvesJoinTheirEndsWithoutJumps)
{
    // Steps of 0.001 may change the value by at most 0.05, which catches a break between the
    // pieces of a curve.
    for (const EnumMember& member : EnumMembers<Ease>()) {
        const auto ease = static_cast<Ease>(member.Value);
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Evaluate(ease, i / 1000.0f), Evaluate(ease, (i + 1) / 1000.0f), 0.05f) << member.Name;
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    // This curve overshoots: near 0.58 it is about 1.1, above its end value of 1.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, 0.001f);
}

TEST_F(TweenTest, ReadsItsStartWhenItStartsAndLandsExactly)
{
    const Tween tween = Turn(100, 1).SetDelay(1).OnComplete(Note('c')).OnKill(Note('k'));
    Tweens::Scale(Box, 3, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(Box.LocalScale(), Vec2(3, 3));
    // Changed during the delay, so the tween starts from 50 and not from 0. Half a second into its
    // run it is halfway from 50 to 100, at 75.
    Box.SetRotation(50);
    RunSeconds(1);
    EXPECT_NEAR(Box.Rotation(), 75, 0.1f);
    RunSeconds(0.6f);
    EXPECT_EQ(Box.Rotation(), 100);
    EXPECT_EQ(Calls, "ck");
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Tweens::LiveCount(), 0u);
}

TEST_F(TweenTest, SequenceKeepsItsOrderEvenWithinOneFrame)
{
    // With 0.001 the whole sequence lasts 0.003 s, so several callbacks fall due together and must
    // still keep their order.
    for (const float unit : {0.3f, 0.001f}) {
        Calls.clear();
        Box.SetRotation(0);
        const Sequence inner = Sequence().Append(Turn(10, unit).OnComplete(Note('a')));
        // Added through the handle after construction; it comes after the turn's own completion.
        inner.AppendCallback(Note('b'));
        const Sequence outer = Sequence()
                                   .Append(inner)
                                   .AppendInterval(unit)
                                   .Join(Turn(20, 2 * unit).OnComplete(Note('c')))
                                   .AppendCallback(Note('d'));
        outer.OnComplete(Note('e'));
        EXPECT_FLOAT_EQ(outer.Duration(), 3 * unit);
        // Tweens inside a sequence are not counted on their own.
        EXPECT_EQ(Tweens::LiveCount(), 1u);
        RunSeconds(1);
        EXPECT_EQ(Calls, "abcde");
        EXPECT_EQ(Box.Rotation(), 20);
    }
}

TEST_F(TweenTest, AnOvershootingEaseOverASequenceCallsOnce)
{
    // The elastic ease carries the sequence past its end and back, so the time of "b" is crossed
    // more than once, yet "b" must be logged once.
    Sequence().AppendCallback(Note('a')).Append(Turn(90, 1)).AppendCallback(Note('b')).SetEase(Ease::OutElastic);
    RunSeconds(1.1f);
    EXPECT_EQ(Calls, "ab");
    EXPECT_EQ(Box.Rotation(), 90);
}

TEST_F(TweenTest, TheNewestWinsEvenWhenItEndsFirst)
{
    Turn(100, 2).OnComplete(Note('c'));
    RunSeconds(0.5f);
    // The newer turn ends at 0.7 s, the older at 2 s. The older one still completes and logs "c",
    // but no longer moves the box.
    Turn(-10, 0.2f);
    RunSeconds(2);
    EXPECT_EQ(Box.Rotation(), -10);
    EXPECT_EQ(Calls, "c");
}

TEST_F(TweenTest, KillStopsAndCompleteJumps)
{
    Turn(100, 1).OnComplete(Note('x')).OnKill(Note('k'));
    Sequence().AppendInterval(5).Append(Tweens::Scale(Box, 2, 1)).AppendCallback(Note('c')).SetId("grow");
    RunSeconds(0.5f);
    // Killing by node stops the turn at 50 without "x". The sequence survives although it scales
    // the same box, and completing it by id skips the interval, lands the scale and logs "c" at
    // once.
    Tweens::Kill(Box);
    Tweens::Complete("grow");
    EXPECT_EQ(Calls, "kc");
    RunSeconds(1);
    EXPECT_NEAR(Box.Rotation(), 50, 0.1f);
    EXPECT_EQ(Box.LocalScale(), Vec2(2, 2));
}

TEST_F(TweenTest, ATweenEndsWithItsTargetButItsSequenceGoesOn)
{
    Turn(100, 1).OnComplete(Note('x')).OnKill(Note('k'));
    Sequence().Append(Tweens::Scale(Box, 2, 1)).Append(Turn(5, 0.1f)).AppendCallback(Note('c'));
    // The explicit target ties this whole sequence to the box, so its "x" is never logged. The
    // sequence above has no target of its own and still reaches "c".
    Sequence().AppendInterval(1).AppendCallback(Note('x')).SetTarget(Box);
    RunSeconds(0.2f);
    Box.Destroy();
    RunSeconds(1);
    EXPECT_EQ(Calls, "kc");
    EXPECT_EQ(Tweens::LiveCount(), 0u);
}

TEST_F(TweenTest, ACallbackMayEndItsOwnSequence)
{
    // Both handles are declared first because the callbacks capture them by reference and use them
    // while frames run.
    const Sequence killed, completed;
    killed.AppendCallback(Unowned([&] { killed.Kill(); })).AppendCallback(Note('x'));
    completed.AppendCallback(Unowned([&] { completed.Complete(); })).Append(Turn(40, 5)).OnComplete(Note('c'));
    RunFrames(3);
    EXPECT_EQ(Calls, "c");
    EXPECT_EQ(Box.Rotation(), 40);
}

TEST_F(TweenTest, SwingsReturnToRestAndAPathPassesItsPoints)
{
    Node& flier = Node::Create("Flier", &Engine::Root());
    Tweens::Path(flier, {{100, 100}, {200, 0}}, 1).SetEase(Ease::Linear);
    Tweens::PunchScale(Box, {1, 1}, 1, 2);
    Tweens::ShakePosition(Box, 1, {.Strength = 10, .Vibrato = 1});
    Tweens::ShakeRotation(Box, 1, {.Strength = 10, .Vibrato = 1, .Randomness = 0});
    RunSeconds(0.5f);
    // Halfway through, the flier is at its first point and each swing at full strength. The
    // position shake is compared by length, since its direction is not fixed.
    EXPECT_LT(glm::distance(flier.WorldPosition(), Vec2(100, 100)), 0.5f);
    EXPECT_NEAR(Box.LocalScale().x, 2, 0.01f);
    EXPECT_NEAR(glm::length(Box.AnchoredPosition()), 10, 0.1f);
    EXPECT_NEAR(Box.Rotation(), 10, 0.1f);
    RunSeconds(0.6f);
    EXPECT_EQ(flier.WorldPosition(), Vec2(200, 0));
    EXPECT_EQ(Box.LocalScale(), Vec2(1, 1));
    EXPECT_EQ(Box.AnchoredPosition(), Vec2(0, 0));
    EXPECT_EQ(Box.Rotation(), 0);
}

} // namespace
} // namespace Quorvel::Host
