#include "core/utility/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace Quorvel::Core::NumberText {
namespace {

constexpr std::string_view Spaces = " \t\n\v\f\r";
constexpr std::string_view Digits = "0123456789";
constexpr std::string_view CurrencySign = "\u00A4";

/// The whole text as the standard library reads it.
template <class T>
std::optional<T> Plain(std::string_view text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool Take(std::string_view& text, std::string_view prefix)
{
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

std::string_view TakeAll(std::string_view& text, std::string_view characters)
{
    const std::string_view taken = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(taken.size());
    return taken;
}

/// Takes a sign, if there is one, and tells which: '+', '-' or 0.
char TakeSign(std::string_view& text)
{
    return Take(text, "-") ? '-' : Take(text, "+") ? '+' : '\0';
}

void SkipDecoration(std::string_view& text)
{
    TakeAll(text, Spaces);
    Take(text, CurrencySign);
    TakeAll(text, Spaces);
}

/// A signed run of digits times a power of ten.
struct Scaled
{
    std::string Mantissa;
    std::int64_t Exponent = 0;
};

std::optional<Scaled> Scan(std::string_view text)
{
    SkipDecoration(text);
    const bool parentheses = Take(text, "(");
    char sign = parentheses ? '-' : TakeSign(text);
    Take(text, CurrencySign);
    if (text.starts_with(','))
        return std::nullopt;

    Scaled number{std::string(TakeAll(text, "0123456789,"))};
    std::erase(number.Mantissa, ',');
    if (Take(text, ".")) {
        const std::string_view fraction = TakeAll(text, Digits);
        number.Mantissa += fraction;
        number.Exponent = -std::ssize(fraction);
    }
    if (Take(text, "e") || Take(text, "E")) {
        const bool negative = TakeSign(text) == '-';
        const std::optional<int> exponent = Plain<int>(TakeAll(text, Digits));
        if (!exponent)
            return std::nullopt;
        number.Exponent += negative ? -*exponent : *exponent;
    }

    SkipDecoration(text);
    if (!sign)
        sign = TakeSign(text);
    const bool closed = !parentheses || Take(text, ")");
    SkipDecoration(text);
    if (number.Mantissa.empty() || !closed || !text.empty())
        return std::nullopt;
    if (sign == '-')
        number.Mantissa.insert(0, 1, '-');
    return number;
}

template <class T>
std::optional<T> ParseFloating(std::string_view text)
{
    if (const auto value = Plain<T>(text))
        return value;
    const auto number = Scan(text);
    return number ? Plain<T>(number->Mantissa + 'e' + std::to_string(number->Exponent)) : std::nullopt;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text)
{
    constexpr int MostDigits = 19;
    if (const auto value = Plain<T>(text))
        return value;
    auto number = Scan(text);
    if (!number)
        return std::nullopt;
    if (number->Mantissa.find_first_not_of("-0") == std::string::npos)
        return 0;
    for (; number->Mantissa.ends_with('0'); ++number->Exponent)
        number->Mantissa.pop_back();
    if (number->Exponent < 0 || number->Exponent > MostDigits)
        return std::nullopt;
    return Plain<T>(number->Mantissa.append(number->Exponent, '0'));
}

} // namespace

std::optional<double> ParseDouble(std::string_view text)
{
    return ParseFloating<double>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    return ParseFloating<float>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text)
{
    return ParseWhole<std::int64_t>(text);
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseWhole<int>(text);
}

std::optional<int> ParseStrictInt(std::string_view text)
{
    std::string_view rest = text;
    TakeAll(rest, Spaces);
    TakeSign(rest);
    TakeAll(rest, Digits);
    TakeAll(rest, Spaces);
    return rest.empty() ? ParseInt(text) : std::nullopt;
}

} // namespace Quorvel::Core::NumberText
