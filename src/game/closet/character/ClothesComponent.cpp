/*
 * Describes the list of qualities to the type system and starts loading an item's asset, whose
 * address follows from the profile id alone. Create returns nothing; the component arrives through
 * the callback.
 */
#include "game/closet/character/ClothesComponent.h"

#include "content/assets/Address.h"
#include "content/assets/AssetsUtility.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

void ClothesComponent::Describe(Type<ClothesComponent>& type)
{
    type.Base<Component>().Field("qualities", &ClothesComponent::_qualities);
}

void ClothesComponent::Create(int profileId, Action<ClothesComponent*> onAssetInstantiated, Node* parent,
                              LoadingSpinner* assignedSpinner)
{
    AssetsUtility::InstantiateUnsafe(Address::ClothesAsset(profileId), std::move(onAssetInstantiated), parent,
                                     assignedSpinner);
}

} // namespace Quorvel::Game
