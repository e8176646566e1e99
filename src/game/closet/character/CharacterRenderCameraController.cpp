/*
 * Turns queued looks into pictures by dressing one character, filming it and handing the texture
 * to a new render. RenderLook queues a job, StartNextJob dresses the character, OnCharacterLoaded
 * films it, and OnRenderLoaded removes the job and calls its requester back. The job in progress
 * stays at the head of _jobQueue, with _isHeadStarted set. Textures come back through
 * OnRenderDestroyed for reuse. Initialize must run before RenderLook, because a job dereferences
 * _systems.
 */
#include "game/closet/character/CharacterRenderCameraController.h"

#include "core/time/Scheduler.h"
#include "data/player/PlayerLook.h"
#include "game/closet/character/CharacterClothingController.h"
#include "host/base/Type.h"
#include "host/draw/Camera.h"

namespace Quorvel::Game {

namespace {

struct Framing
{
    int Width;
    int Height;
    float OrthographicSize;
    float CameraHeight;
};

// Both body framings are 9:16 and share one camera size, so BodySmall shows the same section as
// Body with fewer pixels. The two face framings pair up in the same way. None gets the Body
// framing.
Framing FramingOf(CharacterRenderScope scope)
{
    switch (scope) {
    case CharacterRenderScope::BodySmall:
        return {720, 1280, 9.6f, 0};
    case CharacterRenderScope::Face:
        return {400, 400, 2, 6};
    case CharacterRenderScope::FaceSmall:
        return {200, 200, 2, 6};
    default:
        return {1080, 1920, 9.6f, 0};
    }
}

} // namespace

void CharacterRenderCameraController::Describe(Type<CharacterRenderCameraController>& type)
{
    type.Base<Component>()
        .Field("camera", &CharacterRenderCameraController::_camera)
        .Field("character", &CharacterRenderCameraController::_characterClothingController);
}

void CharacterRenderCameraController::Initialize(GameSystemProvider& systems)
{
    using Self = CharacterRenderCameraController;
    _systems = &systems;
    CharacterRenderController::OnLoaded().AddOnce({this, &Self::OnRenderLoaded});
    CharacterRenderController::OnDestroyed().AddOnce({this, &Self::OnRenderDestroyed});
}

void CharacterRenderCameraController::RenderLook(std::shared_ptr<PlayerLook> look, CharacterRenderScope scope,
                                                 Action<CharacterRenderController&> callback)
{
    _jobQueue.push_back({std::move(look), scope, std::move(callback)});
    // The head stays queued while it is worked on, so a size of 1 means that nothing else was
    // running or waiting.
    if (_jobQueue.size() == 1)
        StartNextJob();
}

void CharacterRenderCameraController::StartNextJob()
{
    if (_jobQueue.empty() || std::exchange(_isHeadStarted, true))
        return;
    // Subscribed before the look is applied, because the signal can be raised while ApplyLook is
    // still running.
    CharacterClothingController::EverythingLoaded() += {this, &CharacterRenderCameraController::OnCharacterLoaded};
    // A look with nothing to load ends its job inside this call.
    const std::shared_ptr<PlayerLook> look = _jobQueue.front().Look;
    _characterClothingController->ApplyLook(*look, *_systems);
}

void CharacterRenderCameraController::OnCharacterLoaded(CharacterClothingController& character)
{
    if (&character != _characterClothingController.Get())
        return;
    // Unsubscribed before the empty look goes on, since applying that can raise the signal again
    // and would film a second picture.
    CharacterClothingController::EverythingLoaded() -= {this, &CharacterRenderCameraController::OnCharacterLoaded};

    // Copied now, because Create raises OnLoaded, which pops this job before Create returns.
    const CharacterRenderScope scope = _jobQueue.front().Scope;
    std::shared_ptr<Texture> texture = Film(scope);
    character.ApplyLook(PlayerLook(), *_systems);
    CharacterRenderController::Create(std::move(texture), scope);
}

std::shared_ptr<Texture> CharacterRenderCameraController::Film(CharacterRenderScope scope)
{
    const Framing framing = FramingOf(scope);
    std::shared_ptr<Texture> texture = _cache.TryRetrieveFromCache(scope);
    if (!texture)
        texture = std::make_shared<Texture>(framing.Width, framing.Height);

    _camera->SetOrthographicSize(framing.OrthographicSize);
    _camera->GetNode().SetLocalPosition({0, framing.CameraHeight});
    _camera->SetTargetTexture(texture);
    _camera->Render();
    _camera->SetTargetTexture(nullptr);
    return texture;
}

void CharacterRenderCameraController::OnRenderLoaded(CharacterRenderController& render)
{
    // The signal is raised for every render, so one that arrives while no job is started is
    // ignored.
    if (!std::exchange(_isHeadStarted, false))
        return;
    const RenderJob job = std::move(_jobQueue.front());
    _jobQueue.pop_front();
    // Before the callback, so that the queue moves on whatever that does.
    if (!_jobQueue.empty())
        Scheduler::ScheduleNextFrame({this, &CharacterRenderCameraController::StartNextJob});
    job.PassResult(render);
}

void CharacterRenderCameraController::OnRenderDestroyed(CharacterRenderController& render)
{
    _cache.ReturnToCache(render.GetTexture(), render.Scope());
}

} // namespace Quorvel::Game
