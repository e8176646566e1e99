/*
 * Runs the life of special offers: a check starts those whose requirements hold, saves their end
 * times and watches the timed ones, and a purchase or a lapsed end time takes them out again.
 * CheckForNewSpecialOffers is the hub: it runs after the loading screen fades, after voting and
 * duel events, after a purchase that ended an offer, when a watch fires and when a season opens.
 * The saved ActiveOffers map, from offer id to end time, is the shared state; _expiryWatches
 * mirrors it for this session. Begin must come first, as checks do nothing until it sets
 * _isRunning.
 */
#include "game/store/SpecialOfferManager.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "app/loading/LoadingScreen.h"
#include "core/events/EventQueue.h"
#include "core/log/GameLog.h"
#include "core/prefs/GamePrefs.h"
#include "core/time/GameTime.h"
#include "core/time/Scheduler.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileManager.h"
#include "data/progression/ProgressUtility.h"
#include "game/duels/DuelEvents.h"
#include "game/store/InAppPurchaseManager.h"
#include "game/store/records/InAppProfile.h"
#include "game/store/records/SpecialOfferEvents.h"
#include "game/store/records/SpecialOfferProfile.h"
#include "game/store/records/SpecialOfferState.h"
#include "game/store/records/StoreRequests.h"
#include "game/store/screens/SpecialOfferPopupMenu.h"
#include "game/voting/records/VotingEvents.h"
#include "game/voting/records/VotingRequests.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

namespace {

const GameLog Logger = GameLog::CreateLogger("Offers", {0.9f, 0.6f, 0.2f});

bool IsOnSale(const SpecialOfferProfile& offer, double now)
{
    return offer.IsInSeason(now) || offer.IsInSeasonThrowback(now);
}

// The result goes into the save, where 0 means no end. A plain offer started at 1000 with a
// FullDuration of 3600 ends at 4600, and one with a duration of 0 runs until it is bought.
double EndTimeWhenStartedAt(const SpecialOfferProfile& offer, double now)
{
    if (!offer.IsSeasonal())
        return offer.FullDuration > 0 ? now + static_cast<double>(offer.FullDuration) : 0;
    // A running season decides the end even if the throwback window is open too. The throwback
    // date counts when no season holds this moment.
    const RecurringDateInterval* season = offer.SeasonalData->FindActiveInterval(now);
    return static_cast<double>(season ? season->EndTime() : offer.SeasonalData->ThrowbackEndDate);
}

/// Oldest first. All but the one being paid for are left over from purchases that failed.
std::vector<SeasonalOfferPurchase> TakeParkedPurchases(PlayerState& player, const std::string& productId)
{
    std::vector<SeasonalOfferPurchase> parked;
    // Each pass takes one record out of the save, and the loop stops when no record for the
    // product is left. The records are gone afterwards whether or not their rewards are paid, so
    // the caller must deal with the whole list.
    for (SeasonalOfferPurchase purchase; player.TryFindAndRemoveSeasonalOfferPurchase(productId, purchase);)
        parked.push_back(purchase);
    return parked;
}

} // namespace

void SpecialOfferManager::Begin()
{
    _isValid = true;
    _isRunning = true;
    EventQueue::Subscribe(this, &SpecialOfferManager::OnBought<InappSuccessEvent>);
    EventQueue::Subscribe(this, &SpecialOfferManager::OnBought<LocalInappBoughtEvent>);
    EventQueue::Subscribe(this, &SpecialOfferManager::RecheckOnEvent<VotingChallengeResultsAcknowledged>);
    EventQueue::Subscribe(this, &SpecialOfferManager::RecheckOnEvent<DuelEndedEvent>);
    EventQueue::Subscribe(this, &SpecialOfferManager::RecheckOnEvent<VotingSubmitOutfitEvent>);
    // Offers open popups, so the first full check waits until the loading screen has gone. End
    // removes this handler in case the fade has not happened by then.
    LoadingScreen::LoadingScreenFaded().AddOnce({this, &SpecialOfferManager::OnLoadingScreenFaded});
}

// The subscriptions stay until the bus is emptied: a purchase of this very frame must still reach the save.
void SpecialOfferManager::End()
{
    _isValid = false;
    _isRunning = false;
    StopWatchingAll();
    LoadingScreen::LoadingScreenFaded() -= {this, &SpecialOfferManager::OnLoadingScreenFaded};
}

SpecialOfferState& SpecialOfferManager::State() const
{
    return _systems.GetGameState().Offers();
}

