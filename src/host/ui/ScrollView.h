#pragma once

#include "host/base/Enum.h"
#include "host/base/Signal.h"
#include "host/scene/Component.h"
#include "host/scene/Handlers.h"
#include "host/ui/Layout.h"
#include "host/ui/Pointer.h"

namespace Quorvel::Host {

enum class MovementType
{
    Unrestricted,
    Elastic,
    Clamped
};
QUORVEL_ENUM(MovementType, Unrestricted, Elastic, Clamped)

/// Moves a content node behind a window by drag and wheel, with inertia and a soft or hard edge. It clips nothing:
/// put a Mask on the window. Unless told otherwise, the window is its own node and the content the window's first
/// child.
class ScrollView : public Component, public IDragHandler, public IWheelHandler, public IRebuildListener
{
public:
    static void Describe(Type<ScrollView>& type);

    /// The normalized position, at most once a frame, when the content has moved or a size has changed.
    Signal<Vec2> OnValueChanged;

    Node* Content() const { return _content.Get(); }
    void SetContent(Node* content);
    Node* Viewport() const { return &ViewRect(); }
    void SetViewport(Node* viewport);
    Node& ViewRect() const;
    bool IsActive() const { return IsActiveAndEnabled() && _content; }

    bool Horizontal() const { return _moves[0]; }
    void SetHorizontal(bool moves) { _moves[0] = moves; }
    bool Vertical() const { return _moves[1]; }
    void SetVertical(bool moves) { _moves[1] = moves; }
    void MoveOnlyAlong(int axis);
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    /// Seconds that the spring at the edge takes.
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    /// The share of its speed that a fling has left after one second.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    /// Units for one notch of the wheel.
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float units) { _scrollSensitivity = units; }
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    virtual void StopMovement() { _velocity = {0, 0}; }
    /// A factor on the speed measured during a drag.
    virtual float VelocityMultiplier() const { return 1; }

    /// 0 shows the content's left or bottom end, 1 its right or top end. Values are not clamped.
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    virtual void SetNormalizedPosition(float value, int axis);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    bool HScrollingNeeded() { return HiddenLength(0) > 0.01f; }
    bool VScrollingNeeded() { return HiddenLength(1) > 0.01f; }
    /// A node's upright box in the window's space; empty for none.
    Rect GetRectTransformBounds(const Node* node) const;

    void OnPotentialDrag(const PointerEvent& pointer) override;
    void OnDragBegin(const PointerEvent& pointer) override;
    void OnDragMove(const PointerEvent& pointer) override;
    void OnDragEnd(const PointerEvent& pointer) override;
    void OnWheelScroll(const PointerEvent& pointer) override;

    /// These run around the first layout pass after each showing.
    void Rebuild(RebuildPhase phase) override;
    void OnLayoutComplete() override {}

protected:
    void OnCreate() override;
    void OnShown() override;
    void OnHidden() override;
    void OnLateUpdate() override { LateStep(); }

    virtual void LateStep();
    virtual void UpdateCachedData() {}
    /// Around every move by drag, wheel, inertia or spring; setting the normalized position passes by them.
    virtual void BeforeSetContentAnchoredPosition(Vec2 /*position*/) {}
    virtual void AfterSetContentAnchoredPosition(Vec2 /*position*/) {}
    /// How far one wheel event moves the content.
    virtual Vec2 WheelStep(Vec2 scrollDelta);

    void SetContentAnchoredPosition(Vec2 position);
    /// What brings the content, once shifted by delta, back inside the window.
    Vec2 CalculateOffset(Vec2 delta) const;

private:
    Vec2 CursorInView(const PointerEvent& pointer) const;
    void UpdateBounds();
    void UpdatePrevData();
    /// Brings the layout and then the bounds up to date.
    void Settle();
    void Coast(float deltaTime);
    float HiddenLength(int axis);

    Handlers _onValueChanged;
    Handle<Node> _content;
    Handle<Node> _viewport;
    bool _moves[2] = {false, true};
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 120;

    Vec2 _pointerStartLocalCursor{0, 0};
    Vec2 _contentStartPosition{0, 0};
    Vec2 _velocity{0, 0};
    Rect _viewBounds;
    /// Grown to at least the window's size.
    Rect _contentBounds;
    Vec2 _prevPosition{0, 0};
    Rect _prevViewBounds;
    Rect _prevContentBounds;
    bool _dragging = false;
    bool _scrolling = false;
};

} // namespace Quorvel::Host
