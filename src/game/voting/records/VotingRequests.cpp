/*
 * Builds the voting requests to the server: each constructor hands a request type and a keyed
 * payload to WorkerRequestData. Requests that only fetch data ask for immediate delivery, while
 * those that report something the player did leave delivery at the base's default. Looks, rewards
 * and results travel as JSON text inside the payload. The challenge id goes under "profileId",
 * "eventId" or "challengeId" depending on the request, so a key must not be copied from one to
 * another.
 */
#include "game/voting/records/VotingRequests.h"

#include "core/codec/JSONEncoder.h"
#include "core/time/GameTime.h"
#include "data/player/ResourceCollection.h"
#include "game/voting/records/VotingEventState.h"
#include "host/base/Numbers.h"

namespace Quorvel::Game {

GetVotingEventEvent::GetVotingEventEvent(const Object* sender, const std::vector<int>& challenges)
    : WorkerRequestData(sender, RequestType::VotingGetEvents, {{"challenges", challenges}}, Delivery::Immediate)
{
}

// The timestamp is taken when the request is constructed, so it marks the start of voting even if
// sending happens later.
VotingStartEvent::VotingStartEvent(const Object* sender, int challengeId)
    : WorkerRequestData(sender, RequestType::VotingStart,
                        {{"profileId", challengeId}, {"timestamp", ToInt64(GameTime::Current())}})
{
}

VotingRequestPairEvent::VotingRequestPairEvent(const Object* sender, int challengeId, int pairsCount)
    : WorkerRequestData(sender, RequestType::VotingRequestPair,
                        {{"profileId", challengeId}, {"pairsCount", pairsCount}}, Delivery::Immediate)
{
}

// A bot is recognised by its empty uuid, and one on either side is enough to set "isBot". A winner
// "a1" against an empty loser uuid therefore gives true, as does the reverse.
VotingVoteForPairEvent::VotingVoteForPairEvent(const Object* sender, int challengeId, const std::string& winnerUuid,
                                               const std::string& loserUuid, bool isBoosted, PayloadMap analytics)
    : WorkerRequestData(sender, RequestType::VotingVotePair,
                        {{"forOutfitUuid", winnerUuid},
                         {"againstOutfitUuid", loserUuid},
                         {"profileId", challengeId},
                         {"isBot", winnerUuid.empty() || loserUuid.empty()},
                         {"isBoosted", isBoosted},
                         {"analytics", std::move(analytics)}})
{
}

// The submission's look is dereferenced here, so it must be set before this is built. "timestamp"
// is when the player's submission started, while "challengeStartTime" is passed separately by the
// caller. The mini voting flag is kept twice: in the payload for the server and as a member for
// Encode.
VotingSubmitOutfitEvent::VotingSubmitOutfitEvent(const Object* sender, const VotingEventState& submission,
                                                 bool isMiniVoting, PayloadMap analytics, int challengeStartTime)
    : WorkerRequestData(sender, RequestType::VotingSubmitOutfit,
                        {{"look", JSONEncoder::ToJsonString(*submission.Look)},
                         {"profileId", submission.ChallengeId},
                         {"isMiniVoting", isMiniVoting},
                         {"unworn", submission.UnwornBonus},
                         {"recommended", submission.RecommendedBonus},
                         {"unwornPoints", submission.UnwornPoints},
                         {"numUnwornItems", submission.NumUnwornItems},
                         {"timestamp", submission.StartTime},
                         {"analytics", std::move(analytics)},
                         {"challengeStartTime", challengeStartTime}}),
      IsMiniVoting(isMiniVoting)
{
}

void VotingSubmitOutfitEvent::Encode(IEncoder& coder) const
{
    // Only this field is encoded, not the payload. It is written as the text "True" or "False",
    // with a capital, and conditions that compare it depend on that exact spelling.
    coder.Add("isMiniVoting", std::string(IsMiniVoting ? "True" : "False"));
}

GetVotingScoreEvent::GetVotingScoreEvent(const Object* sender, int challengeId, bool isMiniVoting)
    : WorkerRequestData(sender, RequestType::VotingGetScore,
                        {{"profileId", challengeId}, {"isMiniVoting", isMiniVoting}}, Delivery::Immediate)
{
}

// The base constructor puts in the id, and the body adds the rest, because two of the keys are
// optional.
CollectVotingRewardEvent::CollectVotingRewardEvent(const Object* sender, int challengeId, int subthemeId, int themeId,
                                                   const ResourceCollection& reward, bool isMiniVoting,
                                                   PayloadMap analytics)
    : WorkerRequestData(sender, RequestType::CollectVotingReward, {{"profileId", challengeId}}),
      IsMiniVoting(isMiniVoting)
{
    // Theme and subtheme are tested separately, and a 0 is left out instead of sent. A runway
    // reward, with both at 0, carries neither key.
    if (subthemeId > 0)
        Data["subthemeId"] = subthemeId;
    if (themeId > 0)
        Data["themeId"] = themeId;
    // The reward becomes text at once, so later changes to the collection do not alter the
    // request.
    Data["reward"] = JSONEncoder::ToJsonString(reward);
    Data["isMiniVoting"] = isMiniVoting;
    Data["analytics"] = std::move(analytics);
}

CollectSubmittedVotingReward::CollectSubmittedVotingReward(const Object* sender, const ResourceCollection& reward)
    : WorkerRequestData(sender, RequestType::CollectSubmittedVotingReward,
                        {{"reward", JSONEncoder::ToJsonString(reward)}})
{
}

VotingChallengeTapped::VotingChallengeTapped(const Object* sender, PayloadMap analytics)
    : WorkerRequestData(sender, RequestType::VotingChallengeTapped, {{"analytics", std::move(analytics)}})
{
}

VotingChallengeStarted::VotingChallengeStarted(const Object* sender, PayloadMap analytics)
    : WorkerRequestData(sender, RequestType::VotingChallengeStarted, {{"analytics", std::move(analytics)}})
{
}

// The caller supplies the start time, whereas VotingStartEvent reads the clock itself.
TicketBoostActivated::TicketBoostActivated(const Object* sender, double startTime)
    : WorkerRequestData(sender, RequestType::TicketBoostActivated, {{"ticketBoostStart", startTime}})
{
}

// There is no payload, as the request type says everything.
ExtraTicketOfferActivated::ExtraTicketOfferActivated(const Object* sender)
    : WorkerRequestData(sender, RequestType::ExtraTicketOfferActivated)
{
}

// Both maps are also copied into members, so the request can still tell what was asked for after
// the caller's own maps have changed or gone.
VotingAllLeaderboardsRequestedEvent::VotingAllLeaderboardsRequestedEvent(const Object* sender, const EventMap& events,
                                                                         const UserEventMap& userEvents)
    : WorkerRequestData(sender, RequestType::VotingAllLeaderboards,
                        {{"leaderboard", events}, {"user_events", userEvents}}, Delivery::Immediate),
      Events(events), UserEvents(userEvents)
{
}

// Reports that a result was seen, together with the change it made to the player's best results.
// If a new result replaces the one at index 2, both "state" and "indexToRemove" 2 are sent; if
// nothing changed, neither key is.
VotingLeaderboardResultAcknowledged::VotingLeaderboardResultAcknowledged(const Object* sender, int challengeId,
                                                                         const FinishedVotingEventState* addedState,
                                                                         int indexToRemove, int submitTime)
    : WorkerRequestData(sender, RequestType::VotingLeaderboardResultAcknowledged, {{"challengeId", challengeId}}),
      ChallengeId(challengeId)
{
    // The state is serialised here and the pointer is not kept, so the caller's object may go away
    // afterwards.
    if (addedState)
        Data["state"] = JSONEncoder::ToJsonString(*addedState);
    // Index 0 is a valid entry to remove, so the test must include it; only negative values mean
    // none.
    if (indexToRemove >= 0)
        Data["indexToRemove"] = indexToRemove;
    Data["submissionTimestamp"] = submitTime;
}

VotingLeaderboardShownEvent::VotingLeaderboardShownEvent(const Object* sender, PayloadMap analytics)
    : WorkerRequestData(sender, RequestType::VotingLeaderboardShown, {{"analytics", std::move(analytics)}})
{
}

// Name, outfit uuid and challenge together identify the entry whose full data is wanted.
VotingLeaderboardUserFullDataRequestedEvent::VotingLeaderboardUserFullDataRequestedEvent(const Object* sender,
                                                                                         const std::string& username,
                                                                                         const std::string& outfitUuid,
                                                                                         int challengeId)
    : WorkerRequestData(sender, RequestType::VotingLeaderboardUserFullData,
                        {{"username", username}, {"uuid", outfitUuid}, {"eventId", challengeId}}, Delivery::Immediate)
{
}

} // namespace Quorvel::Game
