#include "host/window/Window.h"

#include "host/base/Log.h"
#include "host/base/Unicode.h"
#include "host/device/Device.h"
#include "host/scene/Engine.h"
#include "host/ui/Input.h"
#include "host/ui/Renderer.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <wayland-client.h>

namespace Quorvel::Host {

namespace {

constexpr int PausedPollMs = 250;
// Lines of a message box this long keep it well inside the narrowest screen.
constexpr std::size_t MessageColumns = 60;
// Desktops scale the icon down for their bars; one this large stays sharp in a task switcher.
constexpr int IconSide = 128;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Nothing says where a display is: a terminal of its own, or a service.
struct NoDisplayNamed : Window::NoDisplayError
{
    using NoDisplayError::NoDisplayError;
};

bool IsSet(const char* variable)
{
    const char* value = SDL_getenv(variable);
    return value && *value;
}

// SDL takes the seat for granted as it starts, and crashes on a compositor that has none, as a headless one may.
bool WaylandOffersSeat()
{
    // That socket can be taken only once, and SDL needs it.
    if (IsSet("WAYLAND_SOCKET"))
        return true;
    const std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> display(wl_display_connect(nullptr),
                                                                                wl_display_disconnect);
    // SDL says why, when it fails in the same way.
    if (!display)
        return true;
    static constexpr wl_registry_listener Listener = {
        .global =
            [](void* found, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
                if (std::string_view(interface) == wl_seat_interface.name)
                    *static_cast<bool*>(found) = true;
            },
        // The registry is dropped after one round trip, before anything could leave it.
        .global_remove = [](void*, wl_registry*, std::uint32_t) {},
    };
    bool seat = false;
    wl_registry* registry = wl_display_get_registry(display.get());
    wl_registry_add_listener(registry, &Listener, &seat);
    // A compositor that breaks off here would leave SDL without a seat too.
    const bool answered = wl_display_roundtrip(display.get()) >= 0;
    wl_registry_destroy(registry);
    return seat && answered;
}

void StartVideo()
{
    // Left to itself, SDL falls back to a driver that shows nothing.
    const bool x11 = IsSet("DISPLAY");
    // Wayland finds a display by a bare name only in the runtime folder, and without one its library complains on
    // stderr by itself.
    const char* waylandDisplay = SDL_getenv("WAYLAND_DISPLAY");
    bool wayland = IsSet("WAYLAND_DISPLAY") && (IsSet("XDG_RUNTIME_DIR") || *waylandDisplay == '/');
    if (wayland && !WaylandOffersSeat()) {
        if (!x11)
            throw Window::NoDisplayError(
                "Cannot open a window: the Wayland desktop offers no seat (keyboard, mouse or touch screen).");
        wayland = false;
    }
    if (!x11 && !wayland && !IsSet("SDL_VIDEODRIVER"))
        throw NoDisplayNamed("There is no display to open a window on.");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Counted, so that a box shown while the window still holds the display leaves it open.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Window::NoDisplayError(std::string("Cannot open the display: ") + SDL_GetError());
    // X takes our pixels as they are, without a trip through OpenGL.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_StopTextInput();
}

// Where the kernel lists the processes that the main thread started.
std::array<char, 64> ChildrenFile;

// SDL shows a message box from a process of its own, or from a helper program, and waits for it: that goes too.
// Only calls that are safe in a signal handler.
void EndMessageBox(int)
{
    if (const int file = open(ChildrenFile.data(), O_RDONLY | O_CLOEXEC); file >= 0) {
        std::array<char, 256> list{};
        const ssize_t length = read(file, list.data(), list.size() - 1);
        close(file);
        pid_t child = 0;
        for (ssize_t at = 0; at <= length; ++at) {
            if (at < length && list[at] >= '0' && list[at] <= '9') {
                child = child * 10 + (list[at] - '0');
            } else if (child > 0) {
                kill(child, SIGTERM);
                child = 0;
            }
        }
    }
    _exit(EXIT_FAILURE);
}

PointerButton ButtonOf(int button)
{
    if (button == SDL_BUTTON_LEFT)
        return PointerButton::Primary;
    return button == SDL_BUTTON_RIGHT ? PointerButton::Secondary : PointerButton::Middle;
}

void HandleKey(const SDL_Keysym& pressed)
{
    static constexpr std::pair<SDL_Keycode, Key> Keys[] = {
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
        {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape}};
    for (const auto& [code, key] : Keys)
        if (pressed.sym == code)
            Input::PressKey(key);
    if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL) && Input::Focus()) {
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        if (pasted)
            Input::TypeText(pasted.get());
    }
}

} // namespace

