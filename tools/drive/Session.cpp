/*
 * Runs one game at a time without a window: it sets up the clock, the luck and a surface, then
 * moves the game on frame by frame. Waits, taps and drags all come down to RunFrame, which steps
 * the engine, draws when asked to, notes the timings and throws if a fault was logged. The log
 * listener records the first fault under a lock, and ThrowIfFaulted brings it to the caller. The
 * timings pile up until TakeStats turns them into one line of JSON and starts afresh.
 */
#include "drive/Session.h"

#include "app/GameController.h"
#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "data/profiles/ProfileManager.h"
#include "game/tutorial/records/TutorialProfile.h"
#include "game/tutorial/records/TutorialState.h"
#include "host/base/Clock.h"
#include "host/base/Numbers.h"
#include "host/base/Random.h"
#include "host/device/Device.h"
#include "host/draw/RasterCache.h"
#include "host/scene/Engine.h"
#include "host/ui/Input.h"
#include "host/ui/Renderer.h"
#include "host/window/SurfaceCopy.h"

#include <algorithm>
#include <ctime>
#include <fmt/format.h>
#include <fstream>
#include <iostream>
#include <malloc.h>
#include <thread>
#include <unistd.h>

namespace Quorvel::Drive {

namespace {

using Steady = std::chrono::steady_clock;

// Monday 11 January 2027, 10:00 UTC.
constexpr double FreshStartTime = 1'799'661'600;

int FramesIn(double seconds)
{
    // The small allowance keeps a rounding error from costing a frame: 18.0000000001 gives 18, not
    // 19.
    return CeilToInt(seconds * Session::FramesPerSecond - 1e-6);
}

double CpuMs(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double ThreadCpuMs()
{
    return CpuMs(CLOCK_THREAD_CPUTIME_ID);
}

double MonotonicSeconds()
{
    return CpuMs(CLOCK_MONOTONIC) / 1e3;
}

float Percentile(std::vector<float> times, double share)
{
    // Nearest rank: of 10 times, a share of 0.5 gives the fifth smallest and 0.99 the largest. The
    // list is a copy, so sorting leaves the caller's in the order of the frames.
    std::ranges::sort(times);
    return times.empty() ? 0 : times[std::max(CeilToInt(share * static_cast<double>(times.size())) - 1, 0)];
}

double ResidentMegabytes()
{
    double total = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double Megabytes(std::size_t bytes)
{
    return static_cast<double>(bytes) / (1024 * 1024);
}

// What the heap holds, and how much of it is free: freed room stays resident until it is handed back.
std::pair<double, double> HeapMegabytes()
{
#ifdef __GLIBC__
    const struct mallinfo2 heap = mallinfo2();
    return {Megabytes(heap.uordblks + heap.hblkhd), Megabytes(heap.fordblks)};
#else
    return {0, 0};
#endif
}

} // namespace

Session::Session()
{
    Log::AddListener({this, &Session::OnLogged});
}

Session::~Session()
{
    // The game goes first, while the listener is still in place to hear what it logs. The listener
    // holds this object's address, so it must not outlive it.
    _game.reset();
    Log::RemoveListener({this, &Session::OnLogged});
}

void Session::Start(const Settings& settings)
{
    const bool online = !settings.Game.ServerUrl.empty();
    double now = settings.Fresh && !online ? FreshStartTime : Clock::UtcNow();
    // A given time counts at the first start and again only when it changes; otherwise the clock
    // goes on from the last game. With --now 1000 and a quit at 1060, a plain restart begins at
    // 1061.
    if (settings.Now && (_runs == 0 || settings.Now != _settings.Now))
        now = static_cast<double>(*settings.Now);
    else if (_runs > 0)
        now = _quitTime + 1;
    if (online && !settings.Hurry)
        Clock::SetUtcNow(now);
    else
        Clock::MakeVirtual(now, 1.0 / FramesPerSecond);
    // Each start has its own luck that can still be repeated: seed 1 gives 1, then 2, then 3.
    // _runs is counted up only here, since the choice of time above tells the first start by it.
    Random::Seed(static_cast<uint64_t>(settings.Seed.value_or(1)) + static_cast<uint64_t>(_runs++));

    _settings = settings;
    _surface.MakeOwnSurface(settings.Game.WindowWidth, settings.Game.WindowHeight);
    if (settings.Draw)
        Renderer::ExpectPicture(_surface.Picture().Width(), _surface.Picture().Height());
    _lastPicture.Forget();
    _lastPicture.Verify = settings.CheckDrawing;
    _game.emplace(settings.Game);
    Game::GameController::OnPhaseBegun() += {this, &Session::OnLoadingPhase};
    RunFrame();
}

void Session::OnLoadingPhase(int phase, int totalPhases)
{
    // Phases count from 0: of 5, only the one numbered 4 marks the tutorials.
    if (!_areTutorialsDone || phase != totalPhases - 1)
        return;
    const Game::GameSystemProvider& systems = Game::GameController::Instance()->Systems();
    for (const auto& tutorial : systems.GetProfileManager().GetAllProfiles<Game::TutorialProfile>())
        systems.GetGameState().Tutorial().FinishedTutorials.Add(tutorial->ProfileId);
}

void Session::Quit()
{
    // Read only while there is a game, so a second Quit does not move the time from which the next
    // one goes on.
    if (_game)
        _quitTime = Clock::UtcNow();
    _game.reset();
}

void Session::OnLogged(Log::Channel channel, const std::string& line)
{
    const std::lock_guard lock(_faultLock);
    if (channel == Log::Channel::Fault && !_fault)
        _fault = Log::StripMarkup(line);
}

void Session::ThrowIfFaulted()
{
    const std::lock_guard lock(_faultLock);
    // The fault is kept after it is thrown, so every later check fails as well, even after a
    // restart.
    if (_fault)
        throw std::runtime_error("the game logged a fault: " + *_fault);
}

void Session::RunFrame()
{
    if (!Clock::IsVirtual()) {
        std::this_thread::sleep_until(_nextFrame);
        // Reckoned from now and not from the last due time, so a late frame is not followed by a
        // burst of hurried ones.
        _nextFrame = Steady::now() + std::chrono::microseconds(1'000'000 / FramesPerSecond);
    }
    // In the background there are no frames; time passes all the same.
    if (Device::IsPaused()) {
        // A virtual clock has to be pushed on here, or WaitUntil would never reach its end.
        if (Clock::IsVirtual())
            Clock::Skip(1.0 / FramesPerSecond);
        return ThrowIfFaulted();
    }

    ++_frameNumber;
    const double startSeconds = MonotonicSeconds();
    const std::size_t nodesBefore = Engine::LiveNodeCount();
    const auto start = Steady::now();
    // The thread's CPU time leaves out the time it spent waiting, so a busy machine does not make
    // its frames look slow.
    const double cpuStart = ThreadCpuMs();
    Engine::RunFrame();
    const double logicCpuEnd = ThreadCpuMs();
    // Nothing to draw means that the last picture was whole.
    bool sharp = true;
    const bool drawn = _settings.Draw && Engine::TakeRedrawRequest();
    if (drawn) {
        if (_surface.TakePictureLost())
            _lastPicture.Forget();
        sharp = Renderer::Draw(_surface.Picture(), Renderer::Quality::Moving, &_lastPicture);
        CopyToSurface();
    }
    ++_framesSinceRelease;
    if (!sharp && _sharpFrom) {
        // The frame after this one is the earliest that can be sharp. With frames 1 to 3 after a
        // release blurred it ends at 4; with none blurred it stays at 1.
        _sharpFrom = _framesSinceRelease + 1;
        _sharpAfterMs = std::chrono::duration<float, std::milli>(Steady::now() - _releasedAt).count();
    }
    const float ms = std::chrono::duration<float, std::milli>(Steady::now() - start).count();
    const auto cpuMs = static_cast<float>(ThreadCpuMs() - cpuStart);
    _frameMs.push_back(ms);
    _frameCpuMs.push_back(cpuMs);
    if (drawn) {
        _drawnMs.push_back(ms);
        _drawnCpuMs.push_back(cpuMs);
        long long painted = 0;
        for (const PixelRect& region : _lastPicture.Painted())
            painted += region.Area();
        _paintedShares.push_back(static_cast<float>(painted) /
                                 static_cast<float>(std::max<long long>(1, _surface.Picture().Pixels().size())));
    }
    if (_settings.SlowFrameMs && cpuMs > static_cast<float>(*_settings.SlowFrameMs)) {
        const auto logicMs = static_cast<float>(logicCpuEnd - cpuStart);
        DescribeSlowFrame(startSeconds, ms, logicMs, cpuMs - logicMs, nodesBefore);
    }
    ThrowIfFaulted();
}

void Session::DescribeSlowFrame(double startSeconds, float ms, float logicCpuMs, float drawCpuMs,
                                std::size_t nodesBefore)
{
    // The monotonic times let a profile taken with `perf record -k mono` be cut down to the slow frames.
    std::cerr << fmt::format("slow frame {}: {:.1f} ms of CPU, {:.1f} in the frame's logic and {:.1f} drawing; "
                             "{:.1f} ms by the clock, monotonic {:.6f} to {:.6f}; nodes {} to {}; {}\n",
                             _frameNumber, logicCpuMs + drawCpuMs, logicCpuMs, drawCpuMs, ms, startSeconds,
                             MonotonicSeconds(), nodesBefore, Engine::LiveNodeCount(), _place);
}

void Session::Wait(double seconds)
{
    WaitUntil(seconds, [] { return false; });
}

bool Session::WaitUntil(double seconds, const std::function<bool()>& done)
{
    // By the clock, so that slow frames in real time do not stretch the wait.
    const double end = Clock::Realtime() + seconds - 1e-4;
    // The condition is asked before the time is looked at, so even 0 seconds gives it one chance.
    while (!done()) {
        if (Clock::Realtime() >= end)
            return false;
        RunFrame();
    }
    return true;
}

void Session::Tap(Vec2 point)
{
    Input::PointerDown(point);
    // The press gets a frame of its own before the release, or the game would see both at once.
    RunFrame();
    Input::PointerUp(point);
    Released();
    RunFrame();
    RunFrame();
}

void Session::Released()
{
    _framesSinceRelease = 0;
    _releasedAt = Steady::now();
    _sharpAfterMs = 0;
    if (_settings.Draw)
        _sharpFrom = 1;
}

void Session::Drag(Vec2 from, Vec2 to, double seconds, double restSeconds)
{
    Input::PointerDown(from);
    RunFrame();
    // A real finger crosses the threshold in small steps, and a list follows only from there on.
    if (const float length = glm::distance(from, to); length > Input::DragThreshold + 1)
        Input::PointerMove(glm::mix(from, to, (Input::DragThreshold + 0.5f) / length));
    const int steps = std::max(FramesIn(seconds), 1);
    for (int step = 1; step <= steps; ++step) {
        Input::PointerMove(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        RunFrame();
    }
    // The pointer is still down during this rest, so a list can lose its speed before the release.
    Wait(restSeconds);
    Input::PointerUp(to);
    Released();
    RunFrame();
}

void Session::CopyToSurface()
{
    _surface.Copy(_lastPicture.Painted());
    if (!_settings.CheckDrawing)
        return;
    if (const long long wrong = _surface.CountDifferences())
        Log::Fault(fmt::format("Frame {}: {} pixels of the surface differ from the picture after copying what was "
                               "painted.",
                               _frameNumber, wrong));
}

void Session::SaveShot(const std::filesystem::path& file)
{
    // Drawn here whatever the --draw setting, and without running a frame, so a shot does not move
    // the game on.
    Renderer::Draw(_surface.Picture(), Renderer::Quality::Still, &_lastPicture);
    // The surface follows every picture, or the next copy of a part would leave it behind.
    if (_settings.Draw)
        CopyToSurface();
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    _surface.Picture().SavePng(file);
}

std::string Session::TakeStats()
{
    // Emptied as they are read, so each report covers the frames since the last. The figures for
    // sharpness go back to the last release instead, and processCpuMs to the start of the process.
    const std::vector<float> times = std::exchange(_frameMs, {});
    const std::vector<float> cpu = std::exchange(_frameCpuMs, {});
    const std::vector<float> drawn = std::exchange(_drawnMs, {});
    const std::vector<float> drawnCpu = std::exchange(_drawnCpuMs, {});
    const std::vector<float> painted = std::exchange(_paintedShares, {});
    const std::string sharpFrom = _sharpFrom ? std::to_string(*_sharpFrom) : "null";
    const auto [heapInUse, heapFree] = HeapMegabytes();
    // fmt reads {{ and }} as single braces. The values must stay in the order of the keys.
    return fmt::format(
        R"({{"frames":{},"frameMsP50":{:.3f},"frameMsP99":{:.3f},"frameMsMax":{:.3f},)"
        R"("cpuMsP99":{:.3f},"cpuMsMax":{:.3f},"drawn":{},"drawnMsP50":{:.3f},"drawnMsP99":{:.3f},)"
        R"("drawnCpuMsP99":{:.3f},"processCpuMs":{:.1f},"rssMb":{:.1f},"heapInUseMb":{:.1f},"heapFreeMb":{:.1f},)"
        R"("rasterCacheMb":{:.1f},"nodes":{},"sharpFrom":{},"sharpAfterMs":{:.1f},"painted":{},)"
        R"("paintedShareP50":{:.3f},"paintedShareP99":{:.3f}}})",
        times.size(), Percentile(times, 0.5), Percentile(times, 0.99), Percentile(times, 1), Percentile(cpu, 0.99),
        Percentile(cpu, 1), drawn.size(), Percentile(drawn, 0.5), Percentile(drawn, 0.99), Percentile(drawnCpu, 0.99),
        CpuMs(CLOCK_PROCESS_CPUTIME_ID), ResidentMegabytes(), heapInUse, heapFree,
        Megabytes(Host::RasterCache::Shared().Bytes()), Engine::LiveNodeCount(), sharpFrom, _sharpAfterMs,
        std::ranges::count_if(painted, [](float share) { return share > 0; }), Percentile(painted, 0.5),
        Percentile(painted, 0.99));
}

} // namespace Quorvel::Drive
