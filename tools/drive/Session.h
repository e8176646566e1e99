#pragma once

#include "app/GameProcess.h"
#include "host/base/Geometry.h"
#include "host/base/Log.h"
#include "host/draw/Bitmap.h"
#include "host/ui/Renderer.h"
#include "host/window/SurfaceCopy.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace Quorvel::Drive {

using namespace Host;

struct Settings
{
    Options Game;
    std::optional<int64_t> Seed;
    std::optional<int64_t> Now;
    /// Frames whose main thread took longer than this, in ms of CPU, are described on standard error.
    std::optional<int64_t> SlowFrameMs;
    bool Draw = false;
    /// Each picture drawn only where it changed is also drawn in full, and a difference is a fault.
    bool CheckDrawing = false;
    bool Hurry = false;
    bool Fresh = false;
    std::string Script;
};

/// The game running with no window, and a finger to touch it with. Whatever runs a frame throws once the game has
/// logged a fault.
class Session : public Object
{
public:
    static constexpr int FramesPerSecond = 30;

    Session();
    ~Session() override;

    bool IsRunning() const { return _game.has_value(); }
    /// After an earlier run the clock goes on from where that one ended, unless the settings move it.
    void Start(const Settings& settings);
    void Quit();
    /// While set, each save that the game loads is edited to list every tutorial as finished.
    void SetTutorialsDone(bool done) { _areTutorialsDone = done; }

    void RunFrame();
    void Wait(double seconds);
    /// Tests before the first frame and after each.
    bool WaitUntil(double seconds, const std::function<bool()>& done);

    void Tap(Vec2 point);
    /// The finger rests at the end for a while, which takes the swing out of the drag.
    void Drag(Vec2 from, Vec2 to, double seconds, double restSeconds = 0);

    void SaveShot(const std::filesystem::path& file);
    /// Where the script is, for the description of a slow frame.
    void SetPlace(std::string place) { _place = std::move(place); }
    /// One line of JSON about the frames since the last call.
    std::string TakeStats();
    void ThrowIfFaulted();

private:
    void OnLogged(Log::Channel channel, const std::string& line);
    void OnLoadingPhase(int phase, int totalPhases);
    /// Starts the count of frames that ends in a whole picture.
    void Released();
    /// Puts what the last drawing painted on the surface; with --check-drawing, checks the surface as well.
    void CopyToSurface();
    void DescribeSlowFrame(double startSeconds, float ms, float logicCpuMs, float drawCpuMs, std::size_t nodesBefore);

    std::optional<Game::GameProcess> _game;
    Settings _settings;
    int _runs = 0;
    bool _areTutorialsDone = false;
    double _quitTime = 0;
    Renderer::LastPicture _lastPicture;
    /// The picture, on a surface as the window has it, so that the frame pays for what the window's does.
    SurfaceCopy _surface;
    std::chrono::steady_clock::time_point _nextFrame;
    std::vector<float> _frameMs;
    /// The main thread's own share of those, which a busy machine does not inflate.
    std::vector<float> _frameCpuMs;
    /// The same for the frames that drew a picture, with --draw.
    std::vector<float> _drawnMs;
    std::vector<float> _drawnCpuMs;
    /// The share of the screen painted in each of them.
    std::vector<float> _paintedShares;
    /// Counted from the frame that took the last release of a finger, which is 1: from which frame on every one had
    /// all its art.
    int _framesSinceRelease = 0;
    std::optional<int> _sharpFrom;
    /// By the clock, from the release to the end of the last frame that still lacked some art.
    std::chrono::steady_clock::time_point _releasedAt;
    float _sharpAfterMs = 0;
    int _frameNumber = 0;
    std::string _place;
    std::mutex _faultLock;
    std::optional<std::string> _fault;
};

} // namespace Quorvel::Drive
