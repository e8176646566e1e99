/*
 * Turns each kind of delay into a small coroutine that waits and then calls its action. The public
 * methods wrap one of these and pass it to ScheduleRoutine, which starts it through Routines. They
 * name no owner, so the longer waits look at the delegates themselves.
 */
#include "core/time/Scheduler.h"

#include "core/time/GameTime.h"

namespace Quorvel::Core {

namespace {

// The open-ended waits give up when a delegate's owner has gone, or they would be polled for ever.

Routine TriggerIn(Action<> action, float seconds)
{
    // The coroutines here take their delegates by value because they outlive the call; a reference
    // would dangle after the first wait.
    co_await WaitForSeconds{seconds};
    action();
}

Routine TriggerAt(Action<> action, double seconds)
{
    // The clock is read anew each frame, so a new server offset moves the moment of firing.
    while (action && GameTime::Current() < seconds)
        co_await NextFrame{};
    action();
}

Routine TriggerWhen(Action<> action, Predicate<> condition)
{
    do {
        co_await NextFrame{};
        // Checked after the wait, since an owner may have gone meanwhile, and before the condition
        // is called.
        if (!action || !condition)
            co_return;
    } while (!condition());
    action();
}

Routine TriggerNextFrame(Action<> action)
{
    co_await NextFrame{};
    action();
}

Routine TriggerRepeatableUntil(Action<> action, float step, Predicate<> stopCondition, float delay)
{
    co_await WaitForSeconds{delay};
    // Asked before the first action too: if it already holds after the delay, the action does not
    // run at all.
    while (stopCondition && !stopCondition()) {
        action();
        // The step counts from the end of the action. With delay 2 and step 5 it runs at about 2,
        // 7 and 12 seconds, and any lateness adds up.
        co_await WaitForSeconds{step};
    }
}

} // namespace

RoutineHandle Scheduler::ScheduleIn(Action<> action, float seconds)
{
    return ScheduleRoutine(nullptr, TriggerIn(std::move(action), seconds));
}

RoutineHandle Scheduler::ScheduleAt(Action<> action, double seconds)
{
    return ScheduleRoutine(nullptr, TriggerAt(std::move(action), seconds));
}

RoutineHandle Scheduler::ScheduleWhen(Action<> action, Predicate<> condition)
{
    return ScheduleRoutine(nullptr, TriggerWhen(std::move(action), std::move(condition)));
}

RoutineHandle Scheduler::ScheduleNextFrame(Action<> action)
{
    return ScheduleRoutine(nullptr, TriggerNextFrame(std::move(action)));
}

RoutineHandle Scheduler::ScheduleRepeatableUntil(Action<> action, float step, Predicate<> stopCondition, float delay)
{
    return ScheduleRoutine(nullptr, TriggerRepeatableUntil(std::move(action), step, std::move(stopCondition), delay));
}

RoutineHandle Scheduler::ScheduleRoutine(const Object* owner, Routine routine)
{
    return Routines::Start(owner, std::move(routine));
}

} // namespace Quorvel::Core
