#pragma once

#include "net/WorkerRequestData.h"

namespace Quorvel::Game {

/// The player left while the game was loading: after this many seconds, at this many percent.
struct LoadingFailedEvent : WorkerRequestData
{
    LoadingFailedEvent(const Object* sender, double time, int number)
        : WorkerRequestData(sender, RequestType::LoadingFailed,
                            {{"analytics", PayloadMap{{"time", time}, {"number", number}}}})
    {
    }
};

} // namespace Quorvel::Game
