#pragma once

#include "net/Payload.h"

#include <span>

/// Payloads as text for the log. Identifiers of the device, the advertising profile and the connection are masked.
namespace Quorvel::Game::PayloadText {

/// "{a: 1, b: [2, 3, ], }"
std::string GetString(const PayloadValue& value);

/// "0A 1B 2C", cut short for a long frame.
std::string HexDump(std::span<const std::uint8_t> bytes);

/// What the log shows in place of an identifier: only whether there is one.
std::string Mask(std::string_view identifier);

} // namespace Quorvel::Game::PayloadText
