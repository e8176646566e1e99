#pragma once

#include "host/base/Namespaces.h"

namespace Quorvel::Game {

class GameSystemProvider;

/// The way to the help desk.
class SupportController
{
public:
    /// In every loading. What the help desk is told about the player dates from this call.
    static void Start(const GameSystemProvider& systems);
    static void ShowFAQ();
};

} // namespace Quorvel::Game
