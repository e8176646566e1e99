#pragma once

#include "host/base/Namespaces.h"

#include <cstdint>
#include <span>
#include <string>

/// The protocol's constants and small services.
namespace Quorvel::Game::QGSUtility {

/// Keys the content hashes; the server must use the same. A setting of the build (cmake/Server.cmake).
extern const char* const SECRET_KEY;

/// For requests sent with retry: the seconds between attempts, and how many are made.
constexpr double REQUEST_TIMEOUT = 20;
constexpr int REQUEST_SEND_ATTEMPTS_NUM = 3;

constexpr std::size_t MaxInflatedSize = 32 << 20;

/// 16 hexadecimal digits. Each is hashed from the time and the one before, so they differ within a second too.
std::string GenerateRequestIdentifier();

/// Inflates a zlib stream. Throws PayloadError when it is damaged, cut short or yields more than `limit` bytes.
std::string DecompressAndDecode(std::span<const std::uint8_t> bytes, std::size_t limit = MaxInflatedSize);

/// Whole hours east of the server's clock. A device clock that is wrong counts as a time zone.
int GetTimeZoneOffsetInHours();

} // namespace Quorvel::Game::QGSUtility
