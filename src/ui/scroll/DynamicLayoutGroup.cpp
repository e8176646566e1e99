/*
 * Sizes a grid for all places of a list but positions only the children that name an index, so a
 * few recycled cells can stand anywhere in it. Lines gives the number of columns and rows, on
 * which both the row queries and Arrange build.
 */
#include "ui/scroll/DynamicLayoutGroup.h"

#include "host/base/Numbers.h"
#include "host/base/Type.h"
#include "host/scene/Node.h"

#include <cmath>

namespace Quorvel::Game {

void DynamicLayoutGroup::Describe(Type<DynamicLayoutGroup>& type)
{
    type.Base<CellLayoutGroup>()
        .Field("startCorner", &DynamicLayoutGroup::_startCorner)
        .Field("startAxis", &DynamicLayoutGroup::_startAxis);
}

// The columns (axis 0) or rows that the grid has. A short list starts where a long one does.
int DynamicLayoutGroup::Lines(int axis) const
{
    const int fillAxis = static_cast<int>(_startAxis);
    // Children count as well: with room for 4, a list of 2 and 6 recycled cells, a line still has
    // 4 places.
    const int perLine = std::min(CellsThatFit(fillAxis), std::max(Places(), GetNode().ChildCount()));
    return axis == fillAxis ? perLine : LinesFor(Places(), perLine);
}

bool DynamicLayoutGroup::RunsBackwards(int axis) const
{
    // Relies on the order of Corner: bit 0 is set for the right corners, bit 1 for the lower ones.
    return (static_cast<int>(_startCorner) >> axis & 1) != 0;
}

int DynamicLayoutGroup::Columns() const
{
    return Lines(0);
}

int DynamicLayoutGroup::RowsSpanning(float height) const
{
    // The extra row covers a stretch that starts inside a row: at a step of 100, a height of 250
    // can touch 4.
    return std::clamp(CeilToInt(height / std::max(Step(1), 1.0f) + 1), 1, Lines(1));
}

int DynamicLayoutGroup::FirstRowIn(float top, float bottom) const
{
    const float length = Span(1, Lines(1));
    const float start = StartOffset(1, length);
    const float distance = RunsBackwards(1) ? start + length - bottom : top - start;
    return std::clamp(FloorToInt(distance / std::max(Step(1), 1.0f)), 0, Lines(1) - 1);
}

SizeWish DynamicLayoutGroup::Measure(int axis)
{
    const auto length = [&](int cells) { return GetPadding().Total(axis) + Span(axis, cells); };
    // Asks for a roughly square grid: 10 places want 4 columns.
    if (axis == 0)
        return {length(1), length(CeilToInt(std::sqrt(Places())))};
    const float height = length(LinesFor(Places(), CellsThatFit(0)));
    return {height, height};
}

void DynamicLayoutGroup::Arrange(int axis)
{
    const int fillAxis = static_cast<int>(_startAxis);
    // Filling columns first, the places depend on the height, which is only known now.
    for (int pass = axis == 1 && fillAxis == 1 ? 0 : axis; pass <= axis; ++pass) {
        const int perLine = Lines(fillAxis);
        const int lines = Lines(pass);
        const float start = StartOffset(pass, Span(pass, lines));
        for (Node* child : LayoutChildren()) {
            const auto* element = child->GetComponent<IRepositionableScrollElement>();
            if (!element)
                continue;
            // With 3 to a line, index 7 is second in the third line.
            const int line = pass == fillAxis ? element->Index() % perLine : element->Index() / perLine;
            const int place = RunsBackwards(pass) ? lines - 1 - line : line;
            Place(*child, pass, start + Step(pass) * static_cast<float>(place), CellSize()[pass]);
        }
    }
}

} // namespace Quorvel::Game
