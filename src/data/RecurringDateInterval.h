#pragma once

#include "core/time/DateTime.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Quorvel::Game {

/// One occurrence of a window that returns every year on the same days. It is fixed when built: the one of the current
/// year or, for a window across the new year, the one that is running or comes next. Its dates are UTC.
struct RecurringDateInterval
{
    /// Start and end, each "d/M".
    using TextPair = std::pair<std::string, std::string>;

    static const RecurringDateInterval Empty;

    constexpr RecurringDateInterval() = default;
    /// Throws std::out_of_range for a day that the current year does not have.
    RecurringDateInterval(int startDay, int startMonth, int endDay, int endMonth);
    /// On failure the interval is 1 January.
    static bool Parse(const TextPair& interval, RecurringDateInterval& dateInterval);

    /// Midnight of the first day.
    DateTime StartDate = MinDateTime;
    /// 23:59:59 of the last day.
    DateTime EndDate = MinDateTime;

    std::int64_t StartTime() const;
    std::int64_t EndTime() const;
    bool IsTimestampWithin(double timestamp) const;
    bool IsValid() const { return EndDate > StartDate; }

    /// The same days of another year; 29 February becomes the 28th.
    RecurringDateInterval AddYears(int count) const;

    /// Three-way, by start.
    static int Sorter(const RecurringDateInterval& a, const RecurringDateInterval& b);
    bool operator==(const RecurringDateInterval&) const = default;

    TextPair Serialize() const;
    std::string ToString() const;
};

} // namespace Quorvel::Game
