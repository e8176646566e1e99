#pragma once

#include "game/closet/character/CharacterRenderController.h"

namespace Quorvel::Game {

class CharacterClothingController;
class CharacterRenderCameraController;
class GameSystemProvider;
class PlayerLook;

/// Where screens get their characters, and may leave them for the next screen. Entries are found by the identity of
/// the look, not by its content.
///
///     systems.GetCharacterCache().GetRenderedLook(look, CharacterRenderScope::Face,
///         {this, [this](CharacterRenderController& render) { render.DisplayIn(_face); }});
///
/// A callback runs inside the call when the cache has the answer, and otherwise later. It then owns what it is handed.
class CharacterCache final : public Component
{
public:
    static void Describe(Type<CharacterCache>& type);

    void Initialize(GameSystemProvider& systems);

    void GetRenderedLook(std::shared_ptr<PlayerLook> look, CharacterRenderScope scope,
                         Action<CharacterRenderController&> callback, Value renderTag = {});
    /// A live character, fully loaded.
    void GetLayeredLook(std::shared_ptr<PlayerLook> look, Action<CharacterClothingController&> callback);

    void ReturnToCache(std::shared_ptr<PlayerLook> look, CharacterRenderController& character);
    void ReturnToCache(std::shared_ptr<PlayerLook> look, CharacterClothingController& character);

private:
    template <class T>
    struct Cached
    {
        std::shared_ptr<PlayerLook> Look;
        Handle<T> Character;
    };

    void Shelve(CharacterRenderer& character);

    std::vector<Cached<CharacterRenderController>> _cachedRenderedCharacters;
    std::vector<Cached<CharacterClothingController>> _cachedLayeredCharacters;
    Handle<Node> _cachedCharactersParent;
    Handle<CharacterRenderCameraController> _renderer;
    GameSystemProvider* _systemProvider = nullptr;
};

} // namespace Quorvel::Game
