#pragma once

#include "host/base/Object.h"

#include <concepts>
#include <typeinfo>

namespace Quorvel::Host {

namespace Detail {
[[noreturn]] void ThrowNullHandle(const std::type_info& pointerType);
}

/// A pointer that reads as null once its object is destroyed. `->` and `*` on a null handle throw, which ends
/// the running hook with a log line instead of the process. T may be an interface, or only forward-declared.
template <class T>
class Handle
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* pointer) : _pointer(pointer)
    {
        if (const Object* object = AsObject(pointer))
            _life = object->GetLife();
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return _life.Get() ? _pointer : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!_life.Get())
            Detail::ThrowNullHandle(typeid(T*));
        return *_pointer;
    }

    const Life& GetLife() const { return _life; }

private:
    T* _pointer = nullptr;
    Life _life;
};

} // namespace Quorvel::Host
