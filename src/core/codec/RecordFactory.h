#pragma once

#include "core/codec/EncodedValue.h"
#include "host/base/Object.h"

#include <typeinfo>

/// Makes the record that an encoded object asks for by its "CLASS" field.
namespace Quorvel::Core::RecordFactory {

/// Nothing when the value names no other registered class than `wanted`. Null, with nothing created, when the class
/// that it names does not derive from `wanted`. Throws when that class cannot be created.
std::optional<std::shared_ptr<Object>> CreateNamed(EncodedValue from, const std::type_info& wanted);

[[noreturn]] void ThrowNotCreatable(const std::type_info& type);

/// Null when the value names a class that is no T.
template <class T>
std::shared_ptr<T> Create(EncodedValue from)
{
    if (const auto named = CreateNamed(from, typeid(T)))
        return std::dynamic_pointer_cast<T>(*named);
    if constexpr (std::is_default_constructible_v<T>)
        return std::make_shared<T>();
    else
        ThrowNotCreatable(typeid(T));
}

} // namespace Quorvel::Core::RecordFactory
