#pragma once

#include "host/base/Geometry.h"
#include "host/base/Object.h"
#include "host/draw/Bitmap.h"
#include "host/draw/Picture.h"
#include "host/ui/Renderer.h"
#include "host/window/DisplayWatch.h"
#include "host/window/SurfaceCopy.h"

#include <stdexcept>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace Quorvel::Host {

/// The game's window on the desktop: it shows the logical screen letterboxed, and passes on what the player does.
class Window : public Object
{
public:
    /// How a Wayland desktop ties the window to the game's desktop entry: the entry's id. It goes through the
    /// environment, so it must come before any other thread starts.
    static void SetAppId(const std::string& id);

    /// Where there is no display to open a window on, there is none for a message box either.
    struct NoDisplayError : std::runtime_error
    {
        using runtime_error::runtime_error;
    };

    /// A message in a box of its own, until the player dismisses it: for when the game cannot start. It needs no
    /// window, and SIGINT and SIGTERM end the program while it is up. Where it cannot be shown, it returns at once,
    /// saying why on standard error unless there is no display at all.
    static void ShowError(const std::string& title, const std::string& text);

    /// Throws NoDisplayError, with a one-line message, when there is no display.
    Window(const std::string& title, int width, int height);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Takes the window off the screen and leaves the display open until the object goes, so that a box can follow
    /// on it: a display that resets once its last client leaves would drop a box that opened it again at once.
    /// Nothing else may be called after it.
    void Close();

    /// What the desktop shows for the window in its bars and switchers.
    void SetIcon(const Picture& icon);

    /// Runs frames until the window is closed, a signal asks to end, or the game asks to quit.
    void Run();

private:
    /// Passes on what SDL has from the display, where it may have anything.
    void TakeEvents();
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void FollowTextFocus();
    void Present();
    void OpenUrl(const std::string& url);
    Vec2 ToScreenPoint(int x, int y) const;

    SDL_Window* _window = nullptr;
    /// What the picture holds, so that a frame paints only what changed.
    Renderer::LastPicture _lastPicture;
    /// The picture, drawn in the window's surface where it can be.
    SurfaceCopy _copy;
    DisplayWatch _watch;
    bool _exposed = true;
};

} // namespace Quorvel::Host
