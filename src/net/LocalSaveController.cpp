#include "net/LocalSaveController.h"

#include "host/assets/AssetStore.h"
#include "host/base/Files.h"
#include "host/device/Device.h"
#include "host/device/FileWriter.h"

#include <fmt/format.h>

namespace Quorvel::Game::LocalSaveController {

std::filesystem::path GetSaveGameFullPath(std::string_view name)
{
    return Device::DataFolder() / fmt::format("{}.sav", name);
}

void SaveLocalSaveGame(std::string text, std::string_view name, FileWriter::Done done)
{
    FileWriter::Shared().Write(GetSaveGameFullPath(name), std::move(text), std::move(done));
}

std::optional<std::string> GetLocalSaveGameString(std::string_view name)
{
    // What is read back may be set aside or copied next, so the disk must hold it. Other files need not wait.
    FileWriter::FinishShared(GetSaveGameFullPath(name));
    return Files::ReadRegular(GetSaveGameFullPath(name), MaxSaveBytes);
}

std::optional<std::string> GetDefaultSaveGameString()
{
    return AssetStore::ReadResource(DEFAULT_SAVE_GAME_PATH);
}

namespace {

std::filesystem::path DamagedPath(std::string_view name, int number)
{
    return GetSaveGameFullPath(fmt::format("{}.damaged-{}", name, number));
}

std::filesystem::path UnusedDamagedPath(std::string_view name)
{
    for (int number = 1;; ++number) {
        std::filesystem::path aside = DamagedPath(name, number);
        if (!std::filesystem::exists(aside))
            return aside;
    }
}

} // namespace

std::filesystem::path SetAside(std::string_view name)
{
    std::filesystem::path aside = UnusedDamagedPath(name);
    std::filesystem::rename(GetSaveGameFullPath(name), aside);
    return aside;
}

std::filesystem::path KeepCopy(std::string_view name, std::string_view text)
{
    // The game may end before anything overwrites the save, and then the next start finds the same damage: one copy
    // of it is enough.
    for (int number = 1;; ++number) {
        std::filesystem::path aside = DamagedPath(name, number);
        if (!std::filesystem::exists(aside)) {
            Files::WriteAtomically(aside, text);
            return aside;
        }
        if (Files::Read(aside) == text)
            return aside;
    }
}

} // namespace Quorvel::Game::LocalSaveController
