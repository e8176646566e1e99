/*
 * Moves the sprite renderers at and below a node, inactive ones included, to one sorting layer,
 * and turns the layer each came from into its sorting order.
 */
#include "ui/widgets/layout/SortingLayerFlattener.h"

#include "host/base/Type.h"
#include "host/draw/SpriteRenderer.h"

namespace Quorvel::Game {

void SortingLayerFlattener::Describe(Type<SortingLayerFlattener>& type)
{
    type.Base<Component>()
        .Field("targetLayer", &SortingLayerFlattener::TargetLayer)
        .Field("characterId", &SortingLayerFlattener::CharacterId)
        .Method("Flatten", &SortingLayerFlattener::Flatten);
}

void SortingLayerFlattener::Flatten()
{
    constexpr int OrdersPerCharacter = 1000;
    // A name that does not parse counts as Default, for which nothing is changed.
    const SortingLayer target = ParseEnum<SortingLayer>(TargetLayer).value_or(SortingLayer::Default);
    if (target == SortingLayer::Default)
        return;
    for (SpriteRenderer* sprite : GetNode().GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive)) {
        // The order is computed first because the next line overwrites the layer it is read from.
        // With a CharacterId of 2, a layer whose value is 5 gives 2005.
        sprite->SetSortingOrder(CharacterId * OrdersPerCharacter + static_cast<int>(sprite->GetSortingLayer()));
        sprite->SetSortingLayer(target);
    }
}

} // namespace Quorvel::Game
