/*
 * Places a node's children in a row, a column or a grid, one axis at a time. Measure works out the
 * size they need, padding included, and Arrange splits the node's actual size among the same
 * children. Row and column share their code through _lineAxis, while a grid gives every child the
 * same cell. Widths must be settled before heights, as a grid without fixed columns counts them
 * from its width.
 */
#include "host/ui/LayoutGroup.h"

#include "host/base/Numbers.h"
#include "host/base/Type.h"
#include "host/scene/ComponentKinds.h"
#include "host/scene/Node.h"
#include "host/ui/LayoutElement.h"

#include <algorithm>
#include <climits>
#include <sstream>

namespace Quorvel::Host {

namespace {

// 0 at the left or top, 1 at the right or bottom.
float AlignmentShare(ChildAlignment alignment, int axis)
{
    // Relies on the order of ChildAlignment, three to a row: LowerCenter is 7, so 7 % 3 leads to
    // 0.5 across and 7 / 3 to 1 down.
    const int index = static_cast<int>(alignment);
    return static_cast<float>(axis == 0 ? index % 3 : index / 3) * 0.5f;
}

SizeWish ChildWish(Node& child, int axis)
{
    if (!Layout::HasOwnSize(child, axis))
        return Layout::WishOf(child, axis);
    const float size = child.Size()[axis];
    return {size, size, 0};
}

} // namespace

// As in CSS: all sides; vertical and horizontal; or top, right, bottom, left.
template <>
struct FieldCodec<Padding>
{
    static Padding Read(const FieldSource& source)
    {
        std::istringstream stream{std::string(source.Text())};
        std::vector<float> sides;
        for (float side = 0; stream >> side;)
            sides.push_back(side);
        const std::size_t count = sides.size();
        if (!stream.eof() || (count != 1 && count != 2 && count != 4))
            source.Fail("padding takes one, two or four numbers");
        // For "10 20" the indices wrap around, giving top 10, right 20, bottom 10 and left 20.
        return {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
    }
};

void LayoutGroup::Describe(Type<LayoutGroup>& type)
{
    type.Base<Component>()
        .Field("padding", &LayoutGroup::GetPadding, &LayoutGroup::SetPadding)
        .Field("paddingTop", &LayoutGroup::PaddingTop, &LayoutGroup::SetPaddingTop)
        .Field("paddingBottom", &LayoutGroup::PaddingBottom, &LayoutGroup::SetPaddingBottom)
        .Field("align", &LayoutGroup::Alignment, &LayoutGroup::SetAlignment);
}

std::vector<Node*> LayoutGroup::LayoutChildren() const
{
    std::vector<Node*> children;
    children.reserve(GetNode().Children().size());
    for (Node* child : GetNode().Children()) {
        const auto* element = FindComponent<LayoutElement>(*child);
        // ActiveSelf leaves out the ancestors' state, so a group in a hidden panel still counts
        // its children.
        if (child->ActiveSelf() && !(element && element->Enabled() && element->IgnoreLayout()))
            children.push_back(child);
    }
    return children;
}

void LayoutGroup::OnShown()
{
    SetDirty();
}

void LayoutGroup::SetDirty()
{
    if (IsActiveAndEnabled())
        Layout::MarkDirty(GetNode());
}

float LayoutGroup::InnerSize(int axis) const
{
    return GetNode().Size()[axis] - _padding.Total(axis);
}

float LayoutGroup::StartOffset(int axis, float contentSize) const
{
    // Content too large leaves a negative remainder: when centred, 140 in 100 starts 20 before the
    // padding's edge and spills evenly on both sides.
    return _padding.Start(axis) + (InnerSize(axis) - contentSize) * AlignmentShare(_alignment, axis);
}

void LayoutGroup::Place(Node& child, int axis, float offset, float size)
{
    Placement placement = child.GetPlacement();
    const float pivot = placement.Pivot[axis];
    placement.AnchorMin[axis] = placement.AnchorMax[axis] = axis == 0 ? 0 : 1;
    placement.SizeDelta[axis] = size;
    // Heights count upwards from the anchor at the top, so the offset turns negative: 10 down at
    // height 40 with pivot 0.5 puts the pivot at -30.
    placement.AnchoredPosition[axis] = axis == 0 ? offset + size * pivot : -offset - size * (1 - pivot);
    child.SetPlacement(placement);
}

void LinearLayoutGroup::Describe(Type<LinearLayoutGroup>& type)
{
    type.Base<LayoutGroup>()
        .Field("spacing", &LinearLayoutGroup::Spacing, &LinearLayoutGroup::SetSpacing)
        .Field("stretch", &LinearLayoutGroup::Stretch, &LinearLayoutGroup::SetStretch)
        .Field("equal", &LinearLayoutGroup::Equal, &LinearLayoutGroup::SetEqual);
}

float LinearLayoutGroup::Gaps(std::size_t childCount) const
{
    // Without the test, childCount - 1 would wrap round to a huge number for an empty group.
    return childCount > 1 ? _spacing * static_cast<float>(childCount - 1) : 0;
}

SizeWish LinearLayoutGroup::Measure(int axis)
{
    const std::vector<Node*> children = LayoutChildren();
    const bool along = axis == _lineAxis;
    float min = 0;
    float preferred = 0;
    for (Node* child : children) {
        const SizeWish wish = ChildWish(*child, axis);
        min = along ? min + wish.Min : std::max(min, wish.Min);
        preferred = along ? preferred + wish.Preferred : std::max(preferred, wish.Preferred);
    }
    const float extra = GetPadding().Total(axis) + (along ? Gaps(children.size()) : 0);
    // Negative padding or spacing could push the sum below 0, which would count as having no
    // opinion.
    return {std::max(min + extra, 0.0f), std::max(preferred + extra, 0.0f)};
}

void LinearLayoutGroup::Arrange(int axis)
{
    if (axis == _lineAxis)
        ArrangeAlong();
    else
        ArrangeAcross();
}

void LinearLayoutGroup::ArrangeAlong()
{
    const int axis = _lineAxis;
    const std::vector<Node*> children = LayoutChildren();
    std::vector<SizeWish> wishes;
    SizeWish total{0, 0, 0};
    for (Node* child : children) {
        // Wishing for nothing but one share, these children are sized from the spare room alone,
        // after those with their own size have had theirs.
        const SizeWish wish = _equal && !Layout::HasOwnSize(*child, axis) ? SizeWish{0, 0, 1} : ChildWish(*child, axis);
        wishes.push_back(wish);
        total = {total.Min + wish.Min, total.Preferred + wish.Preferred, total.Flexible + wish.Flexible};
    }

    // Short of room, all give up the same share of what they wanted above their minimum.
    const float gaps = Gaps(children.size());
    const float room = InnerSize(axis) - gaps;
    // With minimums of 100 and preferences of 200 in a room of 150, granted is 0.5, and a child
    // between 20 and 60 gets 40. The 0.01 keeps a line that just fits at its full preference
    // despite rounding.
    const float granted = room > total.Preferred - 0.01f ? 1 : InverseLerp(total.Min, total.Preferred, room);
    // Weights 1 and 2 split a spare 60 into 20 and 40. With no weights, spare stays 0 and the
    // alignment decides where the free room goes.
    const float spare = total.Flexible > 0 ? std::max(room - total.Preferred, 0.0f) : 0;

    float offset = StartOffset(axis, Lerp(total.Min, total.Preferred, granted) + spare + gaps);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const SizeWish& wish = wishes[i];
        const float size =
            Lerp(wish.Min, wish.Preferred, granted) + (spare > 0 ? spare * wish.Flexible / total.Flexible : 0);
        PlaceChild(*children[i], axis, offset, size);
        offset += size + _spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross()
{
    const int axis = 1 - _lineAxis;
    const float room = InnerSize(axis);
    for (Node* child : LayoutChildren()) {
        const SizeWish wish = ChildWish(*child, axis);
        const bool stretches = _stretch && child->AnchorMin()[axis] != child->AnchorMax()[axis];
        // The minimum has the last word, so a child with its own size of 140 keeps it in a room of
        // 100 and sticks out.
        const float size = std::max(wish.Min, stretches || wish.Flexible > 0 ? room : std::min(wish.Preferred, room));
        PlaceChild(*child, axis, StartOffset(axis, size), size);
    }
}

void LinearLayoutGroup::PlaceChild(Node& child, int axis, float offset, float size) const
{
    Placement placement = child.GetPlacement();
    if (placement.AnchorMin[axis] == placement.AnchorMax[axis]) {
        Place(child, axis, offset, size);
        return;
    }
    // Its anchors stay apart: that is how the next pass, or a copy of it, knows that the size is not the child's own.
    const float length = GetNode().Size()[axis];
    const float start = axis == 0 ? offset : length - offset - size;
    placement.AnchorMin[axis] = 0;
    placement.AnchorMax[axis] = 1;
    // Between anchors at 0 and 1, SizeDelta is the difference from the parent: 100 in 300 gives
    // -200, and with a start of 10 and the pivot at 0.5 the position is -90.
    placement.SizeDelta[axis] = size - length;
    placement.AnchoredPosition[axis] = start + (size - length) * placement.Pivot[axis];
    child.SetPlacement(placement);
}

void HorizontalLayoutGroup::Describe(Type<HorizontalLayoutGroup>& type)
{
    type.Base<LinearLayoutGroup>();
}

void VerticalLayoutGroup::Describe(Type<VerticalLayoutGroup>& type)
{
    type.Base<LinearLayoutGroup>();
}

void CellLayoutGroup::Describe(Type<CellLayoutGroup>& type)
{
    type.Base<LayoutGroup>()
        .Field("cellSize", &CellLayoutGroup::CellSize, &CellLayoutGroup::SetCellSize)
        .Field("spacing", &CellLayoutGroup::Spacing, &CellLayoutGroup::SetSpacing);
}

int CellLayoutGroup::CellsThatFit(int axis) const
{
    const float step = Step(axis);
    // A run of cells has one gap fewer than cells, hence the added spacing: (320 + 10) / 110 gives
    // 3. The 0.001 saves an exact fit from rounding down. Without a positive step the room never
    // runs out, so all cells share a line.
    return step > 0 ? std::max(1, FloorToInt((InnerSize(axis) + _spacing[axis] + 0.001f) / step)) : INT_MAX;
}

float CellLayoutGroup::Span(int axis, int cells) const
{
    return cells > 0 ? Step(axis) * static_cast<float>(cells) - _spacing[axis] : 0;
}

int CellLayoutGroup::LinesFor(int cells, int perLine)
{
    // Rounds up without adding to perLine, which may be INT_MAX: 7 cells by 3 make 6 / 3 + 1 = 3
    // lines.
    return cells > 0 ? (cells - 1) / perLine + 1 : 0;
}

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type)
{
    type.Base<CellLayoutGroup>().Field("columns", &GridLayoutGroup::FixedColumns, &GridLayoutGroup::SetFixedColumns);
}

int GridLayoutGroup::Columns() const
{
    return _fixedColumns > 0 ? _fixedColumns : CellsThatFit(0);
}

SizeWish GridLayoutGroup::Measure(int axis)
{
    const int count = static_cast<int>(LayoutChildren().size());
    const auto length = [&](int cells) { return GetPadding().Total(axis) + Span(axis, cells); };
    if (axis == 0 && _fixedColumns <= 0)
        return {length(1), length(count)};
    // Two children in four fixed columns take the width of two. For heights, Columns may depend on
    // the width the node has now.
    const float size = length(axis == 0 ? std::min(_fixedColumns, count) : LinesFor(count, Columns()));
    return {size, size};
}

void GridLayoutGroup::Arrange(int axis)
{
    const std::vector<Node*> children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    const int columns = Columns();
    // The block is aligned as a whole, so a last row that is not full still starts at the block's
    // left.
    const float start = StartOffset(axis, Span(axis, axis == 0 ? std::min(columns, count) : LinesFor(count, columns)));
    for (int i = 0; i < count; ++i) {
        const int line = axis == 0 ? i % columns : i / columns;
        Place(*children[i], axis, start + Step(axis) * static_cast<float>(line), CellSize()[axis]);
    }
}

} // namespace Quorvel::Host
