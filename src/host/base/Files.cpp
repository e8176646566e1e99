/*
 * Reads files whole and replaces them in one step. Read reports any failure as no value, while
 * ReadRegular keeps that for a missing file and throws for the rest. Writing goes to a temporary
 * file, which takes the target's place only after its bytes are flushed and synced.
 */
#include "host/base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace Quorvel::Host::Files {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const std::filesystem::path& path, const char* mode)
{
    // The deleter is not run for null, so a failed open needs no special care.
    return {std::fopen(path.c_str(), mode), std::fclose};
}

bool WriteAndFlush(const std::filesystem::path& path, std::string_view bytes, const std::function<int(int)>& sync)
{
    const File file = Open(path, "wbe");
    // The order matters: fflush hands the buffered bytes to the system, and only then can sync
    // push them to the disk. Empty content skips fwrite, which would return 0 for a size of 0 and
    // look like a failure.
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && sync(fileno(file.get())) == 0;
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
    // Only a hint: when the size cannot be told, the string grows as it is read.
    if (const std::uintmax_t size = std::filesystem::file_size(path, unknown); !unknown)
        bytes.reserve(size);
    char buffer[16384];
    while (const size_t count = std::fread(buffer, 1, sizeof(buffer), file.get()))
        bytes.append(buffer, count);
    // fread returns 0 both at the end and on an error, so a broken read is told apart here and its
    // partial bytes are dropped.
    if (std::ferror(file.get()))
        return std::nullopt;
    return bytes;
}

std::optional<std::string> ReadRegular(const std::filesystem::path& path, std::size_t limit)
{
    // Not blocking: a pipe in the file's place would wait for a writer.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throw std::runtime_error("The file cannot be opened: " + std::generic_category().message(errno) + ".");
    }
    // Closes the descriptor on every way out, the throws below included.
    const std::unique_ptr<const int, void (*)(const int*)> closing(&descriptor, [](const int* open) { close(*open); });
    struct stat status
    {
    };
    // Asks about the open descriptor, not the path, so the checks apply to the very file that is
    // read, even if the path is replaced meanwhile.
    if (fstat(descriptor, &status) != 0)
        throw std::runtime_error("The file cannot be read: " + std::generic_category().message(errno) + ".");
    if (!S_ISREG(status.st_mode))
        throw std::runtime_error(S_ISDIR(status.st_mode) ? "It is a folder, not a file." : "It is not a file.");
    const auto tooLarge = [limit] {
        return std::runtime_error("It is larger than " + std::to_string(limit) + " bytes, more than it can be.");
    };
    // Refused before any memory is reserved. A size equal to the limit still passes.
    if (static_cast<std::uintmax_t>(status.st_size) > limit)
        throw tooLarge();

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[16384];
    // One byte past the limit tells a file that grew meanwhile.
    for (;;) {
        const ssize_t count = read(descriptor, buffer, sizeof(buffer));
        // A signal broke in before any data came; the read is simply repeated.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw std::runtime_error("The file cannot be read: " + std::generic_category().message(errno) + ".");
        if (count == 0)
            return bytes;
        bytes.append(buffer, static_cast<std::size_t>(count));
        // Checked after each block, so a growing file can overshoot the limit by at most one
        // buffer before it is refused.
        if (bytes.size() > limit)
            throw tooLarge();
    }
}

void ReadAhead(const std::filesystem::path& path)
{
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    // A length of 0 means up to the end of the file. The result is ignored, since this only
    // advises the system and changes no content.
    posix_fadvise(descriptor, 0, 0, POSIX_FADV_WILLNEED);
    close(descriptor);
}

void WriteAtomically(const std::filesystem::path& path, std::string_view bytes)
{
    WriteAtomically(path, bytes, fsync);
}

void WriteAtomically(const std::filesystem::path& path, std::string_view bytes, const std::function<int(int)>& sync)
{
    std::error_code ignored;
    // An error here is left to the open below, which fails if the folder is still missing.
    std::filesystem::create_directories(path.parent_path(), ignored);

    // Placed beside the target, because rename can replace a file in one step only within the same
    // file system.
    const std::filesystem::path temporary = path.string() + ".tmp";
    if (!WriteAndFlush(temporary, bytes, sync) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved first, as removing the temporary file may change errno. The target keeps its old
        // content when any step before the rename fails.
        const int reason = errno;
        std::filesystem::remove(temporary, ignored);
        throw std::system_error(reason, std::generic_category(), "Cannot write " + path.string());
    }
}

} // namespace Quorvel::Host::Files
