// Any text must build as a screen file, or be refused with an error, without a fault. The game's classes and shipped
// assets are there, so that a file may use the kit and name real components.

#include "GameFuzzing.h"
#include "core/events/EventQueue.h"
#include "host/assets/AssetStore.h"
#include "host/base/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/SceneFile.h"

using namespace Quorvel::Game;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareGameFuzzing();
    Clock::MakeVirtual(1'780'000'000, 1.0 / 30);
    AssetStore::Open("assets");
    EventQueue::Create();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    try {
        const SceneFile file(xml, "Fuzz.xml");
        Node& root = file.Instantiate(&Engine::Root());
        Engine::RunFrame();
        root.DestroyImmediate();
    } catch (const std::exception&) {
        // A mistake in the file, which names the file and the line.
    }
    return 0;
}
