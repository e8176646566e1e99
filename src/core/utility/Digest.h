#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Quorvel::Core::Digest {

/// Worked out here, not by the crypto library: its first digest loads its configuration and providers, a few
/// milliseconds at launch, where the game only ever hashes a few short texts.
std::array<std::uint8_t, 16> Md5(std::string_view bytes);
std::array<std::uint8_t, 20> Sha1(std::string_view bytes);

} // namespace Quorvel::Core::Digest
