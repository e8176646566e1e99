/*
 * Changes the player's wallet, levels, looks and counters, and writes them to and reads them from
 * the save. A payment goes through Take, which checks the whole price before ForceTake lowers
 * anything; a refusal goes to CalculateMissingTypes, which raises the shortfall event. Wallet sums
 * saturate and differences stop at 0. StaminaChanged follows the change it tells of, so a listener
 * reads the new value. Saving and loading walk one list of fields, and loading then lifts negative
 * amounts to 0.
 */
#include "data/player/PlayerState.h"

#include "core/codec/Codec.h"
#include "core/events/EventQueue.h"
#include "core/log/GameLog.h"
#include "core/prefs/GamePrefs.h"
#include "core/utility/CollectionUtility.h"
#include "data/player/PlayerEvents.h"
#include "host/base/Numbers.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

namespace {

/// What is left of one amount after another, never below 0.
int Excess(int amount, int other)
{
    // The difference is taken in 64 bits because an int could overflow: INT_MAX less -1 is clamped
    // back to INT_MAX. Callers use it both ways round: balance less price is what remains, price
    // less balance is what is missing. Excess(50, 30) is 20 and Excess(30, 50) is 0.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{amount} - other, 0, INT_MAX));
}

int WithReward(int amount, int reward)
{
    // A negative reward counts as 0, so giving one cannot lower a balance.
    return SaturatingAdd(amount, std::max(0, reward));
}

void TrackPrice(Signal<int, const std::string&>& report, const ResourceCollection& price)
{
    // At most one currency is reported. A price of 5 gems and 100 coins sends the 5 gems, and a
    // price in tickets alone sends nothing.
    if (price.Gems > 0)
        report(price.Gems, "Gems");
    else if (price.Coins > 0)
        report(price.Coins, "Cash");
}

template <class TPurchase>
bool TryFindAndRemove(std::vector<TPurchase>& purchases, std::string_view productId, TPurchase& purchase)
{
    const auto found = std::ranges::find(purchases, productId, &TPurchase::ProductId);
    // On a miss the caller's purchase is left as it was.
    if (found == purchases.end())
        return false;
    // Moved out before the erase, which invalidates the iterator. One entry goes per call, so a
    // second purchase of the same product waits for the next call.
    purchase = std::move(*found);
    purchases.erase(found);
    return true;
}

} // namespace

NotEnoughResourcesEvent::NotEnoughResourcesEvent(const Object* sender, std::vector<std::string> missingTypes,
                                                 ResourceCollection missingResources)
    : EventData(sender), MissingTypes(std::move(missingTypes)), MissingResources(std::move(missingResources))
{
}

void PlayerState::Describe(Type<PlayerState>& type)
{
    type.Base<ModelBase>()
        .Property("Coins", &PlayerState::Coins)
        .Property("Gems", &PlayerState::Gems)
        .Property("Stamina", &PlayerState::Stamina)
        .Property("MaxStamina", &PlayerState::MaxStamina)
        .Property("Tickets", &PlayerState::Tickets)
        .Property("Followers", &PlayerState::Followers)
        .Property("GachaCoins", &PlayerState::GachaCoins)
        .Property("InfluencerLevel", &PlayerState::InfluencerLevel)
        .Property("LastCollectedInfluencerReward", &PlayerState::LastCollectedInfluencerReward)
        .Property("TotalGachaPacksOpened", &PlayerState::TotalGachaPacksOpened)
        .Property("LastSubmittedPlayerLook", &PlayerState::LastSubmittedPlayerLook)
        .Property("ProfileLook", &PlayerState::ProfileLook)
        .Property("LastNotSubmittedPlayerLook", &PlayerState::LastNotSubmittedPlayerLook)
        .Property("PlayerName", &PlayerState::PlayerName);
}

// A new player starts at influencer level 1 with that level's reward already counted as collected;
// ListFields passes the same 1 for both keys, so keep them in step. The submitted look starts as
// an empty outfit, not null.
PlayerState::PlayerState()
    : _influencerLevel(1), _lastCollectedInfluencerReward(1), _lastSubmittedPlayerLook(std::make_shared<PlayerLook>())
{
}

