/*
 * Declares the view side of the store menu, which keeps no purchase logic of its own. Clicks leave
 * it as public signals, while the tab, packages, offers and ad state come in through the private
 * setters.
 */
#pragma once

#include "game/store/screens/PackageCells.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

class AdBanner;
class OfferRewardAnimator;
class QuorToggle;
class SpecialOfferContentCell;
class SpecialOfferProfile;

/// The store's three tabs: a shelf of packages for the first two, and a list of offers.
class InAppMenuView final : public BaseMenuView
{
public:
    static void Describe(Type<InAppMenuView>& type);

    void ActivateLoadingOverlay(bool on) { _loadingOverlay->SetActive(on); }

    Signal<> OnCloseButtonClickedTriggered;
    Signal<InAppType, bool> OnSwitchTabTriggered;
    Signal<> OnAdButtonClickedTriggered;

private:
    using Offer = std::shared_ptr<SpecialOfferProfile>;

    void SetTab(InAppType tab);
    void SetPackages(const PackageCell::Packages& packages);
    // The offers are keyed by shared_ptr in _offerCells, so two profile objects with equal content
    // still count as two offers.
    void SetOffers(const std::vector<Offer>& offers);
    void SetPurchasedOffer(const Offer& offer);
    void SetAdAvailable(bool available);
    void SetAdRewardAmount(int amount);
    void SetNewOfferAvailable(bool available);

    void FillCells();
    void RefreshPanels();
    void OnOfferCellCreated(const Offer& offer, SpecialOfferContentCell* cell);

    // The tab handlers only raise the signal and leave _tab as it is; the view changes tab when
    // SetTab is called.
    void OnGemsTabClicked() { OnSwitchTabTriggered(InAppType::Gems, true); }
    // The "Cash" click asks for InAppType::Coins, the same tab that _coinsToggle is named after.
    void OnCashTabClicked() { OnSwitchTabTriggered(InAppType::Coins, true); }
    void OnSpecialTabClicked() { OnSwitchTabTriggered(InAppType::SpecialOffer, true); }
    void OnAdButtonClicked() { OnAdButtonClickedTriggered(); }
    void OnCloseButtonClicked() { OnCloseButtonClickedTriggered(); }

    Handle<QuorToggle> _gemsToggle;
    Handle<QuorToggle> _coinsToggle;
    Handle<QuorToggle> _offersToggle;
    Handle<Node> _packagesPanel;
    Handle<Node> _offersPanel;
    std::vector<Handle<PackageCell>> _cells;
    Handle<Node> _loadingOverlay;
    Handle<AdBanner> _adBanner;
    Handle<Node> _offerContainer;
    Handle<CanvasGroup> _newOfferBadge;
    Handle<OfferRewardAnimator> _rewardAnimator;

    // Until SetTab brings another value, the view counts as being on the gems tab.
    InAppType _tab = InAppType::Gems;
    PackageCell::Packages _packages;
    /// A cell is null while it is being made.
    std::map<Offer, Handle<SpecialOfferContentCell>> _offerCells;
};

} // namespace Quorvel::Game
