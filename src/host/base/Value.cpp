/*
 * Reads a type-erased value back as a number, text or object for Value::As, which comes here when
 * the held type is not exactly the wanted one. An empty value reads as 0, empty text or null; a
 * held value of the wrong kind throws through ThrowMismatch.
 */
#include "host/base/Value.h"

#include "host/base/Numbers.h"
#include "host/base/TypeName.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Quorvel::Host {

namespace {

template <class... Numbers>
std::optional<double> NumberIn(const Value& value)
{
    // The fold stops at the first type that matches. It tests the optional and not the number in
    // it, so a held 0 counts as found.
    std::optional<double> number;
    ((value.GetIf<Numbers>() && (number = static_cast<double>(*value.GetIf<Numbers>()))) || ...);
    return number;
}

} // namespace

Value::Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::IsEmpty() const
{
    return !_value.has_value();
}

const std::type_info& Value::Type() const
{
    return _value.type();
}

double Value::AsNumber() const
{
    const auto number = NumberIn<float, int, double, bool, int64_t, unsigned, size_t>(*this);
    if (!number && !IsEmpty())
        ThrowMismatch(typeid(double));
    return number.value_or(0);
}

int64_t Value::AsInteger() const
{
    return ToInt64(RoundHalfEven(AsNumber()));
}

std::string_view Value::AsText() const
{
    const auto* text = GetIf<std::string>();
    if (!text && !IsEmpty())
        ThrowMismatch(typeid(std::string));
    // The view points into the held string, so it must not outlive this value or a change to it.
    return text ? std::string_view(*text) : std::string_view();
}

Object* Value::AsObject(const std::type_info& wanted) const
{
    if (!_isPointer && !IsEmpty())
        ThrowMismatch(wanted);
    return _object.Get();
}

void Value::ThrowMismatch(const std::type_info& wanted) const
{
    throw std::invalid_argument(
        fmt::format("A value of type {} was used as {}", FullTypeName(Type()), FullTypeName(wanted)));
}

} // namespace Quorvel::Host
