#pragma once

#include <filesystem>

namespace Quorvel::Host {

/// An empty folder that is removed, with all it holds, when this goes.
class TemporaryFolder
{
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace Quorvel::Host
