/*
 * Runs coroutines frame by frame on top of a global list of started routines. Start runs a routine
 * at once up to its first wait; Tick and TickEndOfFrame later resume those whose wait is over.
 * Awaiting a wait object records it in Waiting, while awaiting another routine pushes that onto
 * the chain, whose last entry is the one that runs. Stopping or losing the owner just marks a
 * routine as over, and the next pass removes it from the list.
 */
#include "host/base/Routine.h"

#include "host/base/Clock.h"
#include "host/base/Global.h"
#include "host/base/Log.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Quorvel::Host {

/// A started routine: the chain of routines that await each other, and what the innermost one waits for.
struct Detail::RunningRoutine
{
    struct Wait
    {
        // The frame in which the wait begins; IsDue asks for a later one, so even a wait of zero
        // seconds skips to the next frame.
        int64_t Frame = Clock::FrameCount();
        double Until = 0;
        std::optional<Predicate<>> Condition;
        bool ForEndOfFrame = false;
    };

    // Left unset for a routine without an owner, which IsOver tells apart from an owner that has
    // ended.
    Life Owner;
    std::vector<Routine> Chain;
    std::optional<Wait> Waiting;
    bool Stopped = false;

    ~RunningRoutine()
    {
        // Innermost first: it may refer to its caller's variables.
        while (!Chain.empty())
            Chain.pop_back();
    }

    bool IsOver() const { return Stopped || Chain.empty() || (Owner.IsSet() && !Owner.Get()); }

    bool IsDue() const
    {
        // Frame lengths add up with rounding errors, which must not cost a whole frame.
        constexpr double Tolerance = 1e-6;
        // The condition comes last, so it is not called before the frame and time have passed. A
        // wait of 0.5 seconds begun at 10 is due at 10.4999995.
        return !Waiting->ForEndOfFrame && Clock::FrameCount() > Waiting->Frame &&
               Clock::FrameTime() + Tolerance >= Waiting->Until && (!Waiting->Condition || (*Waiting->Condition)());
    }

    void Push(Routine routine)
    {
        // Must be set before the first resume, since the awaits inside the coroutine reach this
        // object through it.
        routine._coroutine.promise().Running = this;
        Chain.push_back(std::move(routine));
    }

    /// Runs until something waits or the outermost routine ends, whose exception is thrown on.
    void Resume()
    {
        // Keeps an owner held by a shared_ptr alive while its own code runs, even if that code
        // drops the last other reference. For other owners the lock gives null.
        const std::shared_ptr<Object> pinned = Owner.Get() ? Owner.Get()->weak_from_this().lock() : nullptr;
        Waiting.reset();
        while (!Waiting && !IsOver()) {
            // The handle is copied because the coroutine may push a nested routine and so move the
            // chain's storage.
            const auto coroutine = Chain.back()._coroutine;
            coroutine.resume();
            // Either a wait was recorded, which ends the loop, or a nested routine was pushed,
            // which the next turn resumes.
            if (!coroutine.done())
                continue;
            // Read before the pop, which destroys the promise holding it. The caller finds it in
            // its own promise and throws it where it awaited.
            const std::exception_ptr failure = coroutine.promise().Failure;
            Chain.pop_back();
            if (!Chain.empty())
                Chain.back()._coroutine.promise().Failure = failure;
            else if (failure)
                std::rethrow_exception(failure);
        }
    }
};

using Detail::RunningRoutine;

