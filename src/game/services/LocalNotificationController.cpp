/*
 * Plans the device's local reminders while the game is away and reports the one that opened it.
 * Pause gathers candidates from votes, stamina, retention, daily rewards and seasonal offers,
 * moves them out of quiet time and hands those still ahead to the notification service. Resume
 * cancels what is pending and sends the event for an opening reminder. Nothing reaches the service
 * before Initialize has registered the channel, and an event check asked for earlier is remembered
 * and made then.
 */
#include "game/services/LocalNotificationController.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "content/localization/LocalizationManager.h"
#include "core/events/EventQueue.h"
#include "core/time/GameTime.h"
#include "core/utility/CollectionUtility.h"
#include "data/player/PlayerState.h"
#include "data/player/StaminaController.h"
#include "data/profiles/ProfileManager.h"
#include "data/tunables/ParametersData.h"
#include "game/home/daily/DailyRewardsController.h"
#include "game/services/records/LocalNotificationParameters.h"
#include "game/services/records/ServiceEvents.h"
#include "game/store/SpecialOfferManager.h"
#include "game/store/records/SeasonalOfferData.h"
#include "game/store/records/SpecialOfferProfile.h"
#include "game/voting/records/VotingChallengeProfile.h"
#include "game/voting/records/VotingEventState.h"
#include "game/voting/records/VotingState.h"
#include "host/services/NotificationService.h"
#include "host/services/Service.h"

