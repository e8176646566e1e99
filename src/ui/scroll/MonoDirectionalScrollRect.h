#pragma once

#include "ui/scroll/BaseScrollRect.h"

namespace Quorvel::Game {

/// A scroll view inside one that moves the other way, such as a row on a page. Drags and wheel turns that go mainly
/// across its own direction move the outer one.
class MonoDirectionalScrollRect : public ScrollView
{
public:
    static void Describe(Type<MonoDirectionalScrollRect>& type);

    /// A tie goes to the own direction.
    bool IsValidScrollDirection(Vec2 delta) const;
    Vec2 FilterScrollDirection(Vec2 delta) const;

    void OnPotentialDrag(const PointerEvent& pointer) override;
    void OnDragBegin(const PointerEvent& pointer) override;
    void OnDragMove(const PointerEvent& pointer) override;
    void OnDragEnd(const PointerEvent& pointer) override;
    void OnWheelScroll(const PointerEvent& pointer) override;

protected:
    void OnCreate() override;
    void OnHidden() override;

private:
    ScrollView* ParentScrollRect() const;

    ScrollDirection _direction = ScrollDirection::Horizontal;
    Handle<ScrollView> _draggedParent;
};

} // namespace Quorvel::Game
