/*
 * Fills the data of the two session requests, start and end, which differ in request type and
 * fields; the device model and operating system are read from the bridge as the start event is
 * built.
 */
#include "app/SessionEvents.h"

#include "net/GameBridge.h"

namespace Quorvel::Game {

GameStartedEvent::GameStartedEvent(std::int64_t timeStarted, double loadTime, const std::string& language,
                                   const Object* sender)
    : WorkerRequestData(sender, RequestType::GameStarted)
{
    Data = {{"time", timeStarted},
            {"loadTime", loadTime},
            {"choice", 0},
            {"deviceModel", GameBridge::DeviceModel()},
            {"operatingSystem", GameBridge::OperatingSystem()},
            {"language", language}};
}

GameEndedEvent::GameEndedEvent(std::int64_t timeEnded, std::int64_t sessionDuration, const Object* sender)
    : WorkerRequestData(sender, RequestType::GameEnded)
{
    // The duration is stored as a floating-point number, while the time stays an integer.
    Data = {{"time", timeEnded}, {"sessionDuration", static_cast<double>(sessionDuration)}};
}

} // namespace Quorvel::Game
