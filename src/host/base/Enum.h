#pragma once

#include "host/base/Namespaces.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvel::Host {

struct EnumMember
{
    int Value;
    std::string Name;
};

namespace Detail {
std::vector<EnumMember> NameEnumMembers(std::string_view names, std::initializer_list<int> values);
std::string EnumName(std::span<const EnumMember> members, int value);
std::optional<int> ParseEnum(std::span<const EnumMember> members, std::string_view name);

template <class... E>
std::vector<EnumMember> EnumMembersOf(std::string_view names, E... members)
{
    return NameEnumMembers(names, {static_cast<int>(members)...});
}
} // namespace Detail

/// Gives an enum's members their names. Write it after the enum, in its namespace (not inside a class):
///
///     QUORVEL_ENUM(UILayer, Pages, Menus, Overlay)
#define QUORVEL_ENUM(Enum, ...)                                                                                        \
    [[maybe_unused]] inline std::span<const ::Quorvel::Host::EnumMember> DescribeEnum(Enum)                            \
    {                                                                                                                  \
        using enum Enum;                                                                                               \
        static const auto members = ::Quorvel::Host::Detail::EnumMembersOf(#__VA_ARGS__, __VA_ARGS__);                 \
        return members;                                                                                                \
    }

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value)
{
    DescribeEnum(value);
};

template <NamedEnum E>
std::span<const EnumMember> EnumMembers()
{
    return DescribeEnum(E{});
}

/// The member's name, or the number of a value that is no member.
template <NamedEnum E>
std::string EnumName(E value)
{
    return Detail::EnumName(EnumMembers<E>(), static_cast<int>(value));
}

/// By name, letter case ignored.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name)
{
    if (const auto value = Detail::ParseEnum(EnumMembers<E>(), name))
        return static_cast<E>(*value);
    return std::nullopt;
}

} // namespace Quorvel::Host
