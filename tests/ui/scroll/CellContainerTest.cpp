/*
 * Feeds lists of numbers to two cell containers and checks which cells exist, what they show and
 * how many nodes they use. The plain container makes one cell for each distinct item; the dynamic
 * one moves a small set of cells along with the scrolled window. New cells take a frame or two to
 * load, while pooled ones are filled within the call, so the places where a test runs frames
 * matter. Node counts and update counts reveal cells that were built needlessly.
 */
#include "ui/scroll/CellContainer.h"

#include "ScrollTest.h"
#include "host/ui/Canvas.h"
#include "host/ui/ScrollView.h"
#include "ui/menus/BaseMenuView.h"
#include "ui/scroll/DynamicCellContainer.h"

#include <numeric>

namespace Quorvel::Game {
namespace {

using testing::ElementsAre;

class CellContainerTest : public ScrollTest
{
protected:
    CellContainerTest()
    {
        Load("<Column name='List'><CellContainer cellTemplate='Test.Cell'/></Column>");
        List = &Get<CellContainer>("List");
        List->OnListUpdated += Unowned([this] { ++Updates; });
    }

    Handle<CellContainer> List;
    int Updates = 0;
};

TEST_F(CellContainerTest, KeepsReusesAndPlacesCells)
{
    // Neither list may build anything before the container is initialized, and the second takes
    // the place of the first.
    List->UpdateList(std::vector{9, 1});
    List->UpdateList(std::vector{1, 2, 2, 3, 4});
    RunFrames(2);
    EXPECT_EQ(NodeAt("List").ChildCount(), 0);
    List->InitializeWithoutView();
    EXPECT_EQ(List->GetItemAt<int>(0), std::nullopt);
    RunFrames(2);
    // The repeated 2 gets a single cell, and both lists together cause a single update.
    EXPECT_THAT(NumbersUnder("List"), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(Updates, 1);

    // Served from the pool, so done before the call returns.
    List->UpdateList(std::vector{5, 3, 6});
    EXPECT_THAT(NumbersUnder("List"), ElementsAre(5, 3, 6));
    EXPECT_EQ(Updates, 2);
    // Four cells were loaded and three are in use. The spare one stays under the list for later.
    EXPECT_EQ(NodeAt("List").ChildCount(), 4);
    EXPECT_EQ(List->GetCellAt(2)->CellDataIndex(), 2);
    const NumberCell& kept = *List->GetCellFor<NumberCell>(3);
    // The cell for 3 was in both lists, so it is refreshed in place and not filled anew.
    EXPECT_EQ(std::pair(kept.Fills, kept.Refreshes), std::pair(1, 1));

    // The four cells there serve 5, 3, 6 and 7. The 8 needs a fifth, which has to load first.
    List->UpdateList(std::vector{7, 6, 8, 5, 3});
    RunFrames(2);
    // Kept cells hold their earlier order, 5, 3, 6, rather than taking that of the new list.
    EXPECT_THAT(NumbersUnder("List"), ElementsAre(7, 5, 3, 6, 8));
    EXPECT_EQ(List->GetCellAt(5), nullptr);
}

TEST_F(CellContainerTest, ListsGivenWhileCellsLoadLeaveOneFilledCellForEachItem)
{
    List->InitializeWithoutView();
    List->UpdateList(std::vector{1, 2, 3});
    // Arrives while cells for the first list are loading. Only the last list may end up on screen,
    // with one update and no cells left over from the others.
    List->UpdateList(std::vector{4});
    List->UpdateList(std::vector{2, 4, 5});
    EXPECT_EQ(Updates, 0);
    RunFrames(2);
    EXPECT_THAT(NumbersUnder("List"), ElementsAre(2, 4, 5));
    EXPECT_EQ(Updates, 1);

    List->UpdateList(std::vector{1, 2, 3});
    // No frames run before this, as enough cells are there to be reused.
    EXPECT_THAT(NumbersUnder("List"), ElementsAre(1, 2, 3));
}

TEST_F(CellContainerTest, AConditionFindsAKeptCellWhileNewOnesLoad)
{
    List->InitializeWithoutView();
    List->UpdateList(std::vector{1});
    RunFrames(2);
    // The one cell there moves from place 0 to place 2, behind two items without a cell. The
    // search has to step over those instead of stopping or reading a null.
    List->UpdateList(std::vector{4, 5, 1});
    const auto cellOf = [&](int number) {
        return List->GetCellFor<NumberCell, int>([=](int item) { return item == number; });
    };
    ASSERT_NE(cellOf(1), nullptr);
    EXPECT_EQ(cellOf(1)->Number, 1);
    EXPECT_EQ(cellOf(5), nullptr);
    RunFrames(2);
    EXPECT_EQ(cellOf(5)->Number, 5);
}

TEST_F(CellContainerTest, RegistersEachCellOnceAndSurvivesOneThatThrows)
{
    auto& view = *Load("<Node use='UI.Kit.Page'><BaseMenuView/></Node>").GetComponent<BaseMenuView>();
    int registered = 0;
    // A balance, not a total: added cells count up and removed ones down, so a cell registered
    // twice would leave it too high.
    view.OnCellAddedTriggered += Unowned([&](BaseMenuCell&) { ++registered; });
    view.OnCellRemovedTriggered += Unowned([&](BaseMenuCell&) { --registered; });
    List->Initialize(&view);
    // The text makes its cell throw while being filled. The cell after it must still be built, and
    // the update still be announced.
    List->UpdateList(std::vector<CellData>{1, "not a number", 3});
    RunFrames(2);
    // Asking again must not register the same cells a second time.
    List->RegisterUpdatedCells(&view);
    EXPECT_EQ(registered, 3);
    EXPECT_EQ(Updates, 1);
    EXPECT_EQ(std::exchange(Logged.Faults, {}).size(), 1U);

    List->UpdateList(std::vector{1, 3});
    EXPECT_EQ(registered, 2);
    List->Unregister();
    EXPECT_EQ(registered, 0);
}

class DynamicCellContainerTest : public ScrollTest
{
protected:
    static constexpr int Columns = 3;
    // A cell height of 400 and a gap of 20.
    static constexpr float RowStep = 420;

    DynamicCellContainerTest()
    {
        // A window of 1500 touches at most 5 rows, or 15 cells, so a limit of 18 leaves a row to
        // spare. Three columns take 940 of the 1000 width.
        Load(R"(<BaseScrollRect name="Scroll" size="1000 1500"><ScrollRectWrapper/>
            <DynamicLayoutGroup name="Grid" rect="top 0" cellSize="300 400" spacing="20 20">
              <ContentFitter vertical="Preferred"/>
              <DynamicCellContainer cellTemplate="Test.Cell" maxCells="18"/>
            </DynamicLayoutGroup></BaseScrollRect>)");
        List = &Get<DynamicCellContainer>("Grid");
        List->InitializeWithoutView();
    }

    static std::vector<int> Numbers(int count)
    {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 0);
        return numbers;
    }

    // Every place that reaches into the window has a visible cell there, showing its value.
    testing::AssertionResult Covered() const
    {
        const float top = NodeAt("Grid").AnchoredPosition().y;
        const int first = std::max(static_cast<int>(top / RowStep), 0) * Columns;
        // The 1 taken off leaves out a row that starts exactly at the lower edge. At offset 1000,
        // first is 6 and end is (2499 / 420 + 1) cut to 6 rows, or 18, so places 6 to 17 are
        // checked.
        const int end =
            std::min(static_cast<int>((top + NodeAt("Scroll").Size().y - 1) / RowStep + 1) * Columns, List->Count());
        for (int index = first; index < end; ++index) {
            const auto* cell = List->GetCellAt<NumberCell>(index);
            // The centre of the cell: place 7 is in column 1 of row 2, so at 470, -1040.
            const Vec2 place{150 + index % Columns * 320, -200 - static_cast<float>(index / Columns) * RowStep};
            if (!cell || cell->Number != index || cell->GetNode().AnchoredPosition() != place ||
                cell->GetComponent<CanvasGroup>()->Alpha() != 1)
                return testing::AssertionFailure() << "No cell shows " << index << " at offset " << top;
        }
        return testing::AssertionSuccess();
    }

    Handle<DynamicCellContainer> List;
};

TEST_F(DynamicCellContainerTest, TenThousandValuesFlungEndToEndNeverShowAGap)
{
    List->UpdateList(Numbers(10'000), true);
    RunFrames(2);
    auto& scroll = Get<ScrollView>("Scroll");
    // Taken once the cells have loaded. From here on, scrolling may not create or free a single
    // node.
    const std::size_t nodes = Engine::LiveNodeCount();
    for (const float direction : {1.0f, -1.0f}) {
        // The part of the way still to go, since the position runs from 1 at the top to 0 at the
        // bottom.
        const auto left = [&] {
            return direction > 0 ? scroll.VerticalNormalizedPosition() : 1 - scroll.VerticalNormalizedPosition();
        };
        // From less than a row to many windows in one frame.
        for (float speed = 2000; left() > 0; speed = std::min(speed * 2, 400'000.0f)) {
            // Set afresh every 20 frames, with the speed doubling each time up to the limit.
            scroll.SetVelocity({0, direction * speed});
            for (int frame = 0; frame < 20; ++frame) {
                RunFrames();
                ASSERT_TRUE(Covered());
                ASSERT_EQ(Engine::LiveNodeCount(), nodes);
            }
        }
        // Lets the list come to rest at its end before the last places are checked.
        RunSeconds(2);
        ASSERT_TRUE(Covered());
        EXPECT_NE(List->GetCellAt(direction > 0 ? 9'999 : 0), nullptr);
        // A place far from the window has no cell, though the item exists.
        EXPECT_EQ(List->GetCellAt(5'000), nullptr);
    }
    EXPECT_EQ(Engine::LiveNodeCount(), nodes);
    EXPECT_EQ(NodeAt("Grid").ChildCount(), 18);
}

TEST_F(DynamicCellContainerTest, ANewListShowsAtOnceWhereverTheWindowIs)
{
    List->UpdateList(Numbers(300));
    RunFrames(2);
    auto& scroll = Get<ScrollView>("Scroll");
    // 300 items make 100 rows, 41,980 high. Half of the 40,480 that can be scrolled is 20,240, and
    // the longer list must keep that offset.
    scroll.SetVerticalNormalizedPosition(0.5f);
    List->UpdateList(Numbers(600), false);
    RunFrames();
    EXPECT_GT(NodeAt("Grid").AnchoredPosition().y, 20'000);
    EXPECT_TRUE(Covered());

    // Five items fill two rows, less than the window, so the old offset has to fall back to 0.
    List->UpdateList(Numbers(5), false);
    RunFrames();
    EXPECT_EQ(NodeAt("Grid").AnchoredPosition().y, 0);
    EXPECT_TRUE(Covered());
    // Unused cells stay in the grid but are not drawn at full alpha, so this counts the visible
    // ones.
    EXPECT_EQ(std::ranges::count(NodeAt("Grid").GetComponentsInChildren<CanvasGroup>(), 1.0f, &CanvasGroup::Alpha), 5);

    // Now 10 rows reach into the window, which takes 30 cells. The container has to go beyond its
    // limit of 18 rather than leave a gap.
    NodeAt("Scroll").SetSize({1000, 4000});
    List->UpdateList(Numbers(300), true);
    RunFrames(2);
    EXPECT_TRUE(Covered());
}

} // namespace
} // namespace Quorvel::Game
