#pragma once

#include "host/base/Object.h"

#include <string>

namespace Quorvel::Game {

class GameSystemProvider;

/// The game's side of the ad network: it starts the service, shows its videos and passes its reports to the
/// AdController. No video is available until it has been started.
class AdMediationController final : public Object
{
public:
    static constexpr const char* PLACEMENT_DEFAULT = "DefaultRewardedVideo";

    /// The segment's name for the network that brought the player, given in lower case.
    static std::string GetNetworkValue(const std::string& network);

    explicit AdMediationController(GameSystemProvider& systems) : _systems(systems) {}

    void Start();
    static void OnApplicationPaused(bool paused);

    static bool IsRewardedVideoAvailable();
    static bool IsRewardedVideoPlacementCapped(const std::string& placement);
    /// Hides the pages behind the video. Does nothing when there is none for this placement.
    void ShowRewardVideo(const std::string& placement);
    static void ShowRewardVideo();

    /// For the developer console; both answer in the log.
    static void Validate();
    static void TestPlacements();

private:
    void SetSegments() const;
    void EnableEvents();
    void OnVideoClosed();
    void OnShowVideoFailed(const std::string& error);
    void TogglePages(bool visible) const;

    GameSystemProvider& _systems;
};

} // namespace Quorvel::Game
