#pragma once

#include "core/model/ModelBase.h"
#include "host/assets/AssetHandle.h"
#include "host/base/Signal.h"
#include "host/base/Value.h"
#include "ui/menus/IPanel.h"
#include "ui/menus/MenuAttributes.h"

namespace Quorvel::Game {

class BaseMenuCell;
class BaseMenuView;
class LocalizationManager;
class MenuManager;
class ProfileManager;
class GameSystemProvider;

enum class MenuLifecycle
{
    Undefined = -1,
    Initialized,
    Loaded,
    Opening,
    Open,
    OutOfFocus,
    Closing,
    Closed
};

/// The state and logic of a screen. Its view comes from "UI.Menus.<class name>", follows its properties and calls its
/// described methods; docs/menus.md shows a whole one. A menu is opened once, through the MenuManager.
class BaseMenu : public ModelBase, public IPanel
{
public:
    static void Describe(Type<BaseMenu>& type);
    /// Raised for every menu that starts closing, after its own OnMenuClosed.
    static Signal<BaseMenu&>& AnyMenuClosed();

    virtual MenuDisplayMode DefaultDisplayMode() const { return MenuDisplayMode::Queued; }
    /// Dropped when one of its class is on top; replaces any that is lower down or queued.
    virtual bool IsUnique() const { return false; }
    /// Closes when another popup is asked for.
    virtual bool AutoClose() const { return false; }
    virtual bool CloseOnBackgroundTap() const { return true; }
    /// Takes no focus, is never the top menu and stays through page changes.
    virtual bool IsPersistent() const { return false; }
    virtual bool AffectsHUD() const { return true; }
    virtual HUDSection HUDSectionsToHide() const { return HUDSection::Bottom; }
    virtual HUDSection HUDSectionsToShow() const { return HUDSection::Top; }

    /// Final, at any stage: a menu that is queued or loading never opens afterwards.
    void Close() final;
    /// Called with the menu's return value when its close animation has ended.
    BaseMenu& OnReturn(Action<const Value&> callback);
    /// Picks the variant of the next open or close animation.
    void SetAnimationId(int id);

    MenuLifecycle CurrentState() const { return _currentState; }
    bool IsInPhase(std::initializer_list<MenuLifecycle> phases) const;
    bool IsFullyOpen() const { return _currentState == MenuLifecycle::Open; }
    bool IsClosingOrClosed() const { return _currentState >= MenuLifecycle::Closing; }
    /// In game time.
    double ViewOpenedTimestamp() const { return _viewOpenedTimestamp; }
    double CurrentViewDuration() const;
    std::string ClassName() const;
    std::string FullViewAddress() const;
    static std::string ViewAddressOf(std::string_view className);
    std::string ToString() const;

    /// Null before it has loaded and after it has closed.
    BaseMenuView* View() const;
    GameSystemProvider& Systems() const;
    /// Null without systems.
    LocalizationManager* Localization() const;

    /// Raised when closing starts.
    Signal<BaseMenu&> OnMenuClosed;

    // For the manager and the page transitions, in this order.

    void SetSystems(GameSystemProvider& systems) { _systemProvider = &systems; }
    /// Runs once, when the open animation has ended. An empty one keeps the last.
    void SetOnReadyCallback(Action<> callback);
    void Initialize();
    /// Calls back on the frame after the view has arrived.
    void LoadView(Node& parent, Action<> onOpen);
    void Open() final;
    void RelinquishFocus();
    void GrabFocus();
    /// Shows the view again after its layer was hidden.
    void OnReenable();

protected:
    virtual void OnInitialized() {}
    /// The place for `View()->AddBinder(model, sourceId)`.
    virtual void OnSetupAdditionalBinders() {}
    virtual void OnViewLoaded() {}
    /// The open animation has ended.
    virtual void OnOpen() {}
    /// Closing starts. Once, and only for a menu that has a view.
    virtual void OnClose() {}

    MenuManager& Menus() const;
    ProfileManager& Profiles() const;

    Value ReturnValue;

private:
    friend class BaseMenuView;

    void OnViewAssetLoaded(BaseMenuView* view);
    void BindEventSubscriptions(BaseMenuView& view);
    void InternalOpenFinished();
    void InternalCloseFinished();
    void CellAdded(BaseMenuCell& cell);
    void CellRemoved(BaseMenuCell& cell);

    MenuLifecycle _currentState = MenuLifecycle::Undefined;
    MenuLifecycle _focusedPhase = MenuLifecycle::Undefined;
    Handle<BaseMenuView> _view;
    AssetHandle _viewLoad;
    GameSystemProvider* _systemProvider = nullptr;
    Action<> _onOpenCallback;
    Action<> _onReadyCallback;
    Action<const Value&> _onReturnValueCallback;
    double _viewOpenedTimestamp = 0;
    int _animationId = 0;
};

} // namespace Quorvel::Game
