#pragma once

#include "host/base/Global.h"

#include <memory>

namespace Quorvel::Host {

/// The one implementation of an outside service's interface: `Service<IPushService>::Get()`. It is what the interface's
/// `CreateForDesktop` makes, unless a port or a test has installed another.
///
/// Every service calls back on the main thread. The desktop versions send nothing anywhere. They log what happened, but
/// never a key, a token or an identifier.
template <class I>
class Service
{
public:
    static I& Get()
    {
        std::unique_ptr<I>& current = Global<Service>()._current;
        if (!current)
            current = I::CreateForDesktop();
        return *current;
    }

    /// Before the game starts.
    template <class T, class... Args>
    static T& Install(Args&&... args)
    {
        Global<Service>()._current = std::make_unique<T>(std::forward<Args>(args)...);
        return static_cast<T&>(Get());
    }

private:
    std::unique_ptr<I> _current;
};

} // namespace Quorvel::Host
