#pragma once

#include "core/events/EventData.h"

#include <memory>
#include <string>

namespace Quorvel::Game {

class LeaderboardData;

/// The slot of the tier's challenge has ended.
struct TierChallengeSwitched : EventData
{
    TierChallengeSwitched(const Object* sender, int tierId) : EventData(sender), TierId(tierId) {}

    const int TierId;
};

/// A tier's interval has ended, so other tiers are on offer.
struct TierSetSwitched : EventData
{
    explicit TierSetSwitched(const Object* sender) : EventData(sender) {}
};

/// The challenges to vote on are known.
struct VotingEventsReceivedEvent : EventData
{
    explicit VotingEventsReceivedEvent(const Object* sender) : EventData(sender) {}
};

/// More pairs are cached.
struct VotingPairReceivedEvent : EventData
{
    explicit VotingPairReceivedEvent(const Object* sender) : EventData(sender) {}
};

/// A sequence of votes has paid its tickets.
struct VotingRewardsReceived : EventData
{
    explicit VotingRewardsReceived(const Object* sender) : EventData(sender) {}
};

struct VotingSubmitOutfitResponseEvent : EventData
{
    VotingSubmitOutfitResponseEvent(const Object* sender, std::string outfitUuid)
        : EventData(sender), OutfitUuid(std::move(outfitUuid))
    {
    }

    const std::string OutfitUuid;
};

struct VotingScoreReceivedEvent : EventData
{
    VotingScoreReceivedEvent(const Object* sender, int profileId, double score)
        : EventData(sender), ProfileId(profileId), Score(score)
    {
    }

    const int ProfileId;
    /// Before the floor and the bonuses.
    const double Score;
};

/// The results popup has closed.
struct VotingChallengeResultsAcknowledged : EventData
{
    VotingChallengeResultsAcknowledged(const Object* sender, int themeId, int challengeId)
        : EventData(sender), ThemeId(themeId), ChallengeId(challengeId)
    {
    }

    /// 0 on the runway.
    const int ThemeId;
    const int ChallengeId;
};

/// The leaderboards that the tiers show have arrived.
struct VotingAllLeaderboardsUpdatedEvent : EventData
{
    explicit VotingAllLeaderboardsUpdatedEvent(const Object* sender) : EventData(sender) {}
};

/// Those of the challenges that the player entered have arrived.
struct VotingUserLeaderboardsUpdatedEvent : EventData
{
    explicit VotingUserLeaderboardsUpdatedEvent(const Object* sender) : EventData(sender) {}
};

struct VotingLeaderboardResultClosed : EventData
{
    explicit VotingLeaderboardResultClosed(const Object* sender) : EventData(sender) {}
};

struct VotingLeaderboardUserFullDataReceivedEvent : EventData
{
    VotingLeaderboardUserFullDataReceivedEvent(const Object* sender, std::shared_ptr<LeaderboardData> entry)
        : EventData(sender), LeaderboardEntry(std::move(entry))
    {
    }

    /// Never null. It is empty when the request failed or its answer matched no entry.
    const std::shared_ptr<LeaderboardData> LeaderboardEntry;
};

} // namespace Quorvel::Game
