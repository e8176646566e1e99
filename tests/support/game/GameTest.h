#pragma once

#include "app/GameSystemProvider.h"
#include "support/HostTest.h"

namespace Quorvel::Game {

/// A fresh offline device with the game's types registered and the bus running. Nothing is loaded or begun.
class GameTest : public HostTest
{
protected:
    GameTest();

    /// Constructed on first use. It outlives the scene.
    static GameSystemProvider& Systems();
};

} // namespace Quorvel::Game
