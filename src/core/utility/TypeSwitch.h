#pragma once

#include "core/containers/OrderedDictionary.h"

#include <functional>
#include <typeindex>

namespace Quorvel::Core {

/// Picks a function by an object's exact class: a subclass of a listed class does not match.
template <class TOut>
class ReturnTypeSwitch
{
public:
    /// A second case for the same class throws.
    template <class TIn>
    ReturnTypeSwitch& Case(std::function<TOut(TIn&)> function)
    {
        _matches.Add(typeid(TIn), [function](void* object) { return function(*static_cast<TIn*>(object)); });
        return *this;
    }

    /// The result of the object's case; an empty TOut when it is null or has none.
    template <class T>
    TOut Switch(T* object) const
    {
        const auto* match = object ? _matches.Find(typeid(*object)) : nullptr;
        if (!match)
            return TOut();
        if constexpr (std::is_polymorphic_v<T>)
            return (*match)(dynamic_cast<void*>(object));
        else
            return (*match)(object);
    }

private:
    OrderedDictionary<std::type_index, std::function<TOut(void*)>> _matches;
};

using TypeSwitch = ReturnTypeSwitch<void>;

} // namespace Quorvel::Core
