#include "host/RegisterTypes.h"

#include "host/audio/RegisterTypes.h"
#include "host/motion/RegisterTypes.h"
#include "host/scene/RegisterTypes.h"

namespace Quorvel::Host {

void RegisterTypes()
{
    RegisterSceneTypes();
    RegisterMotionTypes();
    RegisterAudioTypes();
}

} // namespace Quorvel::Host
