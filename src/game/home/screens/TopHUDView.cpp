/*
 * Shows the player's resources and the back button at the top of the screen. Amounts arrive from
 * the player state through the binder and the setters, and most counters hold them until a
 * refresh, so that an animation can land first. The back button depends on three pieces of shared
 * state: a callback that overrides it, whether the last page load showed it, and a forced hide.
 * Page loads and the callback methods change these and then set the button anew. Offer events and
 * store visits drive the mark on the gem counter.
 */
#include "game/home/screens/TopHUDView.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "data/player/GameResource.h"
#include "data/player/PlayerState.h"
#include "game/store/SpecialOfferManager.h"
#include "game/store/records/SpecialOfferEvents.h"
#include "game/store/records/StoreRequests.h"
#include "game/store/screens/InAppMenu.h"
#include "game/store/screens/MissingResourcesMenu.h"
#include "game/store/screens/ResourceStoreMenus.h"
#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/ui/Canvas.h"
#include "host/ui/LayoutElement.h"
#include "ui/menus/BaseMenuPage.h"
#include "ui/menus/BindingEngine.h"
#include "ui/menus/MenuEvents.h"
#include "ui/menus/MenuManager.h"
#include "ui/widgets/resources/PlayerResourceCell.h"

namespace Quorvel::Game {

namespace {

constexpr float BackButtonWidth = 180;
constexpr float BackButtonDuration = 0.5f;

} // namespace

void TopHUDView::Describe(Type<TopHUDView>& type)
{
    using Self = TopHUDView;
    type.Base<GameHUDSectionView>()
        .Field("gemCell", &Self::_gemCell)
        .Field("coinCell", &Self::_coinCell)
        .Field("staminaCell", &Self::_staminaCell)
        .Field("gachaCoinCell", &Self::_gachaCoinCell)
        .Field("ticketCell", &Self::_ticketCell)
        .Field("backButtonLayout", &Self::_backButtonLayout)
        .BindTo("Gems", &Self::SetGems)
        .BindTo("Coins", &Self::SetCoins)
        .BindTo("Stamina", &Self::SetStamina)
        .BindTo("GachaCoins", &Self::SetGachaCoins)
        .BindTo("Tickets", &Self::SetTickets)
        .Method("OnBackButton", &Self::OnBackButton)
        .Method("OpenInAppMenuGems", &Self::OpenInAppMenuGems)
        .Method("OpenInAppMenuCash", &Self::OpenInAppMenuCash)
        .Method("OpenInAppMenuStamina", &Self::OpenInAppMenuStamina)
        .Method("OpenInAppMenuGacha", &Self::OpenInAppMenuGacha)
        .Method("OpenInAppMenuTickets", &Self::OpenInAppMenuTickets);
}

TopHUDView::TopHUDView() = default;

TopHUDView::~TopHUDView() = default;

void TopHUDView::RegisterInteractiveElements()
{
    // Each counter is registered twice, under the resource's name and under its icon's name, so
    // other code can find either node. The gacha coin counter is left out because SetGachaCoins
    // and RefreshCells look up that name to reach another page's counter.
    const auto add = [this](const GameResource& kind, const PlayerResourceCell& cell) {
        HUD().RegisterInteractiveElement(kind.Name, cell.GetNode());
        HUD().RegisterInteractiveElement(kind.HudIconName, *Handle<Node>(cell.GetNode().Find("Icon")));
    };
    add(GameResource::Gems, *_gemCell);
    add(GameResource::Coins, *_coinCell);
    add(GameResource::Stamina, *_staminaCell);
    add(GameResource::Tickets, *_ticketCell);
}

void TopHUDView::OnInitialized()
{
    GameHUDSectionView::OnInitialized();
    _binder = BindingEngine::InitializeGeneric(*this, Systems().GetGameState().Player());
    // The setters called by this pull only hand the amounts to the counters, which hold most of
    // them back. RefreshAll then makes the starting amounts visible, so it has to come after the
    // pull.
    _binder->PullInitialValues();
    RefreshAll();
    EventQueue::Subscribe(this, &TopHUDView::OnPageLoaded);
    RefreshNewOfferMark();
    EventQueue::Subscribe<SpecialOfferStartedEvent>({this, [this](auto&) { RefreshNewOfferMark(); }});
    EventQueue::Subscribe<SpecialOfferBoughtEvent>({this, [this](auto&) { RefreshNewOfferMark(); }});
    EventQueue::Subscribe<SpecialOfferExpiredEvent>({this, [this](auto&) { RefreshNewOfferMark(); }});
    EventQueue::Subscribe(this, &TopHUDView::OnStoreOpened);
}

void TopHUDView::RefreshNewOfferMark()
{
    _gemCell->ToggleNew(Systems().GetSpecialOfferManager().ShouldShowNewIndicator());
}

// The other tabs may only switch the mark off.
void TopHUDView::OnStoreOpened(const InappMenuOpenedEvent& event)
{
    // If another tab opens while the manager still wants the mark, nothing changes. Once it no
    // longer wants it, the refresh takes the mark away.
    if (event.Tab == "Special" || !Systems().GetSpecialOfferManager().ShouldShowNewIndicator())
        RefreshNewOfferMark();
}

void TopHUDView::SetGems(int amount)
{
    _gemCell->SetAmount(amount, false);
}

void TopHUDView::SetCoins(int amount)
{
    _coinCell->SetAmount(amount, false);
}

void TopHUDView::SetStamina(int amount)
{
    _staminaCell->SetAmount(amount, false);
}

void TopHUDView::SetTickets(int amount)
{
    _ticketCell->SetAmount(amount, false);
}

// These fly to the collections page's counter and never to ours, which therefore has nothing to wait for.
void TopHUDView::SetGachaCoins(int amount)
{
    _gachaCoinCell->SetAmount(amount, true);
    if (auto* cell = HUD().TryGetNode<PlayerResourceCell>(GameResource::GachaCoins.Name))
        cell->SetAmount(amount, false);
}

void TopHUDView::RefreshCells(bool gems, bool coins, bool stamina, bool gachaCoins, bool tickets)
{
    const auto refresh = [](bool wanted, PlayerResourceCell* cell) {
        if (wanted && cell)
            cell->Refresh(false, true);
    };
    refresh(gems, _gemCell);
    refresh(coins, _coinCell);
    refresh(stamina, _staminaCell);
    // This counter belongs to another page and may be absent, in which case the lookup gives null
    // and the lambda skips it. Our own gacha coin counter needs no refresh, since SetGachaCoins
    // applies its amount at once.
    refresh(gachaCoins, HUD().TryGetNode<PlayerResourceCell>(GameResource::GachaCoins.Name));
    refresh(tickets, _ticketCell);
}

void TopHUDView::SetBackCallback(Action<> callback)
{
    if (!callback)
        return;
    // Replaces a callback that is still waiting; there is no stack of them.
    _overrideBackCallback = std::move(callback);
    UpdateBackButton();
}

// The button does not necessarily disappear with the callback: it stays if the last page load left
// it shown.
void TopHUDView::ResetBackCallback()
{
    _overrideBackCallback = nullptr;
    UpdateBackButton();
}

void TopHUDView::ClearBackButton()
{
    // The flag has to drop before the reset, whose update would otherwise still find it set and
    // keep the button.
    _backButtonWasShown = false;
    ResetBackCallback();
}

void TopHUDView::ForceHideBackButton()
{
    _backButtonForcedHidden = true;
    UpdateBackButton();
}

void TopHUDView::UndoBackButtonForcedHide()
{
    _backButtonForcedHidden = false;
    UpdateBackButton();
}

void TopHUDView::UpdateBackButton()
{
    // A forced hide outranks both reasons to show the button but erases neither. With a callback
    // set, ForceHideBackButton hides the button, and UndoBackButtonForcedHide brings it back with
    // the same callback.
    SetBackButtonState(!_backButtonForcedHidden && (_overrideBackCallback || _backButtonWasShown));
}

// Records nothing, so the next UpdateBackButton decides again from the flags and the callback,
// whatever was passed here.
void TopHUDView::SetBackButtonState(bool isOn)
{
    // It takes a moment to slide away, and must not be pressed meanwhile.
    _backButtonLayout->GetComponent<CanvasGroup>()->SetBlocksTouches(isOn);
    const Vec2 size{isOn ? BackButtonWidth : 0, _backButtonLayout->PreferredHeight()};
    Tweens::PreferredSize(*_backButtonLayout, size, BackButtonDuration).SetEase(Ease::InOutBack);
}

void TopHUDView::OnPageLoaded(const PageLoaded& event)
{
    const bool isSamePage = event.Page == event.PreviousPage;
    // A callback belongs to the page it was set on and goes when the page changes. This happens
    // before the page's handler runs, so a callback the handler installs is kept.
    if (!isSamePage && _overrideBackCallback)
        ResetBackCallback();
    // A page with its own handler takes over completely. The flag and the button are left as they
    // are, and the handler must set them itself.
    if (const auto handler = event.Page->CustomBackButtonHandler())
        return handler(event);

    // Going from one page to another with a stack count of 1 shows the button. The first page,
    // with no previous one, does not, and neither does a stack count of 0.
    _backButtonWasShown = !isSamePage && event.PreviousPage && event.PageStackCount > 0;
    SetBackButtonState(_backButtonWasShown && !_backButtonForcedHidden);
}

void TopHUDView::OnBackButton()
{
    // Taken first, because it may reset itself or leave another in its place.
    const Action<> callback = std::exchange(_overrideBackCallback, nullptr);
    if (!callback)
        return Menus().GoBackOnePage();
    // The button is updated before the callback runs, so if the callback sets a new one, that
    // later update has the last word.
    UpdateBackButton();
    callback();
}

void TopHUDView::OpenInAppMenuGems()
{
    InAppMenu::OpenOn(Menus(), InAppType::Gems);
    // Asks again once the store has been opened, so the mark follows the manager's current answer.
    RefreshNewOfferMark();
}

void TopHUDView::OpenInAppMenuCash()
{
    InAppMenu::OpenOn(Menus(), InAppType::Coins);
}

void TopHUDView::OpenInAppMenuStamina()
{
    Menus().OpenMenu<MissingResourcesMenu>()->Setup(MissingResourcesMode::Stamina);
}

void TopHUDView::OpenInAppMenuGacha()
{
    Menus().OpenMenu<InAppMenuGacha>();
}

void TopHUDView::OpenInAppMenuTickets()
{
    Menus().OpenMenu<InAppMenuTickets>();
}

} // namespace Quorvel::Game