namespace Quorvel::Game {

namespace {

constexpr const char* ChannelId = "channel_android";
constexpr const char* Title = "Stylaria";
constexpr double Hour = GameTime::HOUR;

INotificationService& DeviceService()
{
    return Service<INotificationService>::Get();
}

} // namespace

void LocalNotificationController::Initialize()
{
    DeviceService().RegisterChannel({ChannelId, "Android Channel", "Local notifications"});
    _initialized = true;
    // The exchange clears the request as it is read, so a Resume that came too early is made up
    // for exactly once.
    if (std::exchange(_eventsWaiting, false))
        SendNotificationEvents();
}

void LocalNotificationController::Pause()
{
    // Everything is planned afresh on each pause, so the old reminders must go first or they would
    // appear twice.
    CancelAllNotifications();
    ScheduleAllNotifications();
}

void LocalNotificationController::Resume()
{
    CancelAllNotifications();
    SendNotificationEvents();
}

void LocalNotificationController::SendNotificationEvents()
{
    if (!_initialized)
        _eventsWaiting = true;
    else if (const auto text = DeviceService().OpeningReminderText())
        EventQueue::CallEvent(NotificationClickedEvent(nullptr, *text, "local"));
}

void LocalNotificationController::CancelAllNotifications() const
{
    if (_initialized)
        DeviceService().CancelAll();
}

void LocalNotificationController::ScheduleAllNotifications() const
{
    // The Add methods read the parameters through Tunables, which dereferences them unchecked, so
    // this test has to come before them.
    if (!_initialized || !_systems.GetParametersData().NotificationParameters)
        return;

    Notifications all;
    AddVotingResultNotification(all);
    AddStaminaFullNotification(all);
    AddRetentionNotification(all);
    AddDailyRewardsNotifications(all);
    AddSeasonalOfferNotifications(all);

    std::vector<INotificationService::Reminder> reminders;
    // The time is adjusted before it is compared with now, so the test applies to the moment at
    // which the reminder would really appear.
    for (const Notification& notification : all)
        if (const double time = AdjustForQuietTime(notification.Time, Tunables()); time > GameTime::Current())
            reminders.push_back({ChannelId, Title, notification.Text, time});
    DeviceService().Schedule(reminders);
}

// Moves a time that falls in the quiet hours to their end, in local time, and returns any other
// unchanged. With quiet time from 22 to 8, a reminder at 23:30 moves to 8:00 the next day and one
// at 3:00 to 8:00 the same day. From 1 to 6, only times from 1:00 up to 6:00 move, and to 6:00.
// The end itself is no longer quiet, and equal start and end hours mean no quiet time.
double LocalNotificationController::AdjustForQuietTime(double time, const LocalNotificationParameters& parameters)
{
    const double start = parameters.QuietTimeStartHour * Hour;
    const double end = parameters.QuietTimeEndHour * Hour;
    const double offset = GameTime::TimezoneOffset();
    // The local midnight, expressed in game time. The offset is added to find the local day and
    // taken off again: with an offset of 2 hours, 23:00 on day 10 is 1:00 on local day 11, whose
    // midnight is 22:00 on day 10.
    const double midnight = std::floor((time + offset) / GameTime::DAY) * GameTime::DAY - offset;
    const double timeOfDay = time - midnight;

    const bool spansMidnight = start > end;
    if (timeOfDay < end && (spansMidnight || timeOfDay >= start))
        return midnight + end;
    if (spansMidnight && timeOfDay >= start)
        return midnight + GameTime::DAY + end;
    return time;
}

void LocalNotificationController::AddVotingResultNotification(Notifications& all) const
{
    const VotingState& voting = _systems.GetGameState().Voting();
    for (const auto& [id, submission] : voting.VotingSubmissions) {
        const auto challenge = _systems.GetProfileManager().GetProfile<VotingChallengeProfile>(submission->ChallengeId);
        if (!challenge)
            continue;
        const double end = static_cast<double>(submission->StartTime) + challenge->GetDuration(voting);
        // Submissions whose voting is already over get no reminder.
        if (GameTime::Current() < end)
            all.push_back({end, challenge->Name + " " + Tunables().ResultData});
    }
}

void LocalNotificationController::AddStaminaFullNotification(Notifications& all) const
{
    const PlayerState& player = _systems.GetGameState().Player();
    if (player.Stamina() >= player.MaxStamina())
        return;

    const StaminaController& stamina = _systems.GetStaminaController();
    // The next point has its own remaining time, so only the points after it take a full interval.
    // At 7 of 10 there are 2 such points, and with 120 left on the next one and an interval of 300
    // the wait is 720.
    const double pointsAfterNext = stamina.GetMaxStamina() - 1.0 - player.Stamina();
    const double wait = static_cast<double>(stamina.GetStaminaRechargeTimeLeft()) +
                        pointsAfterNext * _systems.GetParametersData().StaminaRechargeInterval;
    all.push_back({GameTime::Current() + wait, CollectionUtility::RandomElement(Tunables().StaminaData)});
}

void LocalNotificationController::AddRetentionNotification(Notifications& all) const
{
    // Each interval counts from now and draws its own text, so a pause restarts them all.
    for (const int hours : Tunables().RetentionIntervals)
        all.push_back({GameTime::Current() + hours * Hour, CollectionUtility::RandomElement(Tunables().RetentionData)});
}

void LocalNotificationController::AddDailyRewardsNotifications(Notifications& all) const
{
    const DailyRewardsController& rewards = _systems.GetDailyRewardsController();
    if (!rewards.IsFeatureUnlocked())
        return;

    constexpr double Noon = 12 * Hour;
    const auto& textsByDay = Tunables().DailyRewardsDailyData;
    std::int64_t nextTime = 0;
    int nextIndex = 0;
    rewards.GetNextCollectionTime(nextTime, nextIndex);
    // The index counts from 0 and the texts are keyed by days from 1. Index 2 therefore looks up
    // the text of day 3, and a random fallback is used if that day has none.
    const int nextDay = nextIndex + 1;
    const std::string* own = textsByDay.Find(nextDay);
    const std::string firstText = own ? *own : CollectionUtility::RandomElement(Tunables().DailyRewardsFallbackData);
    // Skipped when the reward can already be collected. The reminders for later days below are
    // added regardless.
    if (GameTime::Current() < nextTime)
        all.push_back({nextTime + Noon, firstText});
    for (const auto& [day, text] : textsByDay)
        if (day > nextDay)
            all.push_back({rewards.GetCollectionTimeForCycleDay(day - 1) + Noon, text});
}

void LocalNotificationController::AddSeasonalOfferNotifications(Notifications& all) const
{
    const SpecialOfferManager& offers = _systems.GetSpecialOfferManager();
    const auto textOf = [this](const std::string& key) {
        // An empty key is returned as it is, without asking for a translation.
        return key.empty() ? key : _systems.GetLocalization().GetStringForKey(key);
    };

    for (const auto& offer :
         _systems.GetProfileManager().GetAllProfilesForRegion<SpecialOfferProfile>(Region::Universal)) {
        if (offer->IsDisabled || !offer->IsSeasonal() || !offer->Requirements.IsSatisfied(_systems) ||
            offers.HasOfferBeenBought(offer->ProfileId))
            continue;

        const SeasonalOfferData& season = *offer->SeasonalData;
        const RecurringDateInterval* next = season.TryGetClosestFutureInterval(GameTime::Current());
        if (!next)
            continue;
        // An offer that is already running needs no announcement of its start, but its end is
        // still announced, 6 hours ahead.
        if (!offers.IsActive(*offer))
            all.push_back({static_cast<double>(next->StartTime()) + 10 * Hour, textOf(season.StartNotification)});
        all.push_back({static_cast<double>(next->EndTime()) - 6 * Hour, textOf(season.EndNotification)});
    }
}

const LocalNotificationParameters& LocalNotificationController::Tunables() const
{
    return *_systems.GetParametersData().NotificationParameters;
}

} // namespace Quorvel::Game
