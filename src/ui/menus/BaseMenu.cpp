/*
 * Moves a menu through its lifecycle, from Initialize and LoadView through Open to Close, and ties
 * the events of its view and cells to its methods. The work is spread over time: the asset load
 * ends in OnViewAssetLoaded, and InternalOpenFinished and InternalCloseFinished mark the end of
 * the view's animations. Close can come in between, so Initialize, LoadView, Open and the end of
 * the load check for it before they move the state on. Callers' callbacks are stored until their
 * step and taken out of their members as they run.
 */
#include "ui/menus/BaseMenu.h"

#include "app/GameSystemProvider.h"
#include "content/assets/Assets.h"
#include "core/events/EventQueue.h"
#include "core/time/GameTime.h"
#include "core/time/Scheduler.h"
#include "host/base/Global.h"
#include "host/base/Log.h"
#include "host/base/Type.h"
#include "host/base/TypeName.h"
#include "ui/frame/UIController.h"
#include "ui/menus/BaseMenuCell.h"
#include "ui/menus/BaseMenuView.h"
#include "ui/menus/MenuEvents.h"
#include "ui/menus/MenuManager.h"
#include "ui/menus/MenuMetadataCache.h"

#include <algorithm>
#include <utility>

namespace Quorvel::Game {

namespace {

constexpr std::string_view BASE_MENU_ADDRESS = "UI.Menus.{0}";

struct SharedSignals
{
    Signal<BaseMenu&> AnyMenuClosed;
};

// CellAdded and CellRemoved both take their rules from here, so what was connected is also what
// gets disconnected.
const std::vector<EventDelegateCache>& CellRules(const BaseMenu& menu, const BaseMenuCell& cell)
{
    return Global<MenuMetadataCache>().GetEventDelegateCacheForMenuCell(TypeRegistry::Of(menu), TypeRegistry::Of(cell));
}

} // namespace

void BaseMenu::Describe(Type<BaseMenu>& type)
{
    type.Base<ModelBase>()
        .Attribute(ViewLayer{UILayer::Menus})
        .Method("CellAdded", &BaseMenu::CellAdded)
        .Method("CellRemoved", &BaseMenu::CellRemoved);
}

Signal<BaseMenu&>& BaseMenu::AnyMenuClosed()
{
    return Global<SharedSignals>().AnyMenuClosed;
}

BaseMenu& BaseMenu::OnReturn(Action<const Value&> callback)
{
    // A later callback replaces an earlier one. It is dropped uncalled if the menu closes before
    // it has a view.
    _onReturnValueCallback = std::move(callback);
    return *this;
}

void BaseMenu::SetAnimationId(int id)
{
    _animationId = id;
}

bool BaseMenu::IsInPhase(std::initializer_list<MenuLifecycle> phases) const
{
    return std::ranges::count(phases, _currentState) > 0;
}

double BaseMenu::CurrentViewDuration() const
{
    return GameTime::Current() - _viewOpenedTimestamp;
}

std::string BaseMenu::ClassName() const
{
    // typeid sees the most derived class, so a derived menu gets its own name here without
    // overriding anything.
    return TypeName(typeid(*this));
}

std::string BaseMenu::FullViewAddress() const
{
    return ViewAddressOf(ClassName());
}

std::string BaseMenu::ViewAddressOf(std::string_view className)
{
    // With the class name "ShopMenu" this gives "UI.Menus.ShopMenu".
    return Format(BASE_MENU_ADDRESS, className);
}

std::string BaseMenu::ToString() const
{
    return '[' + ClassName() + ']';
}

BaseMenuView* BaseMenu::View() const
{
    return _view;
}

GameSystemProvider& BaseMenu::Systems() const
{
    if (!_systemProvider)
        throw std::logic_error(ToString() + " was not opened through the menu manager.");
    return *_systemProvider;
}

LocalizationManager* BaseMenu::Localization() const
{
    return _systemProvider ? &_systemProvider->GetLocalization() : nullptr;
}

MenuManager& BaseMenu::Menus() const
{
    return Systems().GetUI().GetMenuManager();
}

ProfileManager& BaseMenu::Profiles() const
{
    return Systems().GetProfileManager();
}

void BaseMenu::SetOnReadyCallback(Action<> callback)
{
    if (callback)
        _onReadyCallback = std::move(callback);
}

void BaseMenu::Initialize()
{
    if (IsClosingOrClosed())
        return;
    _currentState = MenuLifecycle::Initialized;
    OnInitialized();
}

void BaseMenu::LoadView(Node& parent, Action<> onOpen)
{
    if (IsClosingOrClosed())
        return;
    // Stored before the load starts, so the callback is in place however soon the view arrives.
    _onOpenCallback = std::move(onOpen);
    _viewLoad = Assets::Instantiate<BaseMenuView>(FullViewAddress(), {this, &BaseMenu::OnViewAssetLoaded}, &parent);
}

void BaseMenu::OnViewAssetLoaded(BaseMenuView* view)
{
    if (!view)
        throw std::logic_error(FullViewAddress() + " has no view on its root.");
    _viewOpenedTimestamp = GameTime::Current();
    _view = view;
    view->GetNode().SetName(ClassName());
    view->Initialize(Shared(this), Systems().GetUI());
    // Handlers are connected before the extra binders and the first values, so events the view
    // raises during those steps already reach the menu.
    BindEventSubscriptions(*view);

    OnSetupAdditionalBinders();
    view->SystemProviderReady();
    view->OnBeforeInitialValuesPulled();
    view->PullInitialBindingValues();
    view->OnPostInitialize();
    // Any of those may have closed the menu.
    if (IsClosingOrClosed())
        return;
    _currentState = MenuLifecycle::Loaded;
    OnViewLoaded();
    // The callback is read from the member a frame later, not captured here, so a Close in between
    // withdraws it.
    Scheduler::ScheduleNextFrame({this, [this] { std::exchange(_onOpenCallback, nullptr)(); }});
}

void BaseMenu::BindEventSubscriptions(BaseMenuView& view)
{
    for (const auto& [event, handler] :
         Global<MenuMetadataCache>().GetEventDelegateCacheForMenuView(TypeRegistry::Of(*this), TypeRegistry::Of(view)))
        event->Connect(view, *this, *handler);
}

void BaseMenu::Open()
{
    if (IsClosingOrClosed() || IsInPhase({MenuLifecycle::Opening, MenuLifecycle::Open}))
        return;
    _currentState = MenuLifecycle::Opening;
    _view->Open();
}

void BaseMenu::OnReenable()
{
    if (_view && _view->HasBeenOpened() && !IsClosingOrClosed())
        _view->Open();
}

void BaseMenu::InternalOpenFinished()
{
    _currentState = MenuLifecycle::Open;
    _view->ToggleInteractability(true);
    OnOpen();
    EventQueue::CallEvent(MenuOpened(Shared(this)));
    std::exchange(_onReadyCallback, nullptr)();
}

void BaseMenu::Close()
{
    if (IsClosingOrClosed())
        return;
    // The manager lets go of the menu in the middle of this.
    const std::shared_ptr<BaseMenu> self = Shared(this);
    // Set first, so a Close made from OnClose or from a listener below returns at the guard above.
    _currentState = MenuLifecycle::Closing;
    // Read before StartClosing, which may change the answer.
    const bool isShowing = _view && _view->IsShowing();
    if (_view) {
        _view->StartClosing();
        // Whatever the hook does, the menu must leave the stack.
        Guarded([this] { OnClose(); });
    } else {
        // No view has arrived, so the load is let go of instead and OnClose is not called.
        _viewLoad.Release();
    }

    OnMenuClosed(*this);
    AnyMenuClosed()(*this);
    EventQueue::CallEvent(MenuClosed(self));
    _onOpenCallback = nullptr;
    _onReadyCallback = nullptr;

    // A view that is not showing has no animation to wait for.
    if (_view && !isShowing)
        _view->FinishClosing();
    else if (!_view)
        _onReturnValueCallback = nullptr;
}

void BaseMenu::InternalCloseFinished()
{
    // View and state are settled before the callback, so a caller that reacts to the return value
    // sees a menu that is fully closed.
    _view = nullptr;
    _currentState = MenuLifecycle::Closed;
    std::exchange(_onReturnValueCallback, nullptr)(ReturnValue);
}

void BaseMenu::RelinquishFocus()
{
    if (!IsInPhase({MenuLifecycle::Opening, MenuLifecycle::Open}))
        return;
    // A menu can lose focus halfway through opening, so its phase is kept for GrabFocus: Opening
    // comes back as Opening, and Open as Open.
    _focusedPhase = std::exchange(_currentState, MenuLifecycle::OutOfFocus);
    _view->LoseFocus();
    _view->ToggleInteractability(false);
}

void BaseMenu::GrabFocus()
{
    // A menu that was closed while out of focus has moved on to Closing and is not brought back.
    if (_currentState != MenuLifecycle::OutOfFocus)
        return;
    _currentState = _focusedPhase;
    _view->GrabFocus();
    _view->ToggleInteractability(true);
}

void BaseMenu::CellAdded(BaseMenuCell& cell)
{
    // Connected before BindTo, so events raised while the cell is being bound reach the menu.
    // CellRemoved undoes the two steps in the opposite order.
    for (const auto& [event, handler] : CellRules(*this, cell))
        event->Connect(cell, *this, *handler);
    cell.BindTo(*this, 0);
    cell.AddSystemProviderReference(Systems());
}

void BaseMenu::CellRemoved(BaseMenuCell& cell)
{
    cell.Unbind(0);
    for (const auto& [event, handler] : CellRules(*this, cell))
        event->Disconnect(cell, *this, *handler);
}

} // namespace Quorvel::Game
