#include "app/RegisterTypes.h"

#include "content/RegisterTypes.h"
#include "core/RegisterTypes.h"
#include "host/RegisterTypes.h"

namespace Quorvel::Game {

void RegisterGameTypes()
{
    Host::RegisterTypes();
    Core::RegisterCoreTypes();
    RegisterContentTypes();
}

} // namespace Quorvel::Game
