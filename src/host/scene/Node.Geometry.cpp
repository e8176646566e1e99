/*
 * Turns a node's Placement, scale and rotation into its size, local position and world matrix. The
 * placement setters all end in SetPlacement, which pushes new sizes down the subtree at once but
 * only marks matrices stale; LocalToWorld recomputes them when asked.
 */
#include "host/scene/Node.h"

#include <utility>

namespace Quorvel::Host {

void Node::SetPlacement(const Placement& placement)
{
    if (std::exchange(_placement, placement) == placement)
        return;
    // Marks the whole subtree, since children anchored to this rectangle move with its size, and
    // does so before the resize hooks can ask for a matrix.
    Moved();
    RefreshSize();
}

void Node::SetPlacementPart(Vec2 Placement::*part, Vec2 value)
{
    Placement placement = _placement;
    placement.*part = value;
    SetPlacement(placement);
}

void Node::SetAnchorMin(Vec2 anchor)
{
    SetPlacementPart(&Placement::AnchorMin, anchor);
}

void Node::SetAnchorMax(Vec2 anchor)
{
    SetPlacementPart(&Placement::AnchorMax, anchor);
}

// Nothing compensates for the new pivot, so the rectangle shifts: on an unrotated, unscaled node
// with a SizeDelta 100 wide, going from 0.5 to 0 moves it 50 to the right.
void Node::SetPivot(Vec2 pivot)
{
    SetPlacementPart(&Placement::Pivot, pivot);
}

void Node::SetAnchoredPosition(Vec2 position)
{
    SetPlacementPart(&Placement::AnchoredPosition, position);
}

void Node::SetSizeDelta(Vec2 sizeDelta)
{
    SetPlacementPart(&Placement::SizeDelta, sizeDelta);
}

Vec2 Node::OffsetMin() const
{
    return _placement.AnchoredPosition - _placement.SizeDelta * _placement.Pivot;
}

Vec2 Node::OffsetMax() const
{
    return _placement.AnchoredPosition + _placement.SizeDelta * (1.0f - _placement.Pivot);
}

void Node::SetOffsetMin(Vec2 offset)
{
    SetOffsets(offset, OffsetMax());
}

void Node::SetOffsetMax(Vec2 offset)
{
    SetOffsets(OffsetMin(), offset);
}

void Node::SetOffsets(Vec2 min, Vec2 max)
{
    Placement placement = _placement;
    // With min (10, 20), max (110, 70) and a centred pivot, SizeDelta is (100, 50) and
    // AnchoredPosition (60, 45).
    placement.SizeDelta = max - min;
    placement.AnchoredPosition = min + placement.SizeDelta * placement.Pivot;
    SetPlacement(placement);
}

void Node::SetSize(Vec2 size)
{
    // Under a parent 1080 wide with anchors at 0 and 1, a width of 1000 is stored as a SizeDelta
    // of -80.
    SetSizeDelta(size - AnchorSpan());
}

void Node::FillParent()
{
    // The fields left out take their defaults, so AnchoredPosition and SizeDelta drop to zero and
    // only the pivot survives.
    SetPlacement({.AnchorMin = {0, 0}, .AnchorMax = {1, 1}, .Pivot = _placement.Pivot});
}

Rect Node::LocalRect() const
{
    return Rect::FromSize(-_size * _placement.Pivot, _size);
}

Vec2 Node::AnchorSpan() const
{
    return _parent ? _parent->_size * (_placement.AnchorMax - _placement.AnchorMin) : Vec2(0);
}

Vec2 Node::AnchorPoint() const
{
    if (!_parent)
        return {0, 0};
    // Under a parent 1080 wide with a centred pivot, anchors at 0 and 1 and a pivot of 0.25 give
    // -540 + 0 + 270 = -270.
    return _parent->LocalRect().Min + _parent->_size * _placement.AnchorMin + AnchorSpan() * _placement.Pivot;
}

void Node::RefreshSize()
{
    // All sizes first, so that every hook sees the whole subtree in its new shape.
    std::vector<Node*> resized;
    SpreadSize(resized);
    for (Node* node : resized)
        node->NotifyLayout(&Component::OnRectResized);
}

void Node::SpreadSize(std::vector<Node*>& resized)
{
    const Vec2 size = AnchorSpan() + _placement.SizeDelta;
    // A child's size depends only on this size and its own placement, so an unchanged size ends
    // the walk.
    if (std::exchange(_size, size) == size)
        return;
    resized.push_back(this);
    for (Node* child : _children)
        child->SpreadSize(resized);
}

void Node::Moved()
{
    InvalidateWorld();
    RequestRedraw();
}

void Node::InvalidateWorld()
{
    // Below a stale node everything is stale already.
    if (!std::exchange(_worldStale, true))
        for (Node* child : _children)
            child->InvalidateWorld();
}

Vec2 Node::LocalPosition() const
{
    return AnchorPoint() + _placement.AnchoredPosition;
}

void Node::SetLocalPosition(Vec2 position)
{
    SetAnchoredPosition(position - AnchorPoint());
}

void Node::SetLocalScale(Vec2 scale)
{
    if (std::exchange(_scale, scale) != scale)
        Moved();
}

void Node::SetRotation(float degrees)
{
    if (std::exchange(_rotation, degrees) != degrees)
        Moved();
}

void Node::SetLocalZ(float z)
{
    if (std::exchange(_z, z) != z)
        RequestRedraw();
}

float Node::WorldZ() const
{
    return _parent ? _parent->WorldZ() + _z : _z;
}

Affine Node::LocalToParent() const
{
    return Affine::From(LocalPosition(), _rotation, _scale);
}

const Affine& Node::LocalToWorld() const
{
    // Stale ancestors are refreshed along with this node, which keeps the rule InvalidateWorld
    // relies on: no node below a stale one is fresh.
    if (std::exchange(_worldStale, false))
        _world = _parent ? _parent->LocalToWorld() * LocalToParent() : LocalToParent();
    return _world;
}

Vec2 Node::WorldPosition() const
{
    return LocalToWorld().Origin;
}

void Node::SetWorldPosition(Vec2 position)
{
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

Vec2 Node::WorldScale() const
{
    // Multiplied axis by axis without regard to rotation: under a parent scaled (2, 1), an
    // unscaled child turned by 90 degrees still reports (2, 1).
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

float Node::WorldRotation() const
{
    return _parent ? _parent->WorldRotation() + _rotation : _rotation;
}

Vec2 Node::ToWorld(Vec2 localPoint) const
{
    return LocalToWorld().Point(localPoint);
}

Vec2 Node::ToLocal(Vec2 worldPoint) const
{
    return LocalToWorld().Inverse().Point(worldPoint);
}

std::array<Vec2, 4> Node::WorldCorners() const
{
    const auto [min, max] = LocalRect();
    return {ToWorld(min), ToWorld({min.x, max.y}), ToWorld(max), ToWorld({max.x, min.y})};
}

Rect Node::WorldRect() const
{
    return LocalToWorld().Bounds(LocalRect());
}

bool Node::ContainsWorldPoint(Vec2 point) const
{
    // Scaled to nothing, every point would map to the pivot.
    const Vec2 scale = WorldScale();
    return scale.x != 0 && scale.y != 0 && LocalRect().Contains(ToLocal(point));
}

} // namespace Quorvel::Host
