/*
 * Routes popups to the stack or the queue, swaps pages and switches the canvas and HUD on and off.
 * AddMenu opens a popup at once or leaves it waiting; OnMenuClosed, OnReady and the end of a page
 * transition let the queue move on. OpenPage pauses the queue until its transition completes.
 * Popups need the canvas, so they wait until Activate has led to OnReady, and the HUD also needs
 * OnGameLoadingComplete.
 */
#include "ui/menus/MenuManager.h"

#include "app/GameSystemProvider.h"
#include "content/assets/Assets.h"
#include "core/events/EventQueue.h"
#include "core/log/GameLog.h"
#include "host/base/TypeInfo.h"
#include "host/scene/Engine.h"
#include "ui/frame/HUDSectionView.h"
#include "ui/frame/PageTransition.h"
#include "ui/frame/TransitionView.h"
#include "ui/frame/UICanvas.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuEvents.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace Quorvel::Game {

namespace {

constexpr char CANVAS_ADDRESS[] = "UI.MenuCanvas";

const GameLog Logger = GameLog::CreateLogger<MenuManager>({0.34f, 0.56f, 0.22f});

bool IsAllowedDuringLoading(const std::shared_ptr<BaseMenu>& menu)
{
    return TypeRegistry::Of(*menu).FindAttribute<AllowDuringLoading>() != nullptr;
}

} // namespace

MenuManager::MenuManager(GameSystemProvider& systems) : _systemProvider(systems)
{
    BaseMenu::AnyMenuClosed() += {this, &MenuManager::OnMenuClosed};
}

const TypeInfo& MenuManager::ClassOf(const std::type_info& id)
{
    const TypeInfo* type = TypeRegistry::Find(id);
    if (!type)
        throw std::logic_error("No RegisterTypes lists " + TypeName(id));
    return *type;
}

void MenuManager::AddMenu(std::shared_ptr<BaseMenu> menu, std::optional<MenuDisplayMode> displayMode, Action<> onReady)
{
    if (!menu) {
        Logger.WR("Attempted to display a menu that was <b>null</b>!");
        return;
    }
    const TypeInfo& type = TypeRegistry::Of(*menu);
    menu->SetSystems(_systemProvider);
    menu->SetOnReadyCallback(std::move(onReady));
    const MenuDisplayMode mode = displayMode ? *displayMode : menu->DefaultDisplayMode();

    if (TopMenu() && TopMenu()->AutoClose())
        TopMenu()->Close();
    if (menu->IsUnique()) {
        // A new popup of the class already on top is dropped, though the caller may still hold it.
        // Otherwise older ones are closed; the new one is in neither list yet, so the search
        // cannot hit it.
        if (TopMenu() && type.IsInstance(*TopMenu()))
            return;
        _menus.SearchAndDestroy(type);
    }

    const bool topIsSettling = TopMenu() && !TopMenu()->IsFullyOpen();
    const bool pageForbids = CurrentPage() && !CurrentPage()->AllowQueuedPopups();
    const bool stackIsEmpty = _menus.Stack().empty();
    // With one settled popup open, Instant opens over it, Queued waits, and Single goes on to the
    // next branch. While that popup is still opening, Single waits too and closes nothing. An
    // inactive manager queues even Instant popups, as there may be no layer to hold them.
    if (!_isActive || (mode != MenuDisplayMode::Instant && topIsSettling) ||
        (mode == MenuDisplayMode::Queued && (!stackIsEmpty || pageForbids))) {
        _menus.Enqueue(std::move(menu));
    } else if (mode == MenuDisplayMode::Single && !stackIsEmpty) {
        // Enqueued first, because the last popup to close leads to ProceedWithQueue, which must
        // find it waiting. Popups ahead of it in the queue still go first.
        _menus.Enqueue(std::move(menu));
        MenuHolder::CloseMarkedMenus(_menus.Stack(), false);
    } else {
        OpenMenuNow(menu);
    }
}

void MenuManager::OpenMenuNow(const std::shared_ptr<BaseMenu>& menu)
{
    ShowMenu(menu);
    UpdateHUDState();
}

void MenuManager::ShowMenu(const std::shared_ptr<BaseMenu>& menu)
{
    // Fetched before the push: GetLayer throws without a canvas, and the stack must not keep a
    // popup that never loads. OpenNewMenu follows the push, so its listeners already find the
    // popup on the stack.
    Node& layer = GetLayer(TypeRegistry::Of(*menu).FindAttribute<ViewLayer>()->Layer);
    _menus.Push(menu);
    EventQueue::CallEvent(OpenNewMenu(menu));
    menu->Initialize();
    menu->LoadView(layer, {menu.get(), &BaseMenu::Open});
}

void MenuManager::ShowNextQueued()
{
    if (_menus.Queue().empty())
        return;
    const std::shared_ptr<BaseMenu> next = _menus.Queue().front();
    // Only the front is tried: one that must wait for loading holds back those behind it.
    if (_isLoadingComplete || IsAllowedDuringLoading(next))
        ShowMenu(_menus.Dequeue(*next));
    else
        Logger.W("Cannot show {0}. Loading in progress.", next->ClassName());
}