void SpecialOfferManager::OnLoadingScreenFaded()
{
    // Popups for offers carried over in the save are asked for first; the check that follows opens
    // those of offers it starts. Expired offers have not been purged yet at this point, which is
    // why the popup loop tests for expiry itself.
    ShowUncollectedSeasonalPopupOncePerDay();
    CheckForNewSpecialOffers();
    ScheduleSeasonals();
}

void SpecialOfferManager::CheckForNewSpecialOffers()
{
    // ScheduleSeasonals keeps no handles to its timed checks, and the event subscriptions outlive
    // End. This test turns such late calls into nothing.
    if (!_isRunning)
        return;
    // Purging comes first because an offer whose time has run out still counts as active. Once it
    // is removed, the loop below can start it again in the same pass if its requirements still
    // hold.
    PurgeExpiredOffers();
    const double now = GameTime::Current();
    for (const Offer& offer :
         _systems.GetProfileManager().GetAllProfilesForRegion<SpecialOfferProfile>(Region::Universal))
        if (!IsActive(*offer) && offer->Requirements.IsSatisfied(_systems) && !offer->IsDisabled &&
            (!offer->IsSeasonal() || IsOnSale(*offer, now)))
            StartOffer(offer);
    // The list is read afresh, so it holds both the offers just started and those that came with
    // the save. Offers that already have a watch are passed over.
    for (const Offer& offer : ActiveOffers())
        ScheduleExpiry(offer);
}

// Tests no requirement, season or disabled flag; CheckForNewSpecialOffers does that before
// calling. Starting an offer that is already active overwrites its end time.
void SpecialOfferManager::StartOffer(const Offer& offer)
{
    const double now = GameTime::Current();
    const double endTime = EndTimeWhenStartedAt(*offer, now);
    // Saved before the event goes out, so a listener that asks for the offer finds it active with
    // its end time.
    State().ActiveOffers[offer->ProfileId] = endTime;
    EventQueue::CallEvent(SpecialOfferStartedEvent(this, offer, endTime));
    // A throwback opens without a popup. A season's popup is held to once a day, while a plain
    // offer shows its popup at each start.
    if (!offer->IsInSeasonThrowback(now) && (!offer->IsSeasonal() || ShouldShowSeasonalPopup(offer->ProfileId)))
        OpenPopup(offer);
    GamePrefs::SetBool(GamePrefsParameter::NewSpecialOfferAvailable, true);
}

void SpecialOfferManager::PurgeExpiredOffers()
{
    for (const Offer& offer : ActiveOffers())
        if (HasActiveOfferExpired(*offer))
            ExpireOffer(offer);
}

void SpecialOfferManager::ExpireOffer(const Offer& offer)
{
    State().ActiveOffers.Remove(offer->ProfileId);
    StopWatching(offer->ProfileId);
    ++State().ExpiredOffers[offer->ProfileId];
    // The offer has left the map by now, so this asks about the others: the flag is cleared when
    // the last one goes.
    if (!AreOffersAvailable())
        GamePrefs::SetBool(GamePrefsParameter::NewSpecialOfferAvailable, false);
    EventQueue::CallEvent(SpecialOfferExpiredEvent(this, offer));
}

// Sets at most one watch for an offer, and none for an offer without an end. The watch asks for
// the saved end time whenever it is tested, so it holds no copy that could go stale.
void SpecialOfferManager::ScheduleExpiry(const Offer& offer)
{
    if (_expiryWatches.contains(offer->ProfileId) || !TryGetRemainingTime(*offer))
        return;
    const auto expire = [this, offer] {
        // The entry goes before the check runs. The purge then finds no watch to stop for this
        // offer, and if the offer starts again, ScheduleExpiry is free to set a new one.
        _expiryWatches.erase(offer->ProfileId);
        CheckForNewSpecialOffers();
    };
    _expiryWatches[offer->ProfileId] =
        Scheduler::ScheduleWhen({this, expire}, {this, [this, offer] { return HasActiveOfferExpired(*offer); }});
}

void SpecialOfferManager::StopWatching(int offerId)
{
    // Extracting takes the entry out of the map before the watch is stopped. For an id without a
    // watch the node is empty and nothing happens.
    if (const auto watch = _expiryWatches.extract(offerId))
        watch.mapped().Stop();
}

void SpecialOfferManager::StopWatchingAll()
{
    // The map is emptied first and the loop walks the old contents, so the loop does not depend on
    // the member while it stops the watches.
    for (const auto& [id, watch] : std::exchange(_expiryWatches, {}))
        watch.Stop();
}

