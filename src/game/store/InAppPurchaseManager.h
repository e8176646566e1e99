#pragma once

#include "app/IGameSystem.h"
#include "data/player/ResourceCollection.h"
#include "host/base/Signal.h"
#include "host/services/StoreService.h"

namespace Quorvel::Game {

class GameResource;
class GameSystemProvider;
class InAppProfile;
class SpecialOfferProfile;
enum class InAppType;

/// Stands between the platform's store and the game's economy: it starts purchases and pays each completed one exactly
/// once. Screens buy through an InAppHandler.
class InAppPurchaseManager final : public Object, public IGameSystem, public IStoreListener
{
public:
    using Package = std::shared_ptr<InAppProfile>;

    /// Whose look is being bought, for analytics.
    struct OutfitPurchase
    {
        std::string Username;
        ResourceCollection Reward;
        int PlayerPosition = 0;
        int ChallengeId = 0;
        int SetId = 0;
        std::string Origin;
    };

    struct PriceData
    {
        std::string CurrencyCode;
        /// What is left of the local price after tax and the store's cut.
        double NetPrice = 0;
        /// In dollars.
        double GrossPrice = 0;
    };

    /// One screen's purchase. The screen holds it by shared_ptr, and a callback may close the screen and drop it.
    /// Dropping it is as good as Release; the purchase itself goes on and is paid.
    ///
    ///     _handler = std::make_shared<InAppHandler>(Systems(), Action<const std::string&>{this, &Menu::OnFailed},
    ///                                               Action<>{this, &Menu::OnBought});
    ///     _handler->SetOverlayCallback({view, &MenuView::ToggleLoadingOverlay});
    ///     _handler->Buy(package);
    class InAppHandler final : public Object
    {
    public:
        /// Either callback may be empty. At most one of them runs, once.
        InAppHandler(GameSystemProvider& systems, Action<const std::string&> onFail, Action<> onSuccess);

        /// Gets true while the platform's store is at work.
        void SetOverlayCallback(Action<bool> toggleOverlay) { _toggleOverlay = std::move(toggleOverlay); }
        /// A package priced in gems is settled inside the call.
        void Buy(const Package& package, std::optional<OutfitPurchase> outfit = {});
        void Release();

    private:
        void OnPurchaseComplete(const Package& package);
        void OnPurchaseFailed(const Package& package, const std::string& reason);
        bool IsAwaited(const Package& package) const;
        void Succeed();
        void Fail(const std::string& reason);

        InAppPurchaseManager& _manager;
        Action<const std::string&> _onFail;
        Action<> _onSuccess;
        Action<bool> _toggleOverlay;
        std::string _productId;
    };

    explicit InAppPurchaseManager(GameSystemProvider& systems);

    void Begin() override;
    void End() override;
    void Pause() override { _isPaused = true; }
    void Resume() override;

    void PerformPurchase(const InAppProfile& package, std::optional<OutfitPurchase> outfit = {});
    /// Takes the package's price in gems and gives its reward. Failing leads the player to the store's gems. A shelf
    /// that sells one resource names it.
    bool BuyWithGems(const InAppProfile& package, const GameResource* shelf = nullptr);
    /// These two come before a purchase whose reward is not the package's own, and put that reward into the save.
    void ParkTopOutfitPurchase(const InAppProfile& package, const ResourceCollection& reward);
    /// Does nothing for an offer that is not seasonal.
    void ParkSeasonalPurchase(const InAppProfile& package, const SpecialOfferProfile& offer);
    /// The HUD's counters wait for a reward to land on them. This is for one that no screen will present.
    void RefreshCounters(const ResourceCollection& reward) const;
    /// Whether a screen was still waiting for the last completed purchase.
    bool IsCompletionShown() const { return _isCompletionShown; }

    /// Null for an unknown product; the rest then give their type's nothing.
    Package GetInAppProfileForProductId(const std::string& productId) const;
    InAppType GetTypeForProductId(const std::string& productId) const;
    std::string GetAnalyticsTypeForProductId(const std::string& productId) const;
    ResourceCollection GetRewardForProductId(const std::string& productId) const;
    bool GetSubscriptionForProductId(const std::string& productId) const;
    float GetPriceForProductId(const std::string& productId) const;

    /// The store's own text, else the price in dollars.
    std::string GetDisplayPriceForProductId(const std::string& productId) const;
    PriceData GetProductPriceData(const std::string& productId) const;
    PriceData GetProductPriceData(const InAppProfile& package) const;

    void PurchasingInitialized() override;
    bool ProcessPurchase(const std::string& productId, const std::string& transactionId,
                         PurchaseHandle product) override;
    void OnPurchaseFailed(const std::string& productId, const std::string& reason, bool transactionFinished) override;

    /// The package is null for an unknown product.
    Signal<const Package&> OnPurchaseCompleted;
    Signal<const Package&, const std::string&> PurchaseFailed;

private:
    struct PurchaseAnalyticsData;

    /// A purchase that completed while the game could not take it.
    struct DelayedProductData
    {
        std::string ProductId;
        std::string TransactionId;
        PurchaseHandle Product = 0;

        std::string ToString() const;
    };

    std::vector<InAppObject> GetListOfInAppPurchases() const;
    PriceData PriceOf(const std::string& productId, double grossPrice) const;
    void OnSystemsStarted();

    void Grant(const std::string& productId);
    void HandleTopOutfitPurchase(const std::string& productId);
    void HandleExtraTicket(const InAppProfile& package);
    void TrackPurchase(const std::string& productId, const std::string& transactionId, const PriceData& price);
    void ReportSuccess(const std::string& productId, const std::string& transactionId, const PriceData& price);
    void ReportFailure(const std::string& productId, const std::string& reason);
    PurchaseAnalyticsData GetPurchaseAnalytics(const std::string& productId, const PriceData& price) const;

    GameSystemProvider& _systems;
    /// Of the last purchase started.
    std::optional<OutfitPurchase> _outfitPurchase;
    std::vector<DelayedProductData> _delayedPurchases;
    /// Product and reason.
    std::vector<std::pair<std::string, std::string>> _delayedFailures;
    /// A handler has taken up the completion being announced.
    bool _isCompletionShown = false;
    bool _isPaused = true;
    /// Between End and the start of all systems, the save in memory is about to be replaced.
    bool _isLoading = true;
};

using InAppHandler = InAppPurchaseManager::InAppHandler;

} // namespace Quorvel::Game
