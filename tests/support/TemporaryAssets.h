#pragma once

#include "support/TemporaryFolder.h"

#include <map>
#include <string>

namespace Quorvel::Host {

/// Puts a test's own files in place of the shipped assets. Those under "resources/" are resources, and those under
/// "art/" have addresses.
class TemporaryAssets
{
public:
    /// Path to content. Call it again to add or replace files.
    void Ship(const std::map<std::string, std::string>& files);

private:
    TemporaryFolder _folder;
};

} // namespace Quorvel::Host
