/*
 * Takes purchases through the store and pays their rewards into the save. A purchase started by
 * PerformPurchase comes back from the store through ProcessPurchase, which grants, tracks and
 * reports it, or through OnPurchaseFailed. Two flags decide when that may happen: _isPaused queues
 * completed purchases until Resume hands them back to the store, and _isLoading queues failures
 * and blocks Resume until the systems have started. Packages priced in gems can skip the store and
 * be settled in BuyWithGems. Rewards that differ from the package's own are parked in the save
 * under the product id beforehand.
 */
#include "game/store/InAppPurchaseManager.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "core/log/GameLog.h"
#include "core/model/UserState.h"
#include "core/prefs/GamePrefs.h"
#include "core/utility/Decimal.h"
#include "data/player/PlayerEvents.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileManager.h"
#include "data/tunables/ParametersUtility.h"
#include "game/home/records/DailyRewardsState.h"
#include "game/services/platform/AttributionController.h"
#include "game/services/platform/InstallAttributionController.h"
#include "game/store/records/InAppProfile.h"
#include "game/store/records/SpecialOfferProfile.h"
#include "game/store/records/StoreRequests.h"
#include "game/voting/VotingController.h"
#include "net/DeviceLocale.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

namespace {

const GameLog Logger = GameLog::CreateLogger("IAPMan", {0.24f, 0.61f, 0});

IStoreService& Store()
{
    return Service<IStoreService>::Get();
}

} // namespace

std::string InAppPurchaseManager::DelayedProductData::ToString() const
{
    return "[IAP: " + ProductId + " " + TransactionId.substr(0, 15) + "...]";
}

InAppPurchaseManager::InAppPurchaseManager(GameSystemProvider& systems) : _systems(systems)
{
    systems.SystemsStarted += {this, &InAppPurchaseManager::OnSystemsStarted};
}

// It stays paused for now: a purchase needs the systems that begin after it.
void InAppPurchaseManager::Begin()
{
    Store().Initialize(GetListOfInAppPurchases(), *this);
}

void InAppPurchaseManager::End()
{
    // Both are needed: _isPaused sends completed purchases to the queue, and _isLoading keeps a
    // Resume from releasing them before the systems have started again.
    _isPaused = true;
    _isLoading = true;
}

void InAppPurchaseManager::OnSystemsStarted()
{
    // Cleared first, because OnPurchaseFailed would otherwise put the failures back into the queue
    // and Resume would return at once.
    _isLoading = false;
    for (const auto& [productId, reason] : std::exchange(_delayedFailures, {}))
        OnPurchaseFailed(productId, reason, true);
    Resume();
}

void InAppPurchaseManager::Resume()
{
    if (_isLoading)
        return;
    // Cleared before the purchases go back, since ProcessPurchase queues whatever reaches it while
    // paused. The exchange empties the queue before the loop, so anything added meanwhile cannot
    // disturb the iteration.
    _isPaused = false;
    for (const DelayedProductData& purchase : std::exchange(_delayedPurchases, {})) {
        Logger.I("Dequeue: {0}", purchase.ToString());
        Store().HandBack(purchase.Product);
    }
}

std::vector<InAppObject> InAppPurchaseManager::GetListOfInAppPurchases() const
{
    std::vector<InAppObject> products;
    for (const Package& package : _systems.GetProfileManager().GetAllProfiles<InAppProfile>())
        if (package->IsStorePurchase())
            products.push_back({package->ProductId, package->OtherStoreProductId, package->StoreProductId});
    return products;
}

void InAppPurchaseManager::PerformPurchase(const InAppProfile& package, std::optional<OutfitPurchase> outfit)
{
    // Kept before the store is called, as the analytics read it when the result comes. A purchase
    // without an outfit clears the one left by the last.
    _outfitPurchase = std::move(outfit);
    Store().Buy(package.ProductId);
}

bool InAppPurchaseManager::BuyWithGems(const InAppProfile& package, const GameResource* shelf)
{
    GameState& state = _systems.GetGameState();
    const ResourceCollection& reward = package.Reward;
    if (!state.Player().Take(ResourceCollection({.Gems = package.PriceInGems}))) {
        // A screen's purchase tells the server what it would have given, but no tickets; a shelf tells only its own
        // resource.
        const auto amount = [&](const GameResource& kind) {
            return !shelf || *shelf == kind ? reward.GetAmountForResource(kind) : 0;
        };
        // For a price of 50 and a reward of 100 coins and 2 tickets, a screen sends 100 coins and
        // 0 tickets, while the Tickets shelf sends 0 coins and 2 tickets.
        EventQueue::CallEvent(NotEnoughGemsEvent(this, package.PriceInGems, shelf ? 0 : reward.Coins,
                                                 amount(GameResource::Stamina), amount(GameResource::GachaCoins),
                                                 shelf ? amount(GameResource::Tickets) : 0));
        return false;
    }
    EventQueue::CallEvent(LocalInappBoughtEvent(this, package));
    state.Give(reward);
    _systems.GetUI().GetMenuManager().HUD().AnimateResourceRefresh(GameResource::Gems.Name);
    return true;
}

