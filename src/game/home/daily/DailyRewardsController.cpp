/*
 * Runs the calendar of daily rewards. Begin binds to the duel and voting states, whose changes may
 * unlock the feature, and Setup then counts the day, starts a new cycle when the old one is over
 * and schedules itself for the next midnight. What has been collected, the subscription and the
 * start of the cycle live in DailyRewardsState, while the day index is worked out from the clock.
 * Screens read a day through GetDailyRewardInfo and take its reward through CollectDailyReward,
 * and both rely on CanBeCollected.
 */
#include "game/home/daily/DailyRewardsController.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "core/prefs/GamePrefs.h"
#include "core/time/GameTime.h"
#include "core/time/Scheduler.h"
#include "data/analytics/AnalyticsUtility.h"
#include "data/profiles/ProfileManager.h"
#include "data/tunables/ParametersData.h"
#include "game/duels/records/DuelState.h"
#include "game/home/FollowerRewards.h"
#include "game/home/daily/DynamicDailyRewardsProfile.h"
#include "game/home/records/DailyRewardsEvents.h"
#include "game/home/records/DailyRewardsState.h"
#include "game/voting/records/VotingState.h"
#include "host/base/Numbers.h"
#include "host/base/Type.h"
#include "ui/menus/BindingEngine.h"

