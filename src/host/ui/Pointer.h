#pragma once

#include "host/base/Geometry.h"
#include "host/base/Handle.h"

namespace Quorvel::Host {

class Node;

enum class PointerButton
{
    Primary,
    Secondary,
    Middle
};

/// What a finger or the mouse just did. Positions are logical screen pixels from the bottom left.
struct PointerEvent
{
    PointerButton Button = PointerButton::Primary;
    Vec2 Position{0, 0};
    Vec2 PressPosition{0, 0};
    /// Movement since the previous event of this press.
    Vec2 Delta{0, 0};
    /// Wheel notches; y is positive away from the player.
    Vec2 ScrollDelta{0, 0};
    /// The node that was hit when the press began or the wheel turned.
    Handle<Node> Target;

    bool IsPrimary() const { return Button == PointerButton::Primary; }
};

// A component receives pointer events by also deriving from these. An event goes to the nearest node,
// from the one hit upwards, that has an enabled handler of its kind, and reaches all such handlers there.

/// Down and up. Up always follows down, wherever the finger is by then, and also when a drag takes over.
class IPressHandler
{
public:
    virtual void OnPointerDown(const PointerEvent& pointer) = 0;
    virtual void OnPointerUp(const PointerEvent& pointer) = 0;

protected:
    ~IPressHandler() = default;
};

/// Down and up on the same node with no drag between them.
class IClickHandler
{
public:
    virtual void OnPointerClick(const PointerEvent& pointer) = 0;

protected:
    ~IClickHandler() = default;
};

class IDragHandler
{
public:
    /// The finger went down and may yet turn out to be a tap.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnDragBegin(const PointerEvent& pointer) = 0;
    virtual void OnDragMove(const PointerEvent& pointer) = 0;
    virtual void OnDragEnd(const PointerEvent& pointer) = 0;

protected:
    ~IDragHandler() = default;
};

class IWheelHandler
{
public:
    virtual void OnWheelScroll(const PointerEvent& pointer) = 0;

protected:
    ~IWheelHandler() = default;
};

/// Lets a component veto hits on its node and everything under it; the touch then falls to what lies behind.
class ITouchFilter
{
public:
    virtual bool IsTouchPointValid(Vec2 screenPoint) const = 0;

protected:
    ~ITouchFilter() = default;
};

} // namespace Quorvel::Host
