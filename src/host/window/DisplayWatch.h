#pragma once

#include <chrono>

struct SDL_Window;

namespace Quorvel::Host {

/// Tells the main loop when SDL has something to take from the display. Looking costs SDL a few reads of the X socket
/// and a pass through its queues each frame, all for nothing while the window is still; so on X the loop sleeps on the
/// socket, and SDL looks only when the display sent something, the game spoke to the display, or a while has passed.
/// Elsewhere SDL looks every frame.
class DisplayWatch
{
public:
    using Clock = std::chrono::steady_clock;

    /// SDL still looks now and then: it turns SIGINT and SIGTERM into quitting only as it looks.
    static constexpr auto LongestUnlooked = std::chrono::milliseconds(250);
    /// After the display's last event SDL looks every frame for this long: it settles a change of focus a while after
    /// the event, and more events tend to follow.
    static constexpr auto BusyAfterEvent = std::chrono::seconds(1);

    /// Watches nothing: SDL looks every frame.
    DisplayWatch() = default;
    explicit DisplayWatch(SDL_Window* window);
    /// Watches a display's socket, where its library holds `queued` events it read off the socket already.
    DisplayWatch(int socket, const int* queued) : _socket(socket), _xlibQueued(queued) {}

    /// Sleeps until `due`, watching the display on the way.
    void SleepUntil(Clock::time_point due);
    /// Whether SDL should look for events now.
    bool LookDue(Clock::time_point now, bool typing) const;
    /// SDL looked, and found an event or not.
    void Looked(Clock::time_point now, bool found);
    /// The game drew in the window or changed it: Xlib may have read events as it waited for the display's answers.
    void Spoke() { _lookDue = true; }

private:
    /// The X socket; none where the display is not X.
    int _socket = -1;
    /// How many events Xlib holds, read off the socket but not yet taken.
    const int* _xlibQueued = nullptr;
    /// Something may be waiting for SDL: the game spoke to the display, or the socket had data.
    bool _lookDue = true;
    /// The last sleep watched the socket to its end, and nothing came.
    bool _quiet = false;
    Clock::time_point _lastLook;
    Clock::time_point _lastEvent;
};

} // namespace Quorvel::Host
