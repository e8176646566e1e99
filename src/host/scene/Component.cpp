/*
 * Moves a component through creation, showing, hiding and destruction, and enters its timed calls
 * and delayed destruction in lists held by the scene. RefreshShown is the centre: it works out
 * from several flags whether the component is shown, and calls a hook only when the answer
 * changes.
 */
#include "host/scene/Component.h"

#include "host/base/Clock.h"
#include "host/base/Log.h"
#include "host/base/Type.h"
#include "host/scene/Scene.h"

#include <algorithm>
#include <utility>

namespace Quorvel::Host {

void Component::Describe(Type<Component>& type)
{
    type.Field("enabled", &Component::Enabled, &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    RefreshShown();
}

void Component::DestroyComponent()
{
    Scene::Get().DoomedComponents.emplace_back(this);
}

void Component::DestroyComponentImmediate()
{
    Scene::Get().DestroyNow(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!_node->ActiveInHierarchy())
        return {};
    // Set before the start, because the routine runs at once up to its first wait and may itself
    // call StopAllRoutines, which does nothing while the flag is false.
    _hasRoutines = true;
    return Routines::Start(this, std::move(routine));
}

void Component::StopAllRoutines()
{
    if (std::exchange(_hasRoutines, false))
        Routines::StopAll(this);
}

void Component::Invoke(Action<> action, float delay)
{
    Scene::Get().TimedCalls.push_back({this, std::move(action), Clock::FrameTime() + delay, std::nullopt});
}

void Component::InvokeRepeating(Action<> action, float delay, float period)
{
    Scene::Get().TimedCalls.push_back({this, std::move(action), Clock::FrameTime() + delay, period});
}

bool Component::IsInvoking(const Action<>& action) const
{
    return std::ranges::any_of(Scene::Get().TimedCalls, [&](const Scene::TimedCall& timed) {
        return timed.Owner == this && timed.Call == action;
    });
}

void Component::CancelInvoke(const Action<>& action)
{
    // The entry only loses its owner and stays in the list, so cancelling from inside a loop over
    // the list invalidates nothing.
    for (Scene::TimedCall& timed : Scene::Get().TimedCalls)
        if (timed.Owner == this && timed.Call == action)
            timed.Owner = nullptr;
}

void Component::CancelInvoke()
{
    for (Scene::TimedCall& timed : Scene::Get().TimedCalls)
        if (timed.Owner == this)
            timed.Owner = nullptr;
}

void Component::RequestRedraw() const
{
    if (_shown && !Scene::Get().RedrawRequested && _node->CanBeSeen())
        Engine::RequestRedraw();
}

void Component::RunCreate()
{
    if (!_dying && !std::exchange(_created, true))
        RunHook(&Component::OnCreate);
}

void Component::RunDestroy()
{
    // Marked as dying first, so RefreshShown finds it not shown and OnHidden runs before
    // OnDestroy. A nested call returns here.
    if (std::exchange(_dying, true))
        return;
    RefreshShown();
    StopAllRoutines();
    if (_created)
        RunHook(&Component::OnDestroy);
}

void Component::RefreshShown()
{
    const bool shown = _created && _enabled && !_dying && _node->ActiveInHierarchy();
    // The new state is stored before the hook runs, so a hook that changes it again is compared
    // with the right value.
    if (std::exchange(_shown, shown) == shown)
        return;
    Scene& scene = Scene::Get();
    // Hiding does not clear the listed flag here, so showing the component again adds no second
    // entry.
    if (shown && !std::exchange(_listed, true))
        scene.Running.push_back(this);
    scene.RedrawRequested = true;
    RunHook(shown ? &Component::OnShown : &Component::OnHidden);
    if (_node->ActiveInHierarchy())
        scene.LayoutChanged(*_node);
}

void Component::RunHook(void (Component::*hook)())
{
    Guarded([&] { (this->*hook)(); });
}

} // namespace Quorvel::Host
