/*
 * Maintains the scene tree: the links between nodes, which of them are active, and who is told of
 * a change. A new active state is spread over the whole subtree before the components it affects
 * react. Nodes without a parent are siblings in a list that Scene keeps, so linking and ordering
 * work the same for them. Destruction is handed over to Scene.
 */
#include "host/scene/Node.h"

#include "host/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvel::Host {

namespace {

// Breadth first, so the nearest match wins. A match that leads nowhere does not end the search:
// for "A/B", an A with no B below it is passed over and the next A is tried.
Node* FindBelow(const Node& top, std::string_view path)
{
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    std::vector<Node*> queue = top.Children();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Node* node = queue[i];
        if (node->Name() == name)
            if (Node* found = slash == path.npos ? node : FindBelow(*node, path.substr(slash + 1)))
                return found;
        queue.insert(queue.end(), node->Children().begin(), node->Children().end());
    }
    return nullptr;
}

void CollectComponents(const Node& node, Search search, std::vector<Component*>& found)
{
    // The starting node is taken whether or not it is active; only its descendants are filtered,
    // by their own switches.
    found.insert(found.end(), node.Components().begin(), node.Components().end());
    for (const Node* child : node.Children())
        if (search == Search::IncludeInactive || child->ActiveSelf())
            CollectComponents(*child, search, found);
}

} // namespace

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() = default;

Node& Node::Create(std::string name, Node* parent)
{
    return Construction(std::move(name), parent).Finish();
}

void Node::Destroy()
{
    Scene::Get().DoomedNodes.emplace_back(this);
}

void Node::DestroyImmediate()
{
    Scene::Get().DestroyNow(*this);
}

std::string Node::Path() const
{
    return _parent ? _parent->Path() + '/' + _name : _name;
}

void Node::SetLayer(int layer)
{
    if (std::exchange(_layer, layer) != layer)
        RequestRedraw();
}

void Node::SetActive(bool active)
{
    if (std::exchange(_activeSelf, active) == active)
        return;
    // The flags settle before the parent is notified, so its hooks find the child in its new
    // state.
    RefreshActive();
    if (_parent)
        _parent->NotifyChildrenChanged();
}

void Node::RefreshActive()
{
    // All flags first, so that every hook sees the whole subtree in its new state.
    std::vector<Component*> affected;
    SpreadActive(affected);
    for (Component* component : affected) {
        // Read afresh rather than remembered from the walk, since a hook run earlier in this loop
        // may have switched the node again.
        if (!component->_node->_activeInHierarchy)
            component->StopAllRoutines();
        component->RefreshShown();
    }
}

void Node::SpreadActive(std::vector<Component*>& affected)
{
    const bool active = _activeSelf && !_dying && (!_parent || _parent->_activeInHierarchy);
    // Below this node the flags depend on this one and on the children's own state, so an
    // unchanged flag ends the walk.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    Engine::RequestRedraw();
    affected.insert(affected.end(), _components.begin(), _components.end());
    for (Node* child : _children)
        child->SpreadActive(affected);
}

std::vector<Node*>& Node::Siblings() const
{
    return _parent ? _parent->_children : Scene::Get().Parentless;
}

void Node::Link(Node* parent)
{
    // Siblings picks the list by _parent, so the parent is set first here and cleared last in
    // Unlink.
    _parent = parent;
    Siblings().push_back(this);
}

void Node::Unlink()
{
    std::erase(Siblings(), this);
    _parent = nullptr;
}

