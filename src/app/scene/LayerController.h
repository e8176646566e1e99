#pragma once

#include "core/model/QuorBehaviour.h"

namespace Quorvel::Game {

class GameSystemProvider;

/// The component on the root of a scene layer, whose file is "Scene.<class name>".
class LayerController : public QuorBehaviour
{
public:
    static void Describe(Type<LayerController>& type);

    /// As it becomes the active layer.
    virtual void Init(GameSystemProvider& systems) = 0;
};

} // namespace Quorvel::Game