void MenuManager::ProceedWithQueue()
{
    if (!_menus.Stack().empty() || _menuQueuePaused)
        return;
    if (CurrentPage()) {
        if (CurrentPage()->AllowQueuedPopups())
            ShowNextQueued();
    } else if (_isActive) {
        // No page comes until loading ends, and loading may be waiting for one of these.
        if (const auto next = std::ranges::find_if(_menus.Queue(), IsAllowedDuringLoading);
            next != _menus.Queue().end())
            ShowMenu(_menus.Dequeue(**next));
    }
}

void MenuManager::CloseTopMenu()
{
    if (BaseMenu* top = TopMenu())
        top->Close();
}

void MenuManager::OnMenuClosed(BaseMenu& menu)
{
    // Pages are not on the stack, so closing one only refreshes the HUD.
    if (!dynamic_cast<BaseMenuPage*>(&menu)) {
        _menus.Pop(menu);
        ProceedWithQueue();
        // Two cases count as clear: nothing open, where TopMenu would give the page, or only
        // persistent popups, where it gives null. Asking after ProceedWithQueue holds the event
        // back when a queued popup has just taken the place.
        if (_menus.Stack().empty() || !TopMenu()) {
            EventQueue::CallEvent(MenuStackClear(this));
            if (_shouldDeactivate)
                FinishDeactivation();
        }
    }
    UpdateHUDState();
}

std::shared_ptr<BaseMenuPage> MenuManager::OpenPage(const TypeInfo& pageClass, Action<> onReady)
{
    const std::shared_ptr<BaseMenuPage> source = _menus.CurrentPage;
    if (source && pageClass.IsInstance(*source)) {
        source->Reopen();
        return source;
    }
    const auto page = std::dynamic_pointer_cast<BaseMenuPage>(std::shared_ptr<Object>(pageClass.Create()));
    // Thrown before anything changes, so the page, the history and the queue stay as they were.
    if (!page)
        throw std::invalid_argument(pageClass.Name() + " is not a page that can be created.");

    const TypeInfo* sourceClass = source ? &TypeRegistry::Of(*source) : nullptr;
    const PageTransitionOptions options =
        _systemProvider.GetUI().GetPageTransitionLoader().GetOptionsFor(sourceClass, pageClass);
    const auto transition = std::make_shared<PageTransition>(_systemProvider, source, *page, options);
    transition->OnComplete += {this, &MenuManager::HandleTransitionComplete};
    transition->Run(std::move(onReady));

    if (source && !options.ResetPageStack)
        _menus.PageStack.push_back(sourceClass);
    // Set before the popups close, so that focus and HUD pass to the new page. The pause keeps
    // those closings from letting a queued popup out in the middle of the transition.
    _menus.CurrentPage = page;
    _menuQueuePaused = true;
    MenuHolder::CloseMarkedMenus(_menus.Stack(), true);
    OnPageChanged(sourceClass, pageClass, static_cast<int>(_menus.PageStack.size()));
    EventQueue::CallEvent(PageChanged(page));
    return page;
}

void MenuManager::HandleTransitionComplete()
{
    if (!std::exchange(_menuQueuePaused, false))
        return;
    ProceedWithQueue();
    // A popup that waited for the page has its own say about the HUD.
    UpdateHUDState();
}

void MenuManager::GoBackOnePage()
{
    if (_menus.PageStack.empty()) {
        Logger.WR("No page to go back to.");
        return;
    }
    // With A, B in the history and C open, B is created afresh and the history becomes A, C, or
    // just A when the transition sets ResetPageStack.
    const TypeInfo& previous = *_menus.PageStack.back();
    _menus.PageStack.pop_back();
    OpenPage(previous);
}

void MenuManager::TogglePages(bool visible)
{
    GetLayer(UILayer::Pages).SetActive(visible);
    if (visible && CurrentPage())
        CurrentPage()->OnReenable();
}

IPanel* MenuManager::GetPanel(const TypeInfo& panelClass) const
{
    for (const auto& menu : _menus.Stack())
        if (panelClass.IsInstance(*menu))
            return menu.get();
    if (CurrentPage() && panelClass.IsInstance(*CurrentPage()))
        return CurrentPage();
    for (const HUDSection section : HUDController::Sections)
        if (HUDSectionView* view = _hud.GetSection(section); view && panelClass.IsInstance(*view))
            return view;
    return nullptr;
}

bool MenuManager::PanelExists(const TypeInfo& panelClass) const
{
    return GetPanel(panelClass) ||
           std::ranges::any_of(_menus.Queue(), [&](const auto& menu) { return panelClass.IsInstance(*menu); });
}

