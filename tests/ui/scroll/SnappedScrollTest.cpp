/*
 * Turns pages in a snapping pager by swipe, wheel, dot and direct call, and checks that one page
 * rests in the middle with its dot lit. Pages are added either one by one with a matching dot, or
 * as a list through the container. Both ways end in Shown, which waits for the movement to finish
 * and checks the dots along with the page, so a test that calls it checks the pagination as well.
 */
#include "ScrollTest.h"
#include "host/ui/ScrollView.h"
#include "host/ui/Toggle.h"
#include "ui/scroll/ScrollSnapContainer.h"
#include "ui/scroll/SnappedScrollContainer.h"

namespace Quorvel::Game {
namespace {

using testing::ElementsAre;

class SnappedScrollTest : public ScrollTest
{
protected:
    SnappedScrollTest()
    {
        Load(R"(<Node>
            <ScrollView name="Pager" size="800 1000">
              <SnappedScroll pagination="#Dots"/><ScrollSnapContainer/><SnappedScrollContainer cellContainer="#Pages"/>
              <CellContainer name="Pages" cellTemplate="Test.Cell"/>
            </ScrollView>
            <Row name="Dots" rect="bottom 100"/></Node>)");
        Pager = &Get<ScrollSnapContainer>("Pager");
    }

    void AddPage(int number, int index)
    {
        // The first callback adds the dot at the page's own index, which keeps dots and pages in
        // step; the second writes the number straight into the cell.
        Pager->AddCell<NumberCell>("Test.Cell", index, Unowned([=, this] { Pager->AddToggle(index); }),
                                   Unowned([=](NumberCell& cell) { cell.Number = number; }));
    }

    void AddPages(int count)
    {
        for (int page = 0; page < count; ++page)
            AddPage(page, page);
        RunFrames(2);
    }

    // The number on the page that comes to rest in the middle, whose dot alone is lit.
    int Shown()
    {
        // Long enough for the snap to end, since a page still moving would not be at the middle.
        RunSeconds(1.5);
        const int current = Pager->GetCurrentPanelIndex();
        EXPECT_NEAR(Pager->GetPanel(current)->WorldPosition().x, 0, 0.2);
        EXPECT_EQ(std::ssize(Pager->GetToggles()), Pager->Count());
        for (const Node* dot : Pager->GetToggles())
            EXPECT_EQ(dot->GetComponent<Toggle>()->IsOn(), dot->SiblingIndex() == current);
        return Pager->GetPanel<NumberCell>(current)->Number;
    }

    Handle<ScrollSnapContainer> Pager;
};

TEST_F(SnappedScrollTest, SwipesTheWheelAndDotsTurnPages)
{
    AddPages(4);
    int changes = 0;
    Pager->AddOnSelectionChangedListener(Unowned([&] { ++changes; }));
    // These swipes are perfectly level.
    for (const auto& [travel, page] : {std::pair(200.0f, 0), {-100, 1}, {-100, 2}, {100, 1}, {-700, 2}}) {
        Finger::Swipe(Middle, {travel, 0});
        EXPECT_EQ(Shown(), page) << travel;
    }
    Finger::Swipe(Middle, {0, 300});
    EXPECT_EQ(Shown(), 2);
    Finger::Wheel(Middle, {0, -1});
    EXPECT_EQ(Shown(), 3);
    Finger::Tap(*Pager->GetToggles()[0]);
    EXPECT_EQ(Shown(), 0);
    // Four swipes, one wheel turn and one tap changed the page; the pull at the first page and the
    // vertical swipe did not count.
    EXPECT_EQ(changes, 6);

    Get<ScrollView>("Pager").SetEnabled(false);
    Finger::Swipe(Middle, {-300, 0});
    EXPECT_EQ(Shown(), 0);
    // Clears what earlier frames asked for, so the check below sees only the three idle frames.
    Engine::TakeRedrawRequest();
    RunFrames(3);
    EXPECT_FALSE(Engine::TakeRedrawRequest());
}

TEST_F(SnappedScrollTest, StaysOnItsPageAsOthersComeAndGo)
{
    AddPages(3);
    // An index past the end settles on the last page.
    Pager->SetStartingPanel(99);
    EXPECT_EQ(Shown(), 2);
    AddPage(7, 0);
    EXPECT_EQ(Shown(), 2);
    // The shown page, 2, is now at index 3 behind the new 7. Removing it falls back to its
    // neighbour, 1.
    Pager->RemoveCellWithPagination(*Pager->GetPanel<NumberCell>(3));
    EXPECT_EQ(Shown(), 1);
    Pager->RemoveCellWithPagination(*Pager->GetPanel<NumberCell>(0));
    EXPECT_EQ(Shown(), 1);
    Get<SnappedScroll>("Pager").GoToPanel(-5);
    EXPECT_EQ(Shown(), 0);

    Pager->RemoveAll();
    Pager->GoToNext();
    RunFrames();
    EXPECT_EQ(Pager->GetPanel(0), nullptr);
    // Index 5 is beyond an empty pager, yet the page is accepted and becomes the only one.
    AddPage(8, 5);
    EXPECT_EQ(Shown(), 8);
    // A page put where the shown one is takes its place on screen.
    AddPage(9, 0);
    EXPECT_EQ(Shown(), 9);

    Pager->SetSidePanelSpacingToOffsetFromSide(60, 0.1f);
    EXPECT_FLOAT_EQ(Get<SnappedScroll>("Pager").AutomaticLayoutSpacing(), 0.025f);
}

TEST_F(SnappedScrollTest, AListBecomesPages)
{
    auto& pages = Get<SnappedScrollContainer>("Pager");
    pages.Initialize(nullptr);
    pages.Cells().UpdateList(std::vector{10, 11, 12});
    RunFrames(3);
    pages.GoToCell(2);
    EXPECT_EQ(Shown(), 12);

    pages.Cells().UpdateList(std::vector{13, 11});
    // Read before a frame runs, so the cells must be updated within the call itself. The shown
    // index 2 no longer exists, and the last page takes over.
    EXPECT_THAT(NumbersUnder("Pages"), ElementsAre(13, 11));
    EXPECT_EQ(Shown(), 11);
}

} // namespace
} // namespace Quorvel::Game