// Reads the preference only when the look is first asked for. The member is mutable so that this
// const getter can fill it, and it stays null while the key is absent.
const std::shared_ptr<PlayerLook>& PlayerState::LastNotSubmittedPlayerLook() const
{
    const PrefsParameter& key = GamePrefsParameter::LastNotSubmittedPlayerLook;
    if (!_lastNotSubmittedPlayerLook && GamePrefs::HasKey(key)) {
        // An empty look is stored before reading. If reading throws a FormatError the assignment
        // below is skipped and this look stays in the member, so later calls neither read nor warn
        // again.
        _lastNotSubmittedPlayerLook = std::make_shared<PlayerLook>();
        try {
            _lastNotSubmittedPlayerLook = GamePrefs::GetObject(key, _lastNotSubmittedPlayerLook);
        } catch (const FormatError& error) {
            GameLog::WarningFormat("The outfit in progress cannot be read: {0}", error.what());
        }
    }
    return _lastNotSubmittedPlayerLook;
}

void PlayerState::SetLastNotSubmittedPlayerLook(std::shared_ptr<PlayerLook> look)
{
    // The name is the one registered in Describe. After null is set, the next call of the getter
    // turns to the preference again if its key exists.
    SetProperty(_lastNotSubmittedPlayerLook, std::move(look), "LastNotSubmittedPlayerLook");
}

void PlayerState::Give(const ResourceCollection& reward, bool staminaOverhead)
{
    SetGems(WithReward(_gems, reward.Gems));
    SetCoins(WithReward(_coins, reward.Coins));
    SetFollowers(WithReward(_followers, reward.Followers));
    // Stamina goes through AddStamina because it alone has a maximum, which staminaOverhead lifts.
    // The signal has to be raised here, as AddStamina leaves that to its caller. The reward's
    // clothes are not handled in this method.
    if (reward.Stamina > 0) {
        AddStamina(reward.Stamina, staminaOverhead);
        StaminaChanged();
    }
    SetGachaCoins(WithReward(_gachaCoins, reward.GachaCoins));
    SetTickets(WithReward(_tickets, reward.Tickets));
}

bool PlayerState::CanTake(const ResourceCollection& price) const
{
    // A price equal to the balance can be paid: 50 coins cover a price of 50.
    return _gems >= price.Gems && _coins >= price.Coins && _tickets >= price.Tickets && _stamina >= price.Stamina &&
           _gachaCoins >= price.GachaCoins;
}

bool PlayerState::Take(const ResourceCollection& price)
{
    if (!CanTake(price)) {
        // Nothing has been taken yet, so the shortfall is measured against the full wallet.
        CalculateMissingTypes(price);
        return false;
    }
    ForceTake(price);
    // Reported here and not in ForceTake, so a forced payment does not raise CurrencySpent.
    TrackPrice(CurrencySpent, price);
    return true;
}

void PlayerState::ForceTake(const ResourceCollection& price)
{
    // Each amount stops at 0 by itself: 30 coins against a price of 50 leave 0, and the other 20
    // are not owed.
    SetGems(Excess(_gems, price.Gems));
    SetCoins(Excess(_coins, price.Coins));
    SetTickets(Excess(_tickets, price.Tickets));
    SetStamina(Excess(_stamina, price.Stamina));
    SetGachaCoins(Excess(_gachaCoins, price.GachaCoins));
    // Comes last, so that a listener finds the whole price taken and not just the stamina.
    StaminaChanged();
}

