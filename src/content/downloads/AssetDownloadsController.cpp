#include "content/downloads/AssetDownloadsController.h"

#include "content/assets/Address.h"
#include "core/log/GameLog.h"
#include "host/base/Numbers.h"

namespace Quorvel::Game {

AssetDownloadsController::AssetDownloadsController(GameSystemProvider& systems, IPackageSource& source)
    : _systems(systems), _queue(source)
{
    _queue.Drained += [] { GameLog::Info("PRE DOWNLOAD COMPLETED"); };
}

void AssetDownloadsController::DownloadCovers(std::vector<LockedTheme> themes, int playerLevel)
{
    std::ranges::sort(themes);
    std::vector<std::string> addresses;
    for (const LockedTheme& theme : themes)
        if (theme.InfluencerLevel <= SaturatingAdd(playerLevel, PREDOWNLOAD_LEVEL_GAP))
            addresses.push_back(Address::ThemeCover(theme.CoverId));
    _queue.Enqueue(addresses);
}

} // namespace Quorvel::Game
