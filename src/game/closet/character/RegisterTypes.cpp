/*
 * Makes the character components known to the type system in one call.
 */
#include "game/closet/character/RegisterTypes.h"

#include "game/closet/character/CharacterCache.h"
#include "game/closet/character/CharacterClothingController.h"
#include "game/closet/character/CharacterRenderCameraController.h"
#include "game/closet/character/ClothesQualities.h"
#include "game/closet/character/DefaultLayerController.h"
#include "game/closet/character/HairColorQuality.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

void RegisterCharacterTypes()
{
    // RegisterDerived takes the base first and serves classes here that have no Describe of their
    // own. Those with fields to describe go through Register below, and a new component needs an
    // entry in one of the two.
    RegisterDerived<Component, CharacterRenderer, ClothesQuality>();
    RegisterDerived<CharacterRenderer, CharacterRenderController>();
    RegisterDerived<ClothesQuality, LayerVariantQuality>();
    Register<CharacterCache, CharacterClothingController, CharacterRenderCameraController, DefaultLayerController,
             ClothesComponent, SkinMainQuality, SkinPartQuality, TuckingQuality, HairColorQuality,
             HairColorQualitySettings>();
}

} // namespace Quorvel::Game
