/*
 * Works out which challenges are open to votes, which tiers are ongoing, and when a tier's
 * challenge changes. A tier's intervals are divided into slots of its Duration, counted from the
 * interval's start, and most methods here rest on that arithmetic. The list of challenges to vote
 * on comes from the server or, failing that, from the profiles. ScheduleChallengeSwitchedEvent
 * keeps a single timer for the nearest change and sets it again after announcing it.
 */
#include "game/voting/VotingController.h"

#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "core/time/GameTime.h"
#include "core/time/Scheduler.h"
#include "core/utility/CollectionUtility.h"
#include "data/profiles/ProfileManager.h"
#include "data/profiles/ProfileUtility.h"
#include "game/voting/VotingLog.h"
#include "game/voting/records/VotingEvents.h"
#include "game/voting/records/VotingState.h"
#include "host/base/Numbers.h"

namespace Quorvel::Game {

namespace {

/// A time outside the interval counts as its nearer end.
double SlotStartIn(const RecurringDateInterval& interval, int slotLength, double time)
{
    // For an interval from 1000 to 2000 with slots of 300, time 1750 gives 750 elapsed, less a
    // remainder of 150, so the slot starts at 1600. Time 2500 is clamped to 2000 and gives 1900.
    // The interval's start must not lie after its end, as std::clamp requires.
    const std::int64_t elapsed =
        std::clamp(ToInt64(time), interval.StartTime(), interval.EndTime()) - interval.StartTime();
    // A slot length of 0 or less makes the whole interval one slot and avoids a division by zero.
    return static_cast<double>(interval.StartTime() + (slotLength > 0 ? elapsed - elapsed % slotLength : 0));
}

/// Gathers what happens at the earliest of several moments that are still to come.
class NextSwitch
{
public:
    void AddSlotEnd(double time, int tierId)
    {
        if (Reaches(time))
            SwitchedTiers.push_back(tierId);
    }

    void AddSetChange(double time)
    {
        if (Reaches(time))
            ChangesSet = true;
    }

    std::optional<double> Time;
    std::vector<int> SwitchedTiers;
    bool ChangesSet = false;

private:
    // Tells whether the time is the earliest one kept so far. An earlier time drops what was
    // gathered for the later one, while an equal time joins it. If now is 100 and the times are
    // 150, 120, 120 and 90, the two at 120 remain; 90 has passed and is ignored.
    bool Reaches(double time)
    {
        if (time > _now && (!Time || time < *Time)) {
            Time = time;
            SwitchedTiers.clear();
            ChangesSet = false;
        }
        return Time == time;
    }

