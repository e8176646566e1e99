#pragma once

#include "host/base/Namespaces.h"

#include <string>

namespace Quorvel::Game {

class PayloadMap;

/// Reports purchases to the second attribution service.
class AttributionController
{
public:
    /// Once a run. A failure is reported, and the game goes on.
    static void Start();

    static void TrackPurchase(double amount, const std::string& currencyCode, const std::string& packageName);
    static void TrackFirstPurchase(const std::string& packageName);
    /// Adds what this service knows to the attribution data for the server.
    static void FillRequestData(PayloadMap& data);
};

} // namespace Quorvel::Game
