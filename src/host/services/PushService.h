#pragma once

#include "host/base/Signal.h"
#include "host/services/Service.h"

#include <string>

namespace Quorvel::Host {

/// Gets the token with which a server can send notifications to this device.
class IPushService
{
public:
    static std::unique_ptr<IPushService> CreateForDesktop();
    virtual ~IPushService() = default;

    /// May ask the player for permission. Every call is answered by one of the two signals, maybe inside the call.
    virtual void Start() = 0;

    /// Also whenever the token changes.
    Signal<const std::string&> TokenReceived;
    Signal<> Unavailable;
};

} // namespace Quorvel::Host
