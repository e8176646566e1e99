/*
 * Writes a small asset tree with its own catalogue and opens the store on it. Files from earlier
 * calls stay in the folder, and reopening the store follows each round of writing.
 */
#include "support/TemporaryAssets.h"

#include "host/assets/AssetStore.h"
#include "host/base/Files.h"

namespace Quorvel::Host {

void TemporaryAssets::Ship(const std::map<std::string, std::string>& files)
{
    std::filesystem::create_directories(_folder.Path() / "art");
    Files::WriteAtomically(_folder.Path() / "catalogue.xml", R"(<Catalogue><Folder path="art"/></Catalogue>)");
    for (const auto& [path, content] : files)
        Files::WriteAtomically(_folder.Path() / path, content);
    AssetStore::Open(_folder.Path());
}

} // namespace Quorvel::Host
