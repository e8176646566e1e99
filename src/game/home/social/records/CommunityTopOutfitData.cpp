/*
 * Builds outfit records from the server's answer, and saves and restores them and their cache
 * through a coder. Each class has one ListFields that both Encode and Decode run, so the two agree
 * on field names and order. The cache also stamps its list with a time and a game version, by
 * which it later judges whether the list is outdated.
 */
#include "game/home/social/records/CommunityTopOutfitData.h"

#include "core/codec/Codec.h"
#include "core/time/GameTime.h"
#include "game/voting/records/AnswerFields.h"
#include "host/device/Device.h"

namespace Quorvel::Game {

namespace {

constexpr double DefaultScore = 3;

} // namespace

// The keys are the server's and differ from the saved ones, such as look here and outfitLook in
// ListFields. Username is declared before PlayerName, and so is already set when it serves as the
// default.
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

void CommunityTopOutfitData::ListFields(auto&& fields, auto& self)
{
    fields("username", self.Username);
    fields("version", self.Version, Device::Version());
    fields("playerName", self.PlayerName);
    fields("status", self.Status);
    fields("level", self.Level);
    fields("outfitLook", self.OutfitLook);
    fields("avatarLook", self.AvatarLook);
    fields("eventId", self.EventID);
    fields("score", self.Score, DefaultScore);
    fields("uuid", self.UUID);
}

void CommunityTopOutfitData::Encode(IEncoder& coder) const
{
    ListFields(FieldWriter(coder), *this);
}

bool CommunityTopOutfitData::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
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
    // With a last refresh at 1000 and a timeout of 600, the list is still fresh at 1600 and
    // outdated at 1601. LastRefreshTime starts at 0, so the test below 1 catches a cache that was
    // never updated.
    return Outfits.empty() || LastRefreshTime < 1 || GameTime::Current() - timeout > LastRefreshTime ||
           LastRefreshVersion != Device::Version();
}

void CommunityTopOutfitCache::ListFields(auto&& fields, auto& self)
{
    fields("refreshTime", self.LastRefreshTime);
    fields("refreshVersion", self.LastRefreshVersion);
    fields("outfits", self.Outfits);
}

void CommunityTopOutfitCache::Encode(IEncoder& coder) const
{
    ListFields(FieldWriter(coder), *this);
}

bool CommunityTopOutfitCache::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    return true;
}

} // namespace Quorvel::Game