void MenuManager::UpdateHUDState()
{
    // The popup whose closing ends a deactivation must not bring the HUD back.
    if (!_hud.IsInitialized() || !_isActive)
        return;
    // The highest popup that affects the HUD overrides the page. With A affecting it and B above
    // not, A decides; with neither a page nor such a popup, both sections show. Showing comes
    // last, so it has the final word on a section named in both answers.
    const BaseMenu* deciding = CurrentPage();
    for (const auto& menu : _menus.Stack())
        if (menu->AffectsHUD())
            deciding = menu.get();
    _hud.ToggleSection(deciding ? deciding->HUDSectionsToHide() : HUDSection::None, false);
    _hud.ToggleSection(deciding ? deciding->HUDSectionsToShow() : HUDSection::Both, true);
}

Node& MenuManager::GetLayer(UILayer layer) const
{
    return _canvas->GetLayer(layer);
}

void MenuManager::ToggleLayerTouch(UILayer layer, bool touchEnabled)
{
    _canvas->ToggleLayerTouch(layer, touchEnabled);
}

TransitionView* MenuManager::TryGetTransition(std::string_view name) const
{
    const auto found = _transitions.find(name);
    return found == _transitions.end() ? nullptr : found->second.Get();
}

UICanvas* MenuManager::ActiveCanvas() const
{
    return _canvas;
}

void MenuManager::Activate()
{
    // Calls off a deactivation that is still waiting for popups to close.
    _shouldDeactivate = false;
    if (_isLoadingCanvas) {
        Logger.WR("Already loading canvas.. Waiting for instantiation.");
    } else if (_canvas) {
        _canvas->GetNode().SetActive(true);
        OnReady();
    } else {
        // Set before the request, so that another Activate waits for this canvas and does not load
        // a second.
        _isLoadingCanvas = true;
        Assets::Instantiate<UICanvas>(CANVAS_ADDRESS, {this, &MenuManager::HandleCanvasLoaded}, &Engine::Root());
    }
}

void MenuManager::HandleCanvasLoaded(UICanvas* canvas)
{
    _isLoadingCanvas = false;
    _canvas = canvas;
    // Layers first: the transition views are loaded into one of them. OnReady does not wait for
    // those views.
    _canvas->CreateLayers();

    _transitions.clear();
    const PageTransitionLoader& loader = _systemProvider.GetUI().GetPageTransitionLoader();
    for (const std::string& name : loader.GetTransitionViews())
        loader.LoadTransitionView(name, {this, &MenuManager::OnTransitionAssetLoaded}, GetLayer(UILayer::Transitions));
    OnReady();
}

void MenuManager::OnTransitionAssetLoaded(const std::string& name, TransitionView* view)
{
    if (view)
        _transitions[name] = view;
}

void MenuManager::OnReady()
{
    _isActive = true;
    OnCanvasLoaded(_canvas->GetCanvas());
    InitializeHUDIfReady();
    // The first call tries just the front of the queue. With an ordinary popup in front of one
    // marked AllowDuringLoading, it opens nothing while loading runs, and the second call finds
    // the marked one. If the first did open something, the second sees a filled stack and returns.
    ShowNextQueued();
    if (!CurrentPage())
        ProceedWithQueue();
}

void MenuManager::OnGameLoadingComplete()
{
    _isLoadingComplete = true;
    InitializeHUDIfReady();
}

void MenuManager::InitializeHUDIfReady()
{
    // OnReady and OnGameLoadingComplete both come here, in either order, and the later one gets
    // through. After a plain deactivation the HUD still exists and is just shown again.
    if (!_isActive || !_canvas || !_isLoadingComplete)
        return;
    if (_hud.IsInitialized())
        _hud.ToggleSection(HUDSection::Both, true);
    else
        _hud.Initialize(*_canvas, _systemProvider);
}

void MenuManager::PhaseCleanup()
{
    _hud.ToggleSection(HUDSection::Both, false);
}

void MenuManager::Deactivate()
{
    if (_shouldDeactivate)
        return;
    if (_menus.Stack().empty() && _menus.Queue().empty())
        FinishDeactivation();
    else
        _shouldDeactivate = true;
}

void MenuManager::FinishDeactivation()
{
    _shouldDeactivate = false;
    _isActive = false;
    PhaseCleanup();
    OnDeactivated();
}

void MenuManager::Cleanup()
{
    // This copy keeps the page alive through its Close, after the popups are gone.
    const std::shared_ptr<BaseMenuPage> page = _menus.CurrentPage;
    _menus.Clear();
    PhaseCleanup();
    if (page)
        page->Close();
    _menus.CurrentPage = nullptr;
    // The transition that paused the queue will never complete.
    _menuQueuePaused = false;
}

void MenuManager::CleanupBeforeReload()
{
    Cleanup();
    _hud.Destroy();
    // The canvas stays, so the next Activate reuses it, while the HUD has to wait for loading to
    // complete again.
    _isLoadingComplete = false;
    _isActive = false;
}

void MenuManager::Deinitialize()
{
    CleanupBeforeReload();
    if (_canvas)
        _canvas->DestroySelf();
    _canvas = nullptr;
}

} // namespace Quorvel::Game
