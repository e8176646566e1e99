/*
 * Owns the nodes and components and runs their hooks for a frame. An object lives in _living until
 * it is destroyed, then moves to _buried, where its memory stays valid until FreeBuried drops it;
 * hooks and lists further up the stack can therefore still hold a plain pointer to it. Hooks may
 * create, show, move or destroy objects, so the loops here walk by index or take a list away
 * before walking it. Construction builds a subtree with its hooks held back until Finish.
 */
#include "host/scene/Scene.h"

#include "host/base/Clock.h"
#include "host/base/Global.h"
#include "host/base/Log.h"
#include "host/base/TypeInfo.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

namespace Quorvel::Host {

Scene& Scene::Get()
{
    return Global<Scene>();
}

Node& Scene::NewNode(std::string name, Node* parent)
{
    if (parent && !parent->IsAlive())
        throw std::invalid_argument("Cannot add " + name + " to a destroyed node.");
    std::unique_ptr<Node> owned(new Node(std::move(name)));
    Node& node = *owned;
    _living.emplace(&node, std::move(owned));
    ++NodeCount;
    node.Link(parent);
    node._activeInHierarchy = !parent || parent->_activeInHierarchy;
    return node;
}

Component& Scene::NewComponent(Node& node, std::unique_ptr<Component> owned)
{
    Component& component = *owned;
    _living.emplace(&component, std::move(owned));
    component._node = &node;
    node._components.push_back(&component);
    return component;
}

// Runs the destroy hooks of the whole subtree while it is still linked, then unlinks and buries
// it. The _dying flag makes a second call, such as one from a hook, return at once.
void Scene::DestroyNow(Node& node)
{
    if (std::exchange(node._dying, true))
        return;
    node.RequestRedraw();
    node.RefreshActive();
    for (Component* component : node.ComponentsInSubtree(Search::IncludeInactive))
        // An earlier hook may have moved its node to safety.
        if (component->_node->IsWithin(node))
            component->RunDestroy();
    // A hook may have destroyed an ancestor, which buried this node as well; burying it twice
    // would look for it in _living in vain.
    if (!node.IsAlive())
        return;

    Node* parent = node._parent;
    node.Unlink();
    Bury(node);
    if (parent)
        parent->NotifyChildrenChanged();
}

void Scene::DestroyNow(Component& component)
{
    if (component._dying)
        return;
    component.RunDestroy();
    if (!component.IsAlive())
        return;
    std::erase(component._node->_components, &component);
    Bury(component);
}

// Runs no destroy hooks; DestroyNow has done that. The child and component lists are emptied as
// they are walked, so a buried node points at nothing below it.
void Scene::Bury(Node& node)
{
    for (Node* child : std::exchange(node._children, {}))
        Bury(*child);
    for (Component* component : std::exchange(node._components, {}))
        Bury(*component);
    node._dying = true;
    node._parent = nullptr;
    --NodeCount;
    node._activeInHierarchy = false;
    node.EndLife();
    MoveToBuried(node);
}

void Scene::Bury(Component& component)
{
    component._dying = true;
    component._shown = false;
    component.EndLife();
    MoveToBuried(component);
}

// The object must still be in _living, so it can be buried once only.
void Scene::MoveToBuried(const Object& object)
{
    _buried.push_back(std::move(_living.extract(&object).mapped()));
}

// Destroy hooks and destructors may create new nodes without a parent, hence the outer loop.
void Scene::DestroyEverything()
{
    do {
        while (!Parentless.empty())
            DestroyNow(*Parentless.back());
        DestroyDoomed();
        FreeBuried([] { return true; });
    } while (!Parentless.empty());
}

void Scene::RunUpdates()
{
    // Hooks may show more components; those start in this frame too.
    for (std::size_t i = 0; i < Running.size(); ++i)
        if (Component* component = Running[i]; component->_shown && !std::exchange(component->_started, true))
            component->RunHook(&Component::OnStart);
    // The count is fixed first, so a component shown by an update waits for the next frame, where
    // it is started before its first update.
    for (std::size_t i = 0, count = Running.size(); i < count; ++i)
        if (Component* component = Running[i]; component->_shown && component->_started && component->_wantsUpdate)
            component->RunHook(&Component::OnUpdate);
}

void Scene::RunLateUpdates()
{
    for (std::size_t i = 0, count = Running.size(); i < count; ++i)
        if (Component* component = Running[i]; component->_shown && component->_started && component->_wantsLateUpdate)
            component->RunHook(&Component::OnLateUpdate);
}

void Scene::RunTimedCalls()
{
    const double now = Clock::FrameTime();
    // Calls only append to the list or clear an entry's owner, so indices stay good.
    for (std::size_t i = 0, count = TimedCalls.size(); i < count; ++i) {
        TimedCall& timed = TimedCalls[i];
        if (!timed.Owner || timed.Due > now)
            continue;
        // A late call keeps its rhythm but doesn't catch up on each missed turn. Due at 10.0 with
        // a period of 0.5 and run at 12.0, it is next due at 12.0, not 10.5.
        if (timed.Period)
            timed.Due = std::max(timed.Due + *timed.Period, now);
        else
            timed.Owner = nullptr;
        // The call is copied because it may add a timed call, and the growing list would then move
        // the entry while it runs.
        Guarded([call = timed.Call] { call(); });
    }
    std::erase_if(TimedCalls, [](const TimedCall& timed) { return !timed.Owner; });
}

void Scene::FinishFrame(std::chrono::steady_clock::time_point frameStart)
{
    // Freeing a page let go of takes up to a few milliseconds, mostly in the frame that shows the next one; a frame
    // with little to do can spare that time. Whatever waits too long goes a slice at a time all the same.
    constexpr auto QuietFrame = std::chrono::milliseconds(3);
    constexpr int MostFramesWaited = 60;
    DestroyDoomed();
    _framesBuriedWaited = _buried.empty() ? 0 : _framesBuriedWaited + 1;
    bool sliceDue = _framesBuriedWaited > MostFramesWaited;
    // sliceDue lets one slice through whatever the clock says; after that the time since the
    // frame's start decides.
    FreeBuried(
        [&] { return std::exchange(sliceDue, false) || std::chrono::steady_clock::now() - frameStart < QuietFrame; });
    if (_buried.empty())
        _framesBuriedWaited = 0;
}

// Destroy hooks may doom more, so this repeats until both lists are empty. A handle whose object
// has died in the meantime is skipped.
void Scene::DestroyDoomed()
{
    while (!DoomedNodes.empty() || !DoomedComponents.empty()) {
        for (const Handle<Component>& component : std::exchange(DoomedComponents, {}))
            if (component)
                DestroyNow(*component);
        for (const Handle<Node>& node : std::exchange(DoomedNodes, {}))
            if (node)
                DestroyNow(*node);
    }
}

void Scene::FreeBuried(const std::function<bool()>& mayGoOn)
{
    // Small enough that the clock is seldom read late, large enough that the running list is seldom swept.
    constexpr std::ptrdiff_t Slice = 64;
    UnlistStopped();
    while (!_buried.empty() && mayGoOn()) {
        const auto end = _buried.begin() + std::min(Slice, std::ssize(_buried));
        std::vector<std::unique_ptr<Object>> slice(std::make_move_iterator(_buried.begin()),
                                                   std::make_move_iterator(end));
        // The slice leaves _buried before its destructors run, since they may add to that list.
        _buried.erase(_buried.begin(), end);
        // A destructor may bury more, which must leave the running list before it is freed in turn.
        slice.clear();
        UnlistStopped();
    }
}

// Running holds plain pointers, so this has to come before buried components are freed. Bury
// clears _shown, which is what takes them off the list here.
void Scene::UnlistStopped()
{
    std::erase_if(Running, [](Component* component) {
        component->_listed = component->_shown && (component->_wantsUpdate || component->_wantsLateUpdate);
        return !component->_listed;
    });
}

Construction::Construction(std::string rootName, Node* parent)
    : _root(&Scene::Get().NewNode(std::move(rootName), parent))
{
}

// Reached without Finish when building throws, for example.
Construction::~Construction()
{
    if (!_finished)
        _root->DestroyImmediate();
}

Node& Construction::AddNode(std::string name, Node& parent)
{
    return Scene::Get().NewNode(std::move(name), &parent);
}

Component& Construction::AddComponent(Node& node, const TypeInfo& type)
{
    if (!type.CanCreate())
        throw std::logic_error(type.Name() + " is abstract or has no public default constructor.");
    return Scene::Get().NewComponent(node,
                                     std::unique_ptr<Component>(static_cast<Component*>(type.Create().release())));
}

// Create hooks run first, children before parents, so a component finds those below it created.
// The active ones are refreshed after that, from a list taken anew because a create hook may have
// changed the tree.
Node& Construction::Finish()
{
    _finished = true;
    std::vector<Component*> components;
    ChildrenFirst(*_root, components);
    for (Component* component : components)
        component->RunCreate();
    for (Component* component : _root->ComponentsInSubtree(Search::ActiveOnly))
        component->RefreshShown();
    if (_root->_parent)
        _root->_parent->NotifyChildrenChanged();
    _root->RequestRedraw();
    return *_root;
}

void Construction::ChildrenFirst(const Node& node, std::vector<Component*>& components)
{
    for (const Node* child : node._children)
        ChildrenFirst(*child, components);
    components.insert(components.end(), node._components.begin(), node._components.end());
}

} // namespace Quorvel::Host
