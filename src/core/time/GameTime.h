#pragma once

#include "core/time/DateTime.h"

namespace Quorvel::Core {

/// The device's clock and how far it is from the server's. Times are seconds since the Unix epoch.
class Time
{
public:
    static double CurrentTimeLocal();
    static double CurrentTimeServer();
    /// The connection sets it once a session. Until then the server's clock is the device's.
    static void SetCurrentTimeServer(double time);
    /// The device's clock minus the server's.
    static double TimeOffset();
    /// Seconds east of UTC.
    static double TimezoneOffset();
    /// The local date and time as seconds since the year 1. It jumps when the device's clock does.
    static double CurrentTimeMonotonic();

    /// What the device's clock and calendar show, in its own time zone.
    static DateTime LocalNow();
    static DateTime LocalToday() { return DateOf(LocalNow()); }
};

/// The one clock of all game logic: seconds since the Unix epoch, in the server's time.
class GameTime
{
public:
    static constexpr int DAY = 86400;
    static constexpr int HOUR = 3600;
    static constexpr DateTime ZERO_HOUR{};

    static double Current() { return Time::CurrentTimeServer(); }
    static double CurrentWithoutOffset() { return Time::CurrentTimeServer(); }
    static double TimezoneOffset() { return Time::TimezoneOffset(); }

    static int HoursToSeconds(int hours);
    static float SecondsToHours(int seconds) { return static_cast<float>(seconds) / HOUR; }
    /// In UTC, to the nearest millisecond, held between the years 1 and 9999.
    static DateTime SecondsToDateTime(double seconds);
};

} // namespace Quorvel::Core
