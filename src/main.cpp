#include "app/GameProcess.h"
#include "host/assets/AssetStore.h"
#include "host/audio/AudioDevice.h"
#include "host/device/CommandLine.h"
#include "host/device/Device.h"
#include "host/draw/Sprite.h"
#include "host/window/Window.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>

using namespace Quorvel::Host;

namespace {

constexpr const char* Title = "Stylaria";

// What the manual page says beside the options.
const std::vector<std::pair<std::string, std::string>> Manual = {
    {"DESCRIPTION",
     "Stylaria is a fashion game. Dress your character from a closet of more than 230 pieces, win career duels by "
     "reading the brief better than your rival, submit looks to runway votes, and collect clothes.\n\n"
     "Play with the mouse as you would with a finger; the wheel scrolls. The game is complete offline, which is the "
     "default, and saves by itself. With --server it plays online, and the server holds the save."},
    {"FILES",
     "The data folder, $XDG_DATA_HOME/stylaria or else ~/.local/share/stylaria, holds the save (SaveGame.sav), the "
     "preferences and the reminders (reminders.txt). One copy of the game at a time may use it."},
    {"ENVIRONMENT",
     "The window opens on X, or on Wayland where there is no X display; SDL_VIDEODRIVER=wayland picks Wayland on a "
     "desktop that has both."},
    {"EXIT STATUS",
     "0 when the player quits or the game is asked to end (SIGINT, SIGTERM or SIGHUP), 1 when it cannot start."},
};

} // namespace

int main(int argc, char** argv)
{
    // A display that drops the connection as it is made would end the game without a word; with the signal caught, the
    // write fails and the game says why. A caught signal goes back to its default in the programs the game starts.
    std::signal(SIGPIPE, [](int) {});
    Options options;
    // Outlives the game, so that a box about a failed start opens on a display the game still holds.
    std::optional<Window> window;
    try {
        CommandLine commandLine("stylaria", "Stylaria, a fashion game.", options);
        commandLine.AddManualPage("a fashion game", Manual);
        if (!commandLine.Parse({argv + 1, argv + argc}))
            return EXIT_SUCCESS;

        // First: these change the environment, which is safe only while there is one thread.
        Window::SetAppId("org.quorvel.Stylaria");
        const AudioDevice speakers;
        window.emplace(Title, options.WindowWidth, options.WindowHeight);
        Device::QuitOnHangUp();
        const Quorvel::Game::GameProcess game(options);
        // The same picture as the desktop's menus show.
        if (const auto icon = AssetStore::Find<Sprite>("Icons.App"))
            window->SetIcon(*icon);
        window->Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "stylaria: " << error.what() << '\n';
        // Started from a menu, the game would go without a word. The box stands alone, with the window gone.
        if (!dynamic_cast<const CommandLineError*>(&error) && !dynamic_cast<const Window::NoDisplayError*>(&error)) {
            if (window)
                window->Close();
            Window::ShowError(Title, error.what());
        }
        return EXIT_FAILURE;
    }
}
