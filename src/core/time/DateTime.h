#pragma once

#include "host/base/Namespaces.h"

#include <chrono>

namespace Quorvel::Core {

/// A calendar date and a time of day, in no particular zone: whoever makes one says whether it is local or UTC.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// 0001-01-01 00:00:00, which stands for "never".
inline constexpr DateTime MinDateTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
inline constexpr DateTime MaxDateTime =
    std::chrono::sys_days(std::chrono::year(10000) / 1 / 1) - std::chrono::milliseconds(1);

/// The midnight that began the day.
constexpr DateTime DateOf(DateTime time)
{
    return std::chrono::floor<std::chrono::days>(time);
}

constexpr std::chrono::year_month_day CalendarDateOf(DateTime time)
{
    return std::chrono::floor<std::chrono::days>(time);
}

constexpr auto TimeOfDay(DateTime time)
{
    return std::chrono::hh_mm_ss(time - DateOf(time));
}

} // namespace Quorvel::Core
