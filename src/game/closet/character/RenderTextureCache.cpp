/*
 * Keeps a few spare textures for each scope, so that a new picture can reuse one of the same size.
 */
#include "game/closet/character/RenderTextureCache.h"

namespace Quorvel::Game {

namespace {

size_t CapOf(CharacterRenderScope scope)
{
    return scope == CharacterRenderScope::Body || scope == CharacterRenderScope::BodySmall ? 2 : 1;
}

} // namespace

std::shared_ptr<Texture> RenderTextureCache::TryRetrieveFromCache(CharacterRenderScope scope)
{
    auto& spare = _cachedTextures[scope];
    // An image that outlived its render must not suddenly show somebody else.
    std::erase_if(spare, [](const auto& texture) { return texture.use_count() > 1; });
    if (spare.empty())
        return nullptr;
    // The spare that was returned first is reused first, and it leaves the cache with its new
    // owner.
    std::shared_ptr<Texture> texture = std::move(spare.front());
    spare.erase(spare.begin());
    return texture;
}

void RenderTextureCache::ReturnToCache(std::shared_ptr<Texture> texture, CharacterRenderScope scope)
{
    // The texture must not be null. When the scope already has its full number of spares, the
    // cache lets this one go.
    texture->DiscardContents();
    if (auto& spare = _cachedTextures[scope]; spare.size() < CapOf(scope))
        spare.push_back(std::move(texture));
}

} // namespace Quorvel::Game
