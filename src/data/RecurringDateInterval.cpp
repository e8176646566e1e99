/*
 * Turns two day and month texts, or their numbers, into one dated occurrence of a yearly window.
 * Parse splits the texts and hands the numbers to the constructor, which checks them against the
 * current year and moves one end by a year when the window crosses the new year. Building reads
 * the local date, so the same texts can give another occurrence later. The timestamps and texts
 * are derived from the two stored dates on demand.
 */
#include "data/RecurringDateInterval.h"

#include "core/time/GameTime.h"
#include "core/utility/Format.h"
#include "core/utility/NumberText.h"
#include "core/utility/StringUtility.h"

namespace Quorvel::Game {

namespace {

using namespace std::chrono;

// 30/2 passes the range checks but fails ok(), as does 29/2 outside a leap year.
year_month_day DayOfThisYear(int dayNumber, int monthNumber)
{
    const year_month_day date = CalendarDateOf(Time::LocalToday()).year() / monthNumber / dayNumber;
    // The calendar types keep only the low byte of a number.
    if (dayNumber < 1 || dayNumber > 31 || monthNumber < 1 || monthNumber > 12 || !date.ok())
        throw std::out_of_range(Format("This year has no {0}/{1}.", dayNumber, monthNumber));
    return date;
}

/// 29 February becomes the 28th.
year_month_day MoveByYears(year_month_day date, int count)
{
    date += years(count);
    return date.ok() ? date : year_month_day(date.year() / date.month() / last);
}

DateTime LastSecondOf(year_month_day date)
{
    return sys_days(date) + days(1) - seconds(1);
}

std::pair<int, int> ParseDayAndMonth(const std::string& text)
{
    // A text without a slash makes at(1) throw std::out_of_range, the same exception as for a bad
    // day, so Parse catches both. A piece that is no number becomes 0, which DayOfThisYear
    // refuses. Pieces after the second are ignored.
    const std::vector<std::string> pieces = StringUtility::Split(text, '/');
    return {NumberText::ParseStrictInt(pieces.at(0)).value_or(0), NumberText::ParseStrictInt(pieces.at(1)).value_or(0)};
}

std::string DayAndMonth(DateTime time)
{
    const year_month_day date = CalendarDateOf(time);
    return Format("{0:D2}/{1:D2}", static_cast<int>(unsigned(date.day())), static_cast<int>(unsigned(date.month())));
}

std::string FullDate(DateTime time)
{
    return Format("{0}/{1:D4}", DayAndMonth(time), int(CalendarDateOf(time).year()));
}

} // namespace

// constinit has it ready before any dynamic initialisation runs. Both its dates are equal, so
// IsValid is false.
constinit const RecurringDateInterval RecurringDateInterval::Empty;

RecurringDateInterval::RecurringDateInterval(int startDay, int startMonth, int endDay, int endMonth)
{
    year_month_day start = DayOfThisYear(startDay, startMonth);
    year_month_day end = DayOfThisYear(endDay, endMonth);
    // The window crosses the new year. For 20/12 to 15/1, on 10 January the start moves back to
    // last December; on 1 February the end moves on to next January.
    if (end < start) {
        if (Time::LocalToday() < LastSecondOf(end))
            start = MoveByYears(start, -1);
        else
            end = MoveByYears(end, 1);
    }
    StartDate = sys_days(start);
    EndDate = LastSecondOf(end);
}

bool RecurringDateInterval::Parse(const TextPair& interval, RecurringDateInterval& dateInterval)
{
    try {
        const auto [startDay, startMonth] = ParseDayAndMonth(interval.first);
        const auto [endDay, endMonth] = ParseDayAndMonth(interval.second);
        dateInterval = {startDay, startMonth, endDay, endMonth};
        return true;
    } catch (const std::out_of_range&) {
        // This day exists in every year, so the constructor cannot throw again here. The result
        // passes IsValid, so only the return value tells of the failure.
        dateInterval = {1, 1, 1, 1};
        return false;
    }
}

std::int64_t RecurringDateInterval::StartTime() const
{
    return floor<seconds>(StartDate).time_since_epoch().count();
}

std::int64_t RecurringDateInterval::EndTime() const
{
    return floor<seconds>(EndDate).time_since_epoch().count();
}

bool RecurringDateInterval::IsTimestampWithin(double timestamp) const
{
    // The start itself is inside and the end itself is outside.
    return static_cast<double>(StartTime()) <= timestamp && timestamp < static_cast<double>(EndTime());
}

RecurringDateInterval RecurringDateInterval::AddYears(int count) const
{
    // The dates are set directly because the other constructor would place them around the current
    // year. Moving there and back can lose a day: 29/2/2024 goes to 28/2/2025 and returns to
    // 28/2/2024.
    RecurringDateInterval moved;
    moved.StartDate = sys_days(MoveByYears(CalendarDateOf(StartDate), count));
    moved.EndDate = LastSecondOf(MoveByYears(CalendarDateOf(EndDate), count));
    return moved;
}

int RecurringDateInterval::Sorter(const RecurringDateInterval& a, const RecurringDateInterval& b)
{
    // The end is not compared, so two intervals can give 0 here and still differ under ==.
    return (a.StartDate > b.StartDate) - (a.StartDate < b.StartDate);
}

RecurringDateInterval::TextPair RecurringDateInterval::Serialize() const
{
    // The year is dropped, so Parse reads the pair back as the occurrence that fits the day of
    // reading.
    return {DayAndMonth(StartDate), DayAndMonth(EndDate)};
}

std::string RecurringDateInterval::ToString() const
{
    return Format("[{0} - {1}]", FullDate(StartDate), FullDate(EndDate));
}

} // namespace Quorvel::Game
