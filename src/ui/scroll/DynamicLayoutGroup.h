#pragma once

#include "host/ui/LayoutGroup.h"

namespace Quorvel::Game {

/// A child that says itself which place in the grid it takes.
class IRepositionableScrollElement
{
public:
    virtual int Index() const = 0;

protected:
    ~IRepositionableScrollElement() = default;
};

/// A grid with room for a whole list, in which a few children stand at the places they name.
class DynamicLayoutGroup : public CellLayoutGroup
{
public:
    enum class Corner
    {
        UpperLeft,
        UpperRight,
        LowerLeft,
        LowerRight
    };
    enum class Axis
    {
        Horizontal,
        Vertical
    };

    static void Describe(Type<DynamicLayoutGroup>& type);

    /// The number of places.
    int MaxCells() const { return _maxCells; }
    void SetMaxCells(int count) { Change(_maxCells, count); }
    void UpdateRequired() { SetDirty(); }

    int Columns() const;
    /// The rows of places that a stretch of this height can touch at once.
    int RowsSpanning(float height) const;
    /// Counting from the start corner, the first row that reaches into a stretch, which is measured from the top edge.
    int FirstRowIn(float top, float bottom) const;

    SizeWish Measure(int axis) override;
    void Arrange(int axis) override;

private:
    int Places() const { return std::max(_maxCells, 1); }
    int Lines(int axis) const;
    bool RunsBackwards(int axis) const;

    int _maxCells = 0;
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
};

using GridCorner = DynamicLayoutGroup::Corner;
using GridAxis = DynamicLayoutGroup::Axis;
QUORVEL_ENUM(GridCorner, UpperLeft, UpperRight, LowerLeft, LowerRight)
QUORVEL_ENUM(GridAxis, Horizontal, Vertical)

} // namespace Quorvel::Game
