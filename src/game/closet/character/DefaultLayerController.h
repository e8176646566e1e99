#pragma once

#include "app/scene/LayerController.h"
#include "host/base/Signal.h"

namespace Quorvel::Host {
class Camera;
class SpriteRenderer;
class Texture;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class CharacterClothingController;
class PlayerLook;

/// The scene behind the closet, duel and voting pages: a background and, for the closet, a live character that the
/// layer's camera films into a texture.
class DefaultLayerController final : public LayerController
{
public:
    static void Describe(Type<DefaultLayerController>& type);

    void Init(GameSystemProvider& systems) override;

    /// The previous one stays until this one has loaded.
    void LoadBackground(const std::string& address);

    /// Replaces the current character, or one that is still on its way.
    void LoadCharacter(std::shared_ptr<PlayerLook> look);
    void UnloadCharacter();
    /// Both are null until CharacterLoaded.
    CharacterClothingController* Character() const;
    std::shared_ptr<PlayerLook> GetLook() const;

    /// After LoadCharacter, which stops the camera.
    void AssignRenderTexture(std::shared_ptr<Texture> texture);
    void UnassignRenderTexture();

    Signal<> CharacterLoaded;

private:
    Handle<Node> _characterHolder;
    Handle<SpriteRenderer> _backgroundRenderer;
    Handle<Camera> _characterCamera;
    Handle<CharacterClothingController> _character;
    int _characterRequest = 0;
    GameSystemProvider* _systems = nullptr;
};

} // namespace Quorvel::Game
