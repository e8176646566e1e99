#pragma once

#include "host/base/Signal.h"
#include "host/services/Service.h"

#include <optional>
#include <string>
#include <vector>

namespace Quorvel::Host {

using NamedTexts = std::vector<std::pair<std::string, std::string>>;

/// Tells which campaign brought this install, and takes the game's marketing events.
class IInstallAttributionService
{
public:
    struct Setup
    {
        std::string DeveloperKey;
        std::string CustomerUserId;
        std::vector<std::string> LinkDomains;
        bool DebugLogging = false;
    };

    struct DeepLink
    {
        enum class Status
        {
            Found,
            NotFound,
            Error
        };

        Status Outcome = Status::NotFound;
        /// It led to the install, and reaches the game on its first launch.
        bool IsDeferred = false;
        NamedTexts Parameters;
    };

    static std::unique_ptr<IInstallAttributionService> CreateForDesktop();
    virtual ~IInstallAttributionService() = default;

    virtual void Start(const Setup& setup) = 0;
    virtual bool IsStopped() const = 0;
    virtual std::string DeviceId() const = 0;
    virtual void SetUninstallToken(const std::string& token) = 0;
    virtual void SendEvent(const std::string& name, const NamedTexts& values) = 0;

    /// Where the install, or this opening of the game, came from: a JSON object.
    Signal<const std::string&> AttributionReceived;
    /// With the reason.
    Signal<const std::string&> AttributionFailed;
    /// Once started: the link that the game was launched with, and any that comes later.
    Signal<const DeepLink&> DeepLinkReceived;
};

/// A second opinion on where the install came from. It hears only of purchases.
class IAttributionService
{
public:
    struct Attribution
    {
        std::optional<std::string> Campaign;
        std::optional<std::string> AdGroup;
        std::optional<std::string> Creative;
        std::optional<std::string> Network;
    };
    struct Revenue
    {
        double Amount = 0;
        std::string CurrencyCode;
    };

    static std::unique_ptr<IAttributionService> CreateForDesktop();
    virtual ~IAttributionService() = default;

    virtual void Start(const std::string& appToken, bool sandbox) = 0;
    virtual std::string DeviceId() const = 0;
    virtual std::optional<Attribution> CurrentAttribution() const = 0;
    virtual void TrackEvent(const std::string& eventToken, const std::optional<Revenue>& revenue,
                            const NamedTexts& parameters) = 0;
};

} // namespace Quorvel::Host
