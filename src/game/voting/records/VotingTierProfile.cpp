/*
 * Works out which challenge a tier is running, or ran last, from the clock, its yearly intervals
 * and the length of a slot. Decode spreads each stored pair of days over three years and sorts the
 * result, and the searches for an interval rely on that order. CurrentChallenge counts the slots
 * since the active interval began and wraps that count round the list of challenges.
 * PreviousChallenge builds on it and steps one slot back.
 */
#include "game/voting/records/VotingTierProfile.h"

#include "core/codec/Codec.h"
#include "core/log/GameLog.h"
#include "core/time/GameTime.h"
#include "host/base/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quorvel::Game {

bool VotingTierProfile::IsIntervalActive(double timestamp, RecurringDateInterval& active) const
{
    // The first match in start order wins where intervals overlap. One whose start is not above 0
    // is passed over.
    const auto found = std::ranges::find_if(Intervals, [timestamp](const RecurringDateInterval& interval) {
        return interval.StartTime() > 0 && interval.IsTimestampWithin(timestamp);
    });
    active = found == Intervals.end() ? RecurringDateInterval::Empty : *found;
    return found != Intervals.end();
}

RecurringDateInterval VotingTierProfile::ActiveInterval() const
{
    // The result of the call can be ignored, as the interval is set to the empty one when none is
    // active.
    RecurringDateInterval active;
    IsIntervalActive(GameTime::Current(), active);
    return active;
}

RecurringDateInterval VotingTierProfile::ClosestIntervalByStartTime() const
{
    return ClosestIntervalBy(&RecurringDateInterval::StartTime);
}

RecurringDateInterval VotingTierProfile::ClosestIntervalByEndTime() const
{
    return ClosestIntervalBy(&RecurringDateInterval::EndTime);
}

RecurringDateInterval VotingTierProfile::ActiveOrClosestInterval() const
{
    return IsActive() ? ActiveInterval() : ClosestIntervalByStartTime();
}

RecurringDateInterval VotingTierProfile::ClosestIntervalBy(std::int64_t (RecurringDateInterval::*time)() const) const
{
    const double now = GameTime::Current();
    const auto closest = std::ranges::min_element(Intervals, {}, [&](const RecurringDateInterval& interval) {
        // Subtracted as double and only then narrowed: a float near 1.7 billion moves in steps of
        // 128 seconds, too coarse for timestamps. On a tie the earlier entry wins.
        return std::abs(static_cast<float>(now - static_cast<double>((interval.*time)())));
    });
    return closest == Intervals.end() ? RecurringDateInterval::Empty : *closest;
}

bool VotingTierProfile::TryGetClosestFutureInterval(double timestamp, RecurringDateInterval& future) const
{
    // The first hit is the nearest one only because Intervals is sorted by start.
    const auto found = std::ranges::find_if(Intervals, [timestamp](const RecurringDateInterval& interval) {
        return static_cast<double>(interval.StartTime()) >= timestamp;
    });
    future = found == Intervals.end() ? RecurringDateInterval::Empty : *found;
    return future.IsValid();
}

bool VotingTierProfile::IsImminent() const
{
    RecurringDateInterval imminent;
    return IsIntervalImminent(imminent);
}

bool VotingTierProfile::IsIntervalImminent(RecurringDateInterval& imminent) const
{
    const double now = GameTime::Current();
    // The search has already ruled out a negative difference, so this means from 0 up to 1 second.
    // At 999.5 a start at 1000 counts, and at 998 it does not.
    if (TryGetClosestFutureInterval(now, imminent) &&
        static_cast<float>(static_cast<double>(imminent.StartTime()) - now) < 1)
        return true;
    // The search may have found an interval further off, which must not reach the caller as
    // imminent.
    imminent = RecurringDateInterval::Empty;
    return false;
}

int VotingTierProfile::ChallengeOfSlot(int slot) const
{
    // Slots run on past the list and wrap: with three challenges slot 3 is the first again, and
    // slot -1, which PreviousChallenge can ask for, must be the last. The list must not be empty,
    // so callers check HasRotation first.
    return Challenges[Modulo(slot, static_cast<int>(Challenges.size()))];
}

int VotingTierProfile::CurrentChallenge() const
{
    if (!HasRotation())
        return 0;
    const double now = GameTime::Current();
    // With slots of 3600 seconds, 15000 seconds into the interval is slot 4, which for three
    // challenges is the second one.
    if (RecurringDateInterval active; IsIntervalActive(now, active))
        return ChallengeOfSlot(ToInt((now - static_cast<double>(active.StartTime())) / Duration));
    // This bridges the second between one interval's end and the next one's start.
    return !IsSeasonal() && IsImminent() ? Challenges.front() : 0;
}

int VotingTierProfile::PreviousChallenge() const
{
    if (!HasRotation())
        return 0;
    // While the tier is closed the current challenge is 0, which is not expected in the list, and
    // the search falls through to the last interval.
    if (const auto current = std::ranges::find(Challenges, CurrentChallenge()); current != Challenges.end())
        return ChallengeOfSlot(static_cast<int>(current - Challenges.begin()) - 1);
    const RecurringDateInterval last = ClosestIntervalByEndTime();
    // An interval of 86399 seconds with slots of 3600 gives slot 23, the last of its 24. Without a
    // valid interval the end of the list stands in.
    return last.IsValid() ? ChallengeOfSlot(static_cast<int>((last.EndTime() - last.StartTime()) / Duration))
                          : Challenges.back();
}

// The intervals are kept spread over three years, so the list takes their days apart from the record.
void VotingTierProfile::ListFields(auto&& fields, auto& self, auto& days)
{
    fields("priority", self.Priority);
    fields("duration", self.Duration);
    fields("requirements", self.Requirements);
    fields.IfSet("intervals", days);
    fields("challenges", self.Challenges);
}

void VotingTierProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    // The three years of an interval share one pair of days.
    std::vector<RecurringDateInterval::TextPair> days;
    // Two pairs of days are held as six intervals, and are written as two pairs again.
    for (const RecurringDateInterval& interval : Intervals)
        if (auto pair = interval.Serialize(); std::ranges::count(days, pair) == 0)
            days.push_back(std::move(pair));
    ListFields(FieldWriter(coder), *this, days);
}

bool VotingTierProfile::Decode(IDecoder& coder)
{
    BaseProfile::Decode(coder);
    std::vector<std::vector<std::string>> days;
    ListFields(FieldReader(coder), *this, days);

    // With the neighbouring years, a game that runs across the new year still finds its interval.
    Intervals.clear();
    // A pair that is too short or does not parse is dropped, and the others still load.
    for (const std::vector<std::string>& pair : days)
        if (RecurringDateInterval interval;
            pair.size() >= 2 && RecurringDateInterval::Parse({pair[0], pair[1]}, interval))
            Intervals.insert(Intervals.end(), {interval.AddYears(-1), interval, interval.AddYears(1)});
    // Each pair was added with its own three years together, so several pairs leave the years
    // interleaved until this sort.
    std::ranges::stable_sort(Intervals, {}, &RecurringDateInterval::StartDate);
    // Only a warning: the profile still loads, but it is never active and its current challenge
    // stays 0.
    if (Intervals.empty())
        GameLog::WarningFormat("Tier {0} missing intervals.", ProfileId);
    return true;
}

} // namespace Quorvel::Game
