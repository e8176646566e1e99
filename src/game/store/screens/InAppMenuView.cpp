/*
 * Draws the store menu from its bound properties: the tab decides which panel and toggle show, the
 * packages fill the shelf, and the offers get cells that load asynchronously. _offerCells ties
 * these together, with an entry for each listed offer whose cell is null until it has loaded.
 * Panels follow the entries and not the loaded cells, so the offers tab can open while its content
 * is on the way.
 */
#include "game/store/screens/InAppMenuView.h"

#include "content/assets/Assets.h"
#include "game/store/records/SpecialOfferProfile.h"
#include "game/store/screens/AdBanner.h"
#include "game/store/screens/OfferRewardAnimator.h"
#include "game/store/screens/SpecialOfferContentCell.h"
#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/ui/Canvas.h"
#include "ui/widgets/controls/QuorToggle.h"

namespace Quorvel::Game {

void InAppMenuView::Describe(Type<InAppMenuView>& type)
{
    using Self = InAppMenuView;
    // A bound setter runs with the menu's value of that name, so these strings must match the
    // properties in InAppMenu::Describe.
    type.Base<BaseMenuView>()
        .Field("gemsToggle", &Self::_gemsToggle)
        .Field("coinsToggle", &Self::_coinsToggle)
        .Field("offersToggle", &Self::_offersToggle)
        .Field("packagesPanel", &Self::_packagesPanel)
        .Field("offersPanel", &Self::_offersPanel)
        .Field("cells", &Self::_cells)
        .Field("loadingOverlay", &Self::_loadingOverlay)
        .Field("adBanner", &Self::_adBanner)
        .Field("offerContainer", &Self::_offerContainer)
        .Field("newOfferBadge", &Self::_newOfferBadge)
        .Field("rewardAnimator", &Self::_rewardAnimator)
        .BindTo("ActiveMenuTab", &Self::SetTab)
        .BindTo("InAppProfiles", &Self::SetPackages)
        .BindTo("OfferProfiles", &Self::SetOffers)
        .BindTo("PurchasedOffer", &Self::SetPurchasedOffer)
        .BindTo("AdAvailable", &Self::SetAdAvailable)
        .BindTo("AdRewardAmount", &Self::SetAdRewardAmount)
        .BindTo("NewOfferAvailable", &Self::SetNewOfferAvailable)
        .Method("OnGemsTabClicked", &Self::OnGemsTabClicked)
        .Method("OnCashTabClicked", &Self::OnCashTabClicked)
        .Method("OnSpecialTabClicked", &Self::OnSpecialTabClicked)
        .Method("OnAdButtonClicked", &Self::OnAdButtonClicked)
        .Method("OnCloseButtonClicked", &Self::OnCloseButtonClicked)
        .Event("OnCloseButtonClickedTriggered", &Self::OnCloseButtonClickedTriggered)
        .Event("OnSwitchTabTriggered", &Self::OnSwitchTabTriggered)
        .Event("OnAdButtonClickedTriggered", &Self::OnAdButtonClickedTriggered);
}

void InAppMenuView::SetTab(InAppType tab)
{
    // Stored first, because filling the shelf and choosing the panel both read it.
    _tab = tab;
    FillCells();
    RefreshPanels();
    _adBanner->SetResource(tab == InAppType::Coins ? GameResource::Coins : GameResource::Gems);
    // Set without notifying, so that following the menu's tab is not taken for a click on a
    // toggle.
    _gemsToggle->SetIsOnWithoutNotify(tab == InAppType::Gems);
    _coinsToggle->SetIsOnWithoutNotify(tab == InAppType::Coins);
    _offersToggle->SetIsOnWithoutNotify(tab == InAppType::SpecialOffer);
}

void InAppMenuView::SetPackages(const PackageCell::Packages& packages)
{
    _packages = packages;
    FillCells();
}

void InAppMenuView::FillCells()
{
    // The offers tab falls back to gems. If it is chosen while there are no offers, RefreshPanels
    // shows the packages panel, and the shelf then holds gem packages.
    PackageCell::FillShelf(*this, _cells, _packages, _tab == InAppType::Coins ? InAppType::Coins : InAppType::Gems);
}

void InAppMenuView::RefreshPanels()
{
    const bool showOffers = _tab == InAppType::SpecialOffer && !_offerCells.empty();
    _packagesPanel->SetActive(!showOffers);
    _offersPanel->SetActive(showOffers);
    _offersToggle->GetNode().SetActive(!_offerCells.empty());
}

// The list only shrinks once it has been set, and loads complete in order, so the cells keep the list's order.
void InAppMenuView::SetOffers(const std::vector<Offer>& offers)
{
    // Dropping the entry also settles a cell that is still loading: OnOfferCellCreated finds no
    // entry for it and releases it.
    std::erase_if(_offerCells, [&](const auto& entry) {
        const auto& [offer, cell] = entry;
        const bool isGone = std::ranges::count(offers, offer) == 0;
        if (isGone && cell)
            cell->Close();
        return isGone;
    });
    for (const Offer& offer : offers) {
        // The entry is made with a null cell before the load begins. A second list that arrives
        // meanwhile finds it and does not load the same offer again.
        if (!_offerCells.try_emplace(offer).second)
            continue;
        const auto adopt = [this, offer](SpecialOfferContentCell* cell) { OnOfferCellCreated(offer, cell); };
        Assets::Instantiate<SpecialOfferContentCell>(offer->InappContentAddress(), {this, adopt}, _offerContainer);
    }
    // Comes last because both the panel and the offers toggle depend on whether entries are left.
    RefreshPanels();
}

void InAppMenuView::OnOfferCellCreated(const Offer& offer, SpecialOfferContentCell* cell)
{
    const auto entry = _offerCells.find(offer);
    // A cell is turned away when the load gave none, when its offer has left the list meanwhile,
    // or when the offer already has one. The last can happen if an offer left and came back while
    // its first load was running.
    if (!cell || entry == _offerCells.end() || entry->second)
        return Assets::Release(cell);
    entry->second = cell;
    cell->InitializeAndRegister(this, offer);
}

void InAppMenuView::SetPurchasedOffer(const Offer& offer)
{
    // The menu also sets this to null after the celebration; null has no entry, so nothing is
    // animated. The same goes for an offer whose cell has not loaded.
    if (const auto entry = _offerCells.find(offer); entry != _offerCells.end() && entry->second)
        entry->second->Animate(*_rewardAnimator);
}

void InAppMenuView::SetAdAvailable(bool available)
{
    // Hides the whole banner, icon and amount together.
    _adBanner->GetNode().SetActive(available);
}

void InAppMenuView::SetAdRewardAmount(int amount)
{
    _adBanner->SetAmount(amount);
}

void InAppMenuView::SetNewOfferAvailable(bool available)
{
    constexpr float Duration = 0.5f;
    // The badge fades and scales to the same target over the same time, so it grows in from
    // nothing and shrinks back to it.
    const float target = available ? 1 : 0;
    Tweens::Fade(*_newOfferBadge, target, Duration);
    Tweens::Scale(_newOfferBadge->GetNode(), target, Duration);
}

} // namespace Quorvel::Game
