/*
 * Queues the nodes whose layout must be redone and works them off at the layout stage or on
 * demand. A change climbs for as long as a parent's group depends on the child, and the node where
 * that stops is queued. The pass calls its listeners, settles widths and then heights, calls the
 * listeners again and lays out what they marked. Groups and fitters find sizes through WishOf and
 * HasOwnSize.
 */
#include "host/ui/Layout.h"

#include "host/base/Global.h"
#include "host/base/Log.h"
#include "host/scene/ComponentKinds.h"
#include "host/scene/Engine.h"
#include "host/scene/Node.h"
#include "host/ui/LayoutElement.h"
#include "host/ui/LayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Quorvel::Host {

namespace {

// Layouts that keep resizing each other would otherwise hang the frame.
constexpr int MaxRounds = 16;

template <class T>
T* EnabledOn(const Node& node)
{
    T* component = FindComponent<T>(node);
    return component && component->Enabled() ? component : nullptr;
}

LayoutGroup* GroupPlacing(const Node& node)
{
    LayoutGroup* group = node.Parent() ? EnabledOn<LayoutGroup>(*node.Parent()) : nullptr;
    if (!group)
        return nullptr;
    const auto* element = EnabledOn<LayoutElement>(node);
    return element && element->IgnoreLayout() ? nullptr : group;
}

// Such a node is laid out together with its parent. Any other starts a layout of its own, which keeps a change inside
// one cell from rebuilding the whole list.
bool AffectsParent(const Node& node)
{
    // Only a size of its own on both axes cuts the child off: with a fixed width but a wished
    // height, it can still lengthen a column.
    const LayoutGroup* group = GroupPlacing(node);
    return group && group->MeasuresChildren() && !(Layout::HasOwnSize(node, 0) && Layout::HasOwnSize(node, 1));
}

int Depth(const Node* node)
{
    int depth = 0;
    for (; node; node = node->Parent())
        ++depth;
    return depth;
}

// Parents go first, since a child's group divides the size just given to it. Children passed over
// here are laid out from their own place in the queue.
void ArrangeTree(Node& node, int axis)
{
    auto* group = EnabledOn<LayoutGroup>(node);
    if (!group)
        return;
    group->Arrange(axis);
    for (Node* child : group->LayoutChildren())
        if (AffectsParent(*child))
            ArrangeTree(*child, axis);
}

void Rebuild(Node& root)
{
    // A parent's group that places the node also sizes it, so the fitter holds back.
    ContentFitter* fitter = GroupPlacing(root) ? nullptr : EnabledOn<ContentFitter>(root);
    // All widths come before any height, because a wrapped text is as high as its width makes it.
    for (const int axis : {0, 1}) {
        if (fitter)
            fitter->Fit(axis);
        ArrangeTree(root, axis);
    }
}

class LayoutQueue : public Object
{
public:
    LayoutQueue()
    {
        Engine::LayoutChanged() += {this, &LayoutQueue::Mark};
        Engine::At(Stage::Layout) += {this, &LayoutQueue::Update};
    }

    bool IsRebuilding() const { return _rebuilding; }

    void Mark(Node& node)
    {
        if (!node.ActiveInHierarchy())
            return;
        if (FindComponent<LayoutGroup>(node) || FindComponent<ContentFitter>(node))
            Enqueue(&node);
        // The parent is queued even for a child that ignores layout, so that the group closes the
        // gap when one has just opted out.
        if (node.Parent() && EnabledOn<LayoutGroup>(*node.Parent()))
            Enqueue(node.Parent());
    }

    void AddListener(Component& listener)
    {
        if (std::ranges::find(_listeners, &listener, &Handle<Component>::Get) == _listeners.end())
            _listeners.emplace_back(&listener);
    }

    void Update()
    {
        if (_rebuilding || (_roots.empty() && _listeners.empty()))
            return;
        _rebuilding = true;
        // Taken out first, so that a listener that asks again during the pass is called in the
        // next one.
        const std::vector<Handle<Component>> listeners = std::exchange(_listeners, {});
        Tell(listeners, [](IRebuildListener& listener) { listener.Rebuild(RebuildPhase::PreLayout); });
        RebuildMarked();
        Tell(listeners, [](IRebuildListener& listener) { listener.Rebuild(RebuildPhase::PostLayout); });
        Tell(listeners, [](IRebuildListener& listener) { listener.OnLayoutComplete(); });
        RebuildMarked();
        _rebuilding = false;
    }

private:
    void Enqueue(Node* node)
    {
        while (AffectsParent(*node))
            node = node->Parent();
        // Placing children can report changes back to the node being rebuilt; queuing it again
        // would repeat the work until the rounds run out.
        if (node != _current && std::ranges::find(_roots, node, &Handle<Node>::Get) == _roots.end())
            _roots.emplace_back(node);
    }

