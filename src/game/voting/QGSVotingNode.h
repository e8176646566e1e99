#pragma once

#include "game/voting/records/LeaderboardData.h"
#include "game/voting/records/PlayerOutfitData.h"
#include "game/voting/records/VotingRequests.h"
#include "net/QGSNode.h"

namespace Quorvel::Game {

class GameSystemProvider;
class VotingChallengeProfile;
class VotingController;

/// Sends the voting controller's requests, and reads their answers. It repeats nothing that has failed.
class QGSVotingNode final : public QGSNode
{
public:
    using EventMap = VotingAllLeaderboardsRequestedEvent::EventMap;
    using UserEventMap = VotingAllLeaderboardsRequestedEvent::UserEventMap;
    /// By challenge. No leaderboard in it is empty.
    using Leaderboards = OrderedDictionary<int, std::vector<EventLeaderboard>>;
    /// With the challenge id, and an entry without rank or score; null when the request failed.
    using FullDataCallback = Action<int, const LeaderboardData*>;

    QGSVotingNode(VotingController& controller, GameSystemProvider& systems)
        : _controller(controller), _systems(systems)
    {
    }

    void GetVotingChallenges();
    void StartVoting(int challengeId);
    void RequestVotingPairs(int challengeId, int pairsCount);
    /// Counts the vote, unless no sequence was started.
    void VoteForPair(int challengeId, const std::string& winnerUuid, const std::string& loserUuid, bool firstPlayerWon,
                     double votingDuration);
    void SubmitOutfit(const VotingEventState& submission, const VotingChallengeProfile& challenge, double timeInCloset);
    void GetVotingScore(int challengeId);
    void CollectVotingReward(const VotingEventState& submission, const VotingChallengeProfile& challenge,
                             const ResourceCollection& reward);

    /// A failure does not call back.
    void GetLeaderboardForEvents(const EventMap& events, const UserEventMap& userEvents,
                                 Action<const Leaderboards&> callback);
    void GetVotingLeaderboardUserFullData(const std::string& username, const std::string& uuid, int challengeId,
                                          FullDataCallback callback);
    void LeaderboardResultAcknowledged(int challengeId, const FinishedVotingEventState* addedState, int indexToRemove,
                                       int submitTime);
    void LeaderboardEntryShown(const VotingChallengeProfile& challenge, int position, const std::string& username,
                               const std::string& placement);

private:
    void OnChallengesReceived(const WorkerResponse& response);
    void OnPairsReceived(const WorkerResponse& response);
    bool FillWithBots(std::vector<PlayerOutfitData>& outfits, const WorkerResponse& response) const;
    void OnOutfitSubmitted(const WorkerResponse& response);
    void OnScoreReceived(const WorkerResponse& response);

    VotingController& _controller;
    GameSystemProvider& _systems;
};

} // namespace Quorvel::Game
