#include "host/base/Files.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>
#include <unistd.h>

namespace Quorvel::Host::Files {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const std::filesystem::path& path, const char* mode)
{
    return {std::fopen(path.c_str(), mode), std::fclose};
}

bool WriteAndFlush(const std::filesystem::path& path, std::string_view bytes)
{
    const File file = Open(path, "wbe");
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

} // namespace

std::optional<std::string> Read(const std::filesystem::path& path)
{
    const File file = Open(path, "rbe");
    if (!file)
        return std::nullopt;
    std::string bytes;
    // Read at the size it has, so that a large file is held without room to spare.
    std::error_code unknown;
    if (const std::uintmax_t size = std::filesystem::file_size(path, unknown); !unknown)
        bytes.reserve(size);
    char buffer[16384];
    while (const size_t count = std::fread(buffer, 1, sizeof(buffer), file.get()))
        bytes.append(buffer, count);
    if (std::ferror(file.get()))
        return std::nullopt;
    return bytes;
}

void WriteAtomically(const std::filesystem::path& path, std::string_view bytes)
{
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);

    const std::filesystem::path temporary = path.string() + ".tmp";
    if (!WriteAndFlush(temporary, bytes) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        std::filesystem::remove(temporary, ignored);
        throw std::system_error(reason, std::generic_category(), "Cannot write " + path.string());
    }
}

} // namespace Quorvel::Host::Files