void PlayerState::CalculateMissingTypes(const ResourceCollection& price)
{
    // Holds the missing part of each amount: a price of 50 coins against 30 leaves 20 here, and a
    // kind that is covered leaves 0.
    const ResourceCollection missing({.Gems = Excess(price.Gems, _gems),
                                      .Coins = Excess(price.Coins, _coins),
                                      .Stamina = Excess(price.Stamina, _stamina),
                                      .Tickets = Excess(price.Tickets, _tickets),
                                      .Followers = Excess(price.Followers, _followers),
                                      .GachaCoins = Excess(price.GachaCoins, _gachaCoins)});
    std::vector<std::string> types;
    // The names reach the event in this order. Followers are not in the list, so a price that is
    // short of followers alone produces no names and ends at the empty check below, without an
    // event.
    for (const GameResource* kind : {&GameResource::Gems, &GameResource::Coins, &GameResource::Tickets,
                                     &GameResource::Stamina, &GameResource::GachaCoins})
        if (missing.GetAmountForResource(*kind) > 0)
            types.push_back(kind->Name);
    if (types.empty())
        return;
    EventQueue::CallEvent(NotEnoughResourcesEvent(this, std::move(types), missing));
    // Sends the price's full amount, not the missing part: with 30 coins and a price of 50,
    // CurrencyLacking gets 50.
    TrackPrice(CurrencyLacking, price);
}

int PlayerState::AddStamina(int stamina, bool staminaOverhead)
{
    // Without staminaOverhead the sum is cut at the maximum: 95 and 10 with a maximum of 100 give
    // 100. With it the only limit is INT_MAX. An amount of 0 or less changes nothing.
    if (stamina > 0)
        SetStamina(std::min(SaturatingAdd(_stamina, stamina), staminaOverhead ? INT_MAX : _maxStamina));
    return _stamina;
}

int PlayerState::RemoveStamina(int stamina)
{
    const int left = Excess(_stamina, stamina);
    // What really came off, which can be less than was asked: taking 10 from 3 leaves 0 and
    // returns 3.
    const int removed = _stamina - left;
    SetStamina(left);
    StaminaChanged();
    return removed;
}

int PlayerState::RechargeStamina()
{
    // This is 0 at or above the maximum, so stamina that a reward lifted over it is not cut down,
    // and no signal is raised.
    const int added = Excess(_maxStamina, _stamina);
    if (added > 0) {
        SetStamina(_maxStamina);
        StaminaChanged();
    }
    return added;
}

void PlayerState::IncreaseInfluencerLevel(int amount)
{
    SetInfluencerLevel(_influencerLevel + amount);
}

int PlayerState::GetStatusLevel(int statusId) const
{
    return _statusLevels.GetOrDefault(statusId);
}

void PlayerState::IncreaseStatusLevel(int statusId, int amount)
{
    _statusLevels[statusId] += amount;
}

int PlayerState::GetLevelForLastCollectedStatusReward(int statusId) const
{
    return _lastCollectedStatusRewards.GetOrDefault(statusId);
}

void PlayerState::SetLevelForCollectedStatusReward(int statusId, int level)
{
    _lastCollectedStatusRewards[statusId] = level;
}

int PlayerState::GetNumberOfGachasOpened(int gachaId)
{
    // Goes through operator[] and not GetOrDefault, so this getter, unlike those for the levels,
    // is not const.
    return _numberOfGachasOpened[gachaId];
}

void PlayerState::SetNumberOfGachasOpened(int gachaId, int value)
{
    _numberOfGachasOpened[gachaId] = value;
}

void PlayerState::AddToTotalNumberOfGachaPacksOpened()
{
    SetTotalGachaPacksOpened(_totalGachaPacksOpened + 1);
}

int PlayerState::GetAdsWatched(std::string_view adPlacement) const
{
    return _adsWatched.GetOrDefault(adPlacement);
}

void PlayerState::IncreaseAdsWatched(std::string_view adPlacement, int amount)
{
    _adsWatched[adPlacement] += amount;
}

void PlayerState::ResetAdsWatched(int currentDay)
{
    _adsWatched.Clear();
    _lastAdResetCalendarDay = currentDay;
    // Sent once the counts are cleared and the day is stored, so a handler that reads the player
    // finds the new state.
    EventQueue::CallEvent(ResetAdsWatchedEvent(this, currentDay));
}

void PlayerState::AddTopOutfitPurchase(TopOutfitPurchase outfitPurchase)
{
    // New purchases must go to the end: the searches run from the front, and that is how they come
    // upon the oldest first.
    _topOutfitPurchases.push_back(std::move(outfitPurchase));
}

