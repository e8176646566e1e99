/*
 * Defines the seven resource kinds as objects with static storage, completing their short sprite
 * names as they are constructed. Equality compares object addresses and copying is deleted, so
 * these very objects are the identities that other code compares against.
 */
#include "data/player/GameResource.h"

namespace Quorvel::Game {

namespace {

// A name with a dot counts as a full address and is kept: "GemsLarge" becomes
// "Icons.Resource.GemsLarge", while "Thumbs.{0}" stays as it is.
std::string ToAddress(const std::string& spriteName)
{
    return spriteName.find('.') == std::string::npos ? "Icons.Resource." + spriteName : spriteName;
}

} // namespace

// These are built during static initialisation, whose order between source files is not fixed, so
// another file's static initialiser must not read them.
const GameResource GameResource::Gems("Gems", "GemsIcon", "Gems", "GemsLarge", "gems", false, true);
const GameResource GameResource::Coins("Coins", "CoinsIcon", "Coins", "CashLarge", "cash", false, true);
const GameResource GameResource::Stamina("Stamina", "StaminaIcon", "Stamina", "StaminaLarge", "stamina", false, true);
const GameResource GameResource::Tickets("Tickets", "TicketsIcon", "Tickets", "TicketsLarge", "tickets", false, true);
const GameResource GameResource::Followers("Followers", "Profile", "Followers", "FollowersLarge", "followers", false,
                                           false);
const GameResource GameResource::GachaCoins("Gacha", "GachaCoinsIcon", "Gacha_Coin", "Icons.InApp.Gacha_Coin_1",
                                            "starcoins", false, true);
const GameResource GameResource::Clothes("Clothes", "Profile", "Thumbs.{0}", "Thumbs.{0}", "", true, false);

GameResource::GameResource(std::string name, std::string hudIconName, const std::string& spriteName,
                           const std::string& largeSpriteName, std::string atlasSpriteName, bool spriteNeedsFormatting,
                           bool isHudResource)
    : Name(std::move(name)), HudIconName(std::move(hudIconName)), SpriteName(ToAddress(spriteName)),
      LargeSpriteName(ToAddress(largeSpriteName)), AtlasSpriteName(std::move(atlasSpriteName)),
      SpriteNeedsFormatting(spriteNeedsFormatting), IsHudResource(isHudResource)
{
}

} // namespace Quorvel::Game
