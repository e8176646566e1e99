/*
 * Sets progress on bars, chunks and stars and reads the result from the images' fill amounts,
 * colours or active flags. Animated widgets get time to settle before the check, and several tests
 * give a new value or reset in between to see which one wins. The last test drives a label through
 * an animation clip instead.
 */
#include "host/ui/Label.h"
#include "support/game/GameTest.h"
#include "ui/widgets/progress/ChunkProgressBar.h"
#include "ui/widgets/progress/FillableStar.h"
#include "ui/widgets/progress/ImageProgressBar.h"

namespace Quorvel::Game {
namespace {

using testing::FloatNear;
using testing::Pointwise;

class ProgressTest : public GameTest
{
protected:
    // Gathers the fill of the images found under the root, in the order of the tree, and compares
    // within 1e-4. Pointwise also demands equal lengths, so an extra Image in a test's scene makes
    // the comparison fail.
    static void ExpectFills(const std::vector<float>& expected)
    {
        std::vector<float> fills;
        for (const Image* image : Engine::Root().GetComponentsInChildren<Image>())
            fills.push_back(image->FillAmount());
        EXPECT_THAT(fills, Pointwise(FloatNear(1e-4f), expected));
    }
};

TEST_F(ProgressTest, AnImageBarGlidesToTheLatestValue)
{
    auto& bar = *Load(R"(<Image fillAmount="0"><ImageProgressBar/></Image>)").GetComponent<ImageProgressBar>();
    bar.SetProgress(1);
    RunSeconds(0.2);
    // Somewhere between 0.3 and 0.9, which shows that the bar is still on its way when the next
    // value arrives.
    EXPECT_THAT(bar.GetComponent<Image>()->FillAmount(), FloatNear(0.6f, 0.3f));
    bar.SetProgressNormalized(0.25f);
    RunSeconds(0.6);
    ExpectFills({0.25f});
}

TEST_F(ProgressTest, SegmentsFillInTurnAndNeverDrain)
{
    auto& bar =
        *Load(R"(<SegmentedImageProgressBar size="50 200" progressFillSegments="#A #B #C" topIndicator="#Marker">
                           <Image name="A"/><Image name="B"/><Image name="C"/><Node name="Marker" rect="bottom 4"/>
                         </SegmentedImageProgressBar>)")
             .GetComponent<SegmentedImageProgressBar>();
    bar.Reset();
    EXPECT_FLOAT_EQ(bar.AnimateUpdate(0.5f, 1).Duration(), 1);
    RunSeconds(1.1);
    // Half of three segments is 1.5: one full, one half and one empty. The marker stands at half
    // of the bar's 200 units.
    ExpectFills({1, 0.5f, 0});
    EXPECT_NEAR(NodeAt("Marker").AnchoredPosition().y, 100, 0.01);

    // 0.4 lies below the 0.5 already reached, so there is nothing to animate.
    EXPECT_EQ(bar.AnimateUpdate(0.4f, 1).Duration(), 0);
    // Progress beyond the end is held at 1.
    bar.AnimateUpdate(1.7f, 0).Complete();
    EXPECT_EQ(bar.Progress(), 1);
    ExpectFills({1, 1, 1});

    // Without this reset, 0.5 would count as a step back from 1 and the segments would stay full.
    bar.Reset();
    bar.AnimateUpdate(0.5f, 1).Complete();
    ExpectFills({1, 0.5f, 0});
}

TEST_F(ProgressTest, ChunksCountFromTheirProgress)
{
    Load(R"(<Node>
              <ChunkProgressBar name="Shown" chunks="#A #B"><Node name="A"/><Node name="B"/></ChunkProgressBar>
              <ColoredChunkProgressBar name="Coloured" chunks="#C" activeColor="#000000"><Image name="C"/></ColoredChunkProgressBar>
            </Node>)");
    Get<ChunkProgressBar>("Shown").SetProgress(0);
    // Even at 0 this bar shows its first chunk, unlike the coloured one below, which has none
    // active at 0.
    EXPECT_TRUE(NodeAt("A").ActiveSelf());
    EXPECT_FALSE(NodeAt("B").ActiveSelf());

    auto& bar = Get<ColoredChunkProgressBar>("Coloured");
    bar.ResizeChunks(5);
    bar.ResizeChunks(3);
    EXPECT_EQ(bar.GetNode().ChildCount(), 3);
    // With three chunks 0.64 makes 1.92 and counts as one, but 0.665 makes 1.995 and counts as
    // two: a chunk that is very nearly full is accepted.
    for (const auto& [progress, active] : {std::pair{0.0f, 0}, {0.64f, 1}, {0.665f, 2}, {1.0f, 3}}) {
        bar.SetProgress(progress);
        EXPECT_EQ(std::ranges::count(bar.GetNode().GetComponentsInChildren<Image>(), Color::Black(), &Image::GetColor),
                  active);
    }
    // The loop ended at 1, where no chunk is left to be filled.
    EXPECT_EQ(bar.GetCurrentChunk(), nullptr);
}

TEST_F(ProgressTest, StarsFillInOrderAndEndOnTheLatestValue)
{
    auto& stars = *Load(R"(<FillableStarSet stars="#A #B #C">
                             <Image name="A"><FillableStar/></Image>
                             <Image name="B"><FillableStar/></Image>
                             <Image name="C"><FillableStar/></Image>
                           </FillableStarSet>)")
                       .GetComponent<FillableStarSet>();
    stars.SetProgress(2.25f);
    RunSeconds(0.4);
    ExpectFills({1, 1, 0.25f});

    // Starts a fill towards three stars and leaves it unfinished. The value set next without
    // animation, 0.5 * 3 = 1.5, must not be overwritten by it, which the wait of 0.4 seconds gives
    // it time to do.
    stars.SetProgress(3);
    RunFrames();
    stars.Animated = false;
    stars.SetProgressNormalized(0.5f);
    RunSeconds(0.4);
    ExpectFills({1, 0.5f, 0});
    EXPECT_FLOAT_EQ(stars.Progress(), 1.5f);
}

TEST_F(ProgressTest, AClipCountsALabelUp)
{
    Load(R"(<Label name="Score">
              <CounterAnimationHelper label="#" numberFormat="N0"/>
              <Animator><State time="0.2" counterValue="0 > 1200"/></Animator>
            </Label>)");
    // Twice the clip's length, so the label holds the final value, grouped and without decimals.
    RunSeconds(0.4);
    EXPECT_EQ(Get<Label>("Score").Text(), "1,200");
}

} // namespace
} // namespace Quorvel::Game
