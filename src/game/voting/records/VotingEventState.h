#pragma once

#include "data/player/PlayerLook.h"

#include <cstdint>
#include <memory>

namespace Quorvel::Game {

class LeaderboardData;

/// An outfit that is being voted on, or whose reward waits.
class VotingEventState : public IMultiSerializable
{
public:
    int ChallengeId = 0;
    std::int64_t StartTime = 0;
    /// Empty until the server has answered.
    std::string OutfitUuid;
    /// Both bonuses hold single-precision values.
    double UnwornBonus = 0;
    double RecommendedBonus = 0;
    int UnwornPoints = 0;
    int RecommendedPoints = 0;
    int NumUnwornItems = 0;
    /// This and the rest are not saved: the score is asked for again. It is ready once above 0.
    double VotingScore = 0;
    int VotesFor = 0;
    int VotesAgainst = 0;
    std::shared_ptr<PlayerLook> Look;
    int PresetResult = 0;

    double TotalScore() const { return VotingScore + UnwornBonus + RecommendedBonus; }

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

/// One of the player's best runway results.
class FinishedVotingEventState : public IMultiSerializable
{
public:
    int ChallengeId = 0;
    std::int64_t CollectTimestamp = 0;
    std::shared_ptr<PlayerLook> Look;
    float Score = 0;
    int Rank = 0;

    static std::shared_ptr<FinishedVotingEventState> CreateFromLeaderboardData(int challengeId, std::int64_t time,
                                                                               const LeaderboardData& data);

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

} // namespace Quorvel::Game
