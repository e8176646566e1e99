/*
 * Tells wall time and running time as an offset plus a system clock or, in virtual time, from the
 * offsets alone. One shared state holds the offsets and the figures of the current frame, which
 * BeginFrame renews and the frame getters hand out unchanged until the next.
 */
#include "host/base/Clock.h"

#include "host/base/Global.h"
#include "host/base/Numbers.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace Quorvel::Host {

namespace {

template <class Source>
double SecondsOf()
{
    return std::chrono::duration<double>(Source::now().time_since_epoch()).count();
}

struct ClockState
{
    // In virtual time the second is the realtime itself, and the wall clock follows it.
    double WallOffset = 0;
    // Minus the steady clock's reading when the state is built, so Realtime counts up from about
    // 0.
    double RealtimeOffset = -SecondsOf<std::chrono::steady_clock>();
    std::optional<double> VirtualFrameLength;
    std::optional<int> UtcOffset;

    double LastFrameStart = 0;
    double FrameTime = 0;
    float DeltaTime = 0;
    int64_t FrameCount = 0;
};

ClockState& State()
{
    return Global<ClockState>();
}

} // namespace

double Clock::UtcNow()
{
    return State().WallOffset + (IsVirtual() ? Realtime() : SecondsOf<std::chrono::system_clock>());
}

double Clock::Realtime()
{
    return State().RealtimeOffset + (IsVirtual() ? 0 : SecondsOf<std::chrono::steady_clock>());
}

int Clock::UtcOffsetAt(double unixTime)
{
    // A fixed offset wins in either mode; virtual time without one gives 0 and leaves the system's
    // zone unasked.
    if (State().UtcOffset || IsVirtual())
        return State().UtcOffset.value_or(0);
    const std::time_t instant = ToInt64(unixTime);
    std::tm local{};
    return localtime_r(&instant, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

double Clock::FrameTime()
{
    return State().FrameTime;
}

float Clock::DeltaTime()
{
    return State().DeltaTime;
}

int64_t Clock::FrameCount()
{
    return State().FrameCount;
}

void Clock::BeginFrame()
{
    ClockState& state = State();
    // Virtual time has to move before it is read below; real time adds 0 here.
    state.RealtimeOffset += state.VirtualFrameLength.value_or(0);
    const double now = Realtime();
    // A real stall of 2 s counts as 1/3 s, while a virtual length is taken uncapped.
    const double length = state.VirtualFrameLength.value_or(std::min<double>(now - state.LastFrameStart, MaxDeltaTime));
    state.LastFrameStart = now;
    state.DeltaTime = static_cast<float>(length);
    state.FrameTime += length;
    ++state.FrameCount;
}

void Clock::MakeVirtual(double unixTime, double frameLength)
{
    // Before the first frame it starts from 0, so that a run repeats exactly.
    State().RealtimeOffset = FrameCount() == 0 ? 0 : Realtime();
    // Set after Realtime was read above, since from here on it leaves out the steady clock, and
    // before SetUtcNow, which measures against the clock then in force.
    State().VirtualFrameLength = frameLength;
    SetUtcNow(unixTime);
}

bool Clock::IsVirtual()
{
    return State().VirtualFrameLength.has_value();
}

void Clock::Skip(double seconds)
{
    State().RealtimeOffset += seconds;
    // Virtual UtcNow already contains Realtime, so adding here too would move it twice.
    if (!IsVirtual())
        State().WallOffset += seconds;
}

void Clock::SetUtcNow(double unixTime)
{
    State().WallOffset = unixTime - (IsVirtual() ? Realtime() : SecondsOf<std::chrono::system_clock>());
}

void Clock::SetUtcOffset(std::optional<int> seconds)
{
    State().UtcOffset = seconds;
}

} // namespace Quorvel::Host
