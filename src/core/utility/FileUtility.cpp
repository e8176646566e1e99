#include "core/utility/FileUtility.h"

#include "host/device/FileWriter.h"

namespace Quorvel::Core::FileUtility {

std::string LoadFile(const std::filesystem::path& path)
{
    if (std::optional<std::string> text = FileWriter::Read(path))
        return std::move(*text);
    if (std::filesystem::is_regular_file(path))
        throw std::system_error(std::make_error_code(std::errc::io_error), "Cannot read " + path.string());
    return {};
}

void EnsureFolderExists(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
}

std::filesystem::directory_entry CreateDirectoryIfMissing(const std::filesystem::path& folder)
{
    EnsureFolderExists(folder);
    return std::filesystem::directory_entry(folder);
}

} // namespace Quorvel::Core::FileUtility
