#pragma once

#include "host/base/Namespaces.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Quorvel::Game {

class PayloadValue;
struct PayloadEntry;

using PayloadBytes = std::vector<std::uint8_t>;
using PayloadList = std::vector<PayloadValue>;
/// A map with integer keys. Requests may carry one; answers never do.
using PayloadIntMap = std::vector<std::pair<int, PayloadValue>>;

/// A payload lacks a key, holds a value of an unexpected kind, or is not valid MessagePack.
class PayloadError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The data of a request or an answer: text keys, in the order in which they were added.
///
///     PayloadMap data{{"profileId", 12}, {"analytics", PayloadMap{{"isBot", true}}}};
///     data["look"] = lookJson;
class PayloadMap
{
public:
    PayloadMap();
    PayloadMap(std::initializer_list<PayloadEntry> entries);
    /// The keys must be distinct.
    static PayloadMap FromEntries(std::vector<PayloadEntry> entries);

    /// Appends a nil value when the key is new.
    PayloadValue& operator[](std::string_view key);
    /// Sets every entry of `other`, in its order.
    PayloadMap& Merge(const PayloadMap& other);
    bool Remove(std::string_view key);

    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    const PayloadValue* Find(std::string_view key) const;
    /// Throws PayloadError when the key is missing.
    const PayloadValue& At(std::string_view key) const;

    /// Throws PayloadError unless the key holds exactly a T.
    template <class T>
    const T& Get(std::string_view key) const;
    /// Null unless the key holds exactly a T: an int is not a double.
    template <class T>
    const T* TryGetValue(std::string_view key) const;
    /// The fallback unless the key holds exactly a T. Never throws, unlike Response::GetOrDefault.
    template <class T>
    T GetOrDefault(std::string_view key, T fallback = {}) const
    {
        const T* value = TryGetValue<T>(key);
        return value ? *value : fallback;
    }

    int Count() const;
    const PayloadEntry* begin() const;
    const PayloadEntry* end() const;

    bool operator==(const PayloadMap& other) const;

private:
    std::vector<PayloadEntry> _entries;
};

/// One value on the wire. Its kind is kept exactly: nil, bool, int, std::int64_t, float, double, std::string,
/// PayloadBytes, PayloadList, PayloadMap or PayloadIntMap. Answers hold no bool, std::int64_t, float or PayloadIntMap.
///
/// It converts from those, from enums (their number), from optionals (nil when empty) and from any list or map
/// of such values.
class PayloadValue
{
public:
    using Variant = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, PayloadBytes,
                                 PayloadList, PayloadMap, PayloadIntMap>;

    // Out of line: the variant's copy and destruction would otherwise be compiled into every request event.
    PayloadValue();
    PayloadValue(const PayloadValue&);
    PayloadValue(PayloadValue&&) noexcept;
    PayloadValue& operator=(const PayloadValue&);
    PayloadValue& operator=(PayloadValue&&) noexcept;
    ~PayloadValue();

    PayloadValue(std::nullptr_t);
    PayloadValue(int value);
    PayloadValue(std::int64_t value);
    PayloadValue(float value);
    PayloadValue(double value);
    PayloadValue(const char* value);
    PayloadValue(std::string_view value);
    PayloadValue(std::string value);
    PayloadValue(PayloadBytes value);
    PayloadValue(PayloadList value);
    PayloadValue(PayloadMap value);
    PayloadValue(PayloadIntMap value);

    // A template, so that a pointer is not taken for a flag.
    template <std::same_as<bool> T>
    PayloadValue(T value) : _value(value)
    {
    }

    template <std::integral T>
    requires(!std::same_as<T, bool>) PayloadValue(T value) : PayloadValue(static_cast<std::int64_t>(value)) {}

    template <class T>
    requires std::is_enum_v<T> PayloadValue(T value) : PayloadValue(static_cast<int>(value)) {}

    template <class T>
    PayloadValue(const std::optional<T>& value) : PayloadValue(value ? PayloadValue(*value) : PayloadValue())
    {
    }

    template <std::ranges::input_range Range>
    requires(!std::convertible_to<Range, std::string_view>) PayloadValue(const Range& range);

    bool IsNil() const { return Is<std::monostate>(); }
    template <class T>
    bool Is() const
    {
        return std::holds_alternative<T>(_value);
    }
    template <class T>
    const T* TryAs() const
    {
        return std::get_if<T>(&_value);
    }
    /// Throws PayloadError when the value is of another kind.
    template <class T>
    const T& As() const
    {
        if (!Is<T>())
            ThrowInvalidCast();
        return *TryAs<T>();
    }
    /// For adding to a nested map or list in place.
    template <class T>
    T& As()
    {
        return const_cast<T&>(std::as_const(*this).As<T>());
    }

    const Variant& AsVariant() const { return _value; }
    bool operator==(const PayloadValue& other) const;

private:
    [[noreturn]] void ThrowInvalidCast() const;

    Variant _value;
};

struct PayloadEntry
{
    std::string Key;
    PayloadValue Value;

    bool operator==(const PayloadEntry&) const = default;
};

template <std::ranges::input_range Range>
requires(!std::convertible_to<Range, std::string_view>) PayloadValue::PayloadValue(const Range& range) : PayloadValue()
{
    using Item = std::ranges::range_value_t<Range>;
    if constexpr (!requires(Item item) { item.first; }) {
        *this = PayloadList(range.begin(), range.end());
    } else if constexpr (std::integral<std::remove_cvref_t<decltype(std::declval<Item>().first)>>) {
        *this = PayloadIntMap(range.begin(), range.end());
    } else {
        PayloadMap map;
        for (const auto& [key, value] : range)
            map[key] = value;
        *this = std::move(map);
    }
}

template <class T>
const T& PayloadMap::Get(std::string_view key) const
{
    return At(key).As<T>();
}

template <class T>
const T* PayloadMap::TryGetValue(std::string_view key) const
{
    const PayloadValue* value = Find(key);
    return value ? value->TryAs<T>() : nullptr;
}

} // namespace Quorvel::Game
