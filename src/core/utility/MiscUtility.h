#pragma once

#include "host/base/Enum.h"

#include <cstdint>

namespace Quorvel::Host {
struct Color;
}

namespace Quorvel::Core {

struct RangeInt
{
    int Start = 0;
    int Length = 0;

    bool operator==(const RangeInt&) const = default;
};

namespace MiscUtility {

/// The untyped halves of the two templates below.
std::optional<int> TryParseEnum(std::span<const EnumMember> members, std::string_view text);
int EnumFromString(std::span<const EnumMember> members, std::string_view text, int fallback);

/// By member name in any letter case, or by number.
template <NamedEnum T>
std::optional<T> TryParseEnum(std::string_view text)
{
    const std::optional<int> value = TryParseEnum(EnumMembers<T>(), text);
    return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
}

/// The same, with a warning and the fallback for any other text.
template <NamedEnum T>
T EnumFromString(std::string_view text, T fallback)
{
    return static_cast<T>(EnumFromString(EnumMembers<T>(), text, static_cast<int>(fallback)));
}

template <NamedEnum T>
T ToEnum(std::string_view text, T fallback)
{
    return EnumFromString(text, fallback);
}

/// Both ends are included.
bool InRange(int value, RangeInt range);
bool InRange(int value, int from, int to, bool exclusiveTo = false);

/// An opaque colour that depends on the hash code alone.
Color ToUniqueColor(std::uint32_t hashCode);

} // namespace MiscUtility
} // namespace Quorvel::Core
