/*
 * Enters the core model and event types in the type registry, with EventData both below Object and
 * above HUDReadyEvent.
 */
#include "core/RegisterTypes.h"

#include "core/events/EventData.h"
#include "core/model/QuorBehaviour.h"
#include "core/model/UserState.h"
#include "host/base/Type.h"

namespace Quorvel::Core {

void RegisterCoreTypes()
{
    Register<ModelBase, QuorBehaviour, UserState>();
    RegisterDerived<Object, EventData>();
    RegisterDerived<EventData, HUDReadyEvent>();
}

} // namespace Quorvel::Core
