#pragma once

#include "host/base/Signal.h"
#include "host/services/Service.h"

#include <string>
#include <vector>

namespace Quorvel::Host {

/// What the ad network is told about the player.
struct AdSegment
{
    int Level = 0;
    bool IsPaying = false;
    std::vector<std::pair<std::string, std::string>> Custom;
};

/// How the ad network is started.
struct AdSetup
{
    std::string AppKey;
    std::string UserId;
    std::vector<std::string> AdUnits;
    bool AdapterDebugging = false;
};

/// Shows rewarded videos. The desktop has only a short placeholder; see StandIn.h.
class IAdService
{
public:
    static std::unique_ptr<IAdService> CreateForDesktop();
    virtual ~IAdService() = default;

    /// Neither may be called before the player has consented.
    virtual void SetSegment(const AdSegment& segment) = 0;
    virtual void Start(const AdSetup& setup) = 0;

    virtual void OnApplicationPaused(bool paused) = 0;
    /// Logs whether the network is set up properly.
    virtual void ValidateIntegration() = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual bool IsRewardedVideoPlacementCapped(const std::string& placement) const = 0;
    /// Ends in VideoClosed or in VideoShowFailed.
    virtual void ShowRewardedVideo(const std::string& placement) = 0;

    /// These two come only for a video that was watched to its end. The reward names the placement.
    Signal<> VideoEnded;
    Signal<const std::string&> VideoRewarded;
    Signal<> VideoClosed;
    /// With the error.
    Signal<const std::string&> VideoShowFailed;
};

} // namespace Quorvel::Host