// Saves the reward under the product id and tells the server, before payment. Grant pays it out
// and removes it, and OnPurchaseFailed removes it unpaid.
void InAppPurchaseManager::ParkTopOutfitPurchase(const InAppProfile& package, const ResourceCollection& reward)
{
    const TopOutfitPurchase purchase(package.ProductId, reward);
    _systems.GetGameState().Player().AddTopOutfitPurchase(purchase);
    EventQueue::CallEvent(EnlistTopOutfitPurchase(this, purchase));
}

void InAppPurchaseManager::ParkSeasonalPurchase(const InAppProfile& package, const SpecialOfferProfile& offer)
{
    if (!offer.IsSeasonal())
        return;
    // SeasonalData is read only past the check above. ReportSuccess finds the entry by product id
    // and reports this reward when the package has none.
    const SeasonalOfferPurchase purchase(package.ProductId, offer.ProfileId, offer.SeasonalData->Reward);
    _systems.GetGameState().Player().AddSeasonalOfferPurchase(purchase);
    EventQueue::CallEvent(EnlistSeasonalOfferPurchase(this, purchase));
}

InAppPurchaseManager::Package InAppPurchaseManager::GetInAppProfileForProductId(const std::string& productId) const
{
    const auto matches = _systems.GetProfileManager().GetProfiles<InAppProfile>(
        [&](const InAppProfile& package) { return package.ProductId == productId; });
    // An unknown id gives null; if two profiles share an id, the first one is used.
    return matches.empty() ? nullptr : matches.front();
}

InAppType InAppPurchaseManager::GetTypeForProductId(const std::string& productId) const
{
    const Package package = GetInAppProfileForProductId(productId);
    return package ? package->Type : InAppType::Undefined;
}

std::string InAppPurchaseManager::GetAnalyticsTypeForProductId(const std::string& productId) const
{
    if (const Package package = GetInAppProfileForProductId(productId))
        return package->AnalyticsType;
    Logger.W("Awkward! Cannot find InAppProfile for productId:{0}", productId);
    return {};
}

ResourceCollection InAppPurchaseManager::GetRewardForProductId(const std::string& productId) const
{
    const Package package = GetInAppProfileForProductId(productId);
    return package ? package->Reward : ResourceCollection();
}

bool InAppPurchaseManager::GetSubscriptionForProductId(const std::string& productId) const
{
    const Package package = GetInAppProfileForProductId(productId);
    return package && package->Subscription;
}

float InAppPurchaseManager::GetPriceForProductId(const std::string& productId) const
{
    const Package package = GetInAppProfileForProductId(productId);
    return package ? package->PriceInDollars : 0;
}

std::string InAppPurchaseManager::GetDisplayPriceForProductId(const std::string& productId) const
{
    const std::optional<ProductData> product = Store().GetProductData(productId);
    // An unknown product or an empty text falls back to dollars with two decimals: 4.5 becomes
    // "$4.50".
    return product && !product->PriceText.empty() ? product->PriceText
                                                  : Format("${0:F2}", GetPriceForProductId(productId));
}

InAppPurchaseManager::PriceData InAppPurchaseManager::GetProductPriceData(const std::string& productId) const
{
    return PriceOf(productId, GetPriceForProductId(productId));
}

InAppPurchaseManager::PriceData InAppPurchaseManager::GetProductPriceData(const InAppProfile& package) const
{
    return PriceOf(package.ProductId, package.PriceInDollars);
}

InAppPurchaseManager::PriceData InAppPurchaseManager::PriceOf(const std::string& productId, double grossPrice) const
{
    std::optional<ProductData> product = Store().GetProductData(productId);
    if (!product) {
        Logger.WR("Price has defaulted to USD because we couldn't find the appropriate currency!");
        product = {.PriceText = {}, .CurrencyCode = "USD", .LocalPrice = grossPrice};
    }
    const double share = ParametersUtility::GetTaxMultiplierForCurrency(
        _systems.GetParametersData(), product->CurrencyCode, DeviceLocale::StoreCountryCode());
    // A store states prices in decimals; multiplied in binary, the net price could end a digit off.
    const double netPrice = (Decimal::Of(product->LocalPrice) * Decimal::Of(share)).ToDouble();
    // With a local price of 10 and a share of 0.7 the net price is 7 in the local currency; the
    // gross price is passed through untouched by the share.
    return {product->CurrencyCode, netPrice, grossPrice};
}

