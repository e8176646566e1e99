#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Reads numbers the same way on every device: "." is the decimal point and "," groups digits.
namespace Quorvel::Core::NumberText {

/// These accept white space around the number, a sign before or behind it, parentheses for a negative value, group
/// separators, an exponent and the currency sign. An integer must be whole and in range: "12.0" and "1e3" are.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

/// Only digits, with an optional sign before and white space around them.
std::optional<int> ParseStrictInt(std::string_view text);

} // namespace Quorvel::Core::NumberText
