#include "core/utility/Format.h"

#include "core/utility/Decimal.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace Quorvel::Core {
namespace {

// Far beyond any real use; keeps a damaged text from asking for gigabytes of padding.
constexpr int MaxWidth = 999;

std::optional<int> SmallNumber(std::string_view text)
{
    while (text.starts_with(' '))
        text.remove_prefix(1);
    while (text.ends_with(' '))
        text.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < -MaxWidth || value > MaxWidth)
        return std::nullopt;
    return value;
}

/// A pattern of '0', '#', ',' and '.', with any other text before and after it.
std::string Custom(Decimal number, std::string_view pattern)
{
    const std::size_t first = pattern.find_first_of("0#.");
    if (first == std::string_view::npos)
        return std::string(pattern);
    const std::size_t last = std::min(pattern.find_first_not_of("0#,.", first), pattern.size());
    const std::string_view body = pattern.substr(first, last - first);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));

    if (pattern.find('%') != std::string_view::npos)
        number.Shift(2);
    const auto fromFirstZero = whole.substr(std::min(whole.find('0'), whole.size()));
    std::string text = number.Fixed({
        .MinWholeDigits = static_cast<int>(fromFirstZero.size() - std::ranges::count(fromFirstZero, ',')),
        .MinDecimals = static_cast<int>(fraction.rfind('0') + 1),
        .MaxDecimals = static_cast<int>(fraction.size()),
        .Grouped = whole.find(',') != std::string_view::npos,
    });
    text.insert(text.starts_with('-') ? 1 : 0, pattern.substr(0, first));
    return text.append(pattern.substr(last));
}

template <class T>
std::string Hexadecimal(T number, int width, bool upperCase)
{
    char buffer[16];
    std::string text(buffer, std::to_chars(buffer, std::end(buffer), std::make_unsigned_t<T>(number), 16).ptr);
    if (upperCase)
        std::ranges::transform(text, text.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    return std::string(std::max(0, width - static_cast<int>(text.size())), '0') + text;
}

template <class T>
std::string Number(T value, std::string_view format)
{
    constexpr bool integral = std::is_integral_v<T>;
    if constexpr (integral) {
        if (format.empty())
            return std::to_string(value);
    } else if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    }
    if (format.empty())
        format = "G";

    const auto letter = static_cast<unsigned char>(format[0]);
    const std::optional<int> precision = SmallNumber(format.substr(1));
    Decimal number = Decimal::Of(value);
    if (!std::isalpha(letter) || (format.size() > 1 && precision.value_or(-1) < 0))
        return Custom(number, format);

    const int decimals = precision.value_or(2);
    switch (std::toupper(letter)) {
    case 'F':
        return number.Fixed({.MinDecimals = decimals, .MaxDecimals = decimals});
    case 'N':
        return number.Fixed({.MinDecimals = decimals, .MaxDecimals = decimals, .Grouped = true});
    case 'G':
        return number.General(precision.value_or(0) > 0 ? precision.value_or(0) : Decimal::ShownDigits<T>);
    case 'R':
        if constexpr (!integral)
            return Decimal::ExactText(value);
        break;
    // For a floating number this and the next case both fall through to the error.
    case 'D': // NOLINT(bugprone-branch-clone)
        if constexpr (integral)
            return number.Fixed({.MinWholeDigits = std::max(1, precision.value_or(1))});
        break;
    case 'X':
        if constexpr (integral)
            return Hexadecimal(value, precision.value_or(0), letter == 'X');
        break;
    default:
        break;
    }
    throw FormatError("\"" + std::string(format) + "\" is not a format for this number.");
}

/// What stands between the braces: index[,width][:format].
std::string Placeholder(std::string_view item, std::span<const FormatArg> args)
{
    const std::string_view head = item.substr(0, item.find(':'));
    const std::size_t comma = head.find(',');
    const std::optional<int> index = SmallNumber(head.substr(0, comma));
    const std::optional<int> width = comma == std::string_view::npos ? 0 : SmallNumber(head.substr(comma + 1));
    if (!index || !width || *index < 0 || *index >= std::ssize(args))
        throw FormatError("The placeholder {" + std::string(item) + "} names none of the given values.");

    std::string text = args[*index].ToString(item.substr(std::min(head.size() + 1, item.size())));
    const int padding = std::abs(*width) - static_cast<int>(text.size());
    if (padding > 0)
        text.insert(*width > 0 ? 0 : text.size(), padding, ' ');
    return text;
}

} // namespace

std::string FormatArg::ToString(std::string_view format) const
{
    switch (_kind) {
    case Kind::Int:
        return Number(static_cast<std::int32_t>(_integer), format);
    case Kind::Long:
        return Number(_integer, format);
    case Kind::Unsigned:
        return Number(static_cast<std::uint64_t>(_integer), format);
    case Kind::Float:
        return Number(static_cast<float>(_real), format);
    case Kind::Double:
        return Number(_real, format);
    case Kind::Text:
        break;
    }
    return _text;
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args)
{
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '{' && c != '}') {
            text += c;
        } else if (i + 1 < format.size() && format[i + 1] == c) {
            text += format[++i];
        } else {
            const std::size_t close = format.find('}', i);
            if (c == '}' || close == std::string_view::npos)
                throw FormatError("A brace has no partner in \"" + std::string(format) + "\".");
            text += Placeholder(format.substr(i + 1, close - i - 1), args);
            i = close;
        }
    }
    return text;
}

} // namespace Quorvel::Core
