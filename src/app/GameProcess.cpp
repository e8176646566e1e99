/*
 * Brings up one run, from registering the types to instantiating the first scene, and takes it
 * down again by quitting the device before the engine.
 */
#include "app/GameProcess.h"

#include "app/RegisterTypes.h"
#include "host/assets/AssetStore.h"
#include "host/base/Log.h"
#include "host/device/Device.h"
#include "host/scene/Engine.h"

namespace Quorvel::Game {

namespace {

constexpr std::string_view FirstScene = "Scenes.Main";

} // namespace

GameProcess::GameProcess(const Options& options)
{
    try {
        RegisterGameTypes();
        AssetStore::Open(options.AssetsDir);
        Device::Configure(options);
        AssetStore::InstantiateNow(FirstScene, &Engine::Root());
    } catch (...) {
        // A constructor that throws gets no destructor call, so the engine is shut down here.
        Engine::Shutdown();
        throw;
    }
}

GameProcess::~GameProcess()
{
    Guarded(Device::Quit);
    Engine::Shutdown();
}

} // namespace Quorvel::Game
