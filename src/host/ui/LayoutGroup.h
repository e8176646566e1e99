#pragma once

#include "host/base/Enum.h"
#include "host/base/Geometry.h"
#include "host/scene/Component.h"
#include "host/ui/Layout.h"

#include <vector>

namespace Quorvel::Host {

/// Room kept free inside a group's edges. It may be negative.
struct Padding
{
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
    float Left = 0;

    /// Layout runs from the left and from the top.
    float Start(int axis) const { return axis == 0 ? Left : Top; }
    float Total(int axis) const { return axis == 0 ? Left + Right : Top + Bottom; }
    bool operator==(const Padding&) const = default;
};

enum class ChildAlignment
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
QUORVEL_ENUM(ChildAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
             LowerCenter, LowerRight)

/// The base of whatever places its node's active children. While it is disabled they stay where they are.
class LayoutGroup : public Component, public ILayoutSource
{
public:
    static void Describe(Type<LayoutGroup>& type);

    const Padding& GetPadding() const { return _padding; }
    void SetPadding(const Padding& padding) { Change(_padding, padding); }
    float PaddingTop() const { return _padding.Top; }
    void SetPaddingTop(float top) { Change(_padding.Top, top); }
    float PaddingBottom() const { return _padding.Bottom; }
    void SetPaddingBottom(float bottom) { Change(_padding.Bottom, bottom); }
    ChildAlignment Alignment() const { return _alignment; }
    void SetAlignment(ChildAlignment alignment) { Change(_alignment, alignment); }

    float PreferredWidth() { return Measure(0).Preferred; }
    float PreferredHeight() { return Measure(1).Preferred; }

    /// Called for widths, then for heights.
    virtual void Arrange(int axis) = 0;
    /// Whether what a child wishes for matters to this group.
    virtual bool MeasuresChildren() const = 0;
    /// The children that take part, in order.
    std::vector<Node*> LayoutChildren() const;

protected:
    void OnShown() override;

    void SetDirty();
    template <class T>
    void Change(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        SetDirty();
    }

    float InnerSize(int axis) const;
    /// Where content of this size starts, by padding and alignment.
    float StartOffset(int axis, float contentSize) const;
    /// Puts a child this far from the left or top edge, at this size, and anchors it to that edge.
    static void Place(Node& child, int axis, float offset, float size);

private:
    Padding _padding;
    ChildAlignment _alignment = ChildAlignment::UpperLeft;
};

/// A row or a column. A child that was given a size keeps it; the others get what they wish for along the line and are
/// stretched across it.
class LinearLayoutGroup : public LayoutGroup
{
public:
    static void Describe(Type<LinearLayoutGroup>& type);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { Change(_spacing, spacing); }
    bool Stretch() const { return _stretch; }
    void SetStretch(bool stretch) { Change(_stretch, stretch); }
    /// Children with no size of their own share the line equally, whatever they hold.
    bool Equal() const { return _equal; }
    void SetEqual(bool equal) { Change(_equal, equal); }

    SizeWish Measure(int axis) override;
    void Arrange(int axis) override;
    bool MeasuresChildren() const override { return true; }

protected:
    explicit LinearLayoutGroup(int lineAxis) : _lineAxis(lineAxis) {}

private:
    void ArrangeAlong();
    void ArrangeAcross();
    void PlaceChild(Node& child, int axis, float offset, float size) const;
    float Gaps(std::size_t childCount) const;

    int _lineAxis;
    float _spacing = 0;
    bool _stretch = true;
    bool _equal = false;
};

class HorizontalLayoutGroup : public LinearLayoutGroup
{
public:
    static void Describe(Type<HorizontalLayoutGroup>& type);
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup
{
public:
    static void Describe(Type<VerticalLayoutGroup>& type);
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

/// The base of the groups that make all their children one size.
class CellLayoutGroup : public LayoutGroup
{
public:
    static void Describe(Type<CellLayoutGroup>& type);

    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size) { Change(_cellSize, size); }
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing) { Change(_spacing, spacing); }

    bool MeasuresChildren() const override { return false; }

protected:
    float Step(int axis) const { return _cellSize[axis] + _spacing[axis]; }
    /// At least one.
    int CellsThatFit(int axis) const;
    /// The length of a run of cells with the gaps between them.
    float Span(int axis, int cells) const;
    static int LinesFor(int cells, int perLine);

private:
    Vec2 _cellSize{100, 100};
    Vec2 _spacing{0, 0};
};

/// Equal cells, filled row by row from the top left.
class GridLayoutGroup : public CellLayoutGroup
{
public:
    static void Describe(Type<GridLayoutGroup>& type);

    /// Cells in a row; 0 takes as many as fit.
    int FixedColumns() const { return _fixedColumns; }
    void SetFixedColumns(int columns) { Change(_fixedColumns, columns); }
    int Columns() const;

    SizeWish Measure(int axis) override;
    void Arrange(int axis) override;

private:
    int _fixedColumns = 0;
};

} // namespace Quorvel::Host
