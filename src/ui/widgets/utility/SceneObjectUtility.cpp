/*
 * Moves, re-anchors, empties and copies nodes, and counts how many of a node's corners are on the
 * screen. CopyRectTransformProperties and both forms of SmartChangeAnchors go through PlaceOver,
 * and SetAnchorsToBounds builds on SmartChangeAnchors.
 */
#include "ui/widgets/utility/SceneObjectUtility.h"

#include "host/scene/Engine.h"

namespace Quorvel::Game::SceneObjectUtility {
namespace {

void PlaceOver(Node& node, const Node& model, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot)
{
    const Affine worldToParent = node.Parent() ? node.Parent()->LocalToWorld().Inverse() : Affine{};
    // Measured before anything is set, since the model may be the node itself.
    const Rect box = (worldToParent * model.LocalToWorld()).Bounds(model.LocalRect());

    Placement placement = node.GetPlacement();
    placement.AnchorMin = anchorMin;
    placement.AnchorMax = anchorMax;
    placement.Pivot = pivot;
    node.SetPlacement(placement);
    node.SetSize(box.Size());
    // The position is that of the pivot: a box from (10, 20), 100 by 50, with pivot (0.5, 0.5)
    // gives (60, 45).
    node.SetLocalPosition(box.Min + pivot * box.Size());
}

} // namespace

void CopyRectTransformProperties(const Node& source, Node& destination)
{
    PlaceOver(destination, source, source.AnchorMin(), source.AnchorMax(), source.Pivot());
}

void SmartChangeAnchors(Node& node, Vec2 anchorMin, Vec2 anchorMax)
{
    PlaceOver(node, node, anchorMin, anchorMax, node.Pivot());
}

void SmartChangeAnchors(Node& node, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot)
{
    PlaceOver(node, node, anchorMin, anchorMax, pivot);
}

void SetAnchorsToBounds(Node& node)
{
    const Vec2 parent = node.Parent() ? node.Parent()->Size() : Vec2{0, 0};
    // A missing parent counts as size zero, and the division below needs both sides to be nonzero.
    if (parent.x == 0 || parent.y == 0)
        return;
    SmartChangeAnchors(node, {0, 0}, {1, 1});
    // With the anchors on the parent's corners, the offsets are distances from those corners. In a
    // parent of 200 by 100, a node from (50, 25) to (150, 75) has offsets (50, 25) and (-50, -25),
    // so its anchors become (0.25, 0.25) and (0.75, 0.75).
    node.SetPlacement({node.OffsetMin() / parent, node.OffsetMax() / parent + 1.0f, node.Pivot()});
}

void Clear(Node& node)
{
    // Runs over a copy of the list, so a change to the children cannot upset the loop.
    for (Node* child : std::vector(node.Children()))
        child->Destroy();
}

Node& CreateCopy(const Node& original, Node* parent, bool worldPositionStays)
{
    Node& copy = original.Clone(parent);
    if (worldPositionStays && parent != original.Parent()) {
        // Its hooks have run under its real parent; the detour only works out the placement.
        copy.SetParent(original.Parent(), Keep::Local);
        copy.SetParent(parent, Keep::World);
    }
    return copy;
}

} // namespace Quorvel::Game::SceneObjectUtility

namespace Quorvel::Game::RendererExtension {

int CountCornersVisibleFrom(const Node& node)
{
    const Rect screen{{0, 0}, Screen::Size()};
    return static_cast<int>(std::ranges::count_if(
        node.WorldCorners(), [&](Vec2 corner) { return screen.Contains(Screen::FromWorld(corner)); }));
}

bool IsVisibleFrom(const Node& node)
{
    // A node with two corners on the screen is visible, but not fully.
    return CountCornersVisibleFrom(node) > 0;
}

bool IsFullyVisibleFrom(const Node& node)
{
    return CountCornersVisibleFrom(node) == 4;
}

} // namespace Quorvel::Game::RendererExtension
