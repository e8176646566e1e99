/*
 * Offers rewarded videos, counts them against daily limits and pays for them. Begin works out the
 * player's user and campaign categories, which FindLimits uses to pick the limits that apply.
 * VideoAdClicked remembers the placement and starts the video; the network then answers through
 * OnVideoWatched and OnVideoRewarded. A reward is held back by name while the save reloads, until
 * OnGameStarted, and its presentation is held back while the game is paused, until Resume.
 */
#include "game/store/AdController.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "app/SessionEvents.h"
#include "core/events/EventQueue.h"
#include "core/log/GameLog.h"
#include "core/model/UserState.h"
#include "core/time/GameTime.h"
#include "data/player/PlayerState.h"
#include "data/tunables/ParametersData.h"
#include "game/services/platform/InstallAttributionController.h"
#include "game/store/records/AdParametersData.h"
#include "game/store/records/StoreRequests.h"
#include "game/voting/VotingController.h"
#include "game/voting/records/VotingRequests.h"
#include "game/voting/screens/TicketBoostConfirmationMenu.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"
#include "ui/widgets/rewards/InAppConfirmationMenu.h"

namespace Quorvel::Game {

namespace {

const GameLog Logger = GameLog::CreateLogger<AdController>({0, 1, 1});

// Ties a placement to the limit it counts against and to the key of its reward.
struct PlacementRule
{
    AdPlacements Placement;
    /// Placements with the same limit share it.
    int RewardedVideoLimits::*Limit;
    /// In "adRewards".
    const char* RewardKey;
};

constexpr PlacementRule Rules[] = {
    {AdPlacements::IAPGems, &RewardedVideoLimits::AdGemsLimit, "gem"},
    {AdPlacements::NERGems, &RewardedVideoLimits::AdGemsLimit, "gem"},
    {AdPlacements::IAPCash, &RewardedVideoLimits::AdCashLimit, "cash"},
    {AdPlacements::NERCash, &RewardedVideoLimits::AdCashLimit, "cash"},
    {AdPlacements::IAPStamina, &RewardedVideoLimits::AdStaminaLimit, "stamina"},
    {AdPlacements::NERStamina, &RewardedVideoLimits::AdStaminaLimit, "stamina"},
    {AdPlacements::RunwayTickets, &RewardedVideoLimits::AdTicketsLimit, ""},
    {AdPlacements::NERTickets, &RewardedVideoLimits::AdTicketsLimit, "ticket"},
};

// Compares by name, because the network reports placements as strings. The result is null for a
// name without a rule, so callers must check it.
const PlacementRule* FindRule(std::string_view placement)
{
    for (const PlacementRule& rule : Rules)
        if (EnumName(rule.Placement) == placement)
            return &rule;
    return nullptr;
}

bool IsTicketBoost(std::string_view placement)
{
    return placement == EnumName(AdPlacements::RunwayTickets);
}

} // namespace

AdController::AdController(GameSystemProvider& systems) : _systems(systems), _mediation(systems) {}

void AdController::Begin()
{
    // _isReloading is left as End set it: after a reload, rewards are still held until
    // OnGameStarted, not just until Begin.
    _isValid = true;
    _isPaused = false;
    // Both categories are fixed here, so a first purchase made during play does not change the
    // limits until the next Begin.
    _userCategory = DefineUserAdCategory();
    _campaignCategory = InstallAttributionController::GetCampaignCategory();
    ResetWatchedAdsCountOnNewDay();
    EventQueue::Subscribe(this, &AdController::OnGameStarted);
}

void AdController::End()
{
    _isReloading = true;
    EventQueue::Unsubscribe(this, &AdController::OnGameStarted);
}

void AdController::Resume()
{
    _isPaused = false;
    // The list is emptied before the loop, so a video is presented once and anything added
    // meanwhile cannot disturb the iteration.
    for (const RewardedVideo& video : std::exchange(_waitingVideos, {}))
        Present(video);
    ResetWatchedAdsCountOnNewDay();
}

void AdController::OnGameStarted(const GameStartedEvent&)
{
    UserState& user = _systems.GetGameState().GetUserState();
    // A negative value means undecided and becomes 1; an answer of 0 or more is kept.
    if (user.AllowedAttribution() < 0)
        user.SetAllowedAttribution(1);

    // The flag must fall before the replay, or OnVideoRewarded would put each placement straight
    // back into the list.
    _isReloading = false;
    for (const std::string& placement : std::exchange(_placementsRewardedInReload, {}))
        OnVideoRewarded(placement);
}

void AdController::StartAdService()
{
    // The started flag is set only once the controller is valid, so a call before Begin does not
    // use up the single start.
    if (_isValid && !std::exchange(_isServiceStarted, true))
        _mediation.Start();
}

std::string AdController::DefineUserAdCategory() const
{
    if (_systems.GetGameState().GetUserState().GetTotalPurchases(true) > 0)
        return "spender";
    const AdParametersData* ads = _systems.GetParametersData().AdParameters.get();
    // Without ad parameters or a requirement the player counts as "noAds".
    return ads && ads->Requirement && ads->Requirement->IsSatisfied(_systems) ? "nonPayingAds" : "noAds";
}

// Looks up the campaign first and the user category inside it. Null means that no video may be
// offered: ads are off, or one of the two has no entry.
const RewardedVideoLimits* AdController::FindLimits() const
{
    const AdParametersData* ads = _systems.GetParametersData().AdParameters.get();
    if (!ads || !ads->AdsEnabled)
        return nullptr;
    const AdCampaignCategory* campaign = ads->AdCampaignCategories.Find(_campaignCategory);
    const AdUserCategory* category = campaign ? campaign->AdUserCategories.Find(_userCategory) : nullptr;
    return category ? &category->RewardedVideoLimit : nullptr;
}

bool AdController::AreAdsAvailable(AdPlacements placement, bool logWarning) const
{
    const RewardedVideoLimits* limits = FindLimits();
    if (!limits)
        return false;
    // The three checks are made before the log line so that it can show them all, whichever one
    // blocks the video.
    const bool limitReached = IsAdPlacementLimitReached(placement, *limits);
    const bool ready = AdMediationController::IsRewardedVideoAvailable();
    const bool capped = AdMediationController::IsRewardedVideoPlacementCapped(EnumName(placement));
    if (logWarning)
        Logger.W("Video ready: {0}, capped: {1}, daily limit reached: {2}", ready, capped, limitReached);
    return ready && !capped && !limitReached;
}

bool AdController::IsAdAvailableForPlacementAndSegment(AdPlacements placement, const RewardedVideoLimits& limits)
{
    const PlacementRule* rule = FindRule(EnumName(placement));
    // Asks only whether the limit allows a video at all; those already watched today play no part.
    return rule && limits.*rule->Limit > 0;
}

bool AdController::IsAdPlacementLimitReached(AdPlacements placement, const RewardedVideoLimits& limits) const
{
    const PlacementRule* own = FindRule(EnumName(placement));
    // A placement without a rule has no limit to compare with, so it is treated as used up.
    if (!own)
        return true;
    std::int64_t watched = 0;
    // Adds up the placements that share the limit: with a gem limit of 5, three IAPGems and two
    // NERGems videos make 5, and both placements are closed. A limit of 0 is reached with nothing
    // watched.
    for (const PlacementRule& rule : Rules)
        if (rule.Limit == own->Limit)
            watched += _systems.GetGameState().Player().GetAdsWatched(EnumName(rule.Placement));
    return watched >= limits.*own->Limit;
}

void AdController::ResetWatchedAdsCountOnNewDay()
{
    const GameState& state = _systems.GetGameState();
    const int today = state.GetUserState().CalendarDaysPlaying();
    // Resets only when the day has moved forward: a last reset on day 6 is renewed on day 7, while
    // an equal or earlier day leaves the counts alone.
    if (state.Player().LastAdResetCalendarDay() < today)
        state.Player().ResetAdsWatched(today);
}

ResourceCollection AdController::CalculateAdReward(std::string_view placement) const
{
    const PlacementRule* rule = FindRule(placement);
    return _systems.GetParametersData().AdRewards.GetOrDefault(rule ? rule->RewardKey : "");
}

int AdController::PlacementToRewardAmount(AdPlacements placement) const
{
    const ResourceCollection reward = CalculateAdReward(EnumName(placement));
    return reward.GetAmountForResource(reward.GetPrimaryResource());
}

void AdController::VideoAdClicked(AdPlacements placement, const std::string& adFormat, bool reportAnalytics)
{
    const std::string name = EnumName(placement);
    if (reportAnalytics)
        EventQueue::CallEvent(AdClickedEvent(this, adFormat, name));
    // Set before the video is shown, so that a report arriving during the call already finds the
    // placement.
    _lastPlacement = name;
    _mediation.ShowRewardVideo(name);
}

// The end and the reward may come in either order; the first of them reports the video.
void AdController::OnVideoWatched()
{
    // Taking the name also clears it, so the second report sends nothing, nor does one that
    // follows a close or a failure.
    if (!_lastPlacement.empty())
        EventQueue::CallEvent(AdWatchedEvent(this, RewardedVideoFormat, std::exchange(_lastPlacement, {})));
}

void AdController::OnVideoRewarded(const std::string& placement)
{
    OnVideoWatched();
    if (_isReloading) {
        // Counting or paying now would change a save that is about to be replaced. Only the name
        // is kept, and OnGameStarted runs this method again for the rest.
        _placementsRewardedInReload.push_back(placement);
        return;
    }
    _systems.GetGameState().Player().IncreaseAdsWatched(placement, 1);
    if (IsTicketBoost(placement))
        StartTicketBoost();
    // The reward is worked out once, so a video that waits through a pause later pays exactly what
    // AdRewardedEvent reported.
    const RewardedVideo video{placement, CalculateAdReward(placement)};
    InstallAttributionController::TrackVideoWatched();
    EventQueue::CallEvent(AdRewardedEvent(this, RewardedVideoFormat, placement, video.Reward));
    if (_isPaused)
        _waitingVideos.push_back(video);
    else
        Present(video);
}

void AdController::StartTicketBoost()
{
    // One reading of the clock serves both the boost and its event, so their start times agree.
    const double now = GameTime::Current();
    _systems.GetVotingController().ActivateTicketBoost(now);
    EventQueue::CallEvent(TicketBoostActivated(this, now));
}

void AdController::Present(const RewardedVideo& video)
{
    // The boost is already running by now, started in OnVideoRewarded, so only its confirmation is
    // left to show.
    if (IsTicketBoost(video.Placement))
        _systems.GetUI().GetMenuManager().OpenMenu<TicketBoostConfirmationMenu>();
    else
        ApplyLocalRewards(video.Reward);
}

void AdController::ApplyLocalRewards(const ResourceCollection& reward)
{
    _systems.GetGameState().Give(reward);
    const GameResource& kind = reward.GetPrimaryResource();
    // The popup names just the primary resource and its amount, although Give has been handed the
    // whole collection.
    _systems.GetUI().GetMenuManager().OpenMenu<InAppConfirmationMenu>()->Setup(reward.GetAmountForResource(kind), kind,
                                                                               true);
}

} // namespace Quorvel::Game
