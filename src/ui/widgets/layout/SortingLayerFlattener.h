#pragma once

#include "host/scene/Node.h"

namespace Quorvel::Game {

/// Folds the sprites under it, which lie on several sorting layers, into a block of orders on one.
class SortingLayerFlattener final : public Component
{
public:
    static void Describe(Type<SortingLayerFlattener>& type);

    std::string TargetLayer;
    /// Chooses the block.
    int CharacterId = 0;

    /// Does nothing for the default layer or an unknown one.
    void Flatten();
};

} // namespace Quorvel::Game
