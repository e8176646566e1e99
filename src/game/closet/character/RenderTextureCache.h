#pragma once

#include "game/closet/character/CharacterRenderScope.h"
#include "host/draw/Texture.h"

#include <map>

namespace Quorvel::Game {

/// Keeps a few spare textures of each size.
class RenderTextureCache
{
public:
    /// The oldest, or null.
    std::shared_ptr<Texture> TryRetrieveFromCache(CharacterRenderScope scope);
    /// Empties the texture, and keeps it if there is room.
    void ReturnToCache(std::shared_ptr<Texture> texture, CharacterRenderScope scope);

private:
    std::map<CharacterRenderScope, std::vector<std::shared_ptr<Texture>>> _cachedTextures;
};

} // namespace Quorvel::Game
