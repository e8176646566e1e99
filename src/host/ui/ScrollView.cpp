/*
 * Moves a content node behind a view in answer to drags, the wheel and its own momentum, and
 * reports where it stands. Pointer handlers place the content at once; LateStep then settles the
 * layout, coasts or measures the drag's speed, and notifies listeners if anything moved. Both
 * bounds are kept in the view's local space, and CalculateOffset trusts them, so UpdateBounds has
 * to run after the content or layout changes and before any offset is taken.
 */
#include "host/ui/ScrollView.h"

#include "host/base/Clock.h"
#include "host/base/Numbers.h"
#include "host/base/Type.h"
#include "host/scene/Engine.h"
#include "host/scene/Node.h"
#include "host/ui/Input.h"

#include <cmath>

namespace Quorvel::Host {

namespace {

// Gaps up to this size count as lying on the edge, so rounding does not set off a correction.
constexpr float EdgeTolerance = 0.001f;
constexpr float RestingSpeed = 1;

bool Differs(Vec2 a, Vec2 b)
{
    // Compares squared lengths, so the threshold is a distance of 0.00001.
    return glm::dot(a - b, a - b) >= 1e-10f;
}

bool Differs(const Rect& a, const Rect& b)
{
    return Differs(a.Min, b.Min) || Differs(a.Max, b.Max);
}

// How far the content follows a finger that has pulled it this far past the edge.
float RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0)
        return 0;
    // The result nears viewSize but never reaches it, and keeps the sign of the pull. In a view of
    // 400, a pull of 100 moves the content about 48.
    return std::copysign((1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize, overStretching);
}

// One step of a critically damped spring, which never passes its target.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime)
{
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for any positive step, so a long frame cannot
    // make the spring blow up. At x = 1 it gives 0.368.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float distance = current - target;
    const float travel = (speed + omega * distance) * deltaTime;
    speed = (speed - omega * travel) * decay;
    const float result = target + (distance + travel) * decay;
    // Once the result lies beyond the target, seen from where it started, it is set on the target
    // and the speed is dropped.
    if ((target > current) != (result > target))
        return result;
    speed = 0;
    return target;
}

} // namespace

void ScrollView::Describe(Type<ScrollView>& type)
{
    type.Base<Component>()
        .Field("content", &ScrollView::_content)
        .Field("viewport", &ScrollView::_viewport)
        .Field("horizontal", &ScrollView::Horizontal, &ScrollView::SetHorizontal)
        .Field("vertical", &ScrollView::Vertical, &ScrollView::SetVertical)
        .Field("movementType", &ScrollView::_movementType)
        .Field("elasticity", &ScrollView::_elasticity)
        .Field("inertia", &ScrollView::_inertia)
        .Field("decelerationRate", &ScrollView::_decelerationRate)
        .Field("scrollSensitivity", &ScrollView::_scrollSensitivity)
        .Field("onValueChanged", &ScrollView::_onValueChanged);
}

void ScrollView::SetContent(Node* content)
{
    _content = content;
}

void ScrollView::SetViewport(Node* viewport)
{
    _viewport = viewport;
}

Node& ScrollView::ViewRect() const
{
    return _viewport ? *_viewport : GetNode();
}

void ScrollView::OnCreate()
{
    Input::MakeTouchable(GetNode());
    // Without a content node set, the first child of the view is taken.
    if (!_content && ViewRect().ChildCount() > 0)
        _content = ViewRect().Children().front();
}

void ScrollView::OnShown()
{
    Layout::RequestRebuild(*this);
}

void ScrollView::OnHidden()
{
    // Ends the drag and the momentum, so that neither resumes when the view is shown again.
    _dragging = _scrolling = false;
    _velocity = {0, 0};
}

void ScrollView::MoveOnlyAlong(int axis)
{
    _moves[0] = axis == 0;
    _moves[1] = axis == 1;
}

void ScrollView::Rebuild(RebuildPhase phase)
{
    if (phase == RebuildPhase::PreLayout)
        UpdateCachedData();
    else
        UpdateBounds();
}

Rect ScrollView::GetRectTransformBounds(const Node* node) const
{
    if (!node)
        return {};
    // Straight up the tree where possible: this is exact, and holds while a popup around the view is scaled to nothing.
    const Node& view = ViewRect();
    Affine toView;
    const Node* step = node;
    for (; step && step != &view; step = step->Parent())
        toView = step->LocalToParent() * toView;
    // The walk ended above the root without meeting the view, so toView now leads to world space
    // and the view's inverse takes it the rest of the way.
    if (!step)
        toView = view.LocalToWorld().Inverse() * toView;
    return toView.Bounds(node->LocalRect());
}

