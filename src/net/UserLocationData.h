#pragma once

#include <string>

namespace Quorvel::Game {

class PayloadMap;

/// Where the server believes the player to be.
struct UserLocationData
{
    std::string Country;
    std::string CountryCode;
    double Latitude = 0;
    double Longitude = 0;

    /// Reads the fields in order, and stops with a log line at the first that is missing or of the wrong kind.
    static UserLocationData FromPayload(const PayloadMap& location);
    static UserLocationData CreateOffline() { return {"N/A", "N/A"}; }
};

} // namespace Quorvel::Game
