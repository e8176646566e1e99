#pragma once

#include "host/base/Delegate.h"
#include "host/base/Geometry.h"
#include "host/base/Handle.h"
#include "host/base/Object.h"
#include "host/base/Routine.h"

namespace Quorvel::Host {

class Node;

/// A piece of behaviour on a node, which owns it. Include Node.h to work with one.
///
/// Fields and parents of a whole new subtree are set before its first hook. OnCreate then runs for every component,
/// active or not, children before parents, so a view finds its widgets ready. OnShown follows for those still active.
class Component : public Object
{
public:
    static void Describe(Type<Component>& type);

    Node& GetNode() const { return *_node; }
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from OnShown until OnHidden.
    bool IsActiveAndEnabled() const { return _shown; }

    /// Removes this component alone, at the end of the frame or now. The node has its own pair.
    void DestroyComponent();
    void DestroyComponentImmediate();

    /// Runs up to its first wait at once. It ends when the node is deactivated or the component destroyed, and does not
    /// start on an inactive node.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Timed calls go on while the node is inactive and end with the component. Never early, at most once a frame.
    void Invoke(Action<> action, float delay);
    void InvokeRepeating(Action<> action, float delay, float period);
    bool IsInvoking(const Action<>& action) const;
    void CancelInvoke(const Action<>& action);
    void CancelInvoke();

protected:
    virtual void OnCreate() {}
    /// Became active and enabled, or stopped being so.
    virtual void OnShown() {}
    virtual void OnHidden() {}
    /// Once, while shown, before the first OnUpdate.
    virtual void OnStart() {}
    /// Each frame while shown. An override must not call these two: they take the component off the frame's lists.
    virtual void OnUpdate() { _wantsUpdate = false; }
    virtual void OnLateUpdate() { _wantsLateUpdate = false; }
    virtual void OnDestroy() {}

    /// The next three reach only shown components, inside the call that made the change.
    virtual void OnRectResized() {}
    /// A child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}
    /// The node or one of its ancestors has a new parent.
    virtual void OnParentChanged() {}

    /// Call it when something that is drawn has changed. Nothing is asked for while the node cannot be seen.
    void RequestRedraw() const;
    /// How far the node's descendants can show on the screen, in world units, given how far its ancestors let them: a
    /// mask narrows the window, a canvas that is drawn on its own opens it again. Empty hides them.
    virtual Rect WindowForChildren(Rect window) const { return window; }

private:
    friend class Node;
    friend class Scene;
    friend class Construction;

    void RunCreate();
    void RunDestroy();
    void RefreshShown();
    void RunHook(void (Component::*hook)());

    Node* _node = nullptr;
    bool _enabled = true;
    bool _hasRoutines = false;
    bool _created = false;
    bool _shown = false;
    bool _started = false;
    bool _listed = false;
    bool _dying = false;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
};

} // namespace Quorvel::Host
