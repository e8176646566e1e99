#pragma once

#include "host/base/Namespaces.h"

#include <string>

namespace Quorvel::Game {

/// A kind of thing that the player can hold, with its icons. There are only the seven below: pass them by reference
/// or pointer.
class GameResource
{
public:
    static const GameResource Gems, Coins, Stamina, Tickets, Followers, GachaCoins, Clothes;

    GameResource(const GameResource&) = delete;
    bool operator==(const GameResource& other) const { return this == &other; }

    const std::string Name;
    /// Where in the HUD its icons fly to.
    const std::string HudIconName;
    const std::string SpriteName;
    const std::string LargeSpriteName;
    /// Its icon inside a text.
    const std::string AtlasSpriteName;
    /// The sprite names are formats that take a clothes id.
    const bool SpriteNeedsFormatting;
    /// It has a counter in the top HUD.
    const bool IsHudResource;

private:
    GameResource(std::string name, std::string hudIconName, const std::string& spriteName,
                 const std::string& largeSpriteName, std::string atlasSpriteName, bool spriteNeedsFormatting,
                 bool isHudResource);
};

} // namespace Quorvel::Game
