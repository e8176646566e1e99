/*
 * Opens and closes a detail card over a list cell and records the steps as words in one string.
 * The card and the test's own callbacks write to the same Story, so the string shows how their
 * calls interleave. Expanding and collapsing finish at once, which lets each toggle be checked
 * without running frames.
 */
#include "host/base/Type.h"
#include "support/game/GameTest.h"
#include "ui/menus/CellProvider.h"
#include "ui/widgets/panels/ExpandableCellController.h"
#include "ui/widgets/panels/IExpandableCell.h"

namespace Quorvel::Game {
namespace {

/// Serves as the list's cell and as the card.
class Tile final : public BaseMenuCell, public IExpandableCell, public IOverlayableCell
{
public:
    static void Describe(Type<Tile>& type) { type.Base<BaseMenuCell>(); }

    Node& OverlayableRect() const override { return GetNode(); }
    Vec4 OverlayableRadius() const override { return Vec4(8); }
    void LoadSprite() override { Story += "load "; }
    void ExpandInstant() override { Story += "jump "; }
    void OverlayOnCell(Node& source, const std::shared_ptr<Sprite>&, Vec4) override
    {
        Story += "over " + source.Name() + " ";
    }
    // Calling back at once stands for an animation of no length.
    void Expand(Action<> onComplete) override { onComplete(); }
    void Collapse(Node&, Action<> onComplete, Vec4) override { onComplete(); }

    std::string Story;
};

struct OneCellList : ICellProvider
{
    std::string Name() const override { return "List"; }
    int Count() const override { return 1; }
    CellData ItemAt(int) const override { return "listed"; }
    // Index 0 is the only one with a cell; others give null, as for an item that has none on
    // screen.
    BaseMenuCell* CellAt(int index) const override { return index == 0 ? Cell : nullptr; }

    BaseMenuCell* Cell = nullptr;
};

using ExpandableCellTest = GameTest;

TEST_F(ExpandableCellTest, GrowsFromItsCellShrinksBackAndOpensEvenWithoutOne)
{
    Register<Tile>();
    Load(R"(<ExpandableCellController name="Details" cell="#Card" cellCollapseAnchor="#Anchor">
              <Tile name="Source" rect="center 200 100 40 60"/><Tile name="Card"/><Node name="Anchor"/>
            </ExpandableCellController>)");
    OneCellList list;
    list.Cell = &Get<Tile>("Source");
    std::string& story = Get<Tile>("Card").Story;
    auto& details = Get<ExpandableCellController>("Details");
    details.Initialize(nullptr, {}, Unowned([&] { story += "expanded "; }), Unowned([&] { story += "collapsed "; }),
                       Unowned([&](bool on) { story += on ? "on " : "off "; }));

    for (const CellData& item : {CellData(), CellData("listed"), CellData("listed"), CellData()})
        details.Toggle(item, &list);
    // Four toggles give one opening and one closing, and the empty item at the start does nothing.
    EXPECT_EQ(std::exchange(story, ""), "on over Source expanded collapsed off ");
    // The anchor has been moved onto the source cell, so the card shrinks back to where that cell
    // is.
    EXPECT_LT(glm::distance(NodeAt("Anchor").WorldRect().Min, NodeAt("Source").WorldRect().Min), 0.01f);

    // The list has no such item, so there is no cell to grow from: the card loads its own sprite
    // and jumps open.
    details.Toggle("scrolled away", &list);
    EXPECT_EQ(story, "on load jump expanded ");
}

} // namespace
} // namespace Quorvel::Game
