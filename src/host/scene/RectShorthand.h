#pragma once

#include "host/scene/Node.h"

namespace Quorvel::Host {

/// The words of a text, split at blanks and commas.
std::vector<std::string_view> SplitWords(std::string_view text);
/// Throws std::invalid_argument on anything but finite numbers.
std::vector<float> ParseNumbers(std::string_view text);
/// Reads a screen file's rect attribute, such as "fill 48" or "top-right 96 96 24 24". Throws std::invalid_argument.
Placement ParseRect(std::string_view text);

} // namespace Quorvel::Host
