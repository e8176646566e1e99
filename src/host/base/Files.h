#pragma once

#include "host/base/Namespaces.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvel::Host::Files {

/// The file's bytes, or nothing when it is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

/// The bytes of a regular file, after symbolic links, of at most `limit` bytes; nothing when there is none. Throws
/// std::runtime_error, saying why in words fit to show, for anything else in its place (a folder, a device, a pipe),
/// for a larger file, and when it cannot be read. Never waits for a writer, nor reads without end.
std::optional<std::string> ReadRegular(const std::filesystem::path& path, std::size_t limit);

/// Asks the system to read the file into memory ahead of its first read, without waiting for it. Quietly does nothing
/// for a file it cannot open.
void ReadAhead(const std::filesystem::path& path);

/// Replaces the file whole or not at all, even if the process is killed meanwhile. Creates missing folders.
/// Throws std::system_error, naming the file, when it cannot.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);
/// The same, with `sync` in place of the system's fsync: it is handed the open file, and returns 0 once its bytes are
/// on the disk, or -1 with errno set.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes, const std::function<int(int)>& sync);

} // namespace Quorvel::Host::Files
