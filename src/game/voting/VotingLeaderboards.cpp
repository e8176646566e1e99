/*
 * Works out which finished event each tier shows, fetches the leaderboards that are missing and
 * keeps them in the game's preferences. RequestLeaderboards drops stale entries, asks for the
 * tiers' leaderboards, then for the player's own older ones, and schedules itself for the next
 * change. Answers fill _displayable and _participated, raise events, and lead to a popup or
 * straight to acknowledgement. ShownFor is the common clock: pruning, requesting, scheduling and
 * accepting answers all compare against it. An own result stays in _participated until it is
 * closed, while the saved state remembers which participation was acknowledged.
 */
#include "game/voting/VotingLeaderboards.h"

#include "app/GameController.h"
#include "app/GameSystemProvider.h"
#include "core/codec/JSONDecoder.h"
#include "core/codec/JSONEncoder.h"
#include "core/events/EventQueue.h"
#include "core/prefs/GamePrefs.h"
#include "core/time/GameTime.h"
#include "core/time/Scheduler.h"
#include "data/profiles/ProfileManager.h"
#include "data/profiles/ProfileUtility.h"
#include "data/tunables/ParametersData.h"
#include "game/voting/VotingController.h"
#include "game/voting/VotingLog.h"
#include "game/voting/records/VotingEvents.h"
#include "game/voting/records/VotingState.h"
#include "game/voting/screens/RunwayLeaderboardPopup.h"
#include "host/base/Numbers.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

namespace {

/// The server has forgotten outfits that are older than this.
constexpr int OutfitLifetime = 40 * GameTime::DAY;
// Caps BestFinishedSubmissions: once it holds five, a new result has to push out the worst.
constexpr size_t BestResultsKept = 5;

using StoredParticipated = OrderedDictionary<int, std::pair<int, Leaderboard>>;

int SlotStart(const VotingTierProfile& tier, int time)
{
    return ToInt(VotingController::GetChallengeStartTimeForSpecificTime(tier, time));
}

// Both ends are excluded: for a start of 1000 and a duration of 600, the times 1001 to 1599 are
// inside. A participation time of 0, the default for a challenge never entered, is therefore
// outside any event that starts at 0 or later. The saturating sum keeps a late start with a long
// duration from overflowing.
bool IsInsideEvent(const VotingTierProfile& tier, int eventStart, int time)
{
    return time > eventStart && time < SaturatingAdd(eventStart, tier.Duration);
}

} // namespace

VotingLeaderboards::VotingLeaderboards(VotingController& controller, QGSVotingNode& node, GameSystemProvider& systems)
    : _controller(controller), _node(node), _systems(systems)
{
    // The controller is still being constructed here, so loading must not call it. It reads
    // nothing but the preferences.
    LoadLeaderboards();
}

// Leaves _displayable and the refresh time in memory, and writes nothing to the preferences.
void VotingLeaderboards::End()
{
    Scheduler::UnscheduleRoutine(_nextRequest);
    _participated.Clear();
    _queuedPopups.Clear();
}

VotingState& VotingLeaderboards::State() const
{
    return _controller.GetVotingState();
}

std::shared_ptr<VotingTierProfile> VotingLeaderboards::TierOf(int challengeId) const
{
    return ProfileUtility::GetTierForVotingChallenge(_systems.GetProfileLinker(), challengeId);
}

// Compares times and not just ids, because a challenge can run again. After acknowledging a
// participation at 5000, entering again at 9000 makes this false until the new result is
// acknowledged too.
bool VotingLeaderboards::IsAcknowledged(int challengeId) const
{
    const int* acknowledged = State().AcknowledgedLeaderboards.Find(challengeId);
    return acknowledged && *acknowledged == State().ParticipatedChallenges.GetOrDefault(challengeId);
}

