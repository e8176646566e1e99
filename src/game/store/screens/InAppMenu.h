#pragma once

#include "game/store/InAppPurchaseManager.h"
#include "game/store/records/InAppProfile.h"
#include "ui/menus/BaseGameMenu.h"

namespace Quorvel::Game {

struct SpecialOfferBoughtEvent;
struct SpecialOfferExpiredEvent;

/// The store: gems for money, coins for gems, and the offers that are running. It opens on the coins.
class InAppMenu final : public BaseGameMenu
{
public:
    using Packages = std::vector<std::shared_ptr<InAppProfile>>;
    using Offer = std::shared_ptr<SpecialOfferProfile>;
    using Offers = std::vector<Offer>;

    static void Describe(Type<InAppMenu>& type);

    /// Opens the store, or turns the one that is on top to this tab.
    static void OpenOn(MenuManager& menus, InAppType tab);

    /// Only a switch that the player clicked is reported.
    void SwitchTab(InAppType tab, bool clicked);

    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Instant; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }
    bool IsUnique() const override { return true; }

    QUORVEL_PROPERTY(InAppType, ActiveMenuTab, _activeMenuTab);
    /// Of every kind; the view picks.
    QUORVEL_PROPERTY(Packages, InAppProfiles, _inAppProfiles);
    QUORVEL_PROPERTY(Offers, OfferProfiles, _offerProfiles);
    QUORVEL_PROPERTY(bool, AdAvailable, _adAvailable);
    QUORVEL_PROPERTY(int, AdRewardAmount, _adRewardAmount);
    /// Its cell celebrates, and then leaves the list.
    QUORVEL_PROPERTY(Offer, PurchasedOffer, _purchasedOffer);
    QUORVEL_PROPERTY(bool, NewOfferAvailable, _newOfferAvailable);

private:
    void OnViewLoaded() override;
    void OnClose() override;

    void SetAds();
    void MenuOpenedEvent();
    void AdButtonClicked();
    void CloseButtonClicked() { Close(); }

    void Buy(const std::shared_ptr<InAppProfile>& package);
    void BuyOffer(const Offer& offer, const std::shared_ptr<InAppProfile>& package);
    void StartPurchase(const std::shared_ptr<InAppProfile>& package, Action<> onSuccess);
    void InAppFailed(const std::string& reason);

    void OnOfferBought(const SpecialOfferBoughtEvent& event);
    void OnOfferExpired(const SpecialOfferExpiredEvent& event);
    void OfferAnimationFinished();
    void RemoveInactiveOffers();

    std::shared_ptr<InAppHandler> _handler;
    /// The offer that was paid for here, until its bought event comes.
    Offer _paidOffer;
};

} // namespace Quorvel::Game
