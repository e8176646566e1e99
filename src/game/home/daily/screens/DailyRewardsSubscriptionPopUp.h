#pragma once

#include "game/store/InAppPurchaseManager.h"
#include "ui/menus/BaseGameMenu.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

class AsyncSprite;

/// Sells the premium row for the rest of the cycle.
class DailyRewardsSubscriptionPopUp final : public BaseGameMenu
{
public:
    static constexpr int PackageId = 218000;

    static void Describe(Type<DailyRewardsSubscriptionPopUp>& type);

    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Instant; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }
    /// Not while the store is at work: the page would never hear how it ended.
    bool CloseOnBackgroundTap() const override { return !_purchaseHandler; }

    /// With the garment to show, or 0. It closes when there is no package to sell.
    void Setup(int clothesId);

private:
    void OnViewLoaded() override;
    void OnClose() override;
    void CloseButtonClicked() { Close(); }
    void BuyButtonClicked();
    void OnPurchase();
    void OnPurchaseFailed(const std::string& reason);

    std::shared_ptr<InAppProfile> _package;
    std::shared_ptr<InAppHandler> _purchaseHandler;
    int _clothesId = 0;
};

class DailyRewardsSubscriptionPopUpView final : public BaseMenuView
{
public:
    static void Describe(Type<DailyRewardsSubscriptionPopUpView>& type);

    void ShowOffer(const std::string& price, int clothesId);
    void ToggleLoadingOverlay(bool shown) { _loadingOverlay->SetActive(shown); }

    Signal<> OnCloseButtonClickedTriggered;
    Signal<> OnBuyButtonClickedTriggered;

private:
    void OnCloseButtonClicked() { OnCloseButtonClickedTriggered(); }
    void OnBuyButtonClicked() { OnBuyButtonClickedTriggered(); }

    Handle<Label> _priceLabel;
    Handle<AsyncSprite> _thumbnail;
    Handle<Node> _loadingOverlay;
};

/// Tells the player that the premium row is theirs. The page unlocks it as this closes.
class PremiumOfferConfirmPopup final : public BaseMenu
{
public:
    static void Describe(Type<PremiumOfferConfirmPopup>& type);

    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Instant; }
    bool IsUnique() const override { return true; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }

private:
    void OnClose() override;
};

class PremiumOfferConfirmPopupView final : public BaseMenuView
{
};

} // namespace Quorvel::Game