// Counts slots from the start of the tier's interval and steps back to the last one whose voting
// is over. Take a start of 10000, slots of 600 and a voting time of 100. At 11250 the current slot
// is 2, but voting on slot 1 runs until 11300, so slot 0 is shown, from 10700 on. At 11301 slot 1
// takes over, with an EventStart of 10600 and a ShownFrom of 11300.
VotingLeaderboards::ShownEvent VotingLeaderboards::ShownFor(const VotingTierProfile& tier) const
{
    VotingController::Challenge displayed;
    double displayedStart = 0;
    _controller.GetDisplayableChallengeForTier(tier, displayed, displayedStart);
    // Without a positive duration the slot division below would make no sense, and a tier without
    // challenges would make the modulus zero.
    if (!displayed || tier.Duration <= 0)
        return {};

    const double now = GameTime::Current();
    const double votingTime = displayed->GetDuration(State());
    const auto slotStart = [&, first = static_cast<double>(tier.ActiveOrClosestInterval().StartTime())](double slot) {
        return first + slot * tier.Duration;
    };
    const double current = std::trunc((now - slotStart(0)) / tier.Duration);
    // The previous slot's last entries are still being voted on for a while.
    const double finished = current - (now - slotStart(current) <= votingTime ? 2 : 1);
    // Also covers a time before the interval, where the slot number is zero or negative. With the
    // numbers above, ShownFrom is 10700: the end of slot 0 plus its voting time.
    if (finished < 0)
        return {.ShownFrom = ToInt(slotStart(1) + votingTime)};

    // The challenges take turns for as long as the interval lasts: with three of them, slot 4
    // shows index 1.
    const int id = tier.Challenges[ToInt(finished) % tier.Challenges.size()];
    return {_systems.GetProfileManager().GetProfile<VotingChallengeProfile>(id), ToInt(slotStart(finished)),
            ToInt(slotStart(finished + 1) + votingTime)};
}

// Pruning comes first because the request after it skips whatever is still cached. When
// leaderboards are disabled nothing is scheduled either, so the cycle stops until the next call.
void VotingLeaderboards::RequestLeaderboards()
{
    if (!_systems.GetParametersData().VotingLeaderboardsEnabled)
        return;
    RemoveNonDisplayableCachedLeaderboards();
    RequestDisplayableLeaderboards();
    RequestUsersLeaderboards();
    ScheduleLeaderboardRequests();
}

// Drops an entry if its tier now shows another challenge, if it is empty, or if the last request
// went out before the shown event was ready. The last case matters when the same challenge runs
// twice in a row: the id matches, but the entries belong to the earlier run. While the tier shows
// nothing, the entry stays.
void VotingLeaderboards::RemoveNonDisplayableCachedLeaderboards()
{
    _displayable.RemoveWhere([this](int challengeId, const Leaderboard& entries) {
        const auto tier = TierOf(challengeId);
        const ShownEvent shown = tier ? ShownFor(*tier) : ShownEvent();
        return shown.Challenge && (shown.Challenge->ProfileId != challengeId || entries.empty() ||
                                   _lastLeaderboardRefresh < shown.ShownFrom);
    });
}

void VotingLeaderboards::RequestDisplayableLeaderboards()
{
    const double now = GameTime::Current();
    QGSVotingNode::EventMap events;
    QGSVotingNode::UserEventMap outfits;
    for (const auto& tier : _systems.GetProfileManager().GetAllProfiles<VotingTierProfile>()) {
        const ShownEvent shown = ShownFor(*tier);
        if (!shown.Challenge || (_lastLeaderboardRefresh > 0 && _displayable.ContainsKey(shown.Challenge->ProfileId)))
            continue;
        const int id = shown.Challenge->ProfileId;
        // Grouped by tier, then by challenge, with the start of the event as the value.
        events[std::to_string(tier->ProfileId)][std::to_string(id)] = shown.EventStart;

        if (!IsInsideEvent(*tier, shown.EventStart, State().ParticipatedChallenges.GetOrDefault(id)))
            continue;
        // Just outfits from the shown event go along. Earlier runs of the same challenge have
        // their outfits under the same id.
        for (const auto& [time, uuid] : State().AppliedOutfits.GetOrDefault(id))
            if (IsInsideEvent(*tier, shown.EventStart, time) && now - time < OutfitLifetime)
                outfits[id].push_back(uuid);
    }
    // No answer will come to trigger a save, so the pruned cache is written now.
    if (events.empty())
        return SaveLeaderboards();

    // Has to be set before the answer is handled: saving prunes by this time, and an old value
    // would throw out the entries that have just arrived. The ids of the player's own challenges
    // are captured because the answer covers the other tiers' challenges as well.
    _lastLeaderboardRefresh = now;
    _node.GetLeaderboardForEvents(events, outfits, {this, [this, own = outfits.Keys()](const Leaderboards& received) {
                                                        DisplayableLeaderboardsReceived(received, own);
                                                    }});
}

