#pragma once

#include "core/containers/OrderedDictionary.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Quorvel::Core {

class PlainValue;
using PlainList = std::vector<PlainValue>;
using PlainMap = OrderedDictionary<std::string, PlainValue>;

/// JSON data without nodes: nothing (std::monostate), a bool, a number, a text, a list or a map. Parsed numbers are
/// std::int64_t or double.
class PlainValue
{
public:
    using Variant = std::variant<std::monostate, bool, std::int64_t, float, double, std::string, PlainList, PlainMap>;

    PlainValue() = default;

    template <class T>
    requires(!std::same_as<T, PlainValue> && std::constructible_from<Variant, T>) PlainValue(T content)
        : _content(std::move(content))
    {
    }

    /// The content when it is exactly a T, else null.
    template <class T>
    const T* TryAs() const
    {
        return std::get_if<T>(&_content);
    }

    decltype(auto) Visit(auto visitor) const { return std::visit(visitor, _content); }

private:
    Variant _content;
};

} // namespace Quorvel::Core
