/*
 * Lets a one-axis scroll view sit inside another and passes on movement that does not run along
 * its own axis. The press and the start and end of a drag reach both views, but each move goes to
 * just one, chosen anew from the whole distance since the press. Without an outer view, everything
 * stays here.
 */
#include "ui/scroll/MonoDirectionalScrollRect.h"

#include "host/base/Type.h"
#include "host/scene/Node.h"
#include "ui/widgets/utility/SceneObjectUtility.h"

namespace Quorvel::Game {

namespace {

constexpr float Tolerance = 0.0001f;

} // namespace

void MonoDirectionalScrollRect::Describe(Type<MonoDirectionalScrollRect>& type)
{
    type.Base<ScrollView>().Field("direction", &MonoDirectionalScrollRect::_direction);
}

void MonoDirectionalScrollRect::OnCreate()
{
    ScrollView::OnCreate();
    MoveOnlyAlong(AxisOf(_direction));
}

void MonoDirectionalScrollRect::OnHidden()
{
    ScrollView::OnHidden();
    // A hidden view hears no end of the drag, and the outer one would hang on to it.
    OnDragEnd({});
}

ScrollView* MonoDirectionalScrollRect::ParentScrollRect() const
{
    return SceneObjectUtility::GetComponentInParentRecursive<ScrollView>(GetNode());
}

bool MonoDirectionalScrollRect::IsValidScrollDirection(Vec2 delta) const
{
    const int axis = AxisOf(_direction);
    // A tie belongs to this view, while a pointer that has not moved is not valid: on a vertical
    // view {5, 5} passes and {0, 0} does not.
    return std::abs(delta[axis]) > Tolerance && std::abs(delta[axis]) >= std::abs(delta[1 - axis]);
}

Vec2 MonoDirectionalScrollRect::FilterScrollDirection(Vec2 delta) const
{
    delta[1 - AxisOf(_direction)] = 0;
    return delta;
}

void MonoDirectionalScrollRect::OnPotentialDrag(const PointerEvent& pointer)
{
    ScrollView::OnPotentialDrag(pointer);
    if (ScrollView* parent = ParentScrollRect())
        parent->OnPotentialDrag(pointer);
}

void MonoDirectionalScrollRect::OnDragBegin(const PointerEvent& pointer)
{
    ScrollView::OnDragBegin(pointer);
    // Remembered for the whole drag, so that the view that heard the beginning also hears the end.
    _draggedParent = ParentScrollRect();
    if (_draggedParent)
        _draggedParent->OnDragBegin(pointer);
}

void MonoDirectionalScrollRect::OnDragMove(const PointerEvent& pointer)
{
    // Measured on the screen: this view moves along with the outer one, and would see the finger stand still.
    if (_draggedParent && !IsValidScrollDirection(pointer.Position - pointer.PressPosition))
        _draggedParent->OnDragMove(pointer);
    else
        ScrollView::OnDragMove(pointer);
}

void MonoDirectionalScrollRect::OnDragEnd(const PointerEvent& pointer)
{
    ScrollView::OnDragEnd(pointer);
    // Cleared before the call, so a second end, such as one after being hidden, does not reach the
    // outer view again.
    if (ScrollView* parent = std::exchange(_draggedParent, nullptr))
        parent->OnDragEnd(pointer);
}

void MonoDirectionalScrollRect::OnWheelScroll(const PointerEvent& pointer)
{
    if (ScrollView* parent = ParentScrollRect(); parent && !IsValidScrollDirection(pointer.ScrollDelta))
        parent->OnWheelScroll(pointer);
    else
        ScrollView::OnWheelScroll(pointer);
}

} // namespace Quorvel::Game
