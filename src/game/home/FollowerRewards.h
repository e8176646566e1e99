#pragma once

#include "host/base/Namespaces.h"

namespace Quorvel::Game {

class GameSystemProvider;

/// What a reward of followers, written for level 1, is worth at the player's level.
int ScaleFollowersToLevel(int followers, const GameSystemProvider& systems);

} // namespace Quorvel::Game
