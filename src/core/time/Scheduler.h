#pragma once

#include "host/base/Routine.h"

namespace Quorvel::Core {

/// Runs actions on later frames, after that frame's tick: never early, maybe late, and not at all once their owner has
/// gone. Unlike a component's routines they go on while their owner is hidden. It needs no setting up.
class Scheduler
{
public:
    /// After this much frame time, and in a later frame even for 0.
    static RoutineHandle ScheduleIn(Action<> action, float seconds);
    /// When the game clock reaches this time; inside the call if it already has.
    static RoutineHandle ScheduleAt(Action<> action, double seconds);
    /// The condition is asked once a frame from the next frame on.
    static RoutineHandle ScheduleWhen(Action<> action, Predicate<> condition);
    static RoutineHandle ScheduleNextFrame(Action<> action);
    /// After the delay and then every step, for as long as the stop condition does not hold.
    static RoutineHandle ScheduleRepeatableUntil(Action<> action, float step, Predicate<> stopCondition, float delay);
    /// Runs up to its first wait inside the call. It ends with its owner.
    static RoutineHandle ScheduleRoutine(const Object* owner, Routine routine);

    /// Harmless for a routine that has ended or never began.
    static void UnscheduleRoutine(const RoutineHandle& handle) { handle.Stop(); }
};

} // namespace Quorvel::Core
