#pragma once

#include "host/assets/AssetHandle.h"
#include "host/scene/Component.h"

namespace Quorvel::Game {

/// The base of the layouts that fill their node with cells, which arrive in the order they were asked for.
class OrderedCellLayout : public Component
{
public:
    static void Describe(Type<OrderedCellLayout>& type);

    bool CellsLoaded() const;

protected:
    /// Destroys the children and calls off the cells that are still on their way.
    void ClearCells();
    void LoadCell(const std::string& address, Action<Node&> onReady);

private:
    std::vector<AssetHandle> _loads;
};

} // namespace Quorvel::Game
