#pragma once

#include "data/player/PlayerLook.h"

#include <memory>

namespace Quorvel::Game {

class PayloadMap;

/// An outfit that topped a runway challenge, and whose it is.
class CommunityTopOutfitData : public IMultiSerializable
{
public:
    CommunityTopOutfitData() = default;
    /// From an entry of the server's answer. What is missing or unreadable takes its default.
    explicit CommunityTopOutfitData(const PayloadMap& data);

    /// The account's name.
    std::string Username;
    /// Of the owner's game.
    std::string Version;
    std::string PlayerName;
    int Status = 0;
    int Level = 0;
    /// Either look may be null.
    std::shared_ptr<PlayerLook> OutfitLook;
    std::shared_ptr<PlayerLook> AvatarLook;
    /// The challenge's id.
    int EventID = 0;
    double Score = 0;
    std::string UUID;

    void ChangeAvatarLookIfNull(const std::shared_ptr<PlayerLook>& fallbackLook);

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

using TopOutfits = std::vector<std::shared_ptr<CommunityTopOutfitData>>;

/// The server's last list of top outfits, which the preferences keep between runs.
class CommunityTopOutfitCache : public IMultiSerializable
{
public:
    int LastRefreshTime = 0;
    std::string LastRefreshVersion;
    TopOutfits Outfits;

    void Update(int refreshTime, TopOutfits outfits);
    /// An empty list always is, as is one that another version of the game fetched.
    bool IsOutdated(int timeout) const;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

} // namespace Quorvel::Game
