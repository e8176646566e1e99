#pragma once

#include "app/IGameSystem.h"
#include "data/player/ResourceCollection.h"
#include "game/store/AdMediationController.h"
#include "host/base/Delegate.h"
#include "host/base/Enum.h"

namespace Quorvel::Game {

class RewardedVideoLimits;
struct GameStartedEvent;

/// Where a video is offered: in the store (IAP), on the runway, or when there are not enough resources (NER). The
/// names go to the ad network and into the save.
enum class AdPlacements
{
    IAPGems,
    IAPCash,
    IAPStamina,
    RunwayTickets,
    NERGems,
    NERCash,
    NERStamina,
    NERTickets
};
QUORVEL_ENUM(AdPlacements, IAPGems, IAPCash, IAPStamina, RunwayTickets, NERGems, NERCash, NERStamina, NERTickets)

/// Decides whether a rewarded video may be offered, counts those watched each day, and pays their rewards.
class AdController final : public Object, public IGameSystem
{
public:
    static constexpr const char* RewardedVideoFormat = "Rewarded Video";

    explicit AdController(GameSystemProvider& systems);

    void Begin() override;
    void End() override;
    void Pause() override { _isPaused = true; }
    void Resume() override;
    bool IsValid() const override { return _isValid; }

    /// Once a run, and only after the player's consent: it tells the network who the player is.
    void StartAdService();
    AdMediationController& Mediation() { return _mediation; }

    bool AreAdsAvailable(AdPlacements placement, bool logWarning = false) const;
    /// The amount of the reward's main resource.
    int PlacementToRewardAmount(AdPlacements placement) const;
    /// Plays a video, if there is one. A popup follows the reward.
    void VideoAdClicked(AdPlacements placement, const std::string& adFormat = RewardedVideoFormat,
                        bool reportAnalytics = true);

    /// "spender", "nonPayingAds" or "noAds", as of the last loading.
    const std::string& GetUserCategory() const { return _userCategory; }
    static bool IsAdAvailableForPlacementAndSegment(AdPlacements placement, const RewardedVideoLimits& limits);

    /// No platform of ours has such a popup.
    static bool ShouldShowTrackingPopup() { return false; }
    static void ShowTrackingPopupIfApplicable(const Action<>& onDone) { onDone(); }

    // The network's reports.
    void OnVideoWatched();
    void OnVideoRewarded(const std::string& placement);
    void OnVideoClosed() { _lastPlacement.clear(); }
    void OnShowVideoFailed() { _lastPlacement.clear(); }

private:
    struct RewardedVideo
    {
        std::string Placement;
        ResourceCollection Reward;
    };

    std::string DefineUserAdCategory() const;
    const RewardedVideoLimits* FindLimits() const;
    bool IsAdPlacementLimitReached(AdPlacements placement, const RewardedVideoLimits& limits) const;
    void ResetWatchedAdsCountOnNewDay();
    ResourceCollection CalculateAdReward(std::string_view placement) const;
    void StartTicketBoost();
    void Present(const RewardedVideo& video);
    void ApplyLocalRewards(const ResourceCollection& reward);
    void OnGameStarted(const GameStartedEvent& event);

    GameSystemProvider& _systems;
    AdMediationController _mediation;
    std::string _campaignCategory;
    std::string _userCategory;
    std::string _lastPlacement;
    /// Counted and reported in the background; paid on the return.
    std::vector<RewardedVideo> _waitingVideos;
    /// Those that ended while the save was being replaced.
    std::vector<std::string> _placementsRewardedInReload;
    bool _isServiceStarted = false;
    bool _isValid = false;
    bool _isPaused = false;
    bool _isReloading = false;
};

} // namespace Quorvel::Game
