#pragma once

#include "ui/frame/HUDController.h"
#include "ui/frame/IUserInterfaceHandler.h"
#include "ui/menus/MenuHolder.h"

#include <algorithm>

namespace Quorvel::Game {

class TransitionView;

/// Decides what the menu canvas shows: one page with a history behind it, a stack of popups over it and a queue of
/// popups that wait. It keeps the HUD in line with whatever is on top.
class MenuManager : public Object, public IUserInterfaceHandler
{
public:
    explicit MenuManager(GameSystemProvider& systems);

    // Popups

    /// Opens, queues or drops a new T, and returns it in every case, so that the caller can set it up before its view
    /// loads. The callback runs when its open animation has ended.
    template <std::derived_from<BaseMenu> T>
    std::shared_ptr<T> OpenMenu(Action<> onReady = {})
    {
        auto menu = std::make_shared<T>();
        AddMenu(menu, std::nullopt, std::move(onReady));
        return menu;
    }
    template <std::derived_from<BaseMenu> T>
    std::shared_ptr<T> OpenMenu(MenuDisplayMode displayMode, Action<> onReady = {})
    {
        auto menu = std::make_shared<T>();
        AddMenu(menu, displayMode, std::move(onReady));
        return menu;
    }
    /// Without a mode it takes the menu's own.
    void AddMenu(std::shared_ptr<BaseMenu> menu, std::optional<MenuDisplayMode> displayMode = {},
                 Action<> onReady = {});

    template <class T>
    void CloseMenu()
    {
        if (T* menu = GetMenu<T>())
            menu->Close();
    }
    void CloseTopMenu();

    /// The topmost popup that is not persistent; the current page when no popup is open.
    BaseMenu* TopMenu() const { return _menus.Peek(true); }
    /// The lowest open popup that is a T, or null.
    template <class T>
    T* GetMenu() const
    {
        return FirstOf<T>(_menus.Stack());
    }
    /// The same, else the first that waits.
    template <class T>
    T* FetchMenu() const
    {
        T* open = GetMenu<T>();
        return open ? open : FirstOf<T>(_menus.Queue());
    }
    template <class T>
    bool IsMenuOpenOrQueued() const
    {
        return FetchMenu<T>() != nullptr;
    }
    /// Asks about every T, not only the first.
    template <class T>
    bool IsMenuOpenOrQueued(std::predicate<const T&> auto condition) const
    {
        const auto matches = [&](const auto& menu) {
            const auto* match = dynamic_cast<const T*>(menu.get());
            return match && condition(*match);
        };
        return std::ranges::any_of(_menus.Stack(), matches) || std::ranges::any_of(_menus.Queue(), matches);
    }

    // Pages

    /// Returns the page at once, initialized, with its view still to load. If a T is the current page already, that one
    /// is reopened and the callback is dropped.
    template <std::derived_from<BaseMenuPage> T>
    std::shared_ptr<T> OpenPage()
    {
        return OpenPageWithCallback<T>({});
    }
    template <std::derived_from<BaseMenuPage> T>
    std::shared_ptr<T> OpenPageWithCallback(Action<> onReady)
    {
        return std::static_pointer_cast<T>(OpenPage(ClassOf(typeid(T)), std::move(onReady)));
    }
    std::shared_ptr<BaseMenuPage> OpenPage(const TypeInfo& pageClass, Action<> onReady = {});

    BaseMenuPage* CurrentPage() const { return _menus.CurrentPage.get(); }
    /// The current page if it is a T.
    template <class T>
    T* IsCurrentPage() const
    {
        return dynamic_cast<T*>(CurrentPage());
    }
    const std::vector<const TypeInfo*>& PageStack() const { return _menus.PageStack; }
    /// Like any page change, it records the page being left unless the transition resets the history.
    void GoBackOnePage();
    void ResetPages() { _menus.PageStack.clear(); }
    void TogglePages(bool visible);

    // Panels: an open popup, else the current page, else a section of the HUD

    template <class T>
    T* GetPanel() const
    {
        return dynamic_cast<T*>(GetPanel(ClassOf(typeid(T))));
    }
    IPanel* GetPanel(const TypeInfo& panelClass) const;
    /// Queued popups count too.
    template <class T>
    bool PanelExists() const
    {
        return PanelExists(ClassOf(typeid(T)));
    }
    bool PanelExists(const TypeInfo& panelClass) const;

    // The frame

    HUDController& HUD() { return _hud; }
    void UpdateHUDState();
    /// These two throw until the canvas has loaded.
    Node& GetLayer(UILayer layer) const;
    void ToggleLayerTouch(UILayer layer, bool touchEnabled);
    TransitionView* TryGetTransition(std::string_view name) const;

    bool IsActive() const override { return _isActive; }
    UICanvas* ActiveCanvas() const override;
    void Activate() override;
    /// Completes when the last popup has closed.
    void Deactivate() override;
    void Deinitialize() override;

    /// Brings up the HUD and lets every popup out of the queue from now on.
    void OnGameLoadingComplete();
    /// Closes all popups and the page, and forgets the history.
    void Cleanup();
    void CleanupBeforeReload();
    void CleanupStackAndQueue() { _menus.ClearStackAndQueue(); }

    /// The class of the page being left, if any, that of the new one, and the length of the history.
    Signal<const TypeInfo*, const TypeInfo&, int> OnPageChanged;

private:
    template <class T>
    static T* FirstOf(const MenuHolder::Menus& menus)
    {
        for (const auto& menu : menus)
            if (auto* match = dynamic_cast<T*>(menu.get()))
                return match;
        return nullptr;
    }

    static const TypeInfo& ClassOf(const std::type_info& id);

    void OpenMenuNow(const std::shared_ptr<BaseMenu>& menu);
    void ShowMenu(const std::shared_ptr<BaseMenu>& menu);
    void ShowNextQueued();
    void ProceedWithQueue();
    void OnMenuClosed(BaseMenu& menu);
    void HandleTransitionComplete();

    void HandleCanvasLoaded(UICanvas* canvas);
    void OnTransitionAssetLoaded(const std::string& name, TransitionView* view);
    void OnReady();
    void InitializeHUDIfReady();
    void PhaseCleanup();
    void FinishDeactivation();

    GameSystemProvider& _systemProvider;
    MenuHolder _menus;
    HUDController _hud;
    Handle<UICanvas> _canvas;
    std::map<std::string, Handle<TransitionView>, std::less<>> _transitions;
    bool _isActive = false;
    bool _shouldDeactivate = false;
    bool _isLoadingCanvas = false;
    bool _isLoadingComplete = false;
    bool _menuQueuePaused = false;
};

} // namespace Quorvel::Game