void VotingLeaderboards::RequestUsersLeaderboards()
{
    QGSVotingNode::EventMap events;
    QGSVotingNode::UserEventMap outfits;
    for (const auto& [id, participationTime] : State().ParticipatedChallenges) {
        const auto tier = TierOf(id);
        if (!tier || !NeedsOwnRequest(id, participationTime, *tier))
            continue;
        events[std::to_string(tier->ProfileId)][std::to_string(id)] = SlotStart(*tier, participationTime);
        // Each outfit is checked against the slot it was submitted in, not against the latest
        // participation, so outfits from other runs of the challenge can go along.
        for (const auto& [time, uuid] : State().AppliedOutfits.GetOrDefault(id))
            if (IsInsideEvent(*tier, SlotStart(*tier, time), time))
                outfits[id].push_back(uuid);
    }
    if (events.empty())
        return;

    _lastLeaderboardRefresh = GameTime::Current();
    _node.GetLeaderboardForEvents(events, outfits, {this, &VotingLeaderboards::UserLeaderboardsReceived});
}

// True for a result that the tier's own request will not bring. With the numbers at ShownFor, an
// entry made at 10650 belongs to the event of 10600. Until 11300 its voting is still open; from
// then until 11900 the tier itself shows that event; after that, if another challenge has taken
// over, it has to be asked for separately. Participations from before the current interval are
// left out.
bool VotingLeaderboards::NeedsOwnRequest(int challengeId, int participationTime, const VotingTierProfile& tier) const
{
    const ShownEvent shown = ShownFor(tier);
    if (!shown.Challenge || IsAcknowledged(challengeId) ||
        tier.ActiveOrClosestInterval().StartTime() > participationTime)
        return false;
    const int eventStart = SlotStart(tier, participationTime);
    const bool comesWithTheTier = shown.Challenge->ProfileId == challengeId && shown.EventStart <= eventStart;
    const double votingEnd = static_cast<double>(eventStart) + tier.Duration + shown.Challenge->GetDuration(State());
    return !comesWithTheTier && GameTime::Current() > votingEnd;
}

// The next change is one slot after the current leaderboard appeared, or the moment the first one
// will show. For a ShownFrom of 11300 and slots of 600 that is 11901. Only the earliest change is
// scheduled, since RequestLeaderboards looks at all the tiers again and then schedules the next.
// Cancelling first avoids two timers running side by side.
void VotingLeaderboards::ScheduleLeaderboardRequests()
{
    Scheduler::UnscheduleRoutine(_nextRequest);
    std::optional<double> earliest;
    for (const auto& tier : _controller.GetSortedOngoingSubmissionEvents()) {
        const ShownEvent shown = ShownFor(*tier);
        // A second late, because on the dot the old leaderboard still shows.
        const double change = 1.0 + shown.ShownFrom + (shown.Challenge ? tier->Duration : 0);
        if (change > GameTime::Current())
            earliest = std::min(change, earliest.value_or(change));
    }
    if (earliest)
        _nextRequest = Scheduler::ScheduleAt({this, &VotingLeaderboards::RequestLeaderboards}, *earliest);
}

