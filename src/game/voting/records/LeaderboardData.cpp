#include "game/voting/records/LeaderboardData.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

std::string LeaderboardData::ToString() const
{
    return Format("({0})[{1}: v{2}]", Rank, Name, Version);
}

void LeaderboardData::Encode(IEncoder& coder) const
{
    coder.Add("Name", Name);
    coder.Add("PlayerName", PlayerName);
    coder.Add("Status", Status);
    coder.Add("InfluencerLevel", InfluencerLevel);
    coder.Add("FullLook", PlayerLook);
    coder.Add("AvatarLook", AvatarLook);
    coder.Add("Uuid", Uuid);
    coder.Add("Version", Version);
    coder.Add("Score", Score);
    coder.Add("Rank", Rank);
}

bool LeaderboardData::Decode(IDecoder& coder)
{
    coder.Get("Name", Name);
    coder.Get("PlayerName", PlayerName);
    coder.Get("Status", Status);
    coder.Get("InfluencerLevel", InfluencerLevel);
    coder.Get("FullLook", PlayerLook);
    coder.Get("AvatarLook", AvatarLook);
    coder.Get("Uuid", Uuid);
    coder.Get("Version", Version);
    coder.Get("Score", Score);
    coder.Get("Rank", Rank);
    return true;
}

std::shared_ptr<LeaderboardData> FindEntryOf(const Leaderboard& entries, const std::string& username)
{
    const auto found = std::ranges::find(entries, username, &LeaderboardData::Name);
    return found == entries.end() ? nullptr : *found;
}

} // namespace Quorvel::Game
