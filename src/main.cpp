#include "app/GameProcess.h"
#include "host/assets/AssetStore.h"
#include "host/audio/AudioDevice.h"
#include "host/device/CommandLine.h"
#include "host/device/Device.h"
#include "host/draw/Sprite.h"
#include "host/window/Window.h"

#include <cstdlib>
#include <iostream>

using namespace Quorvel::Host;

int main(int argc, char** argv)
{
    try {
        Options options;
        if (!CommandLine("stylaria", "Stylaria, a fashion game.", options).Parse({argv + 1, argv + argc}))
            return EXIT_SUCCESS;

        // First: these change the environment, which is safe only while there is one thread.
        Window::SetAppId("org.quorvel.Stylaria");
        const AudioDevice speakers;
        Window window("Stylaria", options.WindowWidth, options.WindowHeight);
        Device::QuitOnHangUp();
        try {
            const Quorvel::Game::GameProcess game(options);
            // The same picture as the desktop's menus show.
            if (const auto icon = AssetStore::Find<Sprite>("Icons.App"))
                window.SetIcon(*icon);
            window.Run();
        } catch (const DataFolderError& error) {
            // Started from a menu, the game would go without a word.
            window.ShowError(error.what());
            throw;
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "stylaria: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
