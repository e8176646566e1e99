/*
 * Turns a server payload into a location, keeping whatever was read before a failure instead of
 * giving nothing.
 */
#include "net/UserLocationData.h"

#include "host/base/Log.h"
#include "net/Payload.h"

namespace Quorvel::Game {

UserLocationData UserLocationData::FromPayload(const PayloadMap& location)
{
    // A nil country or code becomes an empty string, so it does not stop the coordinates from
    // being read.
    auto text = [&](std::string_view key) { return location.At(key).IsNil() ? "" : location.Get<std::string>(key); };
    UserLocationData data;
    try {
        data.Country = text("country");
        data.CountryCode = text("country-code");
        data.Latitude = location.Get<double>("latitude");
        data.Longitude = location.Get<double>("longitude");
    } catch (const PayloadError& error) {
        Log::Info(std::string("The player's location is incomplete. ") + error.what());
    }
    return data;
}

} // namespace Quorvel::Game
