/*
 * Holds payload data as a tagged value and as a map that keeps its insertion order. The map is a
 * plain vector of entries searched from the front, so a lookup takes time in proportion to its
 * size; At builds on Find, and Merge on operator[]. Pointers, references and iterators into a map
 * should not be kept once a key is added or removed.
 */
#include "net/Payload.h"

#include <algorithm>

namespace Quorvel::Game {

PayloadMap::PayloadMap() = default;

// A repeated key keeps its first place and takes the last value: {a:1, b:2, a:3} becomes a:3, b:2.
PayloadMap::PayloadMap(std::initializer_list<PayloadEntry> entries)
{
    for (const PayloadEntry& entry : entries)
        (*this)[entry.Key] = entry.Value;
}

// Takes the entries unchecked, which spares a search per key. Of two entries with one key, Find
// would see only the first.
PayloadMap PayloadMap::FromEntries(std::vector<PayloadEntry> entries)
{
    PayloadMap map;
    map._entries = std::move(entries);
    return map;
}

PayloadValue& PayloadMap::operator[](std::string_view key)
{
    auto found = std::ranges::find(_entries, key, &PayloadEntry::Key);
    if (found != _entries.end())
        return found->Value;
    _entries.push_back({std::string(key), {}});
    return _entries.back().Value;
}

// A key already here keeps its place: {a:1, b:2} merged with {b:5, c:3} gives a:1, b:5, c:3.
PayloadMap& PayloadMap::Merge(const PayloadMap& other)
{
    for (const auto& [key, value] : other)
        (*this)[key] = value;
    return *this;
}

bool PayloadMap::Remove(std::string_view key)
{
    return std::erase_if(_entries, [key](const PayloadEntry& entry) { return entry.Key == key; }) > 0;
}

const PayloadValue* PayloadMap::Find(std::string_view key) const
{
    auto found = std::ranges::find(_entries, key, &PayloadEntry::Key);
    return found == _entries.end() ? nullptr : &found->Value;
}

const PayloadValue& PayloadMap::At(std::string_view key) const
{
    if (const PayloadValue* value = Find(key))
        return *value;
    throw PayloadError("The payload has no key \"" + std::string(key) + "\".");
}

int PayloadMap::Count() const
{
    return static_cast<int>(_entries.size());
}

const PayloadEntry* PayloadMap::begin() const
{
    return _entries.data();
}

const PayloadEntry* PayloadMap::end() const
{
    return _entries.data() + _entries.size();
}

// Order counts: the same entries added in another order compare unequal.
bool PayloadMap::operator==(const PayloadMap& other) const
{
    return _entries == other._entries;
}

PayloadValue::PayloadValue() = default;
PayloadValue::PayloadValue(const PayloadValue&) = default;
PayloadValue::PayloadValue(PayloadValue&&) noexcept = default;
PayloadValue& PayloadValue::operator=(const PayloadValue&) = default;
PayloadValue& PayloadValue::operator=(PayloadValue&&) noexcept = default;
PayloadValue::~PayloadValue() = default;

PayloadValue::PayloadValue(std::nullptr_t) {}
PayloadValue::PayloadValue(int value) : _value(value) {}
PayloadValue::PayloadValue(std::int64_t value) : _value(value) {}
PayloadValue::PayloadValue(float value) : _value(value) {}
PayloadValue::PayloadValue(double value) : _value(value) {}
PayloadValue::PayloadValue(const char* value) : _value(std::string(value)) {}
PayloadValue::PayloadValue(std::string_view value) : _value(std::string(value)) {}
PayloadValue::PayloadValue(std::string value) : _value(std::move(value)) {}
PayloadValue::PayloadValue(PayloadBytes value) : _value(std::move(value)) {}
PayloadValue::PayloadValue(PayloadList value) : _value(std::move(value)) {}
PayloadValue::PayloadValue(PayloadMap value) : _value(std::move(value)) {}
PayloadValue::PayloadValue(PayloadIntMap value) : _value(std::move(value)) {}

// Kinds must match too, so an int 1 differs from a double 1.0.
bool PayloadValue::operator==(const PayloadValue& other) const
{
    return _value == other._value;
}

void PayloadValue::ThrowInvalidCast() const
{
    // Listed in the order of Variant, as index() picks the name: an int64 has index 3. The
    // assertion catches a missing name but not a wrong order.
    static constexpr const char* Kinds[] = {"nil",  "bool",  "int",  "int64", "float",  "double",
                                            "text", "bytes", "list", "map",   "int map"};
    static_assert(std::size(Kinds) == std::variant_size_v<Variant>);
    throw PayloadError(std::string("Invalid cast of a payload value of the kind ") + Kinds[_value.index()] + ".");
}

} // namespace Quorvel::Game
