#pragma once

#include "net/WorkerRequestData.h"

namespace Quorvel::Game {

/// A play session has begun, after loading for this many seconds.
struct GameStartedEvent : WorkerRequestData
{
    GameStartedEvent(std::int64_t timeStarted, double loadTime, const std::string& language, const Object* sender);
};

struct GameEndedEvent : WorkerRequestData
{
    GameEndedEvent(std::int64_t timeEnded, std::int64_t sessionDuration, const Object* sender);
};

} // namespace Quorvel::Game
