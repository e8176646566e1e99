/*
 * Checks where rows, columns and grids put their children, as boxes measured from the parent's top
 * left corner. The tests load a tree, let layout run through frames or a direct Layout::Update,
 * and compare the boxes with sums worked out by hand. Later tests change a part and look at what
 * is laid out again.
 */
#include "host/ui/Label.h"
#include "host/ui/LayoutElement.h"
#include "host/ui/LayoutGroup.h"
#include "support/HostTest.h"

namespace Quorvel::Host {
namespace {

using testing::FloatNear;
using testing::Pointwise;

class LayoutTest : public HostTest
{
protected:
    // Left, top, width and height within the parent.
    static std::vector<float> Box(std::string_view path)
    {
        // World y grows upwards, so the top is measured down from the parent's upper edge.
        const Rect box = NodeAt(path).WorldRect();
        const Rect parent = NodeAt(path).Parent()->WorldRect();
        return {box.Min.x - parent.Min.x, parent.Max.y - box.Max.y, box.Width(), box.Height()};
    }

    static auto Is(float left, float top, float width, float height)
    {
        return Pointwise(FloatNear(0.01f), std::vector{left, top, width, height});
    }
};

TEST_F(LayoutTest, ARowKeepsGivenSizesAndSharesOutTheRest)
{
    Node& row = Load(R"(<Row size="1000 200" padding="10 20" spacing="30" align="MiddleLeft">
        <Node name="Fixed" size="100 50"/>
        <Node name="Hidden" size="100 50" active="false"/>
        <Node name="Free" size="7 7"><LayoutElement ignoreLayout="true"/></Node>
        <Node name="One"><LayoutElement preferredWidth="200" flexibleWidth="1"/></Node>
        <Node name="Two"><LayoutElement minWidth="100" preferredWidth="300" flexibleWidth="2"/></Node>
      </Row>)");
    RunFrames();
    // Inside the padding 960 remain, less two gaps of 30: 900. The preferred widths take 600, and
    // the other 300 are shared 1 to 2, giving 300 and 500. Hidden and Free take neither room nor a
    // gap.
    EXPECT_THAT(Box("Fixed"), Is(20, 75, 100, 50));
    EXPECT_THAT(Box("One"), Is(150, 10, 300, 180));
    EXPECT_THAT(Box("Two"), Is(480, 10, 500, 180));
    EXPECT_THAT(Box("Free"), Is(496.5, 96.5, 7, 7));

    row.SetSize({500, 200});
    RunFrames();
    // Now 400 remain, halfway between the minimum total of 200 and the preferred 600, so each
    // width lies halfway too: 100 and 200.
    EXPECT_THAT(Box("One"), Is(150, 10, 100, 180));
    EXPECT_THAT(Box("Two"), Is(280, 10, 200, 180));
}

TEST_F(LayoutTest, NestedGroupsFollowAWrappingTextEvenInACopy)
{
    Node& original = Load(R"(<Column name="Card" rect="top-center 400 0" padding="10">
        <ContentFitter vertical="Preferred"/>
        <Row><Node size="100 10"/><Label name="Text" text="Hi"/></Row>
        <Node name="Foot" height="50"/>
      </Column>)");
    RunFrames();
    const float oneLine = NodeAt("Text").Size().y;
    EXPECT_THAT(Box("Card"), Is(340, 0, 400, oneLine + 70));

    original.Clone(&Engine::Root());
    // With the original gone, the names below find the copy.
    original.DestroyImmediate();
    Get<Label>("Text").SetText("A text that needs a good many lines in a card so narrow");
    Layout::Update();
    const float height = NodeAt("Text").Size().y;
    EXPECT_GT(height, 2.5f * oneLine);
    EXPECT_THAT(Box("Text"), Is(100, 0, 280, height));
    EXPECT_THAT(Box("Foot"), Is(10, height + 10, 380, 50));
    EXPECT_THAT(Box("Card"), Is(340, 0, 400, height + 70));
}

TEST_F(LayoutTest, NegativePaddingCollapsesAndADisabledGroupFreezes)
{
    Load(R"(<Column name="List" rect="top 0"><ContentFitter vertical="Preferred"/>
        <Node name="A" height="100"/><Node name="B" height="100"/></Column>)");
    auto& list = Get<LayoutGroup>("List");
    list.SetPaddingTop(-150);
    RunFrames();
    // 100 + 100 - 150 leaves 50, and B starts at 100 - 150.
    EXPECT_THAT(Box("List"), Is(0, 0, 1080, 50));
    EXPECT_THAT(Box("B"), Is(0, -50, 1080, 100));

    list.SetEnabled(false);
    NodeAt("A").DestroyImmediate();
    RunFrames();
    EXPECT_THAT(Box("B"), Is(0, -50, 1080, 100));
    list.SetEnabled(true);
    RunFrames();
    EXPECT_THAT(Box("B"), Is(0, -150, 1080, 100));
}

TEST_F(LayoutTest, AGridWrapsAndLaysOutInsideItsCellsInOnePass)
{
    Load(R"(<Grid name="Grid" rect="top-left 700 0" cellSize="300 100" spacing="20 10" align="UpperCenter">
        <ContentFitter vertical="Preferred"/>
        <Node/><Node name="Second"/>
        <Row name="Third" equal="true"><Node/><Label name="Half" text="i"/></Row>
      </Grid>)");
    Layout::Update();
    // Two cells and a gap take 620 of 700, which leaves 40 on either side; a third cell wraps to
    // 100 + 10.
    EXPECT_THAT(Box("Grid"), Is(0, 0, 700, 210));
    EXPECT_THAT(Box("Second"), Is(360, 0, 300, 100));
    EXPECT_THAT(Box("Third"), Is(40, 110, 300, 100));
    EXPECT_THAT(Box("Half"), Is(150, 0, 150, 100));
}

struct CountingColumn : VerticalLayoutGroup
{
    void Arrange(int axis) override
    {
        // Arrange runs once for each axis, 0 and then 1, so adding the axis counts a full pass
        // once.
        Passes += axis;
        VerticalLayoutGroup::Arrange(axis);
    }
    int Passes = 0;
};

TEST_F(LayoutTest, OnlyWhatChangedIsLaidOutAgain)
{
    Node& list = Load(R"(<Node><Row name="Cell" size="500 100"><Label name="Text" text="A"/></Row></Node>)");
    auto& column = list.AddComponent<CountingColumn>();
    RunFrames(5);
    EXPECT_EQ(column.Passes, 1);

    Get<Label>("Text").SetText("Something longer");
    RunFrames();
    // The cell has a given size, so its longer text does not concern the column.
    EXPECT_EQ(column.Passes, 1);

    NodeAt("Cell").SetSize({500, 200});
    RunFrames(5);
    EXPECT_EQ(column.Passes, 2);
}

} // namespace
} // namespace Quorvel::Host