namespace Quorvel::Game {

namespace {

// Differs from day 0, so the page is due on the first day of a new cycle.
constexpr int NeverShown = -1;
/// Keeps a generated profile's id clear of those that the content may add.
constexpr int GeneratedIdGap = 10;

int SecondsSinceMidnight()
{
    return Modulo(ToInt(GameTime::Current()), GameTime::DAY);
}

// Cycles start on a whole day, so the index turns at midnight whatever the hour at which the cycle
// was set up.
int LastMidnight()
{
    const int now = ToInt(GameTime::Current());
    return now - Modulo(now, GameTime::DAY);
}

} // namespace

void DailyRewardsController::Describe(Type<DailyRewardsController>& type)
{
    type.Base<Object>()
        .BindTo("DuelsWon", &DailyRewardsController::SetFeatureLock, DUEL_STATE_SOURCE_ID)
        .BindTo("RunwaySubmissions", &DailyRewardsController::SetFeatureLock, VOTING_STATE_SOURCE_ID);
}

DailyRewardsController::DailyRewardsController(GameSystemProvider& systems) : _systems(systems) {}

DailyRewardsController::~DailyRewardsController() = default;

void DailyRewardsController::Begin()
{
    // Cleared before binding, because pulling the initial values can unlock the feature and set it
    // again.
    ShowDailyRewardsPage = false;
    Bind(_systems.GetGameState().Duel(), DUEL_STATE_SOURCE_ID);
    Bind(_systems.GetGameState().Voting(), VOTING_STATE_SOURCE_ID);
    // Needed for a feature unlocked earlier, for which SetFeatureLock returns before it gets to
    // Setup.
    Setup();
    // Compares the index that Setup has just counted, so it has to come after it.
    CheckShouldDailyRewardsPageShow();
    _isValid = true;
}

void DailyRewardsController::End()
{
    _binders.clear();
    Scheduler::UnscheduleRoutine(_midnightRun);
    _isValid = false;
}

void DailyRewardsController::Bind(ModelBase& model, int sourceId)
{
    _binders.push_back(BindingEngine::InitializeGeneric(*this, model, sourceId));
    // The requirement may already be met, so the values are pulled now and not just at the next
    // change.
    _binders.back()->PullInitialValues();
}

DailyRewardsState& DailyRewardsController::State() const
{
    return _systems.GetGameState().DailyRewards();
}

bool DailyRewardsController::IsFeatureUnlocked() const
{
    return State().FeatureUnlocked;
}

void DailyRewardsController::SetSubscriptionActive(bool active)
{
    State().SubscriptionActive = active;
}

// The value that changed is ignored, since the requirement is checked as a whole. The unlock
// happens once: later calls return at the first test.
void DailyRewardsController::SetFeatureLock(int)
{
    const auto& requirement = _systems.GetParametersData().DailyRewardsRequirement;
    if (IsFeatureUnlocked() || !requirement || !requirement->IsSatisfied(_systems))
        return;
    State().FeatureUnlocked = true;
    ShowDailyRewardsPage = true;
    EventQueue::CallEvent(UnlockDailyRewardsFeatureEvent(this));
    Setup();
}

void DailyRewardsController::Setup()
{
    if (!IsFeatureUnlocked())
        return;
    CalculateCurrentDayIndex();
    // Day 29 is the last of a cycle, and index 30 starts the next. A negative index keeps the
    // current cycle.
    if (CurrentDayIndex >= CYCLE_DURATION)
        SetupNewRewardCycle();

    // Setup also runs outside the midnight routine, so the pending run is removed to keep a single
    // one scheduled.
    Scheduler::UnscheduleRoutine(_midnightRun);
    // Not from LastMidnight, which stops in 2038: a time already past would run this again at once.
    const double nextMidnight = (std::floor(GameTime::Current() / GameTime::DAY) + 1) * GameTime::DAY;
    _midnightRun = Scheduler::ScheduleAt({this, &DailyRewardsController::Setup}, nextMidnight);
    DayChanged();
}

void DailyRewardsController::CalculateCurrentDayIndex()
{
    // The difference is taken before the cast, as a float holds the seconds of a cycle exactly but
    // not those of a full timestamp. With 216000 seconds elapsed, 2.5 days, the index is 2; with
    // -3600 it is -1.
    const auto elapsed = static_cast<float>(GameTime::Current() - State().DayCycleStarted);
    CurrentDayIndex = FloorToInt(elapsed / static_cast<float>(GameTime::DAY));
}

void DailyRewardsController::SetupNewRewardCycle()
{
    DailyRewardsState& state = State();
    const ProfileManager& profiles = _systems.GetProfileManager();
    int& profileId = state.CurrentDailyRewardsProfileId;

    CurrentDayIndex = 0;
    state.DayCycleStarted = LastMidnight();
    GamePrefs::SetInt(GamePrefsParameter::LastDayDailyRewardsShowed, NeverShown);
    if (_systems.GetParametersData().UseDynamicallyGeneratedDailyRewards) {
        const auto all = profiles.GetAllProfiles<DailyRewardsProfile>();
        // If the last profile has id 12, the generated one gets 22. As no loaded profile has that
        // id, GetCurrentDailyRewardProfile moves on to the stored data.
        profileId = all.empty() ? -1 : all.back()->ProfileId + GeneratedIdGap;
        state.DynamicDailyRewardData = std::make_shared<DynamicDailyRewardData>(
            DynamicDailyRewardsProfile::GenerateDailyRewardsData(profileId, _systems));
    } else {
        // Fixed profiles follow each other by id. With ids up to 3, the cycle after 3 looks for 4,
        // finds none and goes back to the default.
        profileId = SaturatingAdd(profileId, 1);
        if (!profiles.GetProfile<DailyRewardsProfile>(profileId))
            profileId = DailyRewardsState::DEFAULT_PROFILE;
    }
    // Collected days are stored as bare indices, so old entries would mark the same days of the
    // new cycle as collected.
    state.FreeRewardsCollected.clear();
    state.PremiumRewardsCollected.clear();
    state.SubscriptionActive = false;
    EventQueue::CallEvent(StartNewDailyRewardsCycleEvent(this, state));
}

void DailyRewardsController::DebugDynamicCycle()
{
    if (!IsFeatureUnlocked())
        return;
    // The midnight run can stay as it is, since a new cycle does not move the next midnight.
    SetupNewRewardCycle();
    DayChanged();
}

void DailyRewardsController::CheckShouldDailyRewardsPageShow()
{
    const int lastShown = GamePrefs::GetInt(GamePrefsParameter::LastDayDailyRewardsShowed, NeverShown);
    if (IsFeatureUnlocked() && lastShown != CurrentDayIndex)
        ShowDailyRewardsPage = true;
}

std::shared_ptr<DailyRewardsProfile> DailyRewardsController::GetCurrentDailyRewardProfile() const
{
    const ProfileManager& profiles = _systems.GetProfileManager();
    if (auto profile = profiles.GetProfile<DailyRewardsProfile>(State().CurrentDailyRewardsProfileId))
        return profile;
    if (_systems.GetParametersData().UseDynamicallyGeneratedDailyRewards && State().DynamicDailyRewardData)
        return DynamicDailyRewardsProfile::CreateFromData(*State().DynamicDailyRewardData, _systems);
    const auto first = profiles.GetProfile<DailyRewardsProfile>(DailyRewardsState::DEFAULT_PROFILE);
    return first ? first : std::make_shared<DailyRewardsProfile>();
}

ResourceCollection DailyRewardsController::GetFullReward(int index, bool premium) const
{
    const auto profile = GetCurrentDailyRewardProfile();
    const auto& row = premium ? profile->PremiumDailyRewards : profile->FreeDailyRewards;
    if (index < 0 || index >= std::ssize(row))
        return {};
    // Works on a copy, so the profile keeps its unscaled followers and its gacha coins. The same
    // result is used for showing and for giving.
    ResourceAmounts amounts = row[index];
    amounts.Followers = ScaleFollowersToLevel(amounts.Followers, _systems);
    amounts.GachaCoins = 0;
    return ResourceCollection().Add(amounts);
}

std::vector<int>& DailyRewardsController::CollectedDays(bool premium) const
{
    return premium ? State().PremiumRewardsCollected : State().FreeRewardsCollected;
}

bool DailyRewardsController::IsCollected(int index, bool premium) const
{
    return std::ranges::count(CollectedDays(premium), index) > 0;
}

bool DailyRewardsController::CanBeCollected(int index, bool premium) const
{
    if (!IsFeatureUnlocked() || index < 0 || IsCollected(index, premium))
        return false;
    // On day 5 a subscriber can collect days 0 to 5 in both rows, anyone else just the free reward
    // of day 5.
    return State().SubscriptionActive ? index <= CurrentDayIndex : !premium && index == CurrentDayIndex;
}

DailyRewardInfo DailyRewardsController::GetDailyRewardInfo(int index, bool premiumReward) const
{
    const bool subscribed = State().SubscriptionActive;
    const bool collected = IsCollected(index, premiumReward);
    // A subscriber can still collect past days, so nothing counts as missed for them.
    const bool missed = !subscribed && !collected && index < CurrentDayIndex;
    const bool locked = premiumReward && !subscribed;
    // The timer goes by row: if today is day 5, day 6 shows it once day 5 of the same row is
    // collected.
    return {.Reward = GetFullReward(index, premiumReward),
            .Index = index,
            .IsPremium = premiumReward,
            .CanBeCollected = CanBeCollected(index, premiumReward),
            .ShowCollected = collected,
            .ShowNotCollected = missed,
            .ShowPremium = locked,
            .ShowTimer = index == CurrentDayIndex + 1 && IsCollected(CurrentDayIndex, premiumReward),
            .ShowOverlay = subscribed ? index > CurrentDayIndex : index != CurrentDayIndex,
            .BigIcon = index == CurrentDayIndex,
            .OpenBuySubscription = missed || locked};
}

ResourceCollection DailyRewardsController::CollectDailyReward(int index, bool isPremium)
{
    if (!CanBeCollected(index, isPremium))
        return {};
    // From here on CanBeCollected refuses this day, so a second call gives nothing.
    CollectedDays(isPremium).push_back(index);
    ResourceCollection reward = GetFullReward(index, isPremium);
    // A subscriber who catches up on day 3 on day 5 gets its reward without the tickets.
    if (index == CurrentDayIndex)
        reward.Add({.Tickets = DailyTickets});
    _systems.GetGameState().Give(reward);

    CollectDailyRewardEvent::Items items;
    AnalyticsUtility::GetClothesIdTagsCategory(reward.Clothes.Items(), _systems, items.Ids, items.Tags,
                                               items.Categories);
    if (isPremium)
        EventQueue::CallEvent(CollectPremiumDailyRewardEvent(this, index, reward, items));
    else
        EventQueue::CallEvent(CollectFreeDailyRewardEvent(this, index, reward, items));
    return reward;
}

bool DailyRewardsController::ShouldShowNewDailyRewardIndicator() const
{
    // A negative index skips the loop, so no indicator is shown.
    for (int day = 0; day <= CurrentDayIndex; ++day)
        if (CanBeCollected(day, true) || CanBeCollected(day, false))
            return true;
    return false;
}

int DailyRewardsController::NewDailyRewardTimeLeft()
{
    return GameTime::DAY - SecondsSinceMidnight();
}

void DailyRewardsController::GetNextCollectionTime(std::int64_t& collectionTime, int& collectionDay) const
{
    // On day 4 this is day 4 until noon and day 5 from 12:00:00 on. After noon on day 29 it is 30,
    // the start of the next cycle.
    collectionDay = CurrentDayIndex + (SecondsSinceMidnight() >= GameTime::DAY / 2 ? 1 : 0);
    collectionTime = GetCollectionTimeForCycleDay(collectionDay);
}

std::int64_t DailyRewardsController::GetCollectionTimeForCycleDay(int day) const
{
    // The day is widened first, so the product cannot overflow an int.
    return State().DayCycleStarted + std::int64_t{day} * GameTime::DAY;
}

} // namespace Quorvel::Game
