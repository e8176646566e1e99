/*
 * Registers the host's types by calling the registration function of each subsystem in turn, from
 * scene to UI.
 */
#include "host/RegisterTypes.h"

#include "host/audio/RegisterTypes.h"
#include "host/draw/RegisterTypes.h"
#include "host/motion/RegisterTypes.h"
#include "host/scene/RegisterTypes.h"
#include "host/ui/RegisterTypes.h"

namespace Quorvel::Host {

void RegisterTypes()
{
    RegisterSceneTypes();
    RegisterMotionTypes();
    RegisterAudioTypes();
    RegisterDrawTypes();
    RegisterUITypes();
}

} // namespace Quorvel::Host