void Node::SetParent(Node* parent, Keep keep)
{
    if (parent == _parent || !IsAlive())
        return;
    if (parent && parent->IsWithin(*this))
        throw std::invalid_argument("Cannot move " + Path() + " under itself.");
    if (parent && !parent->IsAlive())
        throw std::invalid_argument("Cannot move " + Path() + " under a destroyed node.");

    // Taken while the old parent is still linked, since all four are computed through the chain of
    // parents.
    const Vec2 position = WorldPosition();
    const Vec2 scale = WorldScale();
    const float rotation = WorldRotation();
    const float z = WorldZ();

    Node* oldParent = _parent;
    // Where it was may be the only place it could be seen.
    RequestRedraw();
    Unlink();
    Link(parent);
    Moved();
    if (keep == Keep::World) {
        const Vec2 parentScale = parent ? parent->WorldScale() : Vec2{1, 1};
        // World scale 2 under a parent of scale 4 becomes 0.5. A parent flattened on either axis
        // cannot be divided by, so the local scale then stays as it was.
        if (parentScale.x != 0 && parentScale.y != 0)
            _scale = scale / parentScale;
        _rotation = rotation - (parent ? parent->WorldRotation() : 0);
        _z = z - (parent ? parent->WorldZ() : 0);
        // _size still holds the size from under the old parent, because RefreshSize has not run
        // yet.
        SetSize(_size);
        SetWorldPosition(position);
    }
    RefreshSize();
    RefreshActive();

    // The list is a snapshot, and _shown is tested as each component's turn comes, because an
    // earlier hook may have hidden a later one.
    for (Component* component : ComponentsInSubtree(Search::ActiveOnly))
        if (component->_shown)
            component->RunHook(&Component::OnParentChanged);
    if (oldParent)
        oldParent->NotifyChildrenChanged();
    if (parent)
        parent->NotifyChildrenChanged();
}

int Node::SiblingIndex() const
{
    const std::vector<Node*>& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Node::SetSiblingIndex(int index)
{
    if (!IsAlive())
        return;
    std::vector<Node*>& siblings = Siblings();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this)
        return;
    // The index is the place in the finished list: with A, B, C, moving A to 2 first leaves B, C
    // and then inserts A after C.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    RequestRedraw();
    if (_parent)
        _parent->NotifyChildrenChanged();
}

void Node::SetAsLastSibling()
{
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

bool Node::IsWithin(const Node& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Node* Node::Find(std::string_view path) const
{
    return FindBelow(*this, path);
}

Component& Node::Attach(std::unique_ptr<Component> owned)
{
    if (!IsAlive())
        throw std::invalid_argument("Cannot add a component to the destroyed node " + _name + ".");
    Component& component = Scene::Get().NewComponent(*this, std::move(owned));
    component.RunCreate();
    component.RefreshShown();
    return component;
}

std::vector<Component*> Node::ComponentsInSubtree(Search search) const
{
    std::vector<Component*> found;
    CollectComponents(*this, search, found);
    return found;
}

void Node::RequestRedraw() const
{
    // Only the first request of a frame pays for the walk up the tree.
    if (!Scene::Get().RedrawRequested && CanBeSeen())
        Engine::RequestRedraw();
}

bool Node::CanBeSeen() const
{
    if (!_activeInHierarchy)
        return false;
    std::vector<const Node*> above;
    for (const Node* node = _parent; node; node = node->_parent)
        above.push_back(node);
    if ((above.empty() ? this : above.back()) != Scene::Get().Root.Get() || _layer != 0)
        return true;
    // From the top down, as the renderer narrows it.
    Rect window = Screen::WorldRect();
    const auto narrow = [&window](const Node& node) {
        for (const Component* component : node._components)
            if (component->_shown)
                window = component->WindowForChildren(window);
    };
    for (auto node = above.rbegin(); node != above.rend(); ++node) {
        if ((*node)->_layer != 0)
            return true;
        narrow(**node);
    }
    // Tested before this node's own components narrow the window, so a mask that leaves nothing
    // for its children does not hide the node itself.
    if (!window.IsEmpty())
        return true;
    // Its own mask clips only its children, but a canvas of its own is drawn whatever the masks above leave.
    narrow(*this);
    return !window.IsEmpty();
}

void Node::NotifyChildrenChanged()
{
    NotifyLayout(&Component::OnChildrenChanged);
}

void Node::NotifyLayout(void (Component::*hook)())
{
    if (!_activeInHierarchy)
        return;
    Engine::LayoutChanged()(*this);
    // By index, with the size read each time, because a hook may add a component and so reallocate
    // the list.
    for (std::size_t i = 0; i < _components.size(); ++i)
        if (_components[i]->_shown)
            _components[i]->RunHook(hook);
}

} // namespace Quorvel::Host
