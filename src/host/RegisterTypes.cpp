#include "host/RegisterTypes.h"

#include "host/scene/RegisterTypes.h"

namespace Quorvel::Host {

void RegisterTypes()
{
    RegisterSceneTypes();
}

} // namespace Quorvel::Host
