/*
 * Saves and loads a leaderboard entry through a single field list, so the written and the read
 * keys cannot drift apart, and finds an account's entry in a board.
 */
#include "game/voting/records/LeaderboardData.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

std::string LeaderboardData::ToString() const
{
    return Format("({0})[{1}: v{2}]", Rank, Name, Version);
}

// Self is const when encoding and mutable when decoding. The keys are the cached format: renaming
// one loses that field in entries already stored.
void LeaderboardData::ListFields(auto&& fields, auto& self)
{
    fields("Name", self.Name);
    fields("PlayerName", self.PlayerName);
    fields("Status", self.Status);
    fields("InfluencerLevel", self.InfluencerLevel);
    fields("FullLook", self.PlayerLook);
    fields("AvatarLook", self.AvatarLook);
    fields("Uuid", self.Uuid);
    fields("Version", self.Version);
    fields("Score", self.Score);
    fields("Rank", self.Rank);
}

void LeaderboardData::Encode(IEncoder& coder) const
{
    ListFields(FieldWriter(coder), *this);
}

bool LeaderboardData::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    return true;
}

std::shared_ptr<LeaderboardData> FindEntryOf(const Leaderboard& entries, const std::string& username)
{
    // The search compares account names, not PlayerName, and reads through each pointer, so the
    // board must not hold null.
    const auto found = std::ranges::find(entries, username, &LeaderboardData::Name);
    return found == entries.end() ? nullptr : *found;
}

} // namespace Quorvel::Game
