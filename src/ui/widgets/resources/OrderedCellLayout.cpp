/*
 * Fills a node with cells that the asset store instantiates under it, keeping a handle for each
 * load. The handles tell whether the loads are done, and let clearing release them together before
 * the node's children go.
 */
#include "ui/widgets/resources/OrderedCellLayout.h"

#include "host/assets/AssetStore.h"
#include "host/base/Log.h"
#include "host/base/Type.h"
#include "ui/widgets/utility/SceneObjectUtility.h"

#include <algorithm>

namespace Quorvel::Game {

void OrderedCellLayout::Describe(Type<OrderedCellLayout>& type)
{
    type.Base<Component>();
}

bool OrderedCellLayout::CellsLoaded() const
{
    // With no loads at all this is true, so a cleared layout counts as loaded.
    return std::ranges::all_of(_loads, &AssetHandle::IsDone);
}

void OrderedCellLayout::ClearCells()
{
    // The list is already empty when the first handle is released, so nothing that runs during a
    // release finds old loads in it.
    for (const AssetHandle& load : std::exchange(_loads, {}))
        load.Release();
    SceneObjectUtility::Clear(GetNode());
}

// The store completes its requests in order, so they can all be made at once.
void OrderedCellLayout::LoadCell(const std::string& address, Action<Node&> onReady)
{
    const auto onCompleted = [onReady = std::move(onReady)](const AssetHandle& load) {
        if (Node* cell = load.Instance())
            onReady(*cell);
        else
            Log::Fault("No cell at address " + load.Key());
    };
    _loads.push_back(AssetStore::Instantiate(address, &GetNode()));
    _loads.back().OnCompleted({this, onCompleted});
}

} // namespace Quorvel::Game
