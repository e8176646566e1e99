/*
 * Derives server time from the device's clock and one stored offset, so that both advance together
 * between two settings of the offset. Calendar values go through SecondsToDateTime.
 */
#include "core/time/GameTime.h"

#include "host/base/Clock.h"
#include "host/base/Global.h"
#include "host/base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace Quorvel::Core {

namespace {

struct ServerClock
{
    double TimeOffset = 0;
};

} // namespace

double Time::CurrentTimeLocal()
{
    return Clock::UtcNow();
}

double Time::CurrentTimeServer()
{
    return CurrentTimeLocal() - TimeOffset();
}

void Time::SetCurrentTimeServer(double time)
{
    // With the device at 1000 and the server at 990 the offset is 10; when the device later reads
    // 1005, server time is 995.
    Global<ServerClock>().TimeOffset = CurrentTimeLocal() - time;
}

double Time::TimeOffset()
{
    return Global<ServerClock>().TimeOffset;
}

double Time::TimezoneOffset()
{
    return Clock::UtcOffsetAt(CurrentTimeLocal());
}

double Time::CurrentTimeMonotonic()
{
    return std::chrono::duration<double>(LocalNow() - MinDateTime).count();
}

DateTime Time::LocalNow()
{
    // The zone offset is added before the conversion, so the date and hour read as local although
    // the type counts from the epoch.
    return GameTime::SecondsToDateTime(CurrentTimeLocal() + TimezoneOffset());
}

int GameTime::HoursToSeconds(int hours)
{
    return ToInt(static_cast<double>(hours) * HOUR);
}

DateTime GameTime::SecondsToDateTime(double seconds)
{
    const std::chrono::milliseconds sinceEpoch(ToInt64(std::round(seconds * 1000)));
    return std::clamp(ZERO_HOUR + sinceEpoch, MinDateTime, MaxDateTime);
}

} // namespace Quorvel::Core
