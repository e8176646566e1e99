#pragma once

#include "core/containers/OrderedDictionary.h"
#include "core/events/EventData.h"
#include "core/model/ModelBase.h"
#include "data/player/ParkedPurchases.h"
#include "data/player/PlayerLook.h"

namespace Quorvel::Game {

/// The player could not pay a price.
struct NotEnoughResourcesEvent : EventData
{
    NotEnoughResourcesEvent(const Object* sender, std::vector<std::string> missingTypes,
                            ResourceCollection missingResources);

    /// The names of the kinds that fell short.
    const std::vector<std::string> MissingTypes;
    const ResourceCollection MissingResources;
};

/// The saved record of the player: wallet, levels, looks and counters. Rewards come in through GameState::Give.
class PlayerState : public ModelBase, public IMultiSerializable
{
public:
    static void Describe(Type<PlayerState>& type);
    PlayerState();

    QUORVEL_PROPERTY(int, Coins, _coins);
    QUORVEL_PROPERTY(int, Gems, _gems);
    /// Rewards may lift it above the maximum.
    QUORVEL_PROPERTY(int, Stamina, _stamina);
    /// Not saved: the stamina controller sets it.
    QUORVEL_PROPERTY(int, MaxStamina, _maxStamina);
    QUORVEL_PROPERTY(int, Tickets, _tickets);
    QUORVEL_PROPERTY(int, Followers, _followers);
    QUORVEL_PROPERTY(int, GachaCoins, _gachaCoins);
    QUORVEL_PROPERTY(int, InfluencerLevel, _influencerLevel);
    QUORVEL_PROPERTY(int, LastCollectedInfluencerReward, _lastCollectedInfluencerReward);
    QUORVEL_PROPERTY(int, TotalGachaPacksOpened, _totalGachaPacksOpened);
    QUORVEL_PROPERTY(std::shared_ptr<PlayerLook>, LastSubmittedPlayerLook, _lastSubmittedPlayerLook);
    /// May be null; screens ask PlayerController::GetPlayerProfileLook.
    QUORVEL_PROPERTY(std::shared_ptr<PlayerLook>, ProfileLook, _profileLook);
    QUORVEL_PROPERTY(std::string, PlayerName, _playerName);

    /// The closet's outfit in progress, or null. It is not in the save: the closet keeps it in a preference.
    const std::shared_ptr<PlayerLook>& LastNotSubmittedPlayerLook() const;
    void SetLastNotSubmittedPlayerLook(std::shared_ptr<PlayerLook> look);

    // A price's followers and clothes are never asked for.
    bool CanTake(const ResourceCollection& price) const;
    /// All or nothing. Failing raises NotEnoughResourcesEvent.
    bool Take(const ResourceCollection& price);
    /// As much of the price as there is.
    void ForceTake(const ResourceCollection& price);
    /// Raises NotEnoughResourcesEvent if anything is short.
    void CalculateMissingTypes(const ResourceCollection& price);

    /// Returns the stamina afterwards. Unlike the two below, it does not raise StaminaChanged.
    int AddStamina(int stamina, bool staminaOverhead);
    /// Both return by how much the stamina changed.
    int RemoveStamina(int stamina);
    int RechargeStamina();
    /// When the running recharge began, in whole seconds of game time.
    std::int64_t GetRechargeTimestamp() const { return _staminaRechargeStartTime; }
    void UpdateRechargeTimestamp(std::int64_t time) { _staminaRechargeStartTime = time; }

    void IncreaseInfluencerLevel(int amount);
    int GetStatusLevel(int statusId) const;
    void IncreaseStatusLevel(int statusId, int amount);
    int GetLevelForLastCollectedStatusReward(int statusId) const;
    void SetLevelForCollectedStatusReward(int statusId, int level);

    int GetNumberOfGachasOpened(int gachaId);
    void SetNumberOfGachasOpened(int gachaId, int value);
    void AddToTotalNumberOfGachaPacksOpened();

    int GetAdsWatched(std::string_view adPlacement) const;
    void IncreaseAdsWatched(std::string_view adPlacement, int amount);
    /// Also tells the server.
    void ResetAdsWatched(int currentDay);
    int LastAdResetCalendarDay() const { return _lastAdResetCalendarDay; }

    void AddTopOutfitPurchase(TopOutfitPurchase outfitPurchase);
    void AddSeasonalOfferPurchase(SeasonalOfferPurchase offerPurchase);
    /// Each finds the oldest purchase of the product.
    bool TryFindAndRemoveTopOutfitPurchase(std::string_view productId, TopOutfitPurchase& outfitPurchase);
    bool TryFindAndRemoveSeasonalOfferPurchase(std::string_view productId, SeasonalOfferPurchase& offerPurchase);
    bool TryFindSeasonalOfferPurchase(std::string_view productId, SeasonalOfferPurchase& offerPurchase) const;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

    /// After stamina was given or removed, and after any payment.
    Signal<> StaminaChanged;
    /// For attribution: a price's gems and "Gems", or else its coins and "Cash".
    Signal<int, const std::string&> CurrencySpent;
    Signal<int, const std::string&> CurrencyLacking;

private:
    static void ListFields(auto&& fields, auto& self);

    friend class GameState;

    void Give(const ResourceCollection& reward, bool staminaOverhead);
    void KeepWalletInRange(IDecoder& coder);

    std::int64_t _staminaRechargeStartTime = 0;
    OrderedDictionary<std::string, int> _adsWatched;
    std::vector<TopOutfitPurchase> _topOutfitPurchases;
    std::vector<SeasonalOfferPurchase> _seasonalOfferPurchases;
    OrderedDictionary<int, int> _statusLevels;
    OrderedDictionary<int, int> _lastCollectedStatusRewards;
    OrderedDictionary<int, int> _numberOfGachasOpened;
    mutable std::shared_ptr<PlayerLook> _lastNotSubmittedPlayerLook;
    int _lastAdResetCalendarDay = 0;
};

} // namespace Quorvel::Game
