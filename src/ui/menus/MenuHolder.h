#pragma once

#include "ui/menus/BaseMenuPage.h"

#include <vector>

namespace Quorvel::Game {

/// The manager's open popups, waiting popups, current page and page history, and the passing of focus among them.
/// Closing a menu makes the manager change these lists, so everything here that closes works on a copy.
class MenuHolder
{
public:
    using Menus = std::vector<std::shared_ptr<BaseMenu>>;

    /// The topmost popup, or the current page when no popup is open. With only skipped ones open there is none.
    BaseMenu* Peek(bool skipPersistent) const;
    /// Unless it is persistent, it takes the focus from the top menu.
    void Push(std::shared_ptr<BaseMenu> menu);
    /// Takes it off the stack or out of the queue, and gives the focus to the top menu.
    void Pop(const BaseMenu& menu);
    void Enqueue(std::shared_ptr<BaseMenu> menu) { _queue.push_back(std::move(menu)); }
    std::shared_ptr<BaseMenu> Dequeue(const BaseMenu& menu);

    /// Bottom to top.
    const Menus& Stack() const { return _stack; }
    const Menus& Queue() const { return _queue; }

    /// Closes every open or queued menu of that class.
    void SearchAndDestroy(const TypeInfo& type);
    static void CloseMarkedMenus(Menus marked, bool ignorePersistent);
    void ClearStackAndQueue();
    /// The history too.
    void Clear();

    std::shared_ptr<BaseMenuPage> CurrentPage;
    /// The classes of the pages that were left, the latest last.
    std::vector<const TypeInfo*> PageStack;

private:
    Menus _stack;
    Menus _queue;
};

} // namespace Quorvel::Game
