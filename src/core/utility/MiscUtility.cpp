#include "core/utility/MiscUtility.h"

#include "core/utility/Format.h"
#include "core/utility/NumberText.h"
#include "core/utility/StringUtility.h"
#include "host/base/Geometry.h"
#include "host/base/Log.h"

namespace Quorvel::Core::MiscUtility {

std::optional<int> TryParseEnum(std::span<const EnumMember> members, std::string_view text)
{
    const std::optional<int> named = Host::Detail::ParseEnum(members, StringUtility::Trim(text));
    return named ? named : NumberText::ParseStrictInt(text);
}

int EnumFromString(std::span<const EnumMember> members, std::string_view text, int fallback)
{
    if (const std::optional<int> value = TryParseEnum(members, text))
        return *value;
    Log::Warning(
        Format("Caught an exception while parsing enum ({0}), value provided was {1} falling back to given value {2} ",
               "no member has this name", text, Host::Detail::EnumName(members, fallback)));
    return fallback;
}

bool InRange(int value, RangeInt range)
{
    return value >= range.Start && value <= std::int64_t{range.Start} + range.Length;
}

bool InRange(int value, int from, int to, bool exclusiveTo)
{
    return value >= from && (exclusiveTo ? value < to : value <= to);
}

Color ToUniqueColor(std::uint32_t hashCode)
{
    const auto channel = [bits = hashCode / 255](int shift) { return static_cast<float>(bits >> shift & 255) / 255; };
    return {channel(16), channel(8), channel(0), 1};
}

} // namespace Quorvel::Core::MiscUtility
