#include "core/utility/StringUtility.h"

#include "core/utility/Digest.h"
#include "core/utility/Format.h"
#include "core/utility/NumberText.h"
#include "host/base/Geometry.h"
#include "host/base/Numbers.h"
#include "host/base/Unicode.h"

#include <algorithm>
#include <chrono>

namespace Quorvel::Core::StringUtility {
namespace {

bool IsCapital(char32_t c)
{
    return c >= 'A' && c <= 'Z';
}

bool IsWordCharacter(char32_t c)
{
    return Unicode::IsLetter(c) || Unicode::IsDigit(c) || c == '_';
}

std::string Without(std::string_view text, bool (*unwanted)(char32_t))
{
    std::u32string characters = Unicode::Decode(text);
    std::erase_if(characters, unwanted);
    return Unicode::Encode(characters);
}

std::string Mapped(std::string_view text, char32_t (*map)(char32_t))
{
    std::u32string characters = Unicode::Decode(text);
    std::ranges::transform(characters, characters.begin(), map);
    return Unicode::Encode(characters);
}

std::vector<int> VersionParts(std::string_view version)
{
    std::vector<int> parts;
    for (const std::string& part : Split(version, '.'))
        parts.push_back(NumberText::ParseStrictInt(part).value_or(0));
    return parts;
}

int Compare(const auto& a, const auto& b)
{
    return (b < a) - (a < b);
}

} // namespace

std::string ToThousandsString(std::int64_t number)
{
    return ToText(number, "#,0");
}

std::string ToOrdinal(int number)
{
    const bool teen = number % 100 >= 11 && number % 100 <= 13;
    const int last = teen ? 0 : number % 10;
    return Format(last == 1 ? "{0}st" : last == 2 ? "{0}nd" : last == 3 ? "{0}rd" : "{0}th", number);
}

std::string ToTimeString(std::int64_t seconds, bool ignoreZeroHours)
{
    const std::int64_t hours = seconds / 3600;
    const std::string rest = Format("{0:D2}:{1:D2}", seconds / 60 % 60, seconds % 60);
    return hours <= 0 && ignoreZeroHours ? rest : Format("{0}:{1}", hours, rest);
}

std::string ToLetteredTimeString(std::int64_t seconds, const UnitText& unitText, bool ignoreZeroValues)
{
    constexpr std::string_view Days = "TimeFormat.LetteredTimeString.Days";
    constexpr std::string_view Hours = "TimeFormat.LetteredTimeString.Hours";
    constexpr std::string_view Minutes = "TimeFormat.LetteredTimeString.Minutes";
    constexpr std::string_view Seconds = "TimeFormat.LetteredTimeString.Seconds";
    constexpr double MinutesPerDay = 1440;
    const auto secondUnit = [&](std::string_view key, std::int64_t amount) {
        return amount < 1 && ignoreZeroValues ? "" : " " + unitText(key, amount);
    };

    const std::int64_t wholeMinutes = seconds / 60;
    const std::int64_t hours = wholeMinutes / 60;
    const std::int64_t minutes = wholeMinutes % 60;
    if (hours > 23)
        return unitText(Days, RoundToInt(static_cast<double>(wholeMinutes) / MinutesPerDay));
    if (hours > 0)
        return unitText(Hours, hours) + secondUnit(Minutes, minutes);
    if (minutes > 0)
        return unitText(Minutes, minutes) + secondUnit(Seconds, seconds % 60);
    return unitText(Seconds, seconds % 60);
}

std::string Capitalize(std::string_view text)
{
    const auto inWord = [](char32_t c) { return Unicode::IsLetter(c) || Unicode::IsDigit(c) || c == '\''; };
    std::u32string characters = Unicode::Decode(text);
    const auto end = characters.end();
    for (auto word = characters.begin(); (word = std::find_if(word, end, Unicode::IsLetter)) != end;) {
        const auto wordEnd = std::find_if_not(word, end, inWord);
        if (std::any_of(word, wordEnd, Unicode::IsLower))
            std::transform(word, wordEnd, word, Unicode::ToLower);
        *word = Unicode::ToUpper(*word);
        word = wordEnd;
    }
    return Unicode::Encode(characters);
}

std::string Pluralize(std::string_view text)
{
    if (text.ends_with('y'))
        return std::string(text.substr(0, text.find_last_not_of('y') + 1)) + "ies";
    if (text.ends_with('f'))
        return std::string(text.substr(0, text.find_last_not_of('f') + 1)) + "ves";
    return std::string(text) + (text.ends_with('s') && !text.ends_with("es") ? "es" : "s");
}

std::string SplitCamelCase(std::string_view text)
{
    std::string split;
    for (const char c : text) {
        if (IsCapital(c))
            split += ' ';
        split += c;
    }
    return Trim(split);
}

std::string SplitPascalCase(std::string_view text)
{
    const std::u32string characters = Unicode::Decode(text);
    std::u32string split;
    for (std::size_t i = 0; i < characters.size();) {
        std::size_t runEnd = i;
        while (runEnd < characters.size() && IsCapital(characters[runEnd]))
            ++runEnd;
        std::size_t length = 1;
        if (runEnd > i && runEnd < characters.size() && i > 0 && IsWordCharacter(characters[i - 1])) {
            // The last capital of a run starts the next word.
            length = std::max<std::size_t>(1, runEnd - i - 1);
            split += ' ';
        }
        split.append(characters, i, length);
        i += length;
    }
    return Unicode::Encode(split);
}

std::string StripNonDigits(std::string_view text)
{
    return Without(text, [](char32_t c) { return !Unicode::IsDigit(c); });
}

std::string RemoveWhitespace(std::string_view text)
{
    return Without(text, Unicode::IsWhiteSpace);
}

std::string Trim(std::string_view text)
{
    std::u32string characters = Unicode::Decode(text);
    while (!characters.empty() && Unicode::IsWhiteSpace(characters.back()))
        characters.pop_back();
    characters.erase(characters.begin(), std::ranges::find_if_not(characters, Unicode::IsWhiteSpace));
    return Unicode::Encode(characters);
}

std::string ToLower(std::string_view text)
{
    return Mapped(text, Unicode::ToLower);
}

std::string ToUpper(std::string_view text)
{
    return Mapped(text, Unicode::ToUpper);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

int ParseInt(std::string_view text, int fallback)
{
    return NumberText::ParseInt(text).value_or(fallback);
}

float ParseFloat(std::string_view text, float fallback)
{
    return NumberText::ParseFloat(text).value_or(fallback);
}

double ConvertToTimestamp(std::string_view date)
{
    using namespace std::chrono;
    const auto fits = [](char c, char form) { return form == '-' ? c == '-' : c >= '0' && c <= '9'; };
    if (std::ranges::equal(date, std::string_view("dd-MM-yyyy"), fits)) {
        const year_month_day parsed =
            year(ParseInt(date.substr(6))) / ParseInt(date.substr(3, 2)) / ParseInt(date.substr(0, 2));
        if (parsed.ok() && parsed.year() > year(0))
            return duration<double>(sys_days(parsed).time_since_epoch()).count();
    }
    throw FormatError(Format("\"{0}\" is not a date of the form dd-MM-yyyy.", date));
}

int CompareVersion(std::string_view first, std::string_view second)
{
    std::vector<int> a = VersionParts(first);
    std::vector<int> b = VersionParts(second);
    a.resize(std::max(a.size(), b.size()));
    b.resize(a.size());
    return Compare(a, b);
}

int CompareGameVersions(std::string_view version1, std::string_view version2)
{
    return Compare(VersionParts(version1), VersionParts(version2));
}

std::string ToColoredString(bool value)
{
    return ToColoredBoolString(value, value);
}

std::string ToColoredBoolString(const FormatArg& value, bool good)
{
    return Format("<color={0}>{1}</color>", good ? "lime" : "red", value);
}

std::string AddColorToString(std::string_view text, const Color& color)
{
    return text.empty() ? "" : Format("<color=#{0}>{1}</color>", color.ToHex(), text);
}

std::string SHA1Hash(std::string_view text, bool lowercase)
{
    std::string digits;
    for (const std::uint8_t byte : Digest::Sha1(text))
        digits += ToText(byte, lowercase ? "x2" : "X2");
    return digits;
}

} // namespace Quorvel::Core::StringUtility
