#pragma once

#include "host/base/Namespaces.h"

#include <utility>

namespace Quorvel::Host {

namespace Detail {
void AtReset(void (*destroy)());

template <class T>
inline T* GlobalInstance = nullptr;
} // namespace Detail

/// The process-wide T, made on first use. Keep all mutable static state behind this, so that a test can boot a
/// fresh game in the same process. The first use must be on the main thread.
template <class T>
T& Global()
{
    T*& instance = Detail::GlobalInstance<T>;
    if (!instance) {
        instance = new T();
        Detail::AtReset([] { delete std::exchange(Detail::GlobalInstance<T>, nullptr); });
    }
    return *instance;
}

/// The process-wide T if there is one and it is not being destroyed; for use in destructors.
template <class T>
T* ExistingGlobal()
{
    return Detail::GlobalInstance<T>;
}

/// Destroys every global, newest first, including those that a destructor brings back.
void ResetGlobals();

} // namespace Quorvel::Host
