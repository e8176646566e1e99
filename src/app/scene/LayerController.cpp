/*
 * Registers the layer type with its base and no fields.
 */
#include "app/scene/LayerController.h"

#include "host/base/Type.h"

namespace Quorvel::Game {

void LayerController::Describe(Type<LayerController>& type)
{
    type.Base<QuorBehaviour>();
}

} // namespace Quorvel::Game
