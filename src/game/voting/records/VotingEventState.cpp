/*
 * Persists two stages of a runway or mini vote entry: the submission still being voted on, and the
 * compact result kept afterwards. Each class has one field list that serves both Encode and
 * Decode. A finished result is built from the player's leaderboard entry, not from the submission.
 */
#include "game/voting/records/VotingEventState.h"

#include "core/codec/Codec.h"
#include "game/voting/records/LeaderboardData.h"

namespace Quorvel::Game {

void VotingEventState::ListFields(auto&& fields, auto& self)
{
    fields("eventId", self.ChallengeId);
    fields("startTime", self.StartTime);
    fields("outfitUuid", self.OutfitUuid);
    fields("unwornBonus", self.UnwornBonus);
    fields("recommendedBonus", self.RecommendedBonus);
    fields("unwornPoints", self.UnwornPoints);
    fields("recommendedPoints", self.RecommendedPoints);
    // The list ends here on purpose: score, votes, look and preset stay out, so a newly loaded
    // state has VotingScore 0 and counts as not ready.
    fields("numUnwornItems", self.NumUnwornItems);
}

void VotingEventState::Encode(IEncoder& coder) const
{
    ListFields(FieldWriter(coder), *this);
}

bool VotingEventState::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    return true;
}

std::shared_ptr<FinishedVotingEventState>
FinishedVotingEventState::CreateFromLeaderboardData(int challengeId, std::int64_t time, const LeaderboardData& data)
{
    auto result = std::make_shared<FinishedVotingEventState>();
    result->ChallengeId = challengeId;
    result->CollectTimestamp = time;
    // The look is shared with the leaderboard entry, not cloned, so a change to one shows in the
    // other. It is null if the entry has none.
    result->Look = data.PlayerLook;
    result->Score = data.Score;
    result->Rank = data.Rank;
    return result;
}

void FinishedVotingEventState::ListFields(auto&& fields, auto& self)
{
    // The id is stored as "challengeId" here but as "eventId" in VotingEventState, so the two
    // saved forms are not interchangeable.
    fields("challengeId", self.ChallengeId);
    fields("collectTimestamp", self.CollectTimestamp);
    fields("look", self.Look);
    fields("score", self.Score);
    fields("rank", self.Rank);
}

void FinishedVotingEventState::Encode(IEncoder& coder) const
{
    ListFields(FieldWriter(coder), *this);
}

bool FinishedVotingEventState::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    return true;
}

} // namespace Quorvel::Game
