#pragma once

#include "host/base/Namespaces.h"

#include <string>

namespace Quorvel::Game {

/// The game's accounts with the outside services, from the resource "Config/services". The desktop needs none.
struct ServiceSettings
{
    static const ServiceSettings& Get();

    ServiceSettings();

    std::string InstallAttributionKey;
    std::string InstallAttributionLinkDomain;
    std::string AttributionAppToken;
    std::string PurchaseEventToken;
    std::string FirstPurchaseEventToken;
    std::string AdAppKey;
    std::string SupportApiKey;
    std::string SupportDomain;
    std::string SupportPlatformId;
};

} // namespace Quorvel::Game
