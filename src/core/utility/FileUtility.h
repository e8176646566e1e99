#pragma once

#include <filesystem>
#include <string>

namespace Quorvel::Core::FileUtility {

/// Empty for a file that does not exist. Throws std::system_error for one that exists and cannot be read. A file the
/// game is writing reads as it will be.
std::string LoadFile(const std::filesystem::path& path);

/// Both create the folder with its parents, and throw std::system_error when they cannot.
void EnsureFolderExists(const std::filesystem::path& folder);
std::filesystem::directory_entry CreateDirectoryIfMissing(const std::filesystem::path& folder);

} // namespace Quorvel::Core::FileUtility