namespace {

struct Runner
{
    std::vector<std::shared_ptr<RunningRoutine>> Started;
};

template <class IsDue>
void ResumeThose(IsDue isDue)
{
    // Resumed routines may start others and grow the list. The copy keeps the iteration valid, and
    // newcomers wait for a later pass.
    const auto snapshot = Global<Runner>().Started;
    for (const auto& routine : snapshot) {
        const bool survived = Guarded([&] {
            // Waiting is unset while a routine is inside Resume, so a nested pass does not
            // re-enter it. The test also lets isDue read Waiting freely.
            if (!routine->IsOver() && routine->Waiting && isDue(*routine))
                routine->Resume();
        });
        // Also ends a routine whose condition threw, which would otherwise throw again on each
        // pass.
        routine->Stopped |= !survived;
    }
    auto& started = Global<Runner>().Started;
    // Their variables' destructors may start routines, so the finished ones go only once the list is whole again.
    const auto keptUntilDone = started;
    std::erase_if(started, [](const auto& routine) { return routine->IsOver(); });
}

} // namespace

Routine::Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}

Routine& Routine::operator=(Routine&& other) noexcept
{
    // The coroutine held so far goes to the other object, whose destructor frees it.
    std::swap(_coroutine, other._coroutine);
    return *this;
}

Routine::~Routine()
{
    if (_coroutine)
        _coroutine.destroy();
}

Routine Routine::promise_type::get_return_object()
{
    return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
}

std::suspend_always Routine::promise_type::await_transform(NextFrame)
{
    Running->Waiting = RunningRoutine::Wait{};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame)
{
    Running->Waiting = RunningRoutine::Wait{.ForEndOfFrame = true};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds wait)
{
    Running->Waiting = RunningRoutine::Wait{.Until = Clock::FrameTime() + wait.Seconds};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const WaitUntil& wait)
{
    Running->Waiting = RunningRoutine::Wait{.Condition = wait.Condition};
    return {};
}

Routine::promise_type::NestedAwaiter Routine::promise_type::await_transform(Routine&& nested)
{
    // Suspends the caller; Resume's loop then finds the nested routine last in the chain and runs
    // it without waiting for a frame.
    Running->Push(std::move(nested));
    return {{}, this};
}

void Routine::promise_type::NestedAwaiter::await_resume() const
{
    // Cleared as it is thrown, so that a caller that catches it and ends normally does not count
    // as failed.
    if (Outer->Failure)
        std::rethrow_exception(std::exchange(Outer->Failure, nullptr));
}

bool RoutineHandle::IsRunning() const
{
    const auto routine = _routine.lock();
    return routine && !routine->IsOver();
}

void RoutineHandle::Stop() const
{
    // Sets just a flag, so a routine can stop itself without destroying the frame it runs in; it
    // goes on to its next suspension.
    if (const auto routine = _routine.lock())
        routine->Stopped = true;
}

RoutineHandle Routines::Start(const Object* owner, Routine routine)
{
    const auto running = std::make_shared<RunningRoutine>();
    if (owner)
        running->Owner = owner->GetLife();
    running->Push(std::move(routine));
    // Listed before its first step, so that StopAll and Count see it even from within that step.
    Global<Runner>().Started.push_back(running);
    // A failure here is logged, not thrown to the caller, who gets a handle that is no longer
    // running.
    Guarded([&] { running->Resume(); });

    RoutineHandle handle;
    handle._routine = running;
    return handle;
}

void Routines::StopAll(const Object* owner)
{
    // Does not create the list just to stop nothing, and does nothing while the list is being
    // destroyed. Routines without an owner have no cell and so match none.
    if (const Runner* runner = ExistingGlobal<Runner>())
        for (const auto& routine : runner->Started)
            routine->Stopped |= routine->Owner == owner->GetLife();
}

size_t Routines::Count()
{
    // Routines that are over may still be listed until the next pass, so they are left out.
    return std::ranges::count_if(Global<Runner>().Started, [](const auto& routine) { return !routine->IsOver(); });
}

void Routines::Tick()
{
    ResumeThose([](const RunningRoutine& routine) { return routine.IsDue(); });
}

void Routines::TickEndOfFrame()
{
    ResumeThose([](const RunningRoutine& routine) { return routine.Waiting->ForEndOfFrame; });
}

} // namespace Quorvel::Host
