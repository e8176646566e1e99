#pragma once

#include "host/base/Namespaces.h"
#include "host/device/Options.h"

namespace Quorvel::Game {

/// One run of the game, from launch to quit. Whoever holds it runs the frames: the window, or the test driver.
class GameProcess
{
public:
    /// Throws, with a one-line message, when the data folder or the assets cannot be used.
    explicit GameProcess(const Options& options);
    /// Lets the game save, then tears everything down, so that another run can follow in the same process.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
};

} // namespace Quorvel::Game
