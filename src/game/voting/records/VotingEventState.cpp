#include "game/voting/records/VotingEventState.h"

#include "core/codec/Codec.h"
#include "game/voting/records/LeaderboardData.h"

namespace Quorvel::Game {

void VotingEventState::Encode(IEncoder& coder) const
{
    coder.Add("eventId", ChallengeId);
    coder.Add("startTime", StartTime);
    coder.Add("outfitUuid", OutfitUuid);
    coder.Add("unwornBonus", UnwornBonus);
    coder.Add("recommendedBonus", RecommendedBonus);
    coder.Add("unwornPoints", UnwornPoints);
    coder.Add("recommendedPoints", RecommendedPoints);
    coder.Add("numUnwornItems", NumUnwornItems);
}

bool VotingEventState::Decode(IDecoder& coder)
{
    coder.Get("eventId", ChallengeId);
    coder.Get("startTime", StartTime);
    coder.Get("outfitUuid", OutfitUuid);
    UnwornBonus = coder.GetOr<float>("unwornBonus");
    RecommendedBonus = coder.GetOr<float>("recommendedBonus");
    coder.Get("unwornPoints", UnwornPoints);
    coder.Get("recommendedPoints", RecommendedPoints);
    coder.Get("numUnwornItems", NumUnwornItems);
    return true;
}

std::shared_ptr<FinishedVotingEventState>
FinishedVotingEventState::CreateFromLeaderboardData(int challengeId, std::int64_t time, const LeaderboardData& data)
{
    auto result = std::make_shared<FinishedVotingEventState>();
    result->ChallengeId = challengeId;
    result->CollectTimestamp = time;
    result->Look = data.PlayerLook;
    result->Score = data.Score;
    result->Rank = data.Rank;
    return result;
}

void FinishedVotingEventState::Encode(IEncoder& coder) const
{
    coder.Add("challengeId", ChallengeId);
    coder.Add("collectTimestamp", CollectTimestamp);
    coder.Add("look", Look);
    coder.Add("score", Score);
    coder.Add("rank", Rank);
}

bool FinishedVotingEventState::Decode(IDecoder& coder)
{
    coder.Get("challengeId", ChallengeId);
    coder.Get("collectTimestamp", CollectTimestamp);
    coder.Get("look", Look);
    coder.Get("score", Score);
    coder.Get("rank", Rank);
    return true;
}

} // namespace Quorvel::Game
