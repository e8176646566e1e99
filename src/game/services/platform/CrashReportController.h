#pragma once

#include "host/base/Handle.h"
#include "host/base/Signal.h"

#include <stdexcept>

namespace Quorvel::Game {

class GameSystemProvider;

/// Never thrown, only reported.
struct LowMemoryWarningException : std::runtime_error
{
    LowMemoryWarningException() : std::runtime_error("The device is low on memory.") {}
};

/// Keeps crash reports informed, and fetches the push token. The two services start together.
class CrashReportController final : public Object
{
public:
    static CrashReportController& Instance();

    /// Once a run.
    void Start(GameSystemProvider& systems);
    /// These two wait until the service is ready.
    void SetCustomData();
    /// Starts push messaging, which may ask the player for permission. NotificationRequestCompleted always follows.
    void StartPrivacyIntrusion();
    void ReportLowMemory();

    /// Once, when the service is ready.
    Signal<> OnInitialized;

private:
    enum class Status
    {
        Starting,
        Ready,
        Unavailable
    };

    void OnDependenciesChecked(const std::string& status);
    void SetUserId();
    void OnUsernameChanged(const std::string& name);
    void OnTokenReceived(const std::string& token);
    void CompleteNotificationRequest();

    Handle<GameSystemProvider> _systems;
    Status _status = Status::Starting;
    bool _isPushWaiting = false;
};

} // namespace Quorvel::Game
