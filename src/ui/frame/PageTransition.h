#pragma once

#include "ui/frame/PageTransitionLoader.h"
#include "ui/menus/BaseMenuPage.h"

namespace Quorvel::Game {

/// One change of page. It keeps the old page alive, and is itself kept by the new page's callbacks until that page has
/// opened or closed.
class PageTransition final : public Object
{
public:
    PageTransition(GameSystemProvider& systems, std::shared_ptr<BaseMenuPage> currentPage, BaseMenuPage& nextPage,
                   PageTransitionOptions options);

    /// Initializes the next page and starts loading its view. The callback runs when it has opened.
    void Run(Action<> onReady);

    /// Raised after that callback.
    Signal<> OnComplete;

private:
    void OnNextPageLoaded();
    void OnNextPageOpened();
    void OnNextPageClosed(BaseMenu& page);
    void HideOverlay();
    MenuManager& Menus() const;

    GameSystemProvider& _systemProvider;
    std::shared_ptr<BaseMenuPage> _currentPage;
    Handle<BaseMenuPage> _nextPage;
    PageTransitionOptions _options;
    Handle<TransitionView> _transitionView;
    Action<> _onReady;
};

} // namespace Quorvel::Game
