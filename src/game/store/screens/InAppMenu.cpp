/*
 * Runs the store menu: it holds the packages, offers, current tab and video state as properties
 * that the view is bound to, and answers the view's clicks. A purchase goes through an
 * InAppHandler that the menu keeps while it is open. An offer paid for here passes from _paidOffer
 * to PurchasedOffer when its bought event arrives, and leaves the list once its animation has
 * finished. Events about other offers simply prune the list.
 */
#include "game/store/screens/InAppMenu.h"

#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "core/log/GameLog.h"
#include "core/prefs/GamePrefs.h"
#include "core/time/GameTime.h"
#include "data/profiles/ProfileManager.h"
#include "game/services/platform/InstallAttributionController.h"
#include "game/store/AdController.h"
#include "game/store/SpecialOfferManager.h"
#include "game/store/records/SpecialOfferEvents.h"
#include "game/store/records/SpecialOfferProfile.h"
#include "game/store/records/StoreRequests.h"
#include "game/store/screens/InAppMenuView.h"
#include "game/store/screens/PackageCells.h"
#include "game/store/screens/SpecialOfferContentCell.h"
#include "host/base/Type.h"
#include "ui/menus/MenuManager.h"
#include "ui/widgets/rewards/InAppConfirmationMenu.h"

namespace Quorvel::Game {

namespace {

// Just the coins and gems tabs have a video placement; for other tabs the empty result stands for
// no video.
std::optional<AdPlacements> PlacementOf(InAppType tab)
{
    if (tab == InAppType::Coins)
        return AdPlacements::IAPCash;
    if (tab == InAppType::Gems)
        return AdPlacements::IAPGems;
    return std::nullopt;
}

} // namespace

void InAppMenu::Describe(Type<InAppMenu>& type)
{
    // The property names are the strings that InAppMenuView binds to, so a rename has to be made
    // in both places.
    type.Base<BaseGameMenu>()
        .Attribute(ViewLayer{UILayer::MenuOverlay})
        .Attribute(ControlsCell<InAppMenuCell, SpecialOfferContentCell>())
        .Property("ActiveMenuTab", &InAppMenu::ActiveMenuTab)
        .Property("InAppProfiles", &InAppMenu::InAppProfiles)
        .Property("OfferProfiles", &InAppMenu::OfferProfiles)
        .Property("AdAvailable", &InAppMenu::AdAvailable)
        .Property("AdRewardAmount", &InAppMenu::AdRewardAmount)
        .Property("PurchasedOffer", &InAppMenu::PurchasedOffer)
        .Property("NewOfferAvailable", &InAppMenu::NewOfferAvailable)
        .Method("SwitchTab", &InAppMenu::SwitchTab)
        .Method("AdButtonClicked", &InAppMenu::AdButtonClicked)
        .Method("CloseButtonClicked", &InAppMenu::CloseButtonClicked)
        .Method("Buy", &InAppMenu::Buy)
        .Method("BuyOffer", &InAppMenu::BuyOffer)
        .Method("OfferAnimationFinished", &InAppMenu::OfferAnimationFinished);
}

void InAppMenu::OpenOn(MenuManager& menus, InAppType tab)
{
    // The cast also gives null when another kind of menu is on top, and then a store is opened.
    auto* store = dynamic_cast<InAppMenu*>(menus.TopMenu());
    if (store)
        store->SwitchTab(tab, false);
    else
        menus.OpenMenu<InAppMenu>()->SwitchTab(tab, false);
}

void InAppMenu::OnViewLoaded()
{
    BaseGameMenu::OnViewLoaded();
    const SpecialOfferManager& offers = Systems().GetSpecialOfferManager();
    SetAds();
    SetInAppProfiles(Profiles().GetAllProfiles<InAppProfile>());
    SetOfferProfiles(offers.GetActiveOffers());
    MenuOpenedEvent();
    SetNewOfferAvailable(offers.ShouldShowNewIndicator());
    EventQueue::Subscribe(this, &InAppMenu::OnOfferBought);
    EventQueue::Subscribe(this, &InAppMenu::OnOfferExpired);
    // A paid-out video may change what is available, so the banner's state is read again.
    EventQueue::Subscribe<AdRewardedEvent>({this, [this](auto&) { SetAds(); }});
}

void InAppMenu::OnClose()
{
    // The subscriptions capture this menu, so they must not outlive it.
    EventQueue::UnsubscribeAll(this);
    _handler.reset();
}

void InAppMenu::SwitchTab(InAppType tab, bool clicked)
{
    SetActiveMenuTab(tab);
    // Comes after the tab is set, because the placement is derived from the current tab.
    SetAds();
    if (tab == InAppType::SpecialOffer) {
        // The visit is recorded before the indicator is asked for again, so that the answer can
        // take it into account.
        GamePrefs::SetBool(GamePrefsParameter::NewSpecialOfferAvailable, false);
        GamePrefs::SetDateTime(GamePrefsParameter::SpecialOfferLastChecked, Time::LocalToday());
        SetNewOfferAvailable(Systems().GetSpecialOfferManager().ShouldShowNewIndicator());
    }
    if (clicked)
        MenuOpenedEvent();
}

void InAppMenu::MenuOpenedEvent()
{
    // Tabs other than gems and offers are reported as "Cash".
    const char* tab = _activeMenuTab == InAppType::Gems           ? "Gems"
                      : _activeMenuTab == InAppType::SpecialOffer ? "Special"
                                                                  : "Cash";
    InstallAttributionController::TrackInAppMenuOpened(tab);
    EventQueue::CallEvent(InappMenuOpenedEvent(this, tab));
}

void InAppMenu::SetAds()
{
    const AdController& ads = Systems().GetAdController();
    const std::optional<AdPlacements> placement = PlacementOf(_activeMenuTab);
    SetAdAvailable(placement && ads.AreAdsAvailable(*placement, true));
    // Without a placement the old amount stays, which does not show because the banner has just
    // been made unavailable.
    if (placement)
        SetAdRewardAmount(ads.PlacementToRewardAmount(*placement));
}

void InAppMenu::AdButtonClicked()
{
    if (const std::optional<AdPlacements> placement = PlacementOf(_activeMenuTab))
        Systems().GetAdController().VideoAdClicked(*placement);
    // The store closes even when the tab has no placement.
    Close();
}

void InAppMenu::Buy(const std::shared_ptr<InAppProfile>& package)
{
    // The package is captured by value because this runs later, when the purchase succeeds. A
    // store purchase is confirmed with its amount of gems, and a purchase for gems with its amount
    // of coins.
    const auto confirm = [this, package] {
        const GameResource& kind = package->IsStorePurchase() ? GameResource::Gems : GameResource::Coins;
        Menus().OpenMenu<InAppConfirmationMenu>()->Setup(package->Reward.GetAmountForResource(kind), kind);
    };
    StartPurchase(package, {this, confirm});
}

void InAppMenu::BuyOffer(const Offer& offer, const std::shared_ptr<InAppProfile>& package)
{
    // Parked before the purchase starts, so that the link between package and offer is already
    // recorded when the payment succeeds.
    Systems().GetInAppPurchaseManager().ParkSeasonalPurchase(*package, *offer);
    // Runs on success. While the offer is still active its bought event is expected, and
    // _paidOffer marks it for celebration. If it is no longer active there is no event to wait
    // for, so the counters are refreshed here.
    const auto awaitBoughtEvent = [this, offer, package] {
        if (Systems().GetSpecialOfferManager().IsActive(*offer))
            _paidOffer = offer;
        else
            Systems().GetInAppPurchaseManager().RefreshCounters(package->Reward);
    };
    StartPurchase(package, {this, awaitBoughtEvent});
}

void InAppMenu::StartPurchase(const std::shared_ptr<InAppProfile>& package, Action<> onSuccess)
{
    // Replaces the handler of an earlier purchase, so the menu keeps one at a time. The overlay
    // callback is set before Buy, so that the view can show the loading from the start.
    _handler = std::make_shared<InAppHandler>(Systems(), Action<const std::string&>{this, &InAppMenu::InAppFailed},
                                              std::move(onSuccess));
    _handler->SetOverlayCallback({static_cast<InAppMenuView*>(View()), &InAppMenuView::ActivateLoadingOverlay});
    _handler->Buy(package);
}

void InAppMenu::InAppFailed(const std::string& reason)
{
    GameLog::WarningFormat("InAppFailed: \"{0}\"", reason);
    Close();
}

void InAppMenu::OnOfferBought(const SpecialOfferBoughtEvent& event)
{
    // Events for offers bought elsewhere go to the other branch. The exchange empties _paidOffer
    // as the offer moves to PurchasedOffer, so a repeated event does not celebrate twice.
    if (event.Profile->Equals(_paidOffer.get()))
        SetPurchasedOffer(std::exchange(_paidOffer, nullptr));
    else
        RemoveInactiveOffers();
}

void InAppMenu::OnOfferExpired(const SpecialOfferExpiredEvent&)
{
    RemoveInactiveOffers();
}

void InAppMenu::OfferAnimationFinished()
{
    // Cleared first, because RemoveInactiveOffers spares the purchased offer and would otherwise
    // leave it in the list.
    SetPurchasedOffer(nullptr);
    RemoveInactiveOffers();
}

void InAppMenu::RemoveInactiveOffers()
{
    // Works on a copy and sets the property just when something has gone. With offers A, B and C,
    // where A and B are over and B is being celebrated, B and C remain.
    Offers remaining = _offerProfiles;
    // One that was bought here stays until it has been celebrated.
    const auto isOver = [this](const Offer& offer) {
        return offer != _paidOffer && offer != _purchasedOffer && !Systems().GetSpecialOfferManager().IsActive(*offer);
    };
    if (std::erase_if(remaining, isOver) == 0)
        return;
    // An emptied list closes the store if the player is on the offers tab. On another tab the
    // empty list is set, and the view hides the offers toggle.
    if (remaining.empty() && _activeMenuTab == InAppType::SpecialOffer)
        Close();
    else
        SetOfferProfiles(std::move(remaining));
}

} // namespace Quorvel::Game
