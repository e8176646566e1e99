#pragma once

#include "host/base/Handle.h"

#include <any>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvel::Host {

namespace Detail {

template <class T>
struct PointerTraits
{
    using Pointee = void;
};
template <class T>
struct PointerTraits<T*>
{
    using Pointee = T;
};
template <class T>
struct PointerTraits<Handle<T>>
{
    using Pointee = T;
};
template <class T>
struct PointerTraits<std::shared_ptr<T>>
{
    using Pointee = T;
};

template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;
template <class T>
inline constexpr bool IsSharedPtr = false;
template <class T>
inline constexpr bool IsSharedPtr<std::shared_ptr<T>> = true;

/// A pointer, handle or shared_ptr to something that may be an Object.
template <class T>
concept ObjectPointer = std::is_polymorphic_v<typename PointerTraits<T>::Pointee>;

} // namespace Detail

/// Any copyable value, on its way to or from a member that is known only by name. Reading it converts between
/// number types, to and from std::optional, and between pointers, handles and shared_ptrs of related classes.
class Value
{
public:
    Value();
    Value(const char* text) : Value(std::string(text)) {}
    Value(std::string_view text) : Value(std::string(text)) {}
    template <class T>
    requires(!std::same_as<T, Value>) Value(const T& value) : Value() { Store(value); }
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    bool IsEmpty() const;
    const std::type_info& Type() const;

    /// The value if it is exactly a T.
    template <class T>
    const T* GetIf() const
    {
        return std::any_cast<T>(&_value);
    }

    /// The value as a T; an empty one reads as a default T. Throws when it cannot be one.
    template <class T>
    T As() const
    {
        if constexpr (std::same_as<T, Value>) {
            return *this;
        } else if constexpr (Detail::IsOptional<T>) {
            return IsEmpty() ? T() : T(As<typename T::value_type>());
        } else if constexpr (std::same_as<T, std::string_view>) {
            return AsText();
        } else {
            if (const T* exact = GetIf<T>())
                return *exact;
            if constexpr (std::is_arithmetic_v<T>) {
                return std::is_integral_v<T> ? static_cast<T>(AsInteger()) : static_cast<T>(AsNumber());
            } else if constexpr (Detail::ObjectPointer<T>) {
                Object* object = AsObject(typeid(T));
                auto* pointer = dynamic_cast<typename Detail::PointerTraits<T>::Pointee*>(object);
                if (object && !pointer)
                    ThrowMismatch(typeid(T));
                if constexpr (Detail::IsSharedPtr<T>)
                    return pointer ? Shared(pointer) : nullptr;
                else
                    return pointer;
            } else {
                if constexpr (std::is_default_constructible_v<T>)
                    if (IsEmpty())
                        return T();
                ThrowMismatch(typeid(T));
            }
        }
    }

private:
    template <class T>
    void Store(const T& value)
    {
        if constexpr (Detail::IsOptional<T>) {
            if (value)
                Store(*value);
        } else if constexpr (!std::is_null_pointer_v<T>) {
            _value = value;
            if constexpr (Detail::ObjectPointer<T>) {
                _isPointer = true;
                if (const Object* object = value ? Host::AsObject(&*value) : nullptr)
                    _object = object->GetLife();
            }
        }
    }

    double AsNumber() const;
    int64_t AsInteger() const;
    std::string_view AsText() const;
    Object* AsObject(const std::type_info& wanted) const;
    [[noreturn]] void ThrowMismatch(const std::type_info& wanted) const;

    std::any _value;
    Life _object;
    bool _isPointer = false;
};

} // namespace Quorvel::Host