    // Read once, so that all the times are compared with the same moment.
    double _now = GameTime::Current();
};

} // namespace

// Returns null if no challenge is open. Otherwise the front of the list is the one to vote on, and
// GiveReward moves the list along.
VotingController::Challenge VotingController::GetStartingVotingChallenge()
{
    if (_activeVotingChallenges.empty())
        _activeVotingChallenges = GetOfflineVotingChallenges();
    return _activeVotingChallenges.empty() ? nullptr : _activeVotingChallenges.front();
}

VotingController::Challenges VotingController::GetOfflineVotingChallenges() const
{
    Challenges open = _systems.GetProfileManager().GetProfiles<VotingChallengeProfile>(
        [this](const VotingChallengeProfile& challenge) { return IsOpenToVotes(challenge); });
    CollectionUtility::Shuffle(open);
    return open;
}

// Looks that were entered at the last moment still need their votes, so a challenge outlasts its slot.
bool VotingController::IsOpenToVotes(const VotingChallengeProfile& challenge) const
{
    const auto tier = ProfileUtility::GetTierForVotingChallenge(_systems.GetProfileLinker(), challenge.ProfileId);
    if (!tier)
        return false;
    if (tier->IsActive() && tier->CurrentChallenge() == challenge.ProfileId)
        return true;

    const double now = GameTime::Current();
    // In an active tier the previous challenge ended where the current slot began. Otherwise it
    // ended with the closest interval.
    const double previousEnd = tier->IsActive() ? GetChallengeStartTimeForSpecificTime(*tier, now)
                                                : static_cast<double>(tier->ClosestIntervalByEndTime().EndTime());
    // The closest interval may end in the future, which would make the difference negative and
    // pass the last test; now >= previousEnd rules that out. If the previous slot ended at 5000
    // and the duration is 300, votes are open until just before 5300.
    return tier->PreviousChallenge() == challenge.ProfileId && now >= previousEnd &&
           now - previousEnd < challenge.GetDuration(GetVotingState());
}

void VotingController::VotingChallengesReceived(Challenges challenges)
{
    // An empty answer doesn't discard a list that is already held. New challenges are generated
    // only if there is none.
    if (!challenges.empty()) {
        _activeVotingChallenges = std::move(challenges);
    } else if (_activeVotingChallenges.empty()) {
        VotingLog.W("Generating challenges because we didn't get anything from the server.");
        _activeVotingChallenges = GetOfflineVotingChallenges();
    }
    if (!_activeVotingChallenges.empty())
        FetchUncachedPairsForVoting(_activeVotingChallenges.front()->ProfileId);
    EventQueue::CallEvent(VotingEventsReceivedEvent(this));
}

// A tier outside its intervals still counts while a submission to one of its challenges is
// uncollected.
bool VotingController::IsTierOngoing(const VotingTierProfile& tier) const
{
    Challenge submitted;
    double startTime = 0;
    return tier.IsActive() || tier.IsImminent() || GetSubmittedChallengeForTier(tier, submitted, startTime);
}

VotingController::Tiers VotingController::GetSortedOngoingSubmissionEvents() const
{
    Tiers tiers = _systems.GetProfileManager().GetProfiles<VotingTierProfile>(
        [this](const VotingTierProfile& tier) { return IsTierOngoing(tier); });
    std::ranges::stable_sort(tiers, [](const auto& a, const auto& b) { return TierOrderComparer(*a, *b) < 0; });
    return tiers;
}

// A negative result puts the first tier ahead: the higher priority comes first, then the shorter
// duration. At equal priority, durations of 60 and 120 give 0 - 1 = -1. Tiers equal in both keep
// their order, thanks to the stable sort.
int VotingController::TierOrderComparer(const VotingTierProfile& first, const VotingTierProfile& second)
{
    if (first.Priority != second.Priority)
        return first.Priority > second.Priority ? -1 : 1;
    return (first.Duration > second.Duration) - (first.Duration < second.Duration);
}

bool VotingController::GetSubmittedChallengeForTier(const VotingTierProfile& tier, Challenge& challenge,
                                                    double& startTime) const
{
    challenge = nullptr;
    startTime = 0;
    // The loop doesn't stop at a match, so the last submitted challenge in the tier's order wins.
    // With 11 and 12 both submitted, the result is 12. Submissions without a known challenge are
    // passed over.
    for (const int id : tier.Challenges) {
        const auto submission = GetVotingState().VotingSubmissions.GetOrDefault(id);
        if (const Challenge submitted = submission ? FindChallenge(id) : nullptr) {
            challenge = submitted;
            startTime = GetChallengeStartTimeForSpecificTime(tier, static_cast<double>(submission->StartTime));
        }
    }
    return challenge != nullptr;
}

// An uncollected submission comes before the current challenge, so the tier keeps showing it even
// after its slot is over.
void VotingController::GetDisplayableChallengeForTier(const VotingTierProfile& tier, Challenge& challenge,
                                                      double& startTime) const
{
    if (GetSubmittedChallengeForTier(tier, challenge, startTime))
        return;
    const int current = tier.CurrentChallenge();
    challenge = FindChallenge(current != 0 ? current : tier.PreviousChallenge());
    startTime = GetChallengeStartTimeForSpecificTime(tier, GameTime::Current());
}

double VotingController::GetChallengeStartTimeForSpecificTime(const VotingTierProfile& tier, double time)
{
    // Late in an interval's last slot, the start of the next interval is nearer than that of the slot.
    if (RecurringDateInterval holding; tier.IsIntervalActive(time, holding))
        return SlotStartIn(holding, tier.Duration, time);

    // Outside all intervals, the nearest slot start decides. With slots of 300, time 1100 is 200
    // from the slot at 900 in an interval from 0 to 1000, but 150 from an interval that starts at
    // 1250, so the result is 1250. Fractions are dropped, and the first of equal distances wins.
    const auto nearest = std::ranges::min_element(tier.Intervals, {}, [&](const RecurringDateInterval& interval) {
        return std::trunc(std::abs(time - SlotStartIn(interval, tier.Duration, time)));
    });
    return nearest == tier.Intervals.end() ? 0 : SlotStartIn(*nearest, tier.Duration, time);
}

void VotingController::ScheduleChallengeSwitchedEvent()
{
    // Other methods call this too, so the pending timer has to go first or two would run side by
    // side.
    Scheduler::UnscheduleRoutine(_switchTimer);

    NextSwitch next;
    std::optional<double> allYearEnd;
    for (const auto& tier : _systems.GetProfileManager().GetAllProfiles<VotingTierProfile>()) {
        RecurringDateInterval interval = tier->ActiveInterval();
        // A tier that is neither active nor, if not seasonal, about to begin has no slot to end.
        // Only the start of its next interval matters.
        if (!interval.IsValid() && (tier->IsSeasonal() || !tier->IsIntervalImminent(interval))) {
            if (tier->TryGetClosestFutureInterval(GameTime::Current(), interval))
                next.AddSetChange(static_cast<double>(interval.StartTime()));
            continue;
        }

        const auto intervalEnd = static_cast<double>(interval.EndTime());
        Challenge challenge;
        double slotStart = 0;
        GetDisplayableChallengeForTier(*tier, challenge, slotStart);
        // The interval can cut its last slot short: a slot from 900 with a duration of 300 ends at
        // 1000 if the interval does. For an uncollected submission from an earlier slot the end
        // has passed, so NextSwitch ignores it.
        next.AddSlotEnd(std::min(slotStart + tier->Duration, intervalEnd), tier->ProfileId);
        next.AddSetChange(intervalEnd);
        if (!tier->IsSeasonal())
            allYearEnd = std::min(intervalEnd, allYearEnd.value_or(intervalEnd));
    }
    // The earliest interval end among the tiers that aren't seasonal. If there is none, the former
    // threshold stays.
    _nextTierTimerThreshold = allYearEnd.value_or(_nextTierTimerThreshold);
    if (!next.Time)
        return;

    // The gathered changes are captured by value because the callback runs after this call has
    // returned.
    const auto announce = [this, next] {
        for (const int tierId : next.SwitchedTiers)
            EventQueue::CallEvent(TierChallengeSwitched(this, tierId));
        if (next.ChangesSet)
            EventQueue::CallEvent(TierSetSwitched(this));
        ScheduleChallengeSwitchedEvent();
    };
    _switchTimer = Scheduler::ScheduleAt({this, announce}, *next.Time);
}

} // namespace Quorvel::Game