void Window::SetAppId(const std::string& id)
{
    // Read from the environment alone, by the Wayland driver only; a player's own choice stands.
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", id.c_str(), 0);
}

Window::Window(const std::string& title, int width, int height)
{
    StartVideo();
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("Cannot open a window: " + reason);
    }
    // In pixels, which a display that scales may make more than the points asked for.
    int pixelsWide = 0;
    int pixelsHigh = 0;
    SDL_GetWindowSizeInPixels(_window, &pixelsWide, &pixelsHigh);
    const PixelRect box = SurfaceCopy::Letterbox(pixelsWide, pixelsHigh);
    Renderer::ExpectPicture(box.Width(), box.Height());
    _watch = DisplayWatch(_window);
}

Window::~Window()
{
    Close();
    SDL_Quit();
}

void Window::Close()
{
    if (_window)
        SDL_DestroyWindow(_window);
    _window = nullptr;
}

void Window::ShowError(const std::string& title, const std::string& text)
{
    // Before the display is open SDL tries a helper program alone, and not the display itself.
    try {
        StartVideo();
    } catch (const NoDisplayNamed&) {
        // The line on standard error is all there can be.
        return;
    } catch (const NoDisplayError& error) {
        Log::Warning(std::string("The message cannot be shown in a box. ") + error.what());
        return;
    }
    // The box waits for a click alone, and would outlive a request to quit that SDL turns into an event.
    std::snprintf(ChildrenFile.data(), ChildrenFile.size(), "/proc/self/task/%d/children", getpid());
    std::signal(SIGINT, EndMessageBox);
    std::signal(SIGTERM, EndMessageBox);
    // One that came while the window was open waits in SDL's queue, and ends the game as well.
    SDL_PumpEvents();
    // SDL lays the text out in one line per line break. Without a parent window it centres the box on the screen;
    // over one it shifts the box by the window's place once more, off the screen's edge.
    if (!SDL_HasEvent(SDL_QUIT) && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(),
                                                            Unicode::Wrap(text, MessageColumns).c_str(), nullptr) != 0)
        Log::Warning(std::string("The message cannot be shown in a box: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetIcon(const Picture& icon)
{
    const std::shared_ptr<const Raster> raster = icon.RasterAt({IconSide, IconSide});
    const SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, raster->Width, raster->Height, 32, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (!surface)
        throw std::runtime_error(std::string("Cannot make the window's icon: ") + SDL_GetError());
    SDL_FillRect(surface.get(), nullptr, 0);
    // Ours are premultiplied; an icon handed to the desktop is not.
    const Bitmap& ink = raster->Ink;
    for (int y = 0; y < ink.Height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                     std::ptrdiff_t{raster->Top + y} * surface->pitch) +
                    raster->Left;
        std::transform(ink.Row(y), ink.Row(y) + ink.Width(), row, [](std::uint32_t pixel) {
            const std::uint32_t alpha = pixel >> 24;
            if (alpha == 0)
                return std::uint32_t{0};
            const auto straight = [&](int shift) {
                return ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha << shift;
            };
            return alpha << 24 | straight(16) | straight(8) | straight(0);
        });
    }
    SDL_SetWindowIcon(_window, surface.get());
}

void Window::Run()
{
    using Steady = std::chrono::steady_clock;
    Device::UrlOpened().AddOnce({this, &Window::OpenUrl});

    for (auto due = Steady::now(); !Device::IsQuitRequested();) {
        if (Device::IsPaused()) {
            SDL_WaitEventTimeout(nullptr, PausedPollMs);
            _watch.Spoke();
        }
        TakeEvents();
        if (Device::IsPaused())
            continue;

        Engine::RunFrame();
        FollowTextFocus();
        Guarded([this] { Present(); });

        // A late frame is not made up for.
        const auto frameLength = std::chrono::microseconds(1'000'000 / std::max(Device::TargetFrameRate(), 1));
        due = std::max(due + frameLength, Steady::now());
        _watch.SleepUntil(due);
    }
}

void Window::TakeEvents()
{
    const auto now = std::chrono::steady_clock::now();
    if (!_watch.LookDue(now, SDL_IsTextInputActive() == SDL_TRUE))
        return;
    bool found = false;
    for (SDL_Event event; SDL_PollEvent(&event); found = true)
        Guarded([&] { HandleEvent(event); });
    _watch.Looked(now, found);
}

void Window::HandleEvent(const SDL_Event& event)
{
    // SDL reports the first finger as the left mouse button, and SIGINT and SIGTERM as quitting.
    switch (event.type) {
    case SDL_QUIT:
        return Device::RequestQuit();
    case SDL_WINDOWEVENT:
        return HandleWindowEvent(event.window.event);
    case SDL_MOUSEBUTTONDOWN:
        return Input::PointerDown(ToScreenPoint(event.button.x, event.button.y), ButtonOf(event.button.button));
    case SDL_MOUSEBUTTONUP:
        return Input::PointerUp(ToScreenPoint(event.button.x, event.button.y), ButtonOf(event.button.button));
    case SDL_MOUSEMOTION:
        return Input::PointerMove(ToScreenPoint(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
        return Input::Wheel(ToScreenPoint(event.wheel.mouseX, event.wheel.mouseY),
                            {event.wheel.preciseX, event.wheel.preciseY});
    case SDL_TEXTINPUT:
        return Input::TypeText(event.text.text);
    case SDL_KEYDOWN:
        return HandleKey(event.key.keysym);
    case SDL_APP_LOWMEMORY:
        return Device::LowMemory()();
    }
}

void Window::HandleWindowEvent(int kind)
{
    switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
        Input::CancelPointer();
        return Device::SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        _exposed = true;
        return Device::SetPaused(false);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // SDL makes the surface anew, and may put it where the old one was.
        _copy.ForgetSurface();
        _exposed = true;
        return;
    case SDL_WINDOWEVENT_EXPOSED:
        _exposed = true;
        return;
    }
}

void Window::FollowTextFocus()
{
    const bool wanted = Input::Focus() != nullptr;
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE))
        return;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
    _watch.Spoke();
}

