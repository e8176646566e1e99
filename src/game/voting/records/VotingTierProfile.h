#pragma once

#include "data/RecurringDateInterval.h"
#include "data/profiles/BaseProfile.h"
#include "data/progression/RequirementsCollection.h"

namespace Quorvel::Game {

/// A runway track. It is open on the same days every year, and gives each of its challenges a slot in turn.
class VotingTierProfile : public BaseProfile
{
public:
    int Priority = 0;
    /// Of one slot, in seconds.
    int Duration = 0;
    RequirementsCollection Requirements;
    /// Last year's, this year's and next year's, by start.
    std::vector<RecurringDateInterval> Intervals;
    /// In rotation order.
    std::vector<int> Challenges;

    bool IsSeasonal() const { return Priority > 0; }

    /// Where there is no such interval, these give the empty one.
    bool IsActive() const { return ActiveInterval().IsValid(); }
    bool IsIntervalActive(double timestamp, RecurringDateInterval& active) const;
    RecurringDateInterval ActiveInterval() const;
    RecurringDateInterval ClosestIntervalByStartTime() const;
    RecurringDateInterval ClosestIntervalByEndTime() const;
    /// The active one, although late in a long interval the next one's start is nearer; else the nearest by start.
    RecurringDateInterval ActiveOrClosestInterval() const;
    bool TryGetClosestFutureInterval(double timestamp, RecurringDateInterval& future) const;
    /// An interval starts within a second.
    bool IsImminent() const;
    bool IsIntervalImminent(RecurringDateInterval& imminent) const;

    /// 0 for none.
    int CurrentChallenge() const;
    /// While the tier is closed, the challenge that it closed on.
    int PreviousChallenge() const;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self, auto& days);
    bool HasRotation() const { return Duration > 0 && !Challenges.empty(); }
    int ChallengeOfSlot(int slot) const;
    RecurringDateInterval ClosestIntervalBy(std::int64_t (RecurringDateInterval::*time)() const) const;
};

} // namespace Quorvel::Game
