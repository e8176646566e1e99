/*
 * Queues the covers of locked themes whose level requirement is at most a few levels above the
 * player's. Begin subscribes to the player's changes and makes a first pass; each change of
 * InfluencerLevel makes another. A pass collects the themes with unsatisfied requirements, sorts
 * and filters them, and hands their addresses to the queue, which does not add one that is already
 * waiting.
 */
#include "content/downloads/AssetDownloadsController.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "content/assets/Address.h"
#include "core/log/GameLog.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileManager.h"
#include "game/duels/records/DuelThemeProfile.h"
#include "host/base/Numbers.h"

namespace Quorvel::Game {

AssetDownloadsController::AssetDownloadsController(GameSystemProvider& systems, IPackageSource& source)
    : _systems(systems), _queue(source)
{
    _queue.Drained += [] { GameLog::Info("PRE DOWNLOAD COMPLETED"); };
}

void AssetDownloadsController::Begin()
{
    _systems.GetGameState().Player().PropertyChanged.AddOnce({this, &AssetDownloadsController::OnPlayerChanged});
    UpdateAndDownload();
}

void AssetDownloadsController::OnPlayerChanged(ModelBase&, std::string_view property)
{
    if (property == "InfluencerLevel")
        UpdateAndDownload();
}

void AssetDownloadsController::UpdateAndDownload()
{
    std::vector<LockedTheme> locked;
    for (const auto& theme : _systems.GetProfileManager().GetAllProfiles<DuelThemeProfile>())
        if (const RequirementsCollection& needs = theme->Requirements; !needs.IsSatisfied(_systems))
            locked.push_back(
                {needs.InfluencerLevel, needs.DuelsWon, needs.DuelStars, theme->ProfileId, theme->CoverId});
    DownloadCovers(std::move(locked), _systems.GetGameState().Player().InfluencerLevel());
}

void AssetDownloadsController::DownloadCovers(std::vector<LockedTheme> themes, int playerLevel)
{
    // Compares field by field starting with the level, so covers of lower levels are enqueued
    // first.
    std::ranges::sort(themes);
    std::vector<std::string> addresses;
    // With a gap of 3, a player at level 5 gets covers up to level 8, and level 9 waits for a
    // later pass. Themes at or below the player's level are here because another requirement is
    // open.
    for (const LockedTheme& theme : themes)
        if (theme.InfluencerLevel <= SaturatingAdd(playerLevel, PREDOWNLOAD_LEVEL_GAP))
            addresses.push_back(Address::ThemeCover(theme.CoverId));
    _queue.Enqueue(addresses);
}

} // namespace Quorvel::Game
