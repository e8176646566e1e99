#pragma once

#include "host/scene/Node.h"

namespace Quorvel::Core {

/// The base of the game's own components, as opposed to the host's.
class QuorBehaviour : public Component
{
public:
    static void Describe(Type<QuorBehaviour>& type);
};

} // namespace Quorvel::Core