void VotingLeaderboards::DisplayableLeaderboardsReceived(const Leaderboards& received,
                                                         const std::vector<int>& ownChallenges)
{
    Leaderboards own;
    for (const auto& [id, events] : received) {
        const auto tier = TierOf(id);
        // The tier may have moved on while the request was under way, so only the event that it
        // shows now is accepted.
        for (const EventLeaderboard& event : events)
            if (tier && ShownFor(*tier).EventStart == event.EventStart)
                _displayable[id] = event.Entries;
        if (std::ranges::count(ownChallenges, id) > 0)
            own[id] = events;
    }
    EventQueue::CallEvent(VotingAllLeaderboardsUpdatedEvent(this));
    // Comes before the save, so that the player's own new results are stored too.
    UserLeaderboardsReceived(own);
    SaveLeaderboards();
}

// Keeps the last event of each challenge, provided that the player's participation is still
// unacknowledged. The event is raised even if nothing was kept. Without popups the results are
// acknowledged at once; this leaves _participated unchanged, so looping over it is fine, and the
// entries stay until they are closed.
void VotingLeaderboards::UserLeaderboardsReceived(const Leaderboards& received)
{
    for (const auto& [id, events] : received)
        if (!events.empty() && State().ParticipatedChallenges.ContainsKey(id) && !IsAcknowledged(id))
            _participated[id] = events.back();
    EventQueue::CallEvent(VotingUserLeaderboardsUpdatedEvent(this));

    if (_systems.GetParametersData().ShouldShowLeaderboardsPopup)
        return ShowLeaderboardForParticipatedChallenge();
    for (const auto& [id, event] : _participated)
        LeaderboardResultsAcknowledged(id, FindEntryOf(event.Entries, _systems.Username()).get());
}

void VotingLeaderboards::ShowLeaderboardForParticipatedChallenge()
{
    // Behind the loading screen it would hold up the legal notice. The home page shows what is unseen when it opens.
    if (const GameController* game = GameController::Instance(); game && !game->GameLoaded())
        return;
    for (const auto& [id, participationTime] : State().ParticipatedChallenges) {
        const EventLeaderboard* event = _participated.Find(id);
        if (!event || IsAcknowledged(id) || _queuedPopups.GetOrDefault(id, -1) == participationTime)
            continue;
        // Keeps a second answer from opening the same popup again before the player has
        // acknowledged it. A later participation has another time and gets its own popup.
        _queuedPopups[id] = participationTime;
        _systems.GetUI().GetMenuManager().OpenMenu<RunwayLeaderboardPopup>()->Setup(id, event->Entries, "Pop Up");
    }
}

// Records the result once per participation and enters it among the best if it ranks high enough.
// Without an own entry that has a look nothing happens, and the participation stays
// unacknowledged.
void VotingLeaderboards::LeaderboardResultsAcknowledged(int challengeId, const LeaderboardData* playerData)
{
    const int* participationTime = State().ParticipatedChallenges.Find(challengeId);
    const auto tier = TierOf(challengeId);
    if (!participationTime || !tier || !playerData || !playerData->PlayerLook || IsAcknowledged(challengeId) ||
        !IsInsideEvent(*tier, SlotStart(*tier, *participationTime), *participationTime))
        return;

    auto& best = State().BestFinishedSubmissions;
    const bool isFull = best.size() >= BestResultsKept;
    // A larger rank is worse. On an empty list this is the end iterator, which is why it is
    // dereferenced only when the list is full.
    const auto worst = std::ranges::max_element(best, {}, &FinishedVotingEventState::Rank);
    std::shared_ptr<FinishedVotingEventState> added;
    int removedIndex = -1;
    // A tie goes to the newer result. With ranks 3, 8, 12, 20 and 41, a new 41 replaces the old
    // one at index 4, while a 50 is not added.
    if (!isFull || (*worst)->Rank >= playerData->Rank) {
        if (isFull) {
            // Taken before the erase, which invalidates the iterator. The index refers to the list
            // as it was before the removal; -1 means that nothing was removed.
            removedIndex = static_cast<int>(worst - best.begin());
            best.erase(worst);
        }
        added =
            FinishedVotingEventState::CreateFromLeaderboardData(challengeId, ToInt64(GameTime::Current()), *playerData);
        best.push_back(added);
    }

    _queuedPopups.Remove(challengeId);
    // Done even when the result did not make the list, in which case the node gets a null result
    // and -1.
    State().AcknowledgedLeaderboards[challengeId] = *participationTime;
    _node.LeaderboardResultAcknowledged(challengeId, added.get(), removedIndex, *participationTime);
}

