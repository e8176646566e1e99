#pragma once

#include "host/base/Delegate.h"

#include <string>

namespace Quorvel::Game {

/// The device's own identifier and its advertising identifier, which is empty when there is none.
class Identifier
{
public:
    static std::string UDID();

    /// The first call only starts the fetch; later ones hand the identifier to the callback.
    static void FetchAdId(const Action<const std::string&>& callback);
    static void ProcessAdId(const std::string& identifier, bool trackingEnabled, const std::string& error);
    static std::string AdvertisingId();
    static bool LimitAdTracking();
    static void ResetAdidFetched();
};

} // namespace Quorvel::Game
