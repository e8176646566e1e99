/*
 * Measures how long a character's look takes from request to pixels. Setting up the engine,
 * systems and profiles happens once, outside the timed loop. A pass requests the look, runs frames
 * until the callback has delivered it, and rasterises its texture.
 */
#include "app/GameSystemProvider.h"
#include "app/RegisterTypes.h"
#include "content/assets/Assets.h"
#include "data/player/PlayerLook.h"
#include "data/profiles/ProfileManager.h"
#include "game/closet/character/CharacterCache.h"
#include "host/base/Clock.h"
#include "host/draw/Texture.h"
#include "host/scene/Engine.h"

#include <benchmark/benchmark.h>

namespace Quorvel::Game {
namespace {

const OrderedSet<int> Looks[] = {
    {10003, 10101, 10201, 12001, 13001, 15014},
    {10006, 10104, 10204, 11038, 15007, 17003, 18001, 18015},
    {10002, 10102, 10203, 12029, 13006, 14023, 15020, 16001, 17011, 18006, 19002, 19011},
};

/// From the request to the pixels at 1080x1920. Every file is read, parsed and rasterised anew each time.
void RenderLookUncached(benchmark::State& state)
{
    RegisterGameTypes();
    Clock::MakeVirtual(0);
    AssetStore::Open("assets");
    GameSystemProvider systems;
    systems.GetProfileManager().Load();
    Engine::RunFrame();

    const auto look = std::make_shared<PlayerLook>(Looks[state.range(0)]);
    for (auto _ : state) {
        Handle<CharacterRenderController> render;
        systems.GetCharacterCache().GetRenderedLook(look, CharacterRenderScope::Body,
                                                    Unowned([&](auto& made) { render = &made; }));
        // The callback may come in a later frame, and nothing else here moves the engine on.
        while (!render)
            Engine::RunFrame();
        benchmark::DoNotOptimize(render->GetTexture()->RasterAt({1080, 1920}));

        // The render is released before the assets are unloaded, so the next pass starts cold.
        // This clearing up is timed too.
        Assets::Release(render.Get());
        Engine::RunFrame();
        Assets::UnloadAssets();
    }
    Engine::Shutdown();
}

// DenseRange includes its upper bound, hence the - 1.
BENCHMARK(RenderLookUncached)
    ->DenseRange(0, std::size(Looks) - 1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Quorvel::Game
