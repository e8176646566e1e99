#pragma once

#include "app/IGameSystem.h"
#include "content/downloads/DownloadQueue.h"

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

    // TODO: DuelThemeProfile, PlayerState: on Begin and when "InfluencerLevel" changes, pass the locked themes to
    // DownloadCovers.
    void DownloadCovers(std::vector<LockedTheme> themes, int playerLevel);

    const std::vector<AssetHandle>& DownloadsInProgress() const { return _queue.DownloadsInProgress(); }

private:
    GameSystemProvider& _systems;
    DownloadQueue _queue;
};

} // namespace Quorvel::Game
