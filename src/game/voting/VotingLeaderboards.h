#pragma once

#include "game/voting/QGSVotingNode.h"
#include "host/base/Routine.h"

namespace Quorvel::Game {

class VotingState;
class VotingTierProfile;

/// Keeps the runway's leaderboards, also across restarts: the latest of each tier, and those of the player's own
/// entries until she has seen them. An "event" is one run of a challenge, and goes by the start of its slot.
class VotingLeaderboards : public Object
{
public:
    /// The event whose leaderboard a tier shows.
    struct ShownEvent
    {
        /// Null when the voting has not yet ended on any in this interval.
        std::shared_ptr<VotingChallengeProfile> Challenge = {};
        int EventStart = 0;
        /// Without a challenge, when the first will show.
        int ShownFrom = 0;
    };

    VotingLeaderboards(VotingController& controller, QGSVotingNode& node, GameSystemProvider& systems);

    /// Asks for what is missing, and again whenever a tier moves on, until End.
    void RequestLeaderboards();
    void End();

    ShownEvent ShownFor(const VotingTierProfile& tier) const;
    Leaderboard GetLeaderboardDataForChallenge(int challengeId) const { return _displayable.GetOrDefault(challengeId); }
    const OrderedDictionary<int, EventLeaderboard>& Participated() const { return _participated; }

    void GetFullDataForUser(const std::string& username, const std::string& outfitUuid, int challengeId);
    void LeaderboardResultsAcknowledged(int challengeId, const LeaderboardData* playerData);
    void OnLeaderboardResultsClosed(int challengeId);

private:
    using Leaderboards = QGSVotingNode::Leaderboards;

    VotingState& State() const;
    std::shared_ptr<VotingTierProfile> TierOf(int challengeId) const;
    bool IsAcknowledged(int challengeId) const;

    void RemoveNonDisplayableCachedLeaderboards();
    void RequestDisplayableLeaderboards();
    void RequestUsersLeaderboards();
    bool NeedsOwnRequest(int challengeId, int participationTime, const VotingTierProfile& tier) const;
    void ScheduleLeaderboardRequests();
    void DisplayableLeaderboardsReceived(const Leaderboards& received, const std::vector<int>& ownChallenges);
    void UserLeaderboardsReceived(const Leaderboards& received);
    void ShowLeaderboardForParticipatedChallenge();
    void UserFullDataReceived(int challengeId, const LeaderboardData* details);

    void LoadLeaderboards();
    void SaveLeaderboards();

    VotingController& _controller;
    QGSVotingNode& _node;
    GameSystemProvider& _systems;
    // All by challenge.
    OrderedDictionary<int, Leaderboard> _displayable;
    OrderedDictionary<int, EventLeaderboard> _participated;
    /// The participation times whose popups have been opened and not yet acknowledged.
    OrderedDictionary<int, int> _queuedPopups;
    /// When the last request was sent; 0 for never.
    double _lastLeaderboardRefresh = 0;
    RoutineHandle _nextRequest;
};

} // namespace Quorvel::Game
