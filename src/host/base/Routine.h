#pragma once

#include "host/base/Delegate.h"

#include <coroutine>
#include <exception>

namespace Quorvel::Host {

// What a routine can `co_await`, beside another routine. Only `EndOfFrame` ever resumes in the frame in which it began.

struct NextFrame
{
};
/// Late in this frame, or in the next if that point has passed.
struct EndOfFrame
{
};
struct WaitForSeconds
{
    double Seconds;
};
struct WaitUntil
{
    // Not an aggregate: g++ 12 destroys an aggregate's members twice when it is made inside a `co_await`.
    explicit WaitUntil(Predicate<> condition) : Condition(std::move(condition)) {}

    /// Asked once a frame. When its owner has gone the routine waits for ever.
    Predicate<> Condition;
};

namespace Detail {
struct RunningRoutine;
}

/// A coroutine that runs over several frames. It does nothing until `Routines::Start` or another routine runs it.
/// Take parameters by value, and do not write one as a capturing lambda: the captures would die before it does.
class [[nodiscard]] Routine
{
public:
    struct promise_type
    {
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }

        /// Passes a nested routine's exception on to the routine that awaited it.
        struct NestedAwaiter : std::suspend_always
        {
            promise_type* Outer;
            void await_resume() const;
        };

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(WaitForSeconds wait);
        std::suspend_always await_transform(const WaitUntil& wait);
        NestedAwaiter await_transform(Routine&& nested);

        Detail::RunningRoutine* Running = nullptr;
        std::exception_ptr Failure;
    };

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

private:
    friend struct Detail::RunningRoutine;
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

/// Refers to a started routine; dropping it does not stop the routine.
class RoutineHandle
{
public:
    bool IsRunning() const;
    /// A routine that stops itself runs on to its next `co_await`.
    void Stop() const;

private:
    friend class Routines;
    std::weak_ptr<Detail::RunningRoutine> _routine;
};

/// Runs the routines, in the order they were started. An exception ends only the routine that threw it.
class Routines
{
public:
    /// Runs it up to its first `co_await` inside this call. It ends with its owner, if it is given one.
    static RoutineHandle Start(const Object* owner, Routine routine);
    static void StopAll(const Object* owner);
    static size_t Count();

    /// Called by the frame loop.
    static void Tick();
    static void TickEndOfFrame();
};

} // namespace Quorvel::Host
