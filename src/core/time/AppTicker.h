#pragma once

#include "host/base/Delegate.h"

#include <mutex>
#include <vector>

namespace Quorvel::Core {

/// The game's frame tick, which drives the server pump and the bus. The entry component calls Tick once a frame.
class AppTicker
{
public:
    using FrameUpdateHandler = Action<>;

    /// Like a signal, but any thread may attach and detach. A change takes effect at the next tick.
    class Handlers
    {
    public:
        void operator+=(FrameUpdateHandler handler);
        /// Removes the newest equal one.
        void operator-=(const FrameUpdateHandler& handler);

    private:
        friend class AppTicker;

        std::mutex _mutex;
        std::vector<FrameUpdateHandler> _list;
    };

    static Handlers& FrameUpdate();
    /// A handler that throws ends this tick.
    static void Tick();
    static void RemoveSubscribers();
};

} // namespace Quorvel::Core
