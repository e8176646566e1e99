/*
 * Ties a uniquely named folder under the system's temporary path to an object's lifetime.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>

namespace Quorvel::Host {

TemporaryFolder::TemporaryFolder()
{
    std::string name = std::filesystem::temp_directory_path() / "stylaria-XXXXXX";
    // Overwrites the X's in place, so the name must be a writable string.
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Quorvel::Host
