#pragma once

#include "host/base/Signal.h"

#include <string>

namespace Quorvel::Game {

/// The device's country and language, and the country of the player's store. Each is empty when unknown.
class DeviceLocale
{
public:
    static std::string CountryCode();
    static std::string LanguageCode();

    static std::string StoreCountryCode();
    static bool IsStoreCountryCodeAvailable();
    /// Only the first call counts, even one with an empty code.
    static void SetStoreCountryCode(const std::string& code);
    static Signal<>& StoreCountryCodeReceived();

    /// No store tells us its country, so the answer is the fallback in upper case, or nothing when that is empty.
    static void RequestStoreCountryCode(const Action<const std::string&>& callback, std::string fallback);
    static void RequestAndSetStoreCountryCode(std::string fallback);
};

} // namespace Quorvel::Game