void InAppPurchaseManager::PurchasingInitialized()
{
    Logger.IR("Purchasing initialized.");
}

bool InAppPurchaseManager::ProcessPurchase(const std::string& productId, const std::string& transactionId,
                                           PurchaseHandle product)
{
    // Nothing is granted yet. False tells the store that the purchase is not finished, and Resume
    // later hands it back to go through here again.
    if (_isPaused) {
        Logger.IR("Queueing purchase...");
        _delayedPurchases.push_back({productId, transactionId, product});
        Logger.I("Queue: {0}", _delayedPurchases.back().ToString());
        return false;
    }
    // Granted before anything is announced, so the screens and reports find the reward already in
    // the save. True is returned after that, and closes the purchase with the store.
    Grant(productId);
    const PriceData price = GetProductPriceData(productId);
    TrackPurchase(productId, transactionId, price);
    ReportSuccess(productId, transactionId, price);
    return true;
}

void InAppPurchaseManager::Grant(const std::string& productId)
{
    GameState& state = _systems.GetGameState();
    if (GetSubscriptionForProductId(productId))
        state.DailyRewards().SubscriptionActive = true;
    // An unknown product yields an empty collection here. A parked top outfit's reward is added on
    // top of the package's own.
    state.Give(GetRewardForProductId(productId));
    HandleTopOutfitPurchase(productId);
    if (const Package package = GetInAppProfileForProductId(productId))
        HandleExtraTicket(*package);
}

void InAppPurchaseManager::HandleTopOutfitPurchase(const std::string& productId)
{
    GameState& state = _systems.GetGameState();
    // Finding and removing are one step, so a parked reward is paid once.
    if (TopOutfitPurchase parked; state.Player().TryFindAndRemoveTopOutfitPurchase(productId, parked))
        state.Give(parked.Reward);
}

void InAppPurchaseManager::HandleExtraTicket(const InAppProfile& package)
{
    if (package.Type != InAppType::SpecialOffer || package.AnalyticsType != "ExtraTicket")
        return;
    GamePrefs::SetBool(GamePrefsParameter::NewSpecialOfferAvailable, false);
    _systems.GetVotingController().ActivateExtraTicketOffer();
}

void InAppPurchaseManager::TrackPurchase(const std::string& productId, const std::string& transactionId,
                                         const PriceData& price)
{
    AttributionController::TrackPurchase(price.NetPrice, price.CurrencyCode, productId);
    InstallAttributionController::TrackPurchase(price.GrossPrice, price.NetPrice, price.CurrencyCode, transactionId,
                                                productId);
    UserState& user = _systems.GetGameState().GetUserState();
    // Tested before the total is increased below, since afterwards a first purchase could no
    // longer be told from a later one.
    if (user.GetTotalPurchases() == 0) {
        AttributionController::TrackFirstPurchase(productId);
        InstallAttributionController::TrackFirstPurchase(productId);
    }
    user.IncreaseTotalPurchases(static_cast<float>(price.GrossPrice));
}

void InAppPurchaseManager::OnPurchaseFailed(const std::string& productId, const std::string& reason, bool)
{
    // The parked reward to be dropped below is in the save, which is being replaced while loading,
    // so the failure waits for OnSystemsStarted. A mere pause does not hold it up.
    if (_isLoading) {
        _delayedFailures.emplace_back(productId, reason);
        return;
    }
    Logger.I("Purchase {0} failed ({1}).", productId, reason);
    TopOutfitPurchase unpaid;
    // Drops the reward parked for this purchase; left in the save, it would be paid with the next
    // purchase of the same product.
    _systems.GetGameState().Player().TryFindAndRemoveTopOutfitPurchase(productId, unpaid);
    ReportFailure(productId, reason);
}

void InAppPurchaseManager::RefreshCounters(const ResourceCollection& reward) const
{
    // Touches the counters of the currencies the reward names, and no others.
    for (const GameResource* kind : reward.GetValidCurrencyTypes())
        _systems.GetUI().GetMenuManager().HUD().AnimateResourceRefresh(kind->Name, true);
}

} // namespace Quorvel::Game
