/*
 * Keeps a shared list of frame handlers behind a mutex. Tick copies the list under the lock and
 * calls the copy unlocked, so a handler may attach or detach without deadlock.
 */
#include "core/time/AppTicker.h"

#include "host/base/Global.h"

#include <algorithm>

namespace Quorvel::Core {

void AppTicker::Handlers::operator+=(FrameUpdateHandler handler)
{
    const std::lock_guard lock(_mutex);
    _list.push_back(std::move(handler));
}

void AppTicker::Handlers::operator-=(const FrameUpdateHandler& handler)
{
    const std::lock_guard lock(_mutex);
    const auto newest = std::find(_list.rbegin(), _list.rend(), handler);
    // base() points one past a reverse iterator's element, so the step by next is needed to land
    // on the match itself.
    if (newest != _list.rend())
        _list.erase(std::next(newest).base());
}

AppTicker::Handlers& AppTicker::FrameUpdate()
{
    return Global<Handlers>();
}

void AppTicker::Tick()
{
    Handlers& handlers = FrameUpdate();
    std::unique_lock lock(handlers._mutex);
    // A handler detached during this tick still runs from the copy if its turn has not come.
    const std::vector<FrameUpdateHandler> snapshot = handlers._list;
    lock.unlock();

    for (const FrameUpdateHandler& handler : snapshot)
        handler();
}

void AppTicker::RemoveSubscribers()
{
    Handlers& handlers = FrameUpdate();
    const std::lock_guard lock(handlers._mutex);
    handlers._list.clear();
}

} // namespace Quorvel::Core
