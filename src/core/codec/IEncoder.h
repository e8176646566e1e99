#pragma once

#include "core/codec/ValueKinds.h"
#include "core/utility/Format.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Quorvel::Core {

/// What a record writes its fields into. Keyed adds go into an object and keyless ones into a list; in the other
/// context an add does nothing. A key that is written twice throws.
class IEncoder
{
public:
    virtual ~IEncoder() = default;

    /// An absent optional or null pointer is written as null. Another encoder's tree is linked in, not copied.
    template <class T>
    void Add(std::string_view key, const T& value)
    {
        Write(key, value);
    }

    template <class T>
    void Add(const T& value)
    {
        Write(std::nullopt, value);
    }

    /// Leaves the field out when it is false, zero, empty or absent: what a read without a fallback gives.
    template <class T>
    void AddIfSet(std::string_view key, const T& value)
    {
        if (IsSet(value))
            Add(key, value);
        else
            LeaveOut(key);
    }

    /// Writes the field only while `write` holds.
    template <class T>
    void AddIf(bool write, std::string_view key, const T& value)
    {
        if (write)
            Add(key, value);
        else
            LeaveOut(key);
    }

    /// Says that a field the record reads is left out this time, or always; writes nothing. A check of which keys
    /// each direction uses listens for it.
    virtual void LeaveOut(std::string_view /*key*/) {}

    virtual JSONNodePtr GetNode() const = 0;
    /// The text for the server, with 7 digits of a floating value and 32 bits of an integer.
    virtual std::string GetString(bool pretty) const = 0;
    /// The text for saves, preferences and caches, with every number in full.
    virtual std::string GetStoredString(bool pretty) const = 0;

protected:
    /// None for an element of a list.
    using Key = std::optional<std::string_view>;

    virtual void WriteBool(Key key, bool value) = 0;
    virtual void WriteInteger(Key key, std::int64_t value) = 0;
    virtual void WriteFloating(Key key, double value) = 0;
    virtual void WriteText(Key key, std::string_view value) = 0;
    virtual void WriteRecord(Key key, const IEncodable& record) = 0;
    virtual void WriteNode(Key key, const JSONNodePtr& node) = 0;
    /// Until the matching End, writes go into the new container.
    virtual void BeginList(Key key) = 0;
    virtual void BeginObject(Key key) = 0;
    virtual void End() = 0;

private:
    template <class T>
    static bool IsSet(const T& value)
    {
        if constexpr (requires { value.empty(); })
            return !value.empty();
        else
            return static_cast<bool>(value);
    }

    template <class T>
    void Write(Key key, const T& value)
    {
        using namespace ValueKinds;
        if constexpr (std::same_as<T, bool>) {
            WriteBool(key, value);
        } else if constexpr (std::integral<T>) {
            WriteInteger(key, static_cast<std::int64_t>(value));
        } else if constexpr (std::floating_point<T>) {
            // JSON has no infinity, and null would read back as zero: the largest value of the type stands in.
            if (std::isinf(value))
                WriteFloating(key, std::copysign(std::numeric_limits<T>::max(), value));
            else
                WriteFloating(key, value);
        } else if constexpr (std::is_null_pointer_v<T>) {
            WriteNode(key, nullptr);
        } else if constexpr (Text<T>) {
            WriteText(key, value);
        } else if constexpr (std::is_enum_v<T>) {
            WriteText(key, EnumName(value));
        } else if constexpr (std::derived_from<T, IEncodable>) {
            WriteRecord(key, value);
        } else if constexpr (std::derived_from<T, IEncoder>) {
            WriteNode(key, value.GetNode());
        } else if constexpr (std::convertible_to<T, JSONNodePtr>) {
            WriteNode(key, value);
        } else if constexpr (Optional<T> || SharedPointer<T> || std::is_pointer_v<T>) {
            value ? Write(key, *value) : WriteNode(key, nullptr);
        } else if constexpr (TextPair<T>) {
            Write(key, std::array<std::string_view, 2>{value.first, value.second});
        } else if constexpr (Pair<T>) {
            BeginObject(key);
            Add("item1", value.first);
            Add("item2", value.second);
            End();
        } else if constexpr (Shared<T>) {
            Write(key, *value);
        } else if constexpr (Map<T>) {
            BeginObject(key);
            for (const auto& [name, entry] : value)
                Add(ToText(name), entry);
            End();
        } else if constexpr (Sequence<T>) {
            BeginList(key);
            for (const typename T::value_type& element : value)
                Add(element);
            End();
        } else {
            WriteNode(key, CustomForm<T>::Write(value));
        }
    }
};

} // namespace Quorvel::Core
