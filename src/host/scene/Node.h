#pragma once

#include "host/base/Geometry.h"
#include "host/base/Handle.h"
#include "host/base/Object.h"
#include "host/scene/Component.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvel::Host {

/// Whether a search also looks at nodes that are switched off.
enum class Search
{
    ActiveOnly,
    IncludeInactive
};

/// What stays the same when a node changes parent.
enum class Keep
{
    Local,
    World
};

/// Where a node's rectangle sits in its parent's. The anchors are fractions of the parent's rectangle; the node is
/// SizeDelta larger than the box they span, and its pivot lies AnchoredPosition away from that box's matching point.
struct Placement
{
    Vec2 AnchorMin{0.5f, 0.5f};
    Vec2 AnchorMax{0.5f, 0.5f};
    Vec2 Pivot{0.5f, 0.5f};
    Vec2 AnchoredPosition{0, 0};
    Vec2 SizeDelta{0, 0};

    bool operator==(const Placement&) const = default;
};

/// One element of the scene tree: a name, a rectangle, components and children. The scene owns every node; hold a
/// Handle<Node> to keep one past the current call. Local space has its origin at the pivot, y up.
class Node final : public Object
{
public:
    /// A node without a parent is alive and updated, but only what hangs under Engine::Root() is on the screen.
    static Node& Create(std::string name, Node* parent = nullptr);
    static void Describe(Type<Node>& type);
    ~Node() override;

    /// A deep copy of the registered fields, with references into the subtree pointing into the copy.
    Node& Clone(Node* parent) const;
    /// At the end of this frame.
    void Destroy();
    /// Handles read null on return; the memory lasts until the end of the frame.
    void DestroyImmediate();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Root/Parent/Name", for messages.
    std::string Path() const;
    /// Cameras choose what they see by layer. A new child does not inherit it.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // The tree

    Node* Parent() const { return _parent; }
    void SetParent(Node* parent, Keep keep = Keep::Local);
    /// Back to front. Copy it before running code that may change the tree.
    const std::vector<Node*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;
    /// "Name" or "Parent/Child", active or not. Each step takes the nearest descendant of that name.
    Node* Find(std::string_view path) const;

    // Components. T is a component class or any interface one implements.

    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<Component*>& Components() const { return _components; }

    template <class T>
    T* GetComponent() const
    {
        for (Component* component : _components)
            if (auto* match = dynamic_cast<T*>(component))
                return match;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        for (Component* component : _components)
            if (auto* match = dynamic_cast<T*>(component))
                found.push_back(match);
        return found;
    }
    /// This node first, then its ancestors, active or not.
    template <class T>
    T* GetComponentInParent() const
    {
        for (const Node* node = this; node; node = node->_parent)
            if (T* match = node->GetComponent<T>())
                return match;
        return nullptr;
    }
    /// This node first, then depth first. ActiveOnly skips descendants that are themselves switched off, so it also
    /// works inside a view that is still hidden.
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const
    {
        if (T* match = GetComponent<T>())
            return match;
        for (Node* child : _children)
            if (search == Search::IncludeInactive || child->_activeSelf)
                if (T* match = child->GetComponentInChildren<T>(search))
                    return match;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const
    {
        std::vector<T*> found;
        for (Component* component : ComponentsInSubtree(search))
            if (auto* match = dynamic_cast<T*>(component))
                found.push_back(match);
        return found;
    }
    std::vector<Component*> ComponentsInSubtree(Search search) const;

    // The rectangle

    const Placement& GetPlacement() const { return _placement; }
    void SetPlacement(const Placement& placement);
    Vec2 AnchorMin() const { return _placement.AnchorMin; }
    void SetAnchorMin(Vec2 anchor);
    Vec2 AnchorMax() const { return _placement.AnchorMax; }
    void SetAnchorMax(Vec2 anchor);
    Vec2 Pivot() const { return _placement.Pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return _placement.AnchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return _placement.SizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    /// The lower left corner from the lower left anchor, and the upper right from the upper right.
    Vec2 OffsetMin() const;
    void SetOffsetMin(Vec2 offset);
    Vec2 OffsetMax() const;
    void SetOffsetMax(Vec2 offset);
    void SetOffsets(Vec2 min, Vec2 max);
    /// Always current: it follows the parent at once.
    Vec2 Size() const { return _size; }
    /// Whatever the anchors are.
    void SetSize(Vec2 size);
    void FillParent();
    Rect LocalRect() const;

    // The transform

    /// The pivot in the parent's local space.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 LocalScale() const { return _scale; }
    void SetLocalScale(Vec2 scale);
    /// Degrees, anticlockwise.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees);
    /// Depth only orders world sprites; smaller is nearer.
    float LocalZ() const { return _z; }
    void SetLocalZ(float z);
    float WorldZ() const;

    Affine LocalToParent() const;
    const Affine& LocalToWorld() const;
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);
    Vec2 WorldScale() const;
    float WorldRotation() const;
    Vec2 ToWorld(Vec2 localPoint) const;
    Vec2 ToLocal(Vec2 worldPoint) const;
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec2, 4> WorldCorners() const;
    /// The upright box around the corners.
    Rect WorldRect() const;
    bool ContainsWorldPoint(Vec2 point) const;

    /// Asks for a new picture if this node can be seen. The node's own setters do so themselves.
    void RequestRedraw() const;
    /// Active, and not inside a part of the screen that the masks above it clip away. A node that hangs outside the
    /// screen's tree, or under another layer, counts as seen, since a camera may draw it.
    bool CanBeSeen() const;

private:
    friend class Component;
    friend class Scene;
    friend class Construction;

    explicit Node(std::string name);

    std::vector<Node*>& Siblings() const;
    void Link(Node* parent);
    void Unlink();
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void RefreshSize();
    void Moved();
    void InvalidateWorld();
    void NotifyChildrenChanged();
    void NotifyLayout(void (Component::*hook)());
    void SetPlacementPart(Vec2 Placement::*part, Vec2 value);
    void SpreadSize(std::vector<Node*>& resized);
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;

    std::string _name;
    Node* _parent = nullptr;
    std::vector<Node*> _children;
    std::vector<Component*> _components;
    Placement _placement;
    Vec2 _size{0, 0};
    Vec2 _scale{1, 1};
    float _rotation = 0;
    float _z = 0;
    int _layer = 0;
    mutable Affine _world;
    mutable bool _worldStale = true;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _dying = false;
};

template <class T>
T* Component::GetComponent() const
{
    return GetNode().GetComponent<T>();
}

template <class T>
T* Component::GetComponentInParent() const
{
    return GetNode().GetComponentInParent<T>();
}

} // namespace Quorvel::Host