// Sets a check for the moment the next season or the throwback window opens, since no event marks
// it. Closing times need none here: a started offer has its end time watched by ScheduleExpiry.
void SpecialOfferManager::ScheduleSeasonals()
{
    const double now = GameTime::Current();
    const auto checkAt = [this](std::int64_t time) {
        Scheduler::ScheduleAt({this, &SpecialOfferManager::CheckForNewSpecialOffers}, static_cast<double>(time));
    };
    for (const Offer& offer :
         _systems.GetProfileManager().GetAllProfilesForRegion<SpecialOfferProfile>(Region::Universal)) {
        if (!offer->IsSeasonal() || offer->IsDisabled)
            continue;
        if (const RecurringDateInterval* next = offer->SeasonalData->TryGetClosestFutureInterval(now))
            checkAt(next->StartTime());
        if (now < static_cast<double>(offer->SeasonalData->ThrowbackStartDate))
            checkAt(offer->SeasonalData->ThrowbackStartDate);
    }
}

template <class Event>
void SpecialOfferManager::OnBought(const Event& event)
{
    // New offers are looked for when an offer has ended, as the purchase may have met the
    // requirements of another. An ordinary package that no offer sells stops here.
    if (TryConsumeOffer(event.ProductId))
        CheckForNewSpecialOffers();
}

bool SpecialOfferManager::TryConsumeOffer(const std::string& productId)
{
    GameState& state = _systems.GetGameState();
    const InAppPurchaseManager& purchases = _systems.GetInAppPurchaseManager();
    const std::vector<SeasonalOfferPurchase> parked = TakeParkedPurchases(state.Player(), productId);
    const std::vector<Offer> sellers = ActiveOffersSelling(productId);

    // Newest record first, as the latest one belongs to the purchase being paid for. With records
    // for offers 5 and then 7, both active, 7 is rewarded and ended, while 5 stays active and its
    // record is dropped.
    for (auto purchase = parked.rbegin(); purchase != parked.rend(); ++purchase) {
        const auto offer = std::ranges::find(sellers, purchase->OfferId, [](const Offer& o) { return o->ProfileId; });
        if (offer != sellers.end()) {
            state.Give(purchase->Reward);
            if (!purchases.IsCompletionShown())
                purchases.RefreshCounters(purchase->Reward);
            ConsumeOffer(productId, *offer);
            return true;
        }
    }
    // The offer ended while the player was paying. Its screens have gone with it.
    if (sellers.empty() && !parked.empty()) {
        state.Give(parked.back().Reward);
        purchases.RefreshCounters(parked.back().Reward);
    }
    // Reached with active sellers when no record names one of them. The product alone cannot tell
    // which offer was meant, so all that sell it end.
    for (const Offer& offer : sellers)
        ConsumeOffer(productId, offer);
    // The list was copied before the offers were removed, so it still tells whether there were
    // any.
    return !sellers.empty();
}

void SpecialOfferManager::ConsumeOffer(const std::string& productId, const Offer& offer)
{
    const double now = GameTime::Current();
    State().ActiveOffers.Remove(offer->ProfileId);
    StopWatching(offer->ProfileId);
    ++State().BoughtOffers[offer->ProfileId];
    // BoughtOffers counts purchases over all time. A generic seasonal offer also needs the time of
    // its latest one, which replaces the time before it.
    if (offer->Type == SpecialOfferType::GenericSeasonal)
        State().GenericOffersBought[offer->ProfileId] = now;
    EventQueue::CallEvent(SpecialOfferBoughtEvent(this, offer, productId, now));
}

void SpecialOfferManager::ClearOffers()
{
    State().ActiveOffers.Clear();
    State().BoughtOffers.Clear();
    State().ExpiredOffers.Clear();
    // Without this, watches would linger for offers that the check below does not start again.
    StopWatchingAll();
    CheckForNewSpecialOffers();
}

SpecialOfferManager::Offer SpecialOfferManager::GetSpecialOffer(int id) const
{
    return _systems.GetProfileManager().GetProfile<SpecialOfferProfile>(id);
}

std::shared_ptr<InAppProfile> SpecialOfferManager::GetPackage(const SpecialOfferProfile& offer) const
{
    auto package = _systems.GetProfileManager().GetProfile<InAppProfile>(offer.InAppId);
    if (!package)
        Logger.E("Cannot find InAppProfile {0} for Offer {1}", offer.InAppId, offer.ProfileId);
    return package;
}

std::vector<SpecialOfferManager::Offer> SpecialOfferManager::ActiveOffers() const
{
    std::vector<Offer> offers;
    for (const auto& [id, endTime] : State().ActiveOffers)
        if (Offer offer = GetSpecialOffer(id))
            offers.push_back(std::move(offer));
    return offers;
}

