/*
 * Decides by one shared flag whether invented purchases and rewards may run, and opens screens
 * under the engine's root.
 */
#include "host/services/StandIn.h"

#include "host/assets/AssetStore.h"
#include "host/base/Global.h"
#include "host/device/Device.h"
#include "host/scene/Engine.h"

namespace Quorvel::Host::StandIn {

namespace {

struct State
{
    // False until set, so even a release build allows them before SetServerInUse(true).
    bool ServerInUse = false;
};

} // namespace

void SetServerInUse(bool inUse)
{
    Global<State>().ServerInUse = inUse;
}

bool IsAllowed()
{
    return Device::IsDebugBuild() || !Global<State>().ServerInUse;
}

Node& Show(std::string_view address)
{
    return AssetStore::InstantiateNow(address, &Engine::Root());
}

} // namespace Quorvel::Host::StandIn
