#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvel::Host {
struct Color;
}

namespace Quorvel::Core {

class FormatArg;

/// Text functions. None depends on the device's language or region.
namespace StringUtility {

/// "1,234,567"
std::string ToThousandsString(std::int64_t number);
/// "1st", "12th", "23rd"
std::string ToOrdinal(int number);
/// "1:02:05"; with the flag, "02:05" below an hour.
std::string ToTimeString(std::int64_t seconds, bool ignoreZeroHours = false);

/// Gives the localized text of a key with one number filled in.
using UnitText = std::function<std::string(std::string_view key, std::int64_t amount)>;
/// Days, or hours and minutes, or minutes and seconds: "2d", "3h 5m", "40s". The flag drops a second unit of 0.
std::string ToLetteredTimeString(std::int64_t seconds, const UnitText& unitText, bool ignoreZeroValues = false);

/// Title case; a word written wholly in capitals stays.
std::string Capitalize(std::string_view text);
std::string Pluralize(std::string_view text);
/// A blank before every capital: "my U R L".
std::string SplitCamelCase(std::string_view text);
/// A blank before every word, with acronyms kept whole: "My URL Text".
std::string SplitPascalCase(std::string_view text);
std::string StripNonDigits(std::string_view text);
std::string RemoveWhitespace(std::string_view text);
std::string Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// Keeps empty parts: a text with n separators gives n + 1.
std::vector<std::string> Split(std::string_view text, char separator);

/// Lenient, as NumberText is.
int ParseInt(std::string_view text, int fallback = 0);
float ParseFloat(std::string_view text, float fallback = 0);
/// Seconds since 1970 of midnight UTC on a "dd-MM-yyyy" date. Throws FormatError for anything else.
double ConvertToTimestamp(std::string_view date);

/// Three-way, by UTF-16 code units: the order of keys in hashed JSON. Inline, for the reader sorts every object's keys.
inline int CompareOrdinal(std::string_view first, std::string_view second)
{
    // UTF-8 bytes sort as UTF-16 units do, except that U+E000 to U+FFFF come after the surrogate pairs.
    const auto rank = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte == 0xEE || byte == 0xEF ? byte + 0x100 : byte;
    };
    const std::size_t common = first.size() < second.size() ? first.size() : second.size();
    for (std::size_t i = 0; i < common; ++i)
        if (first[i] != second[i])
            return rank(first[i]) < rank(second[i]) ? -1 : 1;
    return (second.size() < first.size()) - (first.size() < second.size());
}
/// Both give -1, 0 or 1 and count a part that is no number as 0. "1.2.0" equals "1.2" for the first and is above it
/// for the second.
int CompareVersion(std::string_view first, std::string_view second);
int CompareGameVersions(std::string_view version1, std::string_view version2);

/// Rich text, lime for true and red for false.
std::string ToColoredString(bool value);
std::string ToColoredBoolString(const FormatArg& value, bool good);
std::string AddColorToString(std::string_view text, const Host::Color& color);

/// 40 hexadecimal digits.
std::string SHA1Hash(std::string_view text, bool lowercase);

} // namespace StringUtility
} // namespace Quorvel::Core