std::vector<SpecialOfferManager::Offer> SpecialOfferManager::ActiveOffersSelling(const std::string& productId) const
{
    std::vector<Offer> offers = ActiveOffers();
    std::erase_if(offers, [&](const Offer& offer) {
        const auto package = GetPackage(*offer);
        // An offer whose package is missing cannot be matched to a product, so it drops out and a
        // purchase leaves it active.
        return !package || package->ProductId != productId;
    });
    return offers;
}

std::vector<SpecialOfferManager::Offer> SpecialOfferManager::GetActiveOffers() const
{
    std::vector<Offer> offers = ActiveOffers();
    // False sorts before true, so offers marked IsFirst lead whatever their priority: (false, 9)
    // comes before (true, 1). Within each group lower priorities come first, and ties keep the
    // save's order.
    std::ranges::stable_sort(offers, {},
                             [](const Offer& offer) { return std::pair(!offer->IsFirst, offer->MenuDisplayPriority); });
    return offers;
}

bool SpecialOfferManager::IsActive(const SpecialOfferProfile& offer) const
{
    return State().ActiveOffers.ContainsKey(offer.ProfileId);
}

bool SpecialOfferManager::ShouldShowNewIndicator() const
{
    const std::vector<Offer> offers = ActiveOffers();
    const bool anyTimed = std::ranges::any_of(offers, [&](const Offer& offer) { return GetOfferEndTime(*offer) > 0; });
    // A timed offer can earn the mark without the saved flag; if all offers are endless, the flag
    // has to be set.
    if (!anyTimed && !GamePrefs::GetBool(GamePrefsParameter::NewSpecialOfferAvailable))
        return false;
    // A season is long, so its mark comes back only once a day.
    return std::ranges::none_of(offers, &SpecialOfferProfile::IsSeasonal) ||
           Time::LocalToday() > DateOf(GamePrefs::GetDateTime(GamePrefsParameter::SpecialOfferLastChecked));
}

double SpecialOfferManager::GetOfferEndTime(const SpecialOfferProfile& offer) const
{
    return State().ActiveOffers.GetOrDefault(offer.ProfileId);
}

std::optional<double> SpecialOfferManager::TryGetRemainingTime(const SpecialOfferProfile& offer) const
{
    const double endTime = GetOfferEndTime(offer);
    // An end time of 0 gives no value, so callers can tell "no end" from "no time left". The
    // result is negative once the end has passed.
    return endTime > 0 ? std::optional(endTime - GameTime::Current()) : std::nullopt;
}

bool SpecialOfferManager::HasActiveOfferExpired(const SpecialOfferProfile& offer) const
{
    // The fallback of 0 keeps endless and inactive offers from counting as expired. With an end at
    // 500, the offer still runs at 500 and has expired at 501.
    return TryGetRemainingTime(offer).value_or(0) < 0;
}

bool SpecialOfferManager::HasOfferBeenBought(int id) const
{
    return ProgressUtility::HasOfferBeenBought(_systems, id);
}

bool SpecialOfferManager::HasOfferExpired(int id) const
{
    return ProgressUtility::HasOfferExpired(_systems, id);
}

bool SpecialOfferManager::HasGenericOfferBeenBoughtInActiveInterval(int id) const
{
    return ProgressUtility::HasGenericOfferBeenBoughtInActiveInterval(_systems, id);
}

bool SpecialOfferManager::ShouldShowSeasonalPopup(int id) const
{
    const Offer offer = GetSpecialOffer(id);
    if (!offer || !IsOnSale(*offer, GameTime::Current()))
        return false;
    const DateTime lastShown = GamePrefs::GetDateTime(GamePrefsParameter::SpecialOfferPopupLastShown(id));
    const auto isForOffer = [&](const SpecialOfferPopupMenu& popup) { return offer->Equals(popup.Profile().get()); };
    // Calendar days are compared, not 24 hours: a popup last shown at 23:50 may return at 00:10.
    // The menu test prevents a second popup for the same offer while one is open or waiting.
    return Time::LocalToday() > DateOf(lastShown) &&
           !_systems.GetUI().GetMenuManager().IsMenuOpenOrQueued<SpecialOfferPopupMenu>(isForOffer);
}

void SpecialOfferManager::ShowUncollectedSeasonalPopupOncePerDay()
{
    for (const Offer& offer : ActiveOffers())
        if (!HasActiveOfferExpired(*offer) && ShouldShowSeasonalPopup(offer->ProfileId))
            OpenPopup(offer);
}

void SpecialOfferManager::OpenPopup(const Offer& offer)
{
    _systems.GetUI().GetMenuManager().OpenMenu<SpecialOfferPopupMenu>()->Setup(offer);
}

} // namespace Quorvel::Game
