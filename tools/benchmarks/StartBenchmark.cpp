#include "app/GameController.h"
#include "app/GameProcess.h"
#include "app/GameSystemProvider.h"
#include "game/services/LegalNoticeController.h"
#include "host/base/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/Node.h"
#include "host/ui/Renderer.h"

#include <benchmark/benchmark.h>
#include <ctime>
#include <unistd.h>

namespace Quorvel::Game {
namespace {

/// From launch until the loading screen has gone, drawing as the window does. It runs once, because only the first
/// start of a process finds the fonts and every cache cold. Run it in the checkout's root.
void StartToFirstPage(benchmark::State& state)
{
    constexpr int MostFrames = 600;

    Options options;
    options.AssetsDir = "assets";
    options.DataDir = std::filesystem::temp_directory_path() / ("stylaria-start-" + std::to_string(getpid()));
    Clock::MakeVirtual(Clock::UtcNow(), 1.0 / 30);
    Bitmap picture(options.WindowWidth, options.WindowHeight);
    std::optional<GameProcess> process;

    for (auto _ : state) {
        process.emplace(options);
        const GameController& game = *GameController::Instance();
        game.Systems().GetLegalNoticeController().AcceptLegalWarning();
        const Node& loadingScreen = *Engine::Root().Find("LoadingScreen");
        for (int frame = 0; frame < MostFrames && loadingScreen.ActiveSelf(); ++frame) {
            Engine::RunFrame();
            if (Engine::TakeRedrawRequest())
                Renderer::Draw(picture);
            if (!game.GameLoaded())
                state.counters["cpuMsUntilLoaded"] = 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
        }
        if (loadingScreen.ActiveSelf())
            state.SkipWithError("The game did not load.");
    }
    process.reset();
    std::filesystem::remove_all(options.DataDir);
}
BENCHMARK(StartToFirstPage)->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Quorvel::Game