void Window::Present()
{
    const bool changed = Engine::TakeRedrawRequest();
    if (!changed && !_exposed)
        return;
    _watch.Spoke();
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    if (!surface)
        throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
    _copy.UseSurface(surface);
    if (std::exchange(_exposed, false))
        _copy.CopyWholeNext();

    // A new surface, or a new size, holds no picture yet.
    const bool lost = _copy.TakePictureLost();
    if (lost)
        _lastPicture.Forget();
    if (changed || lost)
        Renderer::Draw(_copy.Picture(), Renderer::Quality::Moving, &_lastPicture);

    // Without a new picture only an expose brings us here, and that copies all.
    const std::vector<PixelRect>& updated = _copy.Copy(_lastPicture.Painted());
    if (updated.empty())
        return;
    std::vector<SDL_Rect> rects;
    rects.reserve(updated.size());
    for (const PixelRect& rect : updated)
        rects.push_back({rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top});
    // A surface lost on the way, to a resize say, is copied whole once it is back.
    if (SDL_UpdateWindowSurfaceRects(_window, rects.data(), static_cast<int>(rects.size())) != 0)
        _exposed = true;
}

void Window::OpenUrl(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning(std::string("Cannot open the link: ") + SDL_GetError());
}

Vec2 Window::ToScreenPoint(int x, int y) const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    const PixelRect box = SurfaceCopy::Letterbox(width, height);
    const Vec2 share = (Vec2(x - box.Left, y - box.Top) + 0.5f) / Vec2(box.Right - box.Left, box.Bottom - box.Top);
    return Vec2{share.x, 1 - share.y} * Screen::Size();
}

} // namespace Quorvel::Host
