#pragma once

#include "data/player/PlayerEvents.h"
#include "game/duels/DuelEvents.h"

namespace Quorvel::Game {

class VotingChallengeProfile;
class VotingEventState;

/// What the voting requests tell about their circumstances.
namespace VotingAnalytics {

/// A mini vote's place in the career. On the runway the tier stands in for the set, and the rest is 0.
CareerPosition PositionOf(const GameSystemProvider& systems, int challengeId);

PayloadMap ForVote(const GameSystemProvider& systems, int challengeId, bool firstPlayerWon, double votingDuration);
PayloadMap ForSubmission(const GameSystemProvider& systems, const VotingChallengeProfile& challenge,
                         const VotingEventState& submission, double timeInCloset);
PayloadMap ForReward(const GameSystemProvider& systems, const VotingChallengeProfile& challenge,
                     const VotingEventState& submission, const ResourceCollection& reward);
NotEnoughTicketsEvent NotEnoughTickets(const Object* sender, const GameSystemProvider& systems,
                                       const VotingChallengeProfile& challenge);

} // namespace VotingAnalytics
} // namespace Quorvel::Game