// Closing is separate from acknowledging: it drops the entries, but an unacknowledged result would
// be taken up again with the next answer.
void VotingLeaderboards::OnLeaderboardResultsClosed(int challengeId)
{
    if (_participated.Remove(challengeId))
        SaveLeaderboards();
    EventQueue::CallEvent(VotingLeaderboardResultClosed(this));
}

void VotingLeaderboards::GetFullDataForUser(const std::string& username, const std::string& outfitUuid, int challengeId)
{
    _node.GetVotingLeaderboardUserFullData(username, outfitUuid, challengeId,
                                           {this, &VotingLeaderboards::UserFullDataReceived});
}

// Puts the full details into the cached entries that match by name and uuid, and raises the event
// in any case. For null details or no match, the event carries an empty LeaderboardData and not a
// null pointer.
void VotingLeaderboards::UserFullDataReceived(int challengeId, const LeaderboardData* details)
{
    auto completed = std::make_shared<LeaderboardData>();
    const auto complete = [&](Leaderboard& entries) {
        for (std::shared_ptr<LeaderboardData>& entry : entries | std::views::reverse) {
            if (!details || entry->Name != details->Name || entry->Uuid != details->Uuid)
                continue;
            // Replaces the entry with a copy instead of changing it, so whoever holds the old one
            // keeps it as it was. Name, rank and score shown on the leaderboard are carried over
            // from the old entry.
            completed = std::make_shared<LeaderboardData>(*details);
            completed->PlayerName = entry->PlayerName;
            completed->Rank = entry->Rank;
            completed->Score = entry->Score;
            entry = completed;
        }
    };
    if (Leaderboard* entries = _displayable.Find(challengeId))
        complete(*entries);
    // Runs second, so if both caches have the entry, the event carries the one from the player's
    // own leaderboard.
    if (EventLeaderboard* event = _participated.Find(challengeId))
        complete(event->Entries);
    EventQueue::CallEvent(VotingLeaderboardUserFullDataReceivedEvent(this, completed));
}

// Errors are caught because this runs in the constructor. What was read before the error is kept;
// a missing leaderboard is requested again even if the refresh time was read, because the request
// also checks for the entry itself.
void VotingLeaderboards::LoadLeaderboards()
{
    try {
        JSONDecoder cache(GamePrefs::GetString(GamePrefsParameter::LeaderboardCache, "{}"));
        if (!cache.Get("lastLeaderboardRefresh", _lastLeaderboardRefresh))
            GamePrefs::SetString(GamePrefsParameter::LeaderboardCache, "{}");
        for (auto& [id, event] : cache.GetOr<StoredParticipated>("userParticipatedLeaderboards"))
            _participated[id] = {event.first, std::move(event.second)};
        cache.Get("displayableLeaderboards", _displayable);
    } catch (const std::exception& error) {
        // Whatever is missing is asked for again.
        VotingLog.W("Cannot read the cached leaderboards: {0}", error.what());
    }
}

// Prunes first, so that outdated leaderboards are not stored. The keys and the pair of start time
// and entries have to match what LoadLeaderboards reads. _queuedPopups is not stored, so an
// unacknowledged result can open its popup again after a restart.
void VotingLeaderboards::SaveLeaderboards()
{
    RemoveNonDisplayableCachedLeaderboards();
    StoredParticipated participated;
    for (const auto& [id, event] : _participated)
        participated[id] = {event.EventStart, event.Entries};

    JSONEncoder cache;
    cache.Add("lastLeaderboardRefresh", _lastLeaderboardRefresh);
    cache.Add("userParticipatedLeaderboards", participated);
    cache.Add("displayableLeaderboards", _displayable);
    GamePrefs::SetString(GamePrefsParameter::LeaderboardCache, cache.GetStoredString(false));
}

} // namespace Quorvel::Game
