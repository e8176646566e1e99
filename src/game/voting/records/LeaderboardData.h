#pragma once

#include "data/player/PlayerLook.h"
#include "host/base/Object.h"

#include <vector>

namespace Quorvel::Game {

/// One entry of a runway leaderboard, in the form in which it is cached.
class LeaderboardData : public Object, public IMultiSerializable
{
public:
    /// The account's name.
    std::string Name;
    std::string PlayerName;
    /// Negative when the server has not told, as is the level.
    int Status = 0;
    int InfluencerLevel = 0;
    /// The submitted outfit.
    std::shared_ptr<Game::PlayerLook> PlayerLook;
    std::shared_ptr<Game::PlayerLook> AvatarLook;
    std::string Uuid;
    std::string Version;
    float Score = 0;
    int Rank = 0;

    bool IsValid() const { return Rank > 0 && !Name.empty(); }
    bool IsComplete() const { return IsValid() && Status >= 0 && InfluencerLevel >= 0 && PlayerLook; }
    bool IsTopThree() const { return Rank >= 1 && Rank <= 3; }
    std::string ToString() const;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

using Leaderboard = std::vector<std::shared_ptr<LeaderboardData>>;

/// The first entry of that account, or null.
std::shared_ptr<LeaderboardData> FindEntryOf(const Leaderboard& entries, const std::string& username);

/// The leaderboard of one run of a challenge.
struct EventLeaderboard
{
    /// Of the slot in which it ran.
    int EventStart = 0;
    Leaderboard Entries = {};
};

/// What it takes to show a leaderboard again.
struct LeaderboardMenuInfo
{
    int ChallengeId = 0;
    int StartTime = 0;
    Leaderboard Data = {};
    std::string OpenLocation = {};
    bool UseDebugFill = false;
};

} // namespace Quorvel::Game