void PlayerState::AddSeasonalOfferPurchase(SeasonalOfferPurchase offerPurchase)
{
    _seasonalOfferPurchases.push_back(std::move(offerPurchase));
}

bool PlayerState::TryFindAndRemoveTopOutfitPurchase(std::string_view productId, TopOutfitPurchase& outfitPurchase)
{
    return TryFindAndRemove(_topOutfitPurchases, productId, outfitPurchase);
}

bool PlayerState::TryFindAndRemoveSeasonalOfferPurchase(std::string_view productId,
                                                        SeasonalOfferPurchase& offerPurchase)
{
    return TryFindAndRemove(_seasonalOfferPurchases, productId, offerPurchase);
}

bool PlayerState::TryFindSeasonalOfferPurchase(std::string_view productId, SeasonalOfferPurchase& offerPurchase) const
{
    const auto found = std::ranges::find(_seasonalOfferPurchases, productId, &SeasonalOfferPurchase::ProductId);
    if (found == _seasonalOfferPurchases.end())
        return false;
    // Copied, not moved, so the entry stays whole in the list for a later
    // TryFindAndRemoveSeasonalOfferPurchase.
    offerPurchase = *found;
    return true;
}

// Encode passes a writer and a const player, Decode a reader and a mutable one, which is why both
// parameters are deduced. A field added here is saved and loaded under the same key, and a field
// left out is not in the save. Renaming a key cuts off the values already saved under the old one.
void PlayerState::ListFields(auto&& fields, auto& self)
{
    fields("gems", self._gems);
    fields("coins", self._coins);
    fields("followers", self._followers);
    fields("gachaCoins", self._gachaCoins);
    fields("influencerLevel", self._influencerLevel, 1);
    fields("stamina", self._stamina);
    fields("staminaRechargeStartTime", self._staminaRechargeStartTime);
    fields("tickets", self._tickets);
    fields("statusLevels", self._statusLevels);
    fields("lastCollectedStatusRewards", self._lastCollectedStatusRewards);
    fields("lastCollectedInfluencerReward", self._lastCollectedInfluencerReward, 1);
    fields("lastSubmittedPlayerLook", self._lastSubmittedPlayerLook);
    fields("profileLook", self._profileLook);
    fields("playerName", self._playerName);
    fields("numberOfGachasOpened", self._numberOfGachasOpened);
    fields("totalGachaPacksOpened", self._totalGachaPacksOpened);
    fields("adsWatched", self._adsWatched);
    fields("topOutfitPurchases", self._topOutfitPurchases);
    fields("seasonalOfferPurchases", self._seasonalOfferPurchases);
    fields("lastAdResetCalendarDay", self._lastAdResetCalendarDay);
}

void PlayerState::Encode(IEncoder& coder) const
{
    ListFields(FieldWriter(coder), *this);
}

bool PlayerState::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    GameLog::InfoFormat("seasonal offer purchases: {0}",
                        CollectionUtility::ListToString(_seasonalOfferPurchases, ", "));
    // Has to follow ListFields, since it corrects the values that were just read.
    KeepWalletInRange(coder);
    return true;
}

void PlayerState::KeepWalletInRange(IDecoder& coder)
{
    // Nothing in the game takes an amount below zero, and a price could never be paid from one.
    const std::pair<const char*, int*> amounts[] = {{"gems", &_gems},           {"coins", &_coins},
                                                    {"followers", &_followers}, {"gachaCoins", &_gachaCoins},
                                                    {"stamina", &_stamina},     {"tickets", &_tickets}};
    // Writes through pointers straight to the members, not through the setters. The keys repeat
    // those in ListFields, so that the damage is noted under the name the value was read by: saved
    // coins of -40 become 0 and "coins" is noted.
    for (const auto& [key, amount] : amounts) {
        if (*amount < 0) {
            *amount = 0;
            coder.NoteDamaged(key);
        }
    }
}

} // namespace Quorvel::Game
