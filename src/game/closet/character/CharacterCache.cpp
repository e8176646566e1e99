/*
 * Hands out rendered or live characters for a look, reusing ones that were given back. A request
 * first takes a match out of its list; on a miss it starts a render or a load, shelves the result
 * and repeats the request, so hits and misses end in the same delivery. A character is in a list
 * only while nobody uses it. Initialize has to run before the first request, since a miss needs
 * the systems and the renderer.
 */
#include "game/closet/character/CharacterCache.h"

#include "content/assets/Assets.h"
#include "game/closet/character/CharacterClothingController.h"
#include "game/closet/character/CharacterRenderCameraController.h"
#include "host/base/Type.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvel::Game {

namespace {

/// Removes the oldest entry that matches and returns its character, or null.
template <class Entry>
auto* Take(std::vector<Entry>& entries, const auto& matches)
{
    // Empty handles go first, because the match functions dereference the character.
    std::erase_if(entries, [](const Entry& entry) { return !entry.Character; });
    const auto found = std::ranges::find_if(entries, matches);
    auto* character = found != entries.end() ? found->Character.Get() : nullptr;
    if (character)
        entries.erase(found);
    return character;
}

} // namespace

void CharacterCache::Describe(Type<CharacterCache>& type)
{
    type.Base<Component>()
        .Field("cachedCharactersParent", &CharacterCache::_cachedCharactersParent)
        .Field("renderer", &CharacterCache::_renderer);
}

void CharacterCache::Initialize(GameSystemProvider& systems)
{
    _systemProvider = &systems;
    _renderer->Initialize(systems);
}

void CharacterCache::GetRenderedLook(std::shared_ptr<PlayerLook> look, CharacterRenderScope scope,
                                     Action<CharacterRenderController&> callback, Value renderTag)
{
    if (!look || scope == CharacterRenderScope::None)
        throw std::invalid_argument("A render needs a look and a scope");

    const auto matches = [&](const auto& entry) { return entry.Look == look && entry.Character->Scope() == scope; };
    if (CharacterRenderController* render = Take(_cachedRenderedCharacters, matches)) {
        // The tag belongs to the request, so a reused render loses the one from its previous user.
        render->Tag = std::move(renderTag);
        return callback(*render);
    }
    const auto deliver = [this, look, scope, callback, renderTag](CharacterRenderController& render) {
        // Nobody is left to take the render, so it is released instead of filling the cache.
        if (!callback)
            return Assets::Release(&render);
        // The repeated request finds this entry, or an older match that was returned meanwhile; in
        // that case the new render stays for the next caller.
        ReturnToCache(look, render);
        GetRenderedLook(look, scope, callback, renderTag);
    };
    _renderer->RenderLook(look, scope, {this, deliver});
}

void CharacterCache::GetLayeredLook(std::shared_ptr<PlayerLook> look, Action<CharacterClothingController&> callback)
{
    if (!look)
        throw std::invalid_argument("A character needs a look");

    if (auto* character = Take(_cachedLayeredCharacters, [&](const auto& entry) { return entry.Look == look; }))
        return callback(*character);
    const auto deliver = [this, look, callback](CharacterClothingController& character) {
        if (!callback)
            return Assets::Release(&character);
        // Takes the same detour as a render, but matches by look alone, as there is no scope.
        ReturnToCache(look, character);
        GetLayeredLook(look, callback);
    };
    CharacterClothingController::Create(look, *_systemProvider, {this, deliver}, _cachedCharactersParent);
}

void CharacterCache::ReturnToCache(std::shared_ptr<PlayerLook> look, CharacterRenderController& character)
{
    _cachedRenderedCharacters.push_back({std::move(look), &character});
    Shelve(character);
}

void CharacterCache::ReturnToCache(std::shared_ptr<PlayerLook> look, CharacterClothingController& character)
{
    _cachedLayeredCharacters.push_back({std::move(look), &character});
    Shelve(character);
}

void CharacterCache::Shelve(CharacterRenderer& character)
{
    // Moves the character out of the node that showed it and drops its offset, so the next user
    // starts from the origin.
    character.GetNode().SetParent(_cachedCharactersParent);
    character.GetNode().SetLocalPosition({0, 0});
}

} // namespace Quorvel::Game
