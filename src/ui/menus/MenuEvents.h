#pragma once

#include "core/codec/Encodable.h"
#include "core/events/EventData.h"

namespace Quorvel::Game {

class BaseMenu;
class BaseMenuPage;

/// Encodes as the menu's class name under "menu".
struct MenuEvent : EventData, IEncodable
{
    explicit MenuEvent(std::shared_ptr<BaseMenu> menu) : Menu(std::move(menu)) {}
    void Encode(IEncoder& coder) const override;

    std::shared_ptr<BaseMenu> Menu;
};

/// A popup is about to load its view.
struct OpenNewMenu : MenuEvent
{
    using MenuEvent::MenuEvent;
};

/// The open animation of a popup or page has ended.
struct MenuOpened : MenuEvent
{
    using MenuEvent::MenuEvent;
};

/// A popup or page starts closing.
struct MenuClosed : MenuEvent
{
    using MenuEvent::MenuEvent;
};

/// A popup has closed and none but persistent ones remain.
struct MenuStackClear : EventData
{
    using EventData::EventData;
};

/// Encodes as the page's class name under "page".
struct PageEvent : EventData, IEncodable
{
    explicit PageEvent(std::shared_ptr<BaseMenuPage> page) : Page(std::move(page)) {}
    void Encode(IEncoder& coder) const override;

    std::shared_ptr<BaseMenuPage> Page;
};

/// The page has become the current one; its view is still to come.
struct PageChanged : PageEvent
{
    using PageEvent::PageEvent;
};

/// The page's view has arrived and starts opening.
struct PageLoaded : PageEvent
{
    PageLoaded(std::shared_ptr<BaseMenuPage> page, std::shared_ptr<BaseMenuPage> previousPage, int pageStackCount)
        : PageEvent(std::move(page)), PreviousPage(std::move(previousPage)), PageStackCount(pageStackCount)
    {
    }

    std::shared_ptr<BaseMenuPage> PreviousPage;
    int PageStackCount;
};

/// The page's open animation has ended.
struct PageOpened : PageEvent
{
    PageOpened(std::shared_ptr<BaseMenuPage> page, std::shared_ptr<BaseMenuPage> previousPage)
        : PageEvent(std::move(page)), PreviousPage(std::move(previousPage))
    {
    }

    std::shared_ptr<BaseMenuPage> PreviousPage;
};

} // namespace Quorvel::Game
