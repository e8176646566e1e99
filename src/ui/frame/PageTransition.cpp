/*
 * Replaces one page with another in steps driven by the next page's callbacks. Run prepares that
 * page, starts loading its view and covers the screen if the options ask for it. When the view has
 * loaded, the cover goes, the next page opens and the old one is closed; when it has opened, the
 * caller's callback runs and then OnComplete.
 */
#include "ui/frame/PageTransition.h"

#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "host/base/Log.h"
#include "ui/frame/TransitionView.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuEvents.h"
#include "ui/menus/MenuManager.h"

#include <utility>

namespace Quorvel::Game {

PageTransition::PageTransition(GameSystemProvider& systems, std::shared_ptr<BaseMenuPage> currentPage,
                               BaseMenuPage& nextPage, PageTransitionOptions options)
    : _systemProvider(systems), _currentPage(std::move(currentPage)), _nextPage(&nextPage), _options(std::move(options))
{
}

MenuManager& PageTransition::Menus() const
{
    return _systemProvider.GetUI().GetMenuManager();
}

void PageTransition::Run(Action<> onReady)
{
    Node& parent = Menus().GetLayer(UILayer::Pages);
    _onReady = std::move(onReady);
    if (_options.ResetPageStack)
        Menus().ResetPages();
    // Set this early because the old page may be closed as soon as the end of Run.
    if (_currentPage)
        _currentPage->SetAnimationId(_options.CloseAnimationId);

    // The shared pointer keeps this transition alive while the page loads; the other two callbacks
    // take a plain `this` and rely on it.
    _nextPage->SetOnReadyCallback({Shared(this), &PageTransition::OnNextPageOpened});
    _nextPage->OnMenuClosed += {this, &PageTransition::OnNextPageClosed};
    _nextPage->SetSystems(_systemProvider);
    _nextPage->Initialize();
    _nextPage->SetAnimationId(_options.OpenAnimationId);
    _nextPage->LoadView(parent, {this, &PageTransition::OnNextPageLoaded});

    // Only now, so that a page that throws or closes itself above cannot leave the screen covered.
    if ((_options.PlayTransitionOverlay || _options.BlockTouchDuringTransition) && !_nextPage->IsClosingOrClosed())
        _transitionView = Menus().TryGetTransition(_options.TransitionOverlayOverride);
    if (_transitionView)
        _transitionView->Play();
    if (_currentPage && _options.StartClosingImmediately)
        _currentPage->Close();
}

void PageTransition::OnNextPageLoaded()
{
    HideOverlay();
    // The next page takes the old page's place among its siblings; -1 is passed when there is no
    // old page or it has no index.
    if (_options.Order == PageTransitionOrder::Behind)
        _nextPage->Reorder(_currentPage ? _currentPage->TryGetSiblingIndex().value_or(-1) : -1);
    _nextPage->Open();
    // Unless it began closing in Run, the old page stays until the next one has been told to open.
    if (_currentPage)
        _currentPage->Close();
    Menus().UpdateHUDState();
    EventQueue::CallEvent(
        PageLoaded(Shared(_nextPage.Get()), _currentPage, static_cast<int>(Menus().PageStack().size())));
}

void PageTransition::OnNextPageOpened()
{
    Guarded([this] { _onReady(); });
    // If it is no longer current, the queue waits for the page that replaces it.
    if (Menus().CurrentPage() == _nextPage)
        OnComplete();
    EventQueue::CallEvent(PageOpened(Shared(_nextPage.Get()), _currentPage));
}

void PageTransition::OnNextPageClosed(BaseMenu&)
{
    // It was replaced before it had loaded, and nobody else knows of the page before it.
    HideOverlay();
    if (_currentPage)
        _currentPage->Close();
}

void PageTransition::HideOverlay()
{
    // The handle is cleared before hiding, so the overlay is hidden once even if the page both
    // loads and closes.
    if (TransitionView* view = std::exchange(_transitionView, nullptr))
        view->Hide();
}

} // namespace Quorvel::Game
