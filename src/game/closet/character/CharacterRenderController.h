#pragma once

#include "game/closet/character/CharacterRenderScope.h"
#include "game/closet/character/CharacterRenderer.h"
#include "host/base/Signal.h"
#include "host/base/Value.h"

namespace Quorvel::Host {
class Texture;
class TextureImage;
} // namespace Quorvel::Host

namespace Quorvel::Game {

/// One finished picture of a look. Whoever is handed it displays it, destroys its node or returns it to the cache.
class CharacterRenderController final : public CharacterRenderer
{
public:
    static CharacterRenderController& Create(std::shared_ptr<Texture> texture, CharacterRenderScope scope);
    /// Both are raised for every render.
    static Signal<CharacterRenderController&>& OnLoaded();
    static Signal<CharacterRenderController&>& OnDestroyed();

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    CharacterRenderScope Scope() const { return _scope; }

    /// From now on it lives and dies with the image, where it replaces any earlier render. Without an image it is
    /// destroyed, and the answer is false.
    bool TryDisplayIn(TextureImage* image);
    void DisplayIn(TextureImage* image) { TryDisplayIn(image); }

    /// The requester's label.
    Value Tag;

private:
    void OnDestroy() override;

    std::shared_ptr<Texture> _texture;
    CharacterRenderScope _scope = CharacterRenderScope::None;
};

} // namespace Quorvel::Game