void ScrollView::UpdateBounds()
{
    _viewBounds = ViewRect().LocalRect();
    _contentBounds = GetRectTransformBounds(_content);
    if (!_content)
        return;
    // Content smaller than the view is treated as filling it, with the spare room shared out by
    // pivot. Content 300 high in a view of 400 with a pivot y of 1 is extended 100 downwards, so
    // it rests against the top.
    const Vec2 excess = glm::max(_viewBounds.Size() - _contentBounds.Size(), Vec2{0, 0});
    _contentBounds.Min -= excess * _content->Pivot();
    _contentBounds.Max += excess * (1.0f - _content->Pivot());
}

void ScrollView::UpdatePrevData()
{
    _prevPosition = _content ? _content->AnchoredPosition() : Vec2{0, 0};
    _prevViewBounds = _viewBounds;
    _prevContentBounds = _contentBounds;
}

// Gives what must be added, after moving the content by delta, to close a gap between its edge and
// the view's. With a view from 0 to 400 and content from -300 to 300, the upper gap yields +100.
// Locked axes and unrestricted movement give 0.
Vec2 ScrollView::CalculateOffset(Vec2 delta) const
{
    Vec2 offset{0, 0};
    if (_movementType == MovementType::Unrestricted)
        return offset;
    for (const int axis : {0, 1}) {
        if (!_moves[axis])
            continue;
        const float minOffset = _viewBounds.Min[axis] - (_contentBounds.Min[axis] + delta[axis]);
        const float maxOffset = _viewBounds.Max[axis] - (_contentBounds.Max[axis] + delta[axis]);
        if (maxOffset > EdgeTolerance)
            offset[axis] = maxOffset;
        else if (minOffset < -EdgeTolerance)
            offset[axis] = minOffset;
    }
    return offset;
}

void ScrollView::SetContentAnchoredPosition(Vec2 position)
{
    BeforeSetContentAnchoredPosition(position);
    if (!_content)
        return;
    const Vec2 current = _content->AnchoredPosition();
    // A locked axis keeps its present value, so callers may pass a position with movement on both
    // axes.
    for (const int axis : {0, 1})
        if (!_moves[axis])
            position[axis] = current[axis];
    if (Differs(position, current)) {
        _content->SetAnchoredPosition(position);
        UpdateBounds();
    }
    AfterSetContentAnchoredPosition(position);
}

Vec2 ScrollView::CursorInView(const PointerEvent& pointer) const
{
    return ViewRect().ToLocal(Screen::ToWorld(pointer.Position));
}

void ScrollView::OnPotentialDrag(const PointerEvent& pointer)
{
    if (pointer.IsPrimary())
        _velocity = {0, 0};
}

void ScrollView::OnDragBegin(const PointerEvent& pointer)
{
    if (!pointer.IsPrimary() || !IsActive())
        return;
    UpdateBounds();
    _pointerStartLocalCursor = CursorInView(pointer);
    _contentStartPosition = _content->AnchoredPosition();
    _dragging = true;
}

void ScrollView::OnDragMove(const PointerEvent& pointer)
{
    if (!_dragging || !pointer.IsPrimary() || !IsActive())
        return;
    UpdateBounds();
    // Worked out from the start of the drag, not added up move by move, so the rubber band's
    // resistance does not accumulate and the content returns exactly with the finger.
    Vec2 position = _contentStartPosition + CursorInView(pointer) - _pointerStartLocalCursor;
    const Vec2 offset = CalculateOffset(position - _content->AnchoredPosition());
    // This puts the content on the edge; the elastic case below then lets it out again by the
    // softened amount.
    position += offset;
    if (_movementType == MovementType::Elastic)
        for (const int axis : {0, 1})
            position[axis] -= RubberDelta(offset[axis], _viewBounds.Size()[axis]);
    SetContentAnchoredPosition(position);
}

void ScrollView::OnDragEnd(const PointerEvent& pointer)
{
    if (pointer.IsPrimary())
        _dragging = false;
}

Vec2 ScrollView::WheelStep(Vec2 scrollDelta)
{
    Vec2 step = -scrollDelta * _scrollSensitivity;
    // Most mice have one wheel, so it drives a row too: towards the player goes on to the right.
    if (!_moves[1] && std::abs(step.y) > std::abs(step.x))
        step.x = -step.y;
    // Cuts the step short at the edge: with 30 left to scroll, a step of 50 becomes 30.
    return step + CalculateOffset(step);
}

void ScrollView::OnWheelScroll(const PointerEvent& pointer)
{
    if (!IsActive())
        return;
    Settle();
    // Stays set until the end of LateStep, where it makes the spring three times slower while the
    // wheel turns.
    _scrolling = _scrolling || pointer.ScrollDelta != Vec2{0, 0};
    Vec2 step = WheelStep(pointer.ScrollDelta);
    if (_movementType == MovementType::Clamped)
        step += CalculateOffset(step);
    SetContentAnchoredPosition(_content->AnchoredPosition() + step);
}

