/*
 * Declares a queue of filming jobs that share one camera, one character and one texture cache. The
 * callback of RenderLook may run before RenderLook returns, or in a later frame.
 */
#pragma once

#include "game/closet/character/CharacterRenderController.h"
#include "game/closet/character/RenderTextureCache.h"

#include <deque>

namespace Quorvel::Host {
class Camera;
}

namespace Quorvel::Game {

class CharacterClothingController;
class GameSystemProvider;
class PlayerLook;

/// The photo studio: one hidden character is dressed and filmed for each job in turn, at most one a frame.
class CharacterRenderCameraController final : public Component
{
public:
    static void Describe(Type<CharacterRenderCameraController>& type);

    void Initialize(GameSystemProvider& systems);
    void RenderLook(std::shared_ptr<PlayerLook> look, CharacterRenderScope scope,
                    Action<CharacterRenderController&> callback);

private:
    struct RenderJob
    {
        std::shared_ptr<PlayerLook> Look;
        CharacterRenderScope Scope;
        Action<CharacterRenderController&> PassResult;
    };

    void StartNextJob();
    void OnCharacterLoaded(CharacterClothingController& character);
    std::shared_ptr<Texture> Film(CharacterRenderScope scope);
    void OnRenderLoaded(CharacterRenderController& render);
    void OnRenderDestroyed(CharacterRenderController& render);

    Handle<Camera> _camera;
    Handle<CharacterClothingController> _characterClothingController;
    // Not owned, and null until Initialize.
    GameSystemProvider* _systems = nullptr;
    RenderTextureCache _cache;
    // First in, first out. The front job is removed only when its render is announced.
    std::deque<RenderJob> _jobQueue;
    // True from the start of the front job until its render is announced, which keeps StartNextJob
    // from starting it twice.
    bool _isHeadStarted = false;
};

} // namespace Quorvel::Game
