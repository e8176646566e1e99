/*
 * Turns the voting controller's calls into events on the event queue, and turns the answers into
 * calls on the controller. Requests that need an answer go through Ask, which attaches a handler;
 * the others are sent and forgotten. The handlers for pairs, submissions and scores check the
 * status, then the payload, then update the controller, and only then send an event of their own,
 * so listeners see the new state. A vote needs a progress counter for its challenge to exist in
 * the controller's voting state beforehand.
 */
#include "game/voting/QGSVotingNode.h"

#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "data/analytics/AnalyticsUtility.h"
#include "data/profiles/ProfileManager.h"
#include "data/profiles/ProfileUtility.h"
#include "game/voting/VotingAnalytics.h"
#include "game/voting/VotingController.h"
#include "game/voting/VotingLog.h"
#include "game/voting/records/AnswerFields.h"
#include "game/voting/records/VotingEvents.h"
#include "game/voting/records/VotingState.h"
#include "host/base/Numbers.h"
#include "net/Protocol.h"

namespace Quorvel::Game {

using namespace AnswerFields;

namespace {

/// An answer with fewer outfits is filled up with bots.
constexpr size_t OutfitsPerAnswer = 10;

// Takes the event by value because it has to write the callback into it before handing it to the
// queue.
template <class Event>
void Ask(Event event, Action<const WorkerResponse&> callback)
{
    event.ResponseCallback = std::move(callback);
    EventQueue::CallEvent(std::move(event));
}

// Accepts ids written as numbers or as text, so [12, "34"] gives 12 and 34. A text that is no
// number becomes 0 and keeps its place, while an element that can be read as neither is left out.
// Without a list under the key the result is empty.
std::vector<int> IdsAt(const PayloadMap& data, std::string_view key)
{
    std::vector<int> ids;
    std::optional<JSONDecoder> list = JsonAt(data, key);
    for (int i = 0; list && i < list->Count(); ++i) {
        if (int id = 0; list->Get(i, id))
            ids.push_back(id);
        else if (std::string text; list->Get(i, text))
            ids.push_back(NumberText::ParseInt(text).value_or(0));
    }
    return ids;
}

// The key of the status is a parameter because a leaderboard has it under "status" and the answer
// for a single user under "userStatus". A missing status or level becomes -1, which keeps it apart
// from a real 0.
std::shared_ptr<LeaderboardData> EntryFrom(const PayloadMap& data, std::string_view statusKey)
{
    auto entry = std::make_shared<LeaderboardData>();
    entry->Name = data.GetOrDefault<std::string>("username");
    // Name has to be set before this line, as it stands in for a missing player name. In the same
    // way PlayerLook has to be read before AvatarLook.
    entry->PlayerName = data.GetOrDefault<std::string>("playerName", entry->Name);
    entry->Status = IntAt(data, statusKey, -1);
    entry->Rank = IntAt(data, "rank");
    entry->InfluencerLevel = IntAt(data, "level", -1);
    entry->PlayerLook = LookAt(data, "look");
    entry->AvatarLook = LookAt(data, "profileLook", entry->PlayerLook);
    entry->Score = static_cast<float>(NumberAt(data, "score").value_or(0));
    entry->Uuid = data.GetOrDefault<std::string>("uuid");
    entry->Version = data.GetOrDefault<std::string>("version");
    return entry;
}

// Each key is the start of an event as text, and each value the list of its entries. A value that
// is no list, or an entry that is no map, is skipped without spoiling the rest. The own name
// serves only to log the player's own look.
std::vector<EventLeaderboard> EventsFrom(const PayloadMap& events, int challengeId, const std::string& ownName)
{
    std::vector<EventLeaderboard> boards;
    for (const auto& [start, entries] : events) {
        EventLeaderboard board{NumberText::ParseInt(start).value_or(0)};
        const auto* list = entries.TryAs<PayloadList>();
        if (!list)
            continue;
        for (const PayloadValue& entry : *list) {
            const auto* fields = entry.TryAs<PayloadMap>();
            if (!fields)
                continue;
            board.Entries.push_back(EntryFrom(*fields, "status"));
            if (board.Entries.back()->Name == ownName)
                VotingLog.D("received player look for challenge :{0} is: {1}", challengeId,
                            fields->GetOrDefault<std::string>("look"));
        }
        VotingLog.D("Leaderboard entries: {0} for challenge {1}", board.Entries.size(), challengeId);
        // Dropping empty boards here is what keeps the promise made for Leaderboards in the
        // header.
        if (!board.Entries.empty())
            boards.push_back(std::move(board));
    }
    return boards;
}

// Without a "leaderboard" map the result is empty, which the caller still gets as a successful
// answer. A challenge whose boards were all dropped keeps its key, with an empty list, so finding
// the key does not mean that there is a board to show.
QGSVotingNode::Leaderboards LeaderboardsFrom(const PayloadMap& data, const std::string& ownName)
{
    QGSVotingNode::Leaderboards boards;
    const auto* challenges = data.TryGetValue<PayloadMap>("leaderboard");
    if (!challenges) {
        VotingLog.W("server is leaderboard null!");
        return boards;
    }
    VotingLog.D("Leaderboard challenges available : {0}", challenges->Count());
    for (const auto& [key, events] : *challenges) {
        const int challengeId = NumberText::ParseInt(key).value_or(0);
        if (const auto* byStart = events.TryAs<PayloadMap>())
            boards[challengeId] = EventsFrom(*byStart, challengeId, ownName);
    }
    return boards;
}

} // namespace

// Sends the profile ids of the controller's offline challenges along; the answer arrives in
// OnChallengesReceived.
void QGSVotingNode::GetVotingChallenges()
{
    std::vector<int> ids;
    for (const auto& challenge : _controller.GetOfflineVotingChallenges())
        ids.push_back(challenge->ProfileId);
    Ask(GetVotingEventEvent(this, ids), {this, &QGSVotingNode::OnChallengesReceived});
}

void QGSVotingNode::OnChallengesReceived(const WorkerResponse& response)
{
    std::vector<int> ids;
    if (response.Status() == StatusType::OK)
        ids = IdsAt(response.Data, "rankedThemes");
    else
        VotingLog.E("Failed to receive ongoing challenges! ({0}) - will generate!", NameOf(response.Status()));
    // Reached after a failure too, with no ids, so that the controller hears of every answer and
    // is not left waiting for its challenges.
    _controller.VotingChallengesReceived(_systems.GetProfileManager().GetProfiles<VotingChallengeProfile>(ids));
}

void QGSVotingNode::StartVoting(int challengeId)
{
    EventQueue::CallEvent(VotingStartEvent(this, challengeId));
}

void QGSVotingNode::RequestVotingPairs(int challengeId, int pairsCount)
{
    Ask(VotingRequestPairEvent(this, challengeId, pairsCount), {this, &QGSVotingNode::OnPairsReceived});
}

// All or nothing: a bad status, an unreadable list or a lack of bots returns before the first pair
// reaches the controller, and then no VotingPairReceivedEvent is sent either.
void QGSVotingNode::OnPairsReceived(const WorkerResponse& response)
{
    if (response.Status() != StatusType::OK)
        return VotingLog.E("Receive voting pair status: {0}", NameOf(response.Status()));
    std::vector<PlayerOutfitData> outfits;
    if (std::optional<JSONDecoder> json = JsonAt(response.Data, "outfits"); !json || !json->Get("list", outfits))
        return VotingLog.E("Failed to receive voting outfits!");
    // Bots come in twos, so an odd count overshoots: 7 outfits grow to 9 and then to 11. The
    // seventh outfit is then paired with the first bot.
    if (outfits.size() < OutfitsPerAnswer && !FillWithBots(outfits, response))
        return;

    // Neighbours form a pair. The bound i + 1 leaves out an outfit without a partner, so 11
    // outfits give five pairs and the last one is dropped.
    for (size_t i = 0; i + 1 < outfits.size(); i += 2)
        _controller.VotingPairReceived(outfits[i], outfits[i + 1]);
    // Sent once for the whole answer, after the last pair is with the controller.
    EventQueue::CallEvent(VotingPairReceivedEvent(this));
}

// Adds two bots at a time until the answer is full. The challenge is taken from the answer itself,
// since the handler is not told which request it belongs to. On false the list may already hold
// some bots, so the caller must not use it.
bool QGSVotingNode::FillWithBots(std::vector<PlayerOutfitData>& outfits, const WorkerResponse& response) const
{
    if (!response.Data.ContainsKey("profileId")) {
        VotingLog.W("Voting pair unavailable! Unknown request id.");
        return false;
    }
    const int challengeId = IntAt(response.Data, "profileId");
    while (outfits.size() < OutfitsPerAnswer) {
        PlayerOutfitData first, second;
        // Id 0 counts as no challenge and fails before the controller is asked. Giving up on the
        // first refusal also keeps the loop from running for ever, as otherwise the list would not
        // grow.
        if (challengeId == 0 || !_controller.TryGetTwoBotsForChallenge(challengeId, first, second)) {
            VotingLog.W("Voting pair unavailable! Bots for {0} requested but unavailable.", challengeId);
            return false;
        }
        outfits.insert(outfits.end(), {first, second});
    }
    return true;
}

// Adds the vote to the local count at once, without waiting for the server, and no answer is read.
// Without a counter for the challenge neither the count nor the event happens.
void QGSVotingNode::VoteForPair(int challengeId, const std::string& winnerUuid, const std::string& loserUuid,
                                bool firstPlayerWon, double votingDuration)
{
    int* votes = _controller.GetVotingState().VotingProgress.Find(challengeId);
    // Find gives a pointer into the progress table, so the addition below changes the stored count
    // itself. It saturates, so a full counter stays at its limit instead of overflowing.
    if (!votes)
        return VotingLog.E("Tried voting but it wasn't started properly. Failed.");
    *votes = SaturatingAdd(*votes, 1);
    EventQueue::CallEvent(
        VotingVoteForPairEvent(this, challengeId, winnerUuid, loserUuid, _controller.TicketBoostVotingInProgress,
                               VotingAnalytics::ForVote(_systems, challengeId, firstPlayerWon, votingDuration)));
}

// The request carries the start of the time slot in which the outfit was entered, worked out from
// the challenge's tier and the submission's start time.
void QGSVotingNode::SubmitOutfit(const VotingEventState& submission, const VotingChallengeProfile& challenge,
                                 double timeInCloset)
{
    const bool isMiniVoting = _controller.IsMiniVoting(challenge.ProfileId);
    // A mini voting is not looked up in the tiers. It gets a slot start of 0, and so does a
    // challenge for which no tier is found.
    const auto tier = isMiniVoting
                          ? nullptr
                          : ProfileUtility::GetTierForVotingChallenge(_systems.GetProfileLinker(), challenge.ProfileId);
    const double slotStart =
        tier ? VotingController::GetChallengeStartTimeForSpecificTime(*tier, static_cast<double>(submission.StartTime))
             : 0;
    Ask(VotingSubmitOutfitEvent(this, submission, isMiniVoting,
                                VotingAnalytics::ForSubmission(_systems, challenge, submission, timeInCloset),
                                ToInt(slotStart)),
        {this, &QGSVotingNode::OnOutfitSubmitted});
}

// The answer names the challenge under "themeId". Both the outfit's uuid and a positive id are
// required, because the controller needs the two together to match the answer to a submission.
void QGSVotingNode::OnOutfitSubmitted(const WorkerResponse& response)
{
    if (response.Status() != StatusType::OK)
        return VotingLog.E("Failed to submit an outfit!");
    const std::string uuid = response.Data.GetOrDefault<std::string>("outfitUuid");
    const int challengeId = IntAt(response.Data, "themeId");
    if (uuid.empty() || challengeId <= 0)
        return VotingLog.E("Received faulty data! {0}", response.ToString());
    // The controller learns of the uuid before the event goes out, so a listener that asks it
    // finds the submission up to date.
    _controller.OutfitSubmittedResponse(uuid, challengeId);
    EventQueue::CallEvent(VotingSubmitOutfitResponseEvent(this, uuid));
}

void QGSVotingNode::GetVotingScore(int challengeId)
{
    Ask(GetVotingScoreEvent(this, challengeId, _controller.IsMiniVoting(challengeId)),
        {this, &QGSVotingNode::OnScoreReceived});
}

// Checks the whole answer before it touches the submission, so a faulty one leaves the earlier
// score and votes as they were.
void QGSVotingNode::OnScoreReceived(const WorkerResponse& response)
{
    if (response.Status() != StatusType::OK)
        return VotingLog.E("Failed to receive voting score! ({0})", NameOf(response.Status()));
    const PayloadMap& data = response.Data;
    // Tests for presence, not for value: an outfit with 0 votes for it is a valid result, whereas
    // a missing count is a fault.
    const auto isNumber = [&](const char* key) { return NumberAt(data, key).has_value(); };
    const std::optional<double> score = NumberAt(data, "score");
    // A "finished" of 0 or less is treated like a missing field, and nothing is stored.
    if (IntAt(data, "finished") <= 0 || !score ||
        !std::ranges::all_of(std::array{"profileId", "votesFor", "votesAgainst"}, isNumber))
        return VotingLog.E("Failed to fetch voting score");

    // The player may have no submission for this challenge; the answer is then dropped without a
    // log entry.
    const auto submission = _controller.GetVotingState().VotingSubmissions.GetOrDefault(IntAt(data, "profileId"));
    if (!submission)
        return;
    // The base score that ApplyScore returns is not stored here but travels in the event below,
    // which is sent last so that its listeners read the new look and votes.
    const double baseScore = _controller.ApplyScore(*submission, *score);
    submission->Look = LookAt(data, "look", submission->Look);
    submission->VotesFor = IntAt(data, "votesFor");
    submission->VotesAgainst = IntAt(data, "votesAgainst");
    submission->PresetResult = IntAt(data, "presetResult");
    EventQueue::CallEvent(VotingScoreReceivedEvent(this, submission->ChallengeId, baseScore));
}

// Nothing waits for an answer. The career position is looked up at the time of the call, to send
// the subtheme and theme ids with the reward.
void QGSVotingNode::CollectVotingReward(const VotingEventState& submission, const VotingChallengeProfile& challenge,
                                        const ResourceCollection& reward)
{
    const CareerPosition position = VotingAnalytics::PositionOf(_systems, challenge.ProfileId);
    EventQueue::CallEvent(
        CollectVotingRewardEvent(this, challenge.ProfileId, position.SubthemeId, position.ThemeId, reward,
                                 _controller.IsMiniVoting(challenge.ProfileId),
                                 VotingAnalytics::ForReward(_systems, challenge, submission, reward)));
}

void QGSVotingNode::GetLeaderboardForEvents(const EventMap& events, const UserEventMap& userEvents,
                                            Action<const Leaderboards&> callback)
{
    // The callback is captured by copy, because the answer may come after this method has
    // returned. The username is read when the answer arrives, not when the request is sent.
    const auto onAnswer = [this, callback](const WorkerResponse& response) {
        if (response.Status() == StatusType::OK)
            callback(LeaderboardsFrom(response.Data, _systems.Username()));
    };
    Ask(VotingAllLeaderboardsRequestedEvent(this, events, userEvents), {this, onAnswer});
}

void QGSVotingNode::GetVotingLeaderboardUserFullData(const std::string& username, const std::string& uuid,
                                                     int challengeId, FullDataCallback callback)
{
    // Unlike the leaderboard request, this one calls back on failure too, with a null entry. The
    // entry belongs to this handler and is freed when it ends, so the callback must copy what it
    // wants to keep and not hold on to the pointer.
    const auto onAnswer = [callback](const WorkerResponse& response) {
        const auto entry = response.Status() == StatusType::OK ? EntryFrom(response.Data, "userStatus") : nullptr;
        callback(IntAt(response.Data, "eventId"), entry.get());
    };
    Ask(VotingLeaderboardUserFullDataRequestedEvent(this, username, uuid, challengeId), {this, onAnswer});
    // Offline nothing answers, and a leaderboard kept from an earlier session online would wait for ever.
    if (!_systems.IsOnlineMode())
        callback(challengeId, nullptr);
}

void QGSVotingNode::LeaderboardResultAcknowledged(int challengeId, const FinishedVotingEventState* addedState,
                                                  int indexToRemove, int submitTime)
{
    EventQueue::CallEvent(
        VotingLeaderboardResultAcknowledged(this, challengeId, addedState, indexToRemove, submitTime));
}

// Reports to analytics which entry was shown. The challenge id goes out as text and the position
// as a number.
void QGSVotingNode::LeaderboardEntryShown(const VotingChallengeProfile& challenge, int position,
                                          const std::string& username, const std::string& placement)
{
    EventQueue::CallEvent(VotingLeaderboardShownEvent(
        this, {{"challengeId", std::to_string(challenge.ProfileId)},
               {"choice", position},
               {"username1", username},
               {"category", placement},
               {"requirementCategory", AnalyticsUtility::GetRequirementCategories(challenge, _systems)},
               {"tierId", AnalyticsUtility::GetTierId(challenge, _systems)}}));
}

} // namespace Quorvel::Game
