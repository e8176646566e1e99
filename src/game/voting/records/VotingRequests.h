#pragma once

#include "core/codec/Encodable.h"
#include "core/containers/OrderedDictionary.h"
#include "net/WorkerRequestData.h"

namespace Quorvel::Game {

class FinishedVotingEventState;
class ResourceCollection;
class VotingEventState;

/// Asks which of these challenges need votes, and in which order.
struct GetVotingEventEvent : WorkerRequestData
{
    GetVotingEventEvent(const Object* sender, const std::vector<int>& challenges);
};

struct VotingStartEvent : WorkerRequestData
{
    VotingStartEvent(const Object* sender, int challengeId);
};

struct VotingRequestPairEvent : WorkerRequestData
{
    VotingRequestPairEvent(const Object* sender, int challengeId, int pairsCount);
};

struct VotingVoteForPairEvent : WorkerRequestData
{
    /// A bot's uuid is empty.
    VotingVoteForPairEvent(const Object* sender, int challengeId, const std::string& winnerUuid,
                           const std::string& loserUuid, bool isBoosted, PayloadMap analytics);
};

/// Its encoded form is what a requirement's conditions compare.
struct VotingSubmitOutfitEvent : WorkerRequestData, IEncodable
{
    VotingSubmitOutfitEvent(const Object* sender, const VotingEventState& submission, bool isMiniVoting,
                            PayloadMap analytics, int challengeStartTime);

    void Encode(IEncoder& coder) const override;

    const bool IsMiniVoting;
};

struct GetVotingScoreEvent : WorkerRequestData
{
    GetVotingScoreEvent(const Object* sender, int challengeId, bool isMiniVoting);
};

struct CollectVotingRewardEvent : WorkerRequestData
{
    /// Subtheme and theme are 0 on the runway.
    CollectVotingRewardEvent(const Object* sender, int challengeId, int subthemeId, int themeId,
                             const ResourceCollection& reward, bool isMiniVoting, PayloadMap analytics);

    const bool IsMiniVoting;
};

/// The reward for entering a challenge was given.
struct CollectSubmittedVotingReward : WorkerRequestData
{
    CollectSubmittedVotingReward(const Object* sender, const ResourceCollection& reward);
};

/// The player opened a challenge's details.
struct VotingChallengeTapped : WorkerRequestData
{
    VotingChallengeTapped(const Object* sender, PayloadMap analytics);
};

/// The player went on from there to dress for it.
struct VotingChallengeStarted : WorkerRequestData
{
    VotingChallengeStarted(const Object* sender, PayloadMap analytics);
};

struct TicketBoostActivated : WorkerRequestData
{
    TicketBoostActivated(const Object* sender, double startTime);
};

struct ExtraTicketOfferActivated : WorkerRequestData
{
    explicit ExtraTicketOfferActivated(const Object* sender);
};

struct VotingAllLeaderboardsRequestedEvent : WorkerRequestData
{
    /// By tier and then by challenge, both as text: the start of the slot.
    using EventMap = OrderedDictionary<std::string, OrderedDictionary<std::string, int>>;
    /// By challenge: the player's own outfits, to be ranked however low they placed.
    using UserEventMap = OrderedDictionary<int, std::vector<std::string>>;

    VotingAllLeaderboardsRequestedEvent(const Object* sender, const EventMap& events, const UserEventMap& userEvents);

    const EventMap Events;
    const UserEventMap UserEvents;
};

struct VotingLeaderboardResultAcknowledged : WorkerRequestData
{
    /// How the player's best results changed: null for none added, -1 for none removed.
    VotingLeaderboardResultAcknowledged(const Object* sender, int challengeId,
                                        const FinishedVotingEventState* addedState, int indexToRemove, int submitTime);

    const int ChallengeId;
};

struct VotingLeaderboardShownEvent : WorkerRequestData
{
    VotingLeaderboardShownEvent(const Object* sender, PayloadMap analytics);
};

struct VotingLeaderboardUserFullDataRequestedEvent : WorkerRequestData
{
    VotingLeaderboardUserFullDataRequestedEvent(const Object* sender, const std::string& username,
                                                const std::string& outfitUuid, int challengeId);
};

} // namespace Quorvel::Game
