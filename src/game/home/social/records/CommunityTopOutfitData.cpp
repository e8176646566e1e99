#include "game/home/social/records/CommunityTopOutfitData.h"

#include "core/codec/Codec.h"
#include "core/time/GameTime.h"
#include "game/voting/records/AnswerFields.h"
#include "host/device/Device.h"

namespace Quorvel::Game {

namespace {

constexpr double DefaultScore = 3;

} // namespace

CommunityTopOutfitData::CommunityTopOutfitData(const PayloadMap& data)
    : Username(data.GetOrDefault<std::string>("username")),
      Version(data.GetOrDefault<std::string>("version", Device::Version())),
      PlayerName(data.GetOrDefault<std::string>("playerName", Username)), Status(AnswerFields::IntAt(data, "status")),
      Level(AnswerFields::IntAt(data, "level", 1)), OutfitLook(AnswerFields::LookAt(data, "look")),
      AvatarLook(AnswerFields::LookAt(data, "playerLook")), EventID(AnswerFields::IntAt(data, "eventId", -1)),
      Score(AnswerFields::NumberAt(data, "score").value_or(DefaultScore)), UUID(data.GetOrDefault<std::string>("uuid"))
{
}

void CommunityTopOutfitData::ChangeAvatarLookIfNull(const std::shared_ptr<PlayerLook>& fallbackLook)
{
    if (!AvatarLook)
        AvatarLook = fallbackLook;
}

void CommunityTopOutfitData::Encode(IEncoder& coder) const
{
    coder.Add("username", Username);
    coder.Add("version", Version);
    coder.Add("playerName", PlayerName);
    coder.Add("status", Status);
    coder.Add("level", Level);
    coder.Add("outfitLook", OutfitLook);
    coder.Add("avatarLook", AvatarLook);
    coder.Add("eventId", EventID);
    coder.Add("score", Score);
    coder.Add("uuid", UUID);
}

bool CommunityTopOutfitData::Decode(IDecoder& coder)
{
    coder.Get("username", Username);
    coder.Get("version", Version, Device::Version());
    coder.Get("playerName", PlayerName);
    coder.Get("status", Status);
    coder.Get("level", Level);
    coder.Get("outfitLook", OutfitLook);
    coder.Get("avatarLook", AvatarLook);
    coder.Get("eventId", EventID);
    coder.Get("score", Score, DefaultScore);
    coder.Get("uuid", UUID);
    return true;
}

void CommunityTopOutfitCache::Update(int refreshTime, TopOutfits outfits)
{
    LastRefreshTime = refreshTime;
    LastRefreshVersion = Device::Version();
    Outfits = std::move(outfits);
}

bool CommunityTopOutfitCache::IsOutdated(int timeout) const
{
    return Outfits.empty() || LastRefreshTime < 1 || GameTime::Current() - timeout > LastRefreshTime ||
           LastRefreshVersion != Device::Version();
}

void CommunityTopOutfitCache::Encode(IEncoder& coder) const
{
    coder.Add("refreshTime", LastRefreshTime);
    coder.Add("refreshVersion", LastRefreshVersion);
    coder.Add("outfits", Outfits);
}

bool CommunityTopOutfitCache::Decode(IDecoder& coder)
{
    coder.Get("refreshTime", LastRefreshTime);
    coder.Get("refreshVersion", LastRefreshVersion);
    coder.Get("outfits", Outfits);
    return true;
}

} // namespace Quorvel::Game
