#pragma once

namespace Quorvel::Host {

class Component;
class Node;

/// The size something asks for along one axis (0 is width, 1 is height). A negative value has no opinion.
struct SizeWish
{
    float Min = -1;
    float Preferred = -1;
    /// Weight in the sharing out of spare room.
    float Flexible = -1;
};

/// A component that knows how large its node would like to be. Widths are settled before heights are asked for.
class ILayoutSource
{
public:
    virtual SizeWish Measure(int axis) = 0;
    /// Among the sources of one node, the highest priority with an opinion wins.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~ILayoutSource() = default;
};

enum class RebuildPhase
{
    PreLayout,
    PostLayout
};

/// A component that wants to be called around one layout pass; see Layout::RequestRebuild.
class IRebuildListener
{
public:
    virtual void Rebuild(RebuildPhase phase) = 0;
    virtual void OnLayoutComplete() = 0;

protected:
    ~IRebuildListener() = default;
};

/// Lays out what has been marked, once a frame or on demand.
namespace Layout {

/// Says that the node's wishes changed. Changes of size, children and active state are noticed without it.
void MarkDirty(Node& node);
/// Brings every marked layout up to date. Costs nothing when none is marked; does nothing inside a pass.
void Update();
bool IsRebuilding();

/// Calls the component, an IRebuildListener, around the next pass if it is still active then.
void RequestRebuild(Component& listener);

/// The combined wish of a node's enabled sources. No value is negative, and Preferred is at least Min.
SizeWish WishOf(Node& node, int axis);
/// Whether the node was given a size on this axis, which a row or column then respects. A node that stretches with
/// its parent, fits its content or has a LayoutElement speaking for it is sized by its wish instead.
bool HasOwnSize(const Node& node, int axis);

} // namespace Layout

} // namespace Quorvel::Host
