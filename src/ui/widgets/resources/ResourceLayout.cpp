/*
 * Turns a resource collection into a row of cells by asking for them in display order. Each cell
 * is named, recorded and initialized only when its load completes, so the list of ordered cells
 * grows after Initialize has returned.
 */
#include "ui/widgets/resources/ResourceLayout.h"

#include "core/utility/Format.h"
#include "data/player/ResourceCollection.h"
#include "host/base/Type.h"
#include "host/scene/Node.h"
#include "ui/widgets/resources/ResourceCell.h"

namespace Quorvel::Game {

void ResourceLayout::Describe(Type<ResourceLayout>& type)
{
    type.Base<OrderedCellLayout>()
        .Field("resourceIconAsset", &ResourceLayout::_resourceIconAsset)
        .Field("clothesCellAsset", &ResourceLayout::_clothesCellAsset)
        .Field("color", &ResourceLayout::_color);
}

void ResourceLayout::Initialize(const ResourceCollection* resource, Color overrideColor)
{
    // Cleared before the null check, so that null leaves an empty row. The list goes too, since
    // its cells are children that have just been destroyed.
    ClearCells();
    _orderedCells.clear();
    if (!resource)
        return;

    for (const GameResource* kind : {&GameResource::Coins, &GameResource::Gems, &GameResource::Tickets,
                                     &GameResource::Stamina, &GameResource::Followers})
        AddResource(kind->Name, resource->GetAmountForResource(*kind), overrideColor);
    // Each garment gets a cell of its own, with its id formatted into the sprite address.
    for (const int id : resource->Clothes)
        AddCell(_clothesCellAsset, GameResource::Clothes.Name, 1, Format(GameResource::Clothes.SpriteName, id),
                overrideColor);
}

void ResourceLayout::AddResource(const std::string& name, int amount, Color tint)
{
    // A resource with an amount of 0 or less takes no place in the row.
    if (amount > 0)
        AddCell(_resourceIconAsset, name, amount, "Icons.Resource." + name, tint);
}

void ResourceLayout::AddCell(const std::string& asset, std::string name, int amount, std::string spriteAddress,
                             Color tint)
{
    LoadCell(
        asset,
        {this, [=, this](Node& node) {
             // AddTrophy, for example, yields a cell named "ResourceCell-Trophy" with the sprite
             // "Icons.Resource.Trophy".
             node.SetName("ResourceCell-" + name);
             _orderedCells.emplace_back(node.GetComponent<ResourceCell>())->Initialize(amount, spriteAddress, tint);
         }});
}

} // namespace Quorvel::Game