    void RebuildMarked()
    {
        for (int round = 0; round < MaxRounds && !_roots.empty(); ++round) {
            // Outer layouts first: they resize the inner ones, which are still queued and so run only once.
            std::ranges::stable_sort(_roots, {}, [](const Handle<Node>& root) { return Depth(root); });
            // Roots queued during a round land behind these and wait for the next; after the last
            // round they stay for a later call.
            const std::size_t count = _roots.size();
            for (std::size_t i = 0; i < count; ++i) {
                // Emptying the slot lets this node be queued again by another layout in the same
                // round. Access is by index because Rebuild can grow _roots.
                _current = std::exchange(_roots[i], nullptr);
                if (_current && _current->ActiveInHierarchy())
                    Guarded([this] { Rebuild(*_current); });
            }
            _current = nullptr;
            _roots.erase(_roots.begin(), _roots.begin() + static_cast<std::ptrdiff_t>(count));
        }
    }

    static void Tell(const std::vector<Handle<Component>>& listeners, void (*call)(IRebuildListener&))
    {
        for (Component* component : listeners)
            if (component && component->IsActiveAndEnabled())
                Guarded([&] { call(dynamic_cast<IRebuildListener&>(*component)); });
    }

    std::vector<Handle<Node>> _roots;
    std::vector<Handle<Component>> _listeners;
    Node* _current = nullptr;
    bool _rebuilding = false;
};

// One of the three wishes, as the sources of a node are heard one after the other.
struct Opinion
{
    float Value = 0;
    int Priority = INT_MIN;

    void Hear(float value, int priority)
    {
        // Priority decides before size: 80 at priority 0 loses to 50 at priority 1, while at equal
        // priority the larger wins. Zero is an opinion too; with none heard, Value stays 0.
        if (value >= 0 && (priority > Priority || (priority == Priority && value > Value)))
            *this = {value, priority};
    }
};

} // namespace

void Layout::MarkDirty(Node& node)
{
    Global<LayoutQueue>().Mark(node);
}

void Layout::Update()
{
    Global<LayoutQueue>().Update();
}

bool Layout::IsRebuilding()
{
    return Global<LayoutQueue>().IsRebuilding();
}

void Layout::RequestRebuild(Component& listener)
{
    Global<LayoutQueue>().AddListener(listener);
}

SizeWish Layout::WishOf(Node& node, int axis)
{
    Opinion min;
    Opinion preferred;
    Opinion flexible;
    for (Component* component : node.Components()) {
        auto* source = component->Enabled() ? ComponentAs<ILayoutSource>(component) : nullptr;
        if (!source)
            continue;
        const SizeWish wish = source->Measure(axis);
        const int priority = source->LayoutPriority();
        min.Hear(wish.Min, priority);
        preferred.Hear(wish.Preferred, priority);
        flexible.Hear(wish.Flexible, priority);
    }
    // A preferred size stated by hand also holds against the minimum of the content.
    if (preferred.Priority > min.Priority)
        min.Value = std::min(min.Value, preferred.Value);
    // A content minimum of 120 under a stated preference of 80 gives 80 for both; a stated minimum
    // of 120 over a preferred 80 gives 120 for both.
    return {min.Value, std::max(min.Value, preferred.Value), flexible.Value};
}

bool Layout::HasOwnSize(const Node& node, int axis)
{
    if (node.AnchorMin()[axis] != node.AnchorMax()[axis])
        return false;
    if (const auto* fitter = FindComponent<ContentFitter>(node); fitter && fitter->Fits(axis))
        return false;
    auto* element = EnabledOn<LayoutElement>(node);
    const SizeWish stated = element ? element->Measure(axis) : SizeWish{};
    // A stated minimum or preference of 0 already speaks for the node, but a flexible weight of 0
    // does not, as it asks for no room.
    return stated.Min < 0 && stated.Preferred < 0 && stated.Flexible <= 0;
}

} // namespace Quorvel::Host
