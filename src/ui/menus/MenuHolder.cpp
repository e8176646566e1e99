/*
 * Keeps the popup stack and queue and moves the focus as they change. Push and Pop hand it over
 * through Peek, which falls back to the current page once the stack is empty. The bulk closers
 * gather shared pointers first, so menus stay alive while their closing edits the lists.
 */
#include "ui/menus/MenuHolder.h"

#include "host/base/TypeInfo.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace Quorvel::Game {

BaseMenu* MenuHolder::Peek(bool skipPersistent) const
{
    if (_stack.empty())
        return CurrentPage.get();
    for (const auto& menu : std::views::reverse(_stack))
        if (!skipPersistent || !menu->IsPersistent())
            return menu.get();
    return nullptr;
}

void MenuHolder::Push(std::shared_ptr<BaseMenu> menu)
{
    // Looked up before push_back, or Peek could find the new menu itself.
    if (BaseMenu* top = Peek(true); top && !menu->IsPersistent())
        top->RelinquishFocus();
    _stack.push_back(std::move(menu));
}

void MenuHolder::Pop(const BaseMenu& menu)
{
    const auto isIt = [&](const auto& other) { return other.get() == &menu; };
    std::erase_if(_stack, isIt);
    std::erase_if(_queue, isIt);
    if (BaseMenu* top = Peek(true))
        top->GrabFocus();
}

std::shared_ptr<BaseMenu> MenuHolder::Dequeue(const BaseMenu& menu)
{
    // The caller must pass a menu that is in the queue.
    const auto place = std::ranges::find(_queue, &menu, &std::shared_ptr<BaseMenu>::get);
    std::shared_ptr<BaseMenu> taken = std::move(*place);
    _queue.erase(place);
    return taken;
}

void MenuHolder::SearchAndDestroy(const TypeInfo& type)
{
    const auto matches = [&](const auto& menu) { return type.IsInstance(*menu); };
    Menus found;
    std::ranges::copy_if(_stack, std::back_inserter(found), matches);
    std::ranges::copy_if(_queue, std::back_inserter(found), matches);
    // Or closing an open one would show the queued one.
    std::erase_if(_queue, matches);
    CloseMarkedMenus(std::move(found), false);
}

void MenuHolder::CloseMarkedMenus(Menus marked, bool ignorePersistent)
{
    for (const auto& menu : marked)
        if (!ignorePersistent || !menu->IsPersistent())
            menu->Close();
}

void MenuHolder::ClearStackAndQueue()
{
    // Both lists are empty before the first Close, so no closing can bring up a popup that was
    // waiting.
    Menus former = std::exchange(_queue, {});
    std::ranges::move(std::exchange(_stack, {}), std::back_inserter(former));
    CloseMarkedMenus(std::move(former), false);
}

void MenuHolder::Clear()
{
    PageStack.clear();
    ClearStackAndQueue();
}

} // namespace Quorvel::Game
