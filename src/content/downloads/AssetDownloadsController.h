#pragma once

#include "app/IGameSystem.h"
#include "content/downloads/DownloadQueue.h"
#include "core/model/ModelBase.h"

namespace Quorvel::Game {

class GameSystemProvider;

/// Fetches the covers of the duel themes that the player is about to unlock.
class AssetDownloadsController : public Object, public IGameSystem
{
public:
    static constexpr int PREDOWNLOAD_LEVEL_GAP = 3;

    /// What a theme still asks of the player. The fields are in the order that decides which cover comes first.
    struct LockedTheme
    {
        int InfluencerLevel = 0;
        int DuelsWon = 0;
        int DuelStars = 0;
        int Id = 0;
        int CoverId = 0;

        auto operator<=>(const LockedTheme&) const = default;
    };

    explicit AssetDownloadsController(GameSystemProvider& systems, IPackageSource& source = IPackageSource::Shipped());

    /// Downloads now, and again whenever the player's level changes.
    void Begin() override;
    void DownloadCovers(std::vector<LockedTheme> themes, int playerLevel);

    const std::vector<AssetHandle>& DownloadsInProgress() const { return _queue.DownloadsInProgress(); }

private:
    void OnPlayerChanged(ModelBase& player, std::string_view property);
    void UpdateAndDownload();

    GameSystemProvider& _systems;
    DownloadQueue _queue;
};

} // namespace Quorvel::Game
