#pragma once

#include "host/base/Geometry.h"
#include "ui/widgets/resources/OrderedCellLayout.h"

namespace Quorvel::Game {

class ResourceCell;
class ResourceCollection;

/// Shows a price or a cost as a row of cells: coins, gems, tickets, stamina, followers, then each garment.
class ResourceLayout final : public OrderedCellLayout
{
public:
    static void Describe(Type<ResourceLayout>& type);

    /// Null only empties it.
    void Initialize(const ResourceCollection* resource) { Initialize(resource, _color); }
    void Initialize(const ResourceCollection* resource, Color overrideColor);
    void AddTrophy() { AddResource("Trophy", 1, _color); }

    const std::vector<Handle<ResourceCell>>& OrderedCells() const { return _orderedCells; }

private:
    void AddResource(const std::string& name, int amount, Color tint);
    void AddCell(const std::string& asset, std::string name, int amount, std::string spriteAddress, Color tint);

    std::string _resourceIconAsset = "UI.Cells.ResourceCell";
    std::string _clothesCellAsset = "UI.Cells.ResourceCellClothes";
    Color _color;
    std::vector<Handle<ResourceCell>> _orderedCells;
};

} // namespace Quorvel::Game