void ScrollView::Settle()
{
    // Layout goes first, since the bounds are read from the rectangles it sets.
    Layout::Update();
    UpdateBounds();
}

void ScrollView::LateStep()
{
    if (!_content)
        return;
    Settle();
    const float deltaTime = Clock::DeltaTime();
    // The content is tested again because layout has run since the first test. A frame without
    // time is skipped, as the speed below is divided by it.
    if (_content && deltaTime > 0) {
        if (!_dragging) {
            Coast(deltaTime);
        } else if (_inertia) {
            const Vec2 measured = (_content->AnchoredPosition() - _prevPosition) * VelocityMultiplier() / deltaTime;
            // Blends towards the measured speed, by a sixth at 60 frames a second and fully from
            // 0.1 seconds on. One uneven frame thus hardly matters, and a finger held still before
            // release lets the momentum die away.
            _velocity += (measured - _velocity) * Clamp01(10 * deltaTime);
        }
    }
    // The previous values change only when a difference is reported, so a drift too small for one
    // frame adds up until it is noticed.
    if (_content && (Differs(_viewBounds, _prevViewBounds) || Differs(_contentBounds, _prevContentBounds) ||
                     Differs(_content->AnchoredPosition(), _prevPosition))) {
        const Vec2 position = NormalizedPosition();
        _onValueChanged(position);
        OnValueChanged(position);
        // Recorded after the callbacks, so a scroll they make through SetNormalizedPosition is not
        // taken for a new change or for finger speed.
        UpdatePrevData();
    }
    _scrolling = false;
}

void ScrollView::Coast(float deltaTime)
{
    const Vec2 offset = CalculateOffset({0, 0});
    if (!Differs(offset, {0, 0}) && !Differs(_velocity, {0, 0}))
        return;
    const Vec2 start = _content->AnchoredPosition();
    Vec2 position = start;
    for (const int axis : {0, 1}) {
        float& speed = _velocity[axis];
        // Each axis is judged alone: one may spring back from its edge while the other still
        // glides. Without a spring, _decelerationRate is the share of speed left after one second,
        // whatever the frame length.
        const bool springs = _movementType == MovementType::Elastic && offset[axis] != 0;
        if (springs)
            position[axis] = SmoothDamp(start[axis], start[axis] + offset[axis], speed,
                                        _elasticity * (_scrolling ? 3.0f : 1.0f), deltaTime);
        else
            speed = _inertia ? speed * std::pow(_decelerationRate, deltaTime) : 0;
        if (std::abs(speed) < RestingSpeed)
            speed = 0;
        // SmoothDamp has already moved a springing axis, so adding its speed would move it twice.
        if (!springs)
            position[axis] += speed * deltaTime;
    }
    if (_movementType == MovementType::Clamped)
        position += CalculateOffset(position - start);
    SetContentAnchoredPosition(position);
}

float ScrollView::HiddenLength(int axis)
{
    UpdateBounds();
    const float content = _contentBounds.Size()[axis];
    const float view = _viewBounds.Size()[axis];
    return content <= view || Approximately(content, view) ? 0 : content - view;
}

Vec2 ScrollView::NormalizedPosition()
{
    Vec2 position;
    for (const int axis : {0, 1}) {
        const float hidden = HiddenLength(axis);
        const float before = _viewBounds.Min[axis] - _contentBounds.Min[axis];
        // 0 means the lower or left edges meet, 1 the opposite ones. With a view from 0 to 400 and
        // content from -150 to 850, 600 is hidden and 150 lies before the view, giving 0.25.
        position[axis] = hidden > 0 ? before / hidden : before > EdgeTolerance ? 1.0f : 0.0f;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position)
{
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollView::SetNormalizedPosition(float value, int axis)
{
    Settle();
    if (!_content)
        return;
    Vec2 shift{0, 0};
    // Inverts NormalizedPosition: in that example, a value of 0.5 shifts the content by 0 - 300 +
    // 150 = -150. The value is not clamped.
    shift[axis] = _viewBounds.Min[axis] - HiddenLength(axis) * value - _contentBounds.Min[axis];
    // Written as a negation so that a NaN shift is also turned away.
    if (!(std::abs(shift[axis]) > 0.01f))
        return;
    _content->SetAnchoredPosition(_content->AnchoredPosition() + shift);
    // Leftover momentum would carry the content off the position just set.
    _velocity[axis] = 0;
    UpdateBounds();
}

} // namespace Quorvel::Host
