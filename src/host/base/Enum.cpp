/*
 * Pairs an enum's values with the names cut from its macro's argument text, then looks up either
 * one by a linear search.
 */
#include "host/base/Enum.h"

#include <algorithm>
#include <cctype>

namespace Quorvel::Host::Detail {

std::vector<EnumMember> NameEnumMembers(std::string_view names, std::initializer_list<int> values)
{
    std::vector<EnumMember> members;
    size_t end = 0;
    for (const int value : values) {
        // For "Pages, Menus" the names span 0 to 5 and 7 to 12. The last search finds no
        // separator, and substr cuts the overlong count at the end.
        const size_t begin = names.find_first_not_of(", ", end);
        end = names.find_first_of(", ", begin);
        members.push_back({value, std::string(names.substr(begin, end - begin))});
    }
    return members;
}

std::string EnumName(std::span<const EnumMember> members, int value)
{
    // Where two members share a value, the first one listed gives the name.
    const auto found = std::ranges::find(members, value, &EnumMember::Value);
    return found != members.end() ? found->Name : std::to_string(value);
}

std::optional<int> ParseEnum(std::span<const EnumMember> members, std::string_view name)
{
    // Taken as unsigned char, because tolower is undefined for negative values.
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const EnumMember& member : members)
        if (std::ranges::equal(member.Name, name, sameLetter))
            return member.Value;
    return std::nullopt;
}

} // namespace Quorvel::Host::Detail
