/*
 * Drives a frame by raising the stage signals in a fixed order, with the scene's updates, timed
 * calls and routines run between them. The state behind these static calls lives in the Scene
 * singleton, including the screen's root, which is built on first use.
 */
#include "host/scene/Engine.h"

#include "host/base/Clock.h"
#include "host/base/Global.h"
#include "host/base/Log.h"
#include "host/scene/Scene.h"

#include <chrono>
#include <utility>

namespace Quorvel::Host {

void Engine::RunFrame()
{
    const auto start = std::chrono::steady_clock::now();
    Scene& scene = Scene::Get();
    const auto run = [](Stage stage) { Guarded([stage] { At(stage)(); }); };

    Clock::BeginFrame();
    run(Stage::Input);
    scene.RunUpdates();
    scene.RunTimedCalls();
    run(Stage::Update);
    run(Stage::Assets);
    Routines::Tick();
    run(Stage::Routines);
    run(Stage::Motion);
    scene.RunLateUpdates();
    run(Stage::LateUpdate);
    run(Stage::Layout);
    run(Stage::Draw);
    Routines::TickEndOfFrame();
    scene.FinishFrame(start);
}

Signal<>& Engine::At(Stage stage)
{
    return Scene::Get().Stages[static_cast<std::size_t>(stage)];
}

Node& Engine::Root()
{
    Handle<Node>& root = Scene::Get().Root;
    // The handle reads null before the first use and again once the root is destroyed, so either
    // way a new one is built.
    if (!root) {
        root = &Node::Create("Screen");
        root->SetSize(Screen::Size());
    }
    return *root;
}

Signal<Node&>& Engine::LayoutChanged()
{
    return Scene::Get().LayoutChanged;
}

void Engine::RequestRedraw()
{
    Scene::Get().RedrawRequested = true;
}

bool Engine::TakeRedrawRequest()
{
    return std::exchange(Scene::Get().RedrawRequested, false);
}

std::size_t Engine::LiveNodeCount()
{
    return Scene::Get().NodeCount;
}

void Engine::Shutdown()
{
    // Nodes go first, because the hooks they run on the way out may still use a Global.
    Scene::Get().DestroyEverything();
    ResetGlobals();
}

Rect Screen::SafeArea()
{
    return Scene::Get().SafeArea;
}

void Screen::SetSafeArea(Rect area)
{
    Scene::Get().SafeArea = area;
}

} // namespace Quorvel::Host
