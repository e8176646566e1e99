#include "host/window/DisplayWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <cerrno>
#include <ctime>
#include <poll.h>
#include <thread>

namespace Quorvel::Host {

DisplayWatch::DisplayWatch(SDL_Window* window)
{
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        _socket = ConnectionNumber(info.info.x11.display);
        _xlibQueued = &QLength(info.info.x11.display);
    }
#else
    (void)window;
#endif
}

void DisplayWatch::SleepUntil(Clock::time_point due)
{
    _quiet = false;
    if (_socket >= 0 && !_lookDue) {
        for (auto now = Clock::now(); now < due; now = Clock::now()) {
            const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(due - now).count();
            const timespec timeout{.tv_sec = left / 1'000'000'000, .tv_nsec = left % 1'000'000'000};
            pollfd socket{.fd = _socket, .events = POLLIN, .revents = 0};
            const int ready = ppoll(&socket, 1, &timeout, nullptr);
            if (ready > 0 || (ready < 0 && errno != EINTR)) {
                // SDL takes what came as the next frame begins, as it would have without the watch; the rest of the
                // wait is slept out below, so that the frames keep their pace.
                _lookDue = true;
                break;
            }
            _quiet = ready == 0;
        }
    }
    std::this_thread::sleep_until(due);
}

bool DisplayWatch::LookDue(Clock::time_point now, bool typing) const
{
    // An input method talks to the game through SDL, not over the X socket.
    if (_socket < 0 || _lookDue || typing || now - _lastEvent < BusyAfterEvent || now - _lastLook >= LongestUnlooked)
        return true;
    if (*_xlibQueued > 0)
        return true;
    // A sleep that watched the socket to its end has looked already.
    if (_quiet)
        return false;
    pollfd socket{.fd = _socket, .events = POLLIN, .revents = 0};
    return poll(&socket, 1, 0) != 0;
}

void DisplayWatch::Looked(Clock::time_point now, bool found)
{
    _lastLook = now;
    if (found)
        _lastEvent = now;
    _lookDue = false;
}

} // namespace Quorvel::Host
