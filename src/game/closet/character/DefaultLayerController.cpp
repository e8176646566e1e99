/*
 * Loads a background and a character into the scene and points the camera at a texture supplied by
 * the caller. LoadCharacter first unloads what is there, then asks the character cache for the
 * look and raises CharacterLoaded once the character is in place. _characterRequest ties each
 * answer to its request.
 */
#include "game/closet/character/DefaultLayerController.h"

#include "app/GameSystemProvider.h"
#include "content/assets/Assets.h"
#include "game/closet/character/CharacterCache.h"
#include "game/closet/character/CharacterClothingController.h"
#include "host/base/Type.h"
#include "host/draw/Camera.h"
#include "host/draw/SpriteRenderer.h"

namespace Quorvel::Game {

void DefaultLayerController::Describe(Type<DefaultLayerController>& type)
{
    type.Base<LayerController>()
        .Field("characterHolder", &DefaultLayerController::_characterHolder)
        .Field("backgroundRenderer", &DefaultLayerController::_backgroundRenderer)
        .Field("characterCamera", &DefaultLayerController::_characterCamera);
}

void DefaultLayerController::Init(GameSystemProvider& systems)
{
    _systems = &systems;
}

void DefaultLayerController::LoadBackground(const std::string& address)
{
    Assets::Load<Sprite>(address, {_backgroundRenderer.Get(), &SpriteRenderer::SetSprite});
}

void DefaultLayerController::LoadCharacter(std::shared_ptr<PlayerLook> look)
{
    UnloadCharacter();
    // The number is captured after UnloadCharacter has raised it. If two loads capture 1 and 2, a
    // character that arrives for 1 no longer matches and is released instead of placed.
    const auto place = [this, request = _characterRequest](CharacterClothingController& character) {
        if (request != _characterRequest)
            return Assets::Release(&character);
        character.GetNode().SetParent(_characterHolder);
        // Stored before the signal, so that listeners already get the new character from
        // Character() and GetLook().
        _character = &character;
        CharacterLoaded();
    };
    _systems->GetCharacterCache().GetLayeredLook(std::move(look), {this, place});
}

void DefaultLayerController::UnloadCharacter()
{
    // Raising the number also cancels a load that is still on its way, even when no new one
    // follows.
    ++_characterRequest;
    Assets::Release(std::exchange(_character, nullptr).Get());
    _characterCamera->GetNode().SetActive(false);
}

CharacterClothingController* DefaultLayerController::Character() const
{
    return _character;
}

std::shared_ptr<PlayerLook> DefaultLayerController::GetLook() const
{
    return _character ? _character->GetLook() : nullptr;
}

void DefaultLayerController::AssignRenderTexture(std::shared_ptr<Texture> texture)
{
    _characterCamera->SetTargetTexture(std::move(texture));
    _characterCamera->GetNode().SetActive(true);
}

void DefaultLayerController::UnassignRenderTexture()
{
    // The contents are discarded while the camera still gives access to the texture.
    if (const auto& texture = _characterCamera->TargetTexture())
        texture->DiscardContents();
    _characterCamera->SetTargetTexture(nullptr);
}

} // namespace Quorvel::Game
