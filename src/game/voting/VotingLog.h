#pragma once

#include "core/log/GameLog.h"

namespace Quorvel::Game {

/// Shared by the voting controller, its server node and its leaderboards.
inline const GameLog VotingLog = GameLog::CreateLogger("Voting", {0.8f, 0.8f, 0.2f});

} // namespace Quorvel::Game
