/*
 * Connects the game to the ad service. Start describes the player to the service as a segment,
 * hooks up the video signals and then starts the service. Showing a video for a placement hides
 * the menu pages, and the service's close or failure signal brings them back before the
 * AdController is told. Nothing here remembers a running video, so hidden pages rely on one of
 * those two signals to reappear.
 */
#include "game/store/AdMediationController.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/log/GameLog.h"
#include "core/model/UserState.h"
#include "core/utility/StringUtility.h"
#include "data/player/PlayerState.h"
#include "game/services/platform/InstallAttributionController.h"
#include "game/services/platform/ServiceSettings.h"
#include "game/store/AdController.h"
#include "host/services/AdService.h"
#include "net/DeviceLocale.h"
#include "net/GameBridge.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

namespace {

const GameLog Logger = GameLog::CreateLogger<AdMediationController>({0, 1, 1});

IAdService& Ads()
{
    return Service<IAdService>::Get();
}

} // namespace

std::string AdMediationController::GetNetworkValue(const std::string& network)
{
    // The entries are tried in order and the first part found anywhere in the name wins:
    // "instagram installs" contains "instagram" and becomes "Facebook". The search is
    // case-sensitive, so a caller has to lower the name first, as SetSegments does.
    static constexpr std::pair<const char*, const char*> Networks[] = {
        {"facebook", "Facebook"}, {"instagram", "Facebook"},          {"snapchat", "Snapchat"},
        {"jetfuel", "Jetfuel"},   {"googleadwords", "GoogleAdwords"}, {"liftoff", "Liftoff"}};
    for (const auto& [part, value] : Networks)
        if (network.find(part) != std::string::npos)
            return value;
    // An unlisted name goes through unchanged, and so does an empty one.
    return network;
}

void AdMediationController::Start()
{
    // The segment and the handlers come before the start, so that both are in place when the first
    // video event can arrive.
    SetSegments();
    EnableEvents();
    Ads().Start({.AppKey = ServiceSettings::Get().AdAppKey,
                 .UserId = GameBridge::UDID(),
                 .AdUnits = {"rewardedvideo", "interstitial", "offerwall"},
                 .AdapterDebugging = true});
}

void AdMediationController::SetSegments() const
{
    const GameState& state = _systems.GetGameState();
    const UserState& user = state.GetUserState();
    // The group counts from zero here and from one in the segment: a test named "Shop" with group
    // "0" is sent as "Shop1".
    const std::int64_t group = StringUtility::ParseInt(_systems.AbTestGroup());
    const std::string country =
        DeviceLocale::IsStoreCountryCodeAvailable() ? DeviceLocale::StoreCountryCode() : DeviceLocale::CountryCode();
    Ads().SetSegment(
        {.Level = state.Player().InfluencerLevel(),
         .IsPaying = user.GetTotalPurchases(true) > 0,
         .Custom = {{"numberOfSessions", std::to_string(user.NumOfSessions())},
                    {"ABTestNameGroup", _systems.AbTestName() + std::to_string(group + 1)},
                    {"campaignType", InstallAttributionController::GetCampaignCategory()},
                    {"network", GetNetworkValue(StringUtility::ToLower(InstallAttributionController::GetNetworkRaw()))},
                    {"language", StringUtility::ToLower(country)}}});
}

void AdMediationController::EnableEvents()
{
    // Ended and rewarded videos go straight to the AdController; closing and failing pass through
    // this class first, because the pages have to be restored.
    AdController* controller = &_systems.GetAdController();
    Ads().VideoEnded += {controller, &AdController::OnVideoWatched};
    Ads().VideoRewarded += {controller, &AdController::OnVideoRewarded};
    Ads().VideoClosed += {this, &AdMediationController::OnVideoClosed};
    Ads().VideoShowFailed += {this, &AdMediationController::OnShowVideoFailed};
}

void AdMediationController::OnApplicationPaused(bool paused)
{
    Ads().OnApplicationPaused(paused);
}

bool AdMediationController::IsRewardedVideoAvailable()
{
    return Ads().IsRewardedVideoAvailable();
}

bool AdMediationController::IsRewardedVideoPlacementCapped(const std::string& placement)
{
    return Ads().IsRewardedVideoPlacementCapped(placement);
}

void AdMediationController::ShowRewardVideo(const std::string& placement)
{
    // Checked before the pages are hidden: if no video started, no signal would come to show them
    // again.
    if (!IsRewardedVideoAvailable() || IsRewardedVideoPlacementCapped(placement))
        return;
    TogglePages(false);
    Ads().ShowRewardedVideo(placement);
}

void AdMediationController::ShowRewardVideo()
{
    // Unlike the overload with a placement, this one makes no checks of its own and leaves the
    // pages visible.
    Ads().ShowRewardedVideo(PLACEMENT_DEFAULT);
}

void AdMediationController::Validate()
{
    Ads().ValidateIntegration();
}

void AdMediationController::TestPlacements()
{
    using enum AdPlacements;
    for (const AdPlacements placement : {NERCash, NERGems, NERStamina, NERTickets, IAPGems})
        Logger.I("{0} capped: {1}", EnumName(placement), IsRewardedVideoPlacementCapped(EnumName(placement)));
}

void AdMediationController::OnVideoClosed()
{
    TogglePages(true);
    _systems.GetAdController().OnVideoClosed();
}

void AdMediationController::OnShowVideoFailed(const std::string& error)
{
    // The error text goes to the log; the AdController learns just that the video was not shown.
    Logger.W("The video could not be shown: {0}", error);
    TogglePages(true);
    _systems.GetAdController().OnShowVideoFailed();
}

void AdMediationController::TogglePages(bool visible) const
{
    MenuManager& menus = _systems.GetUI().GetMenuManager();
    // A video can outlast the canvas, when the game reloads behind it.
    if (menus.ActiveCanvas())
        menus.TogglePages(visible);
}

} // namespace Quorvel::Game
