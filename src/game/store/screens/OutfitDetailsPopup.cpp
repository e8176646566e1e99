/*
 * Runs the sale of a look's missing clothes, from the cells to the reward animation. Setup works
 * out _missing and _package, and HasSomethingToSell, which needs both, then decides whether the
 * button shows a price or a return label, and whether Buy starts a purchase or closes. A failed
 * purchase closes the popup at once, a successful one after the view's animation.
 */
#include "game/store/screens/OutfitDetailsPopup.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "content/localization/LocalizationManager.h"
#include "core/events/EventQueue.h"
#include "core/log/GameLog.h"
#include "data/analytics/AnalyticsUtility.h"
#include "data/player/InventoryState.h"
#include "data/profiles/ProfileManager.h"
#include "data/profiles/ProfileUtility.h"
#include "game/store/records/InAppProfile.h"
#include "game/store/records/StoreRequests.h"
#include "game/voting/records/VotingChallengeProfile.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"
#include "ui/menus/MenuManager.h"
#include "ui/widgets/rewards/QuorResourceAnimator.h"
#include "ui/widgets/rewards/RewardsLayout.h"

namespace Quorvel::Game {

void OutfitDetailsPopup::Describe(Type<OutfitDetailsPopup>& type)
{
    type.Base<BaseGameMenu>()
        .Attribute(ViewLayer{UILayer::MenuOverlay})
        .Property("Cells", &OutfitDetailsPopup::Cells)
        .Property("ButtonLabelText", &OutfitDetailsPopup::ButtonLabelText)
        .Method("Buy", &OutfitDetailsPopup::Buy)
        .Method("AnimationEnded", &OutfitDetailsPopup::AnimationEnded);
}

void OutfitDetailsPopup::Setup(ClothesList items, std::optional<LookSource> source)
{
    // Done first, so that body parts count neither as missing nor towards the half that earns the
    // discount.
    std::erase_if(items, [](const auto& item) { return ProfileUtility::IsBodyPart(*item); });
    _source = std::move(source);
    _missing = {};
    std::vector<RewardCellData> cells;
    for (const auto& item : items) {
        const bool isOwned = Systems().GetGameState().Inventory().IsClothItemOwned(item->ProfileId);
        cells.push_back({.Name = GameResource::Clothes.Name,
                         .SpriteAddress = "Thumbs." + std::to_string(item->ProfileId),
                         .Collected = isOwned,
                         .ClothId = item->ProfileId,
                         .Overlay = !isOwned});
        if (!isOwned)
            _missing.Clothes.Add(item->ProfileId);
    }
    // False sorts before true, and the stable sort keeps the look's order within both groups: A
    // owned, B missing, C owned, D missing becomes B, D, A, C.
    std::ranges::stable_sort(cells, {}, &RewardCellData::Collected);
    SetCells(std::move(cells));

    // Doubling the missing count avoids rounding. Of 5 items, 2 missing gives 4 <= 5 and the
    // discounted package; 3 missing gives 6 and the full one. An empty list does not count as half
    // owned.
    const bool ownsHalf = !items.empty() && 2 * _missing.Clothes.Count() <= std::ssize(items);
    _package = Profiles().GetProfile<InAppProfile>(ownsHalf ? DISCOUNTED_PACKAGE_ID : FULL_PACKAGE_ID);
    // Leaves before the code below, which dereferences _package.
    if (!HasSomethingToSell())
        return SetButtonLabelText(Localization()->GetStringForKey("Common.ReturnButton"));
    if (_source)
        ReportShown();
    SetButtonLabelText(Systems().GetInAppPurchaseManager().GetDisplayPriceForProductId(_package->ProductId));
}

// Needs _source, which both callers check first. 0 means that the look belongs to no challenge.
int OutfitDetailsPopup::ChallengeId() const
{
    return _source->Challenge ? _source->Challenge->ProfileId : 0;
}

// Call only with both _source and _package set; Setup sees to this.
void OutfitDetailsPopup::ReportShown() const
{
    using namespace AnalyticsUtility;
    OfferShownEvent shown(this, GetBaseOfferShownData(*_package, Systems()));
    shown.FillForGetLookOffer(_source->Username, ParseClothesCategoriesToString(_missing.Clothes.Items(), Systems()),
                              _source->Rank, std::to_string(ChallengeId()), _source->Origin,
                              _source->Challenge ? GetTierId(*_source->Challenge, Systems()) : "0");
    EventQueue::CallEvent(std::move(shown));
}

void OutfitDetailsPopup::Buy()
{
    if (!HasSomethingToSell())
        return Close();

    // Stays empty for a look without a source, and the purchase goes ahead without these details.
    std::optional<InAppPurchaseManager::OutfitPurchase> outfit;
    if (_source)
        outfit = {.Username = _source->Username,
                  .Reward = _missing,
                  .PlayerPosition = _source->Rank,
                  .ChallengeId = ChallengeId(),
                  .Origin = _source->Origin};

    using Self = OutfitDetailsPopup;
    using OwnView = OutfitDetailsPopupView;
    // Held in a member because its callbacks come after Buy has returned; OnClose lets go of it.
    _handler = std::make_shared<InAppHandler>(Systems(), Action<const std::string&>{this, &Self::OnPurchaseFailed},
                                              Action<>{this, &Self::OnPurchase});
    _handler->SetOverlayCallback({static_cast<OwnView*>(View()), &OwnView::ToggleLoadingOverlay});
    // The package is one of two fixed ids, whatever the look, so _missing is what tells which
    // clothes are being bought. It is handed over before the purchase starts.
    Systems().GetInAppPurchaseManager().ParkTopOutfitPurchase(*_package, _missing);
    _handler->Buy(_package, std::move(outfit));
}

void OutfitDetailsPopup::OnPurchase()
{
    // With nothing left to sell, another press of the button during the animation closes the popup
    // instead of buying again.
    _missing = {};
    static_cast<OutfitDetailsPopupView*>(View())->Animate(Menus().HUD());
}

void OutfitDetailsPopup::OnPurchaseFailed(const std::string& reason)
{
    GameLog::WarningFormat("Purchase failed: \"{0}\"", reason);
    Close();
}

// The bound names must match the properties in OutfitDetailsPopup::Describe.
void OutfitDetailsPopupView::Describe(Type<OutfitDetailsPopupView>& type)
{
    using Self = OutfitDetailsPopupView;
    type.Base<BaseMenuView>()
        .Field("rewardsLayout", &Self::_rewardsLayout)
        .Field("loadingOverlay", &Self::_loadingOverlay)
        .Field("priceLabel", &Self::_priceLabel)
        .Field("resourceAnimator", &Self::_resourceAnimator)
        .BindTo("Cells", &Self::SetRewards)
        .BindTo("ButtonLabelText", &Self::SetButtonLabel)
        .Method("OnBuyButtonClicked", &Self::OnBuyButtonClicked)
        .Event("OnBuyTriggered", &Self::OnBuyTriggered)
        .Event("OnAnimationEndedTriggered", &Self::OnAnimationEndedTriggered);
}

void OutfitDetailsPopupView::SetRewards(const std::vector<RewardCellData>& cells)
{
    _rewardsLayout->Initialize(this, cells);
}

void OutfitDetailsPopupView::SetButtonLabel(const std::string& text)
{
    SetLabel(_priceLabel, text);
}

void OutfitDetailsPopupView::Animate(HUDController& hud)
{
    // The end of the animation goes out as a signal, and the popup closes in AnimationEnded.
    _resourceAnimator->Animate(hud, {this, [this] { OnAnimationEndedTriggered(); }});
}

} // namespace Quorvel::Game
