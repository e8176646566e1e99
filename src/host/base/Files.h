#pragma once

#include "host/base/Namespaces.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvel::Host::Files {

/// The file's bytes, or nothing when it is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Replaces the file whole or not at all, even if the process is killed meanwhile. Creates missing folders.
/// Throws std::system_error, naming the file, when it cannot.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace Quorvel::Host::Files
