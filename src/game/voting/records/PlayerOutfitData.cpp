/*
 * Decodes one outfit of a voting pair and works out its share of the votes. Count texts that
 * cannot be parsed become 0 instead of failing the decoding.
 */
#include "game/voting/records/PlayerOutfitData.h"

#include "core/codec/Codec.h"
#include "host/base/Numbers.h"

namespace Quorvel::Game {

float PlayerOutfitData::GetWinPercentage() const
{
    // The saturating sum keeps two huge counts from overflowing. With 3 votes for and 1 against
    // the share is 0.75.
    const int votes = SaturatingAdd(For, Against);
    return votes == 0 ? 0 : static_cast<float>(For) / static_cast<float>(votes);
}

bool PlayerOutfitData::Decode(IDecoder& coder)
{
    coder.Get("username", Username);
    coder.Get("playerName", PlayerName);
    coder.Get("look", Look);
    coder.Get("uuid", Uuid);
    coder.Get("status", Status);
    // This must follow both reads, since it fills an empty display name from the account name.
    if (PlayerName.empty())
        PlayerName = Username;

    // The server sends these numbers as texts.
    ChallengeId = NumberText::ParseInt(coder.GetOr("profileId", "")).value_or(0);
    Against = NumberText::ParseInt(coder.GetOr("against", "")).value_or(0);
    For = NumberText::ParseInt(coder.GetOr("for", "")).value_or(0);
    Bonus = static_cast<float>(NumberText::ParseDouble(coder.GetOr("bonus", "")).value_or(0));
    return true;
}

} // namespace Quorvel::Game
