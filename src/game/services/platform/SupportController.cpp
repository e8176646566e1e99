/*
 * Signs the player in to the help desk and keeps a set of facts about them in one shared
 * SupportState. Start fills that set and ShowFAQ hands it over, so a level or purchase total that
 * changes in between is not seen until Start runs again.
 */
#include "game/services/platform/SupportController.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/model/UserState.h"
#include "data/player/PlayerState.h"
#include "game/services/platform/ServiceSettings.h"
#include "host/services/SupportService.h"

namespace Quorvel::Game {

namespace {

struct SupportState
{
    ISupportService::Metadata Metadata;
};

} // namespace

void SupportController::Start(const GameSystemProvider& systems)
{
    const ServiceSettings& settings = ServiceSettings::Get();
    ISupportService& support = Service<ISupportService>::Get();
    support.Install({.ApiKey = settings.SupportApiKey,
                     .Domain = settings.SupportDomain,
                     .PlatformId = settings.SupportPlatformId,
                     .Options = {{"enableAutomaticThemeSwitching", "yes"}}});
    support.LogIn(systems.Username(), "");

    const GameState& state = systems.GetGameState();
    const UserState& user = state.GetUserState();
    // Assigning under the key replaces the entries of an earlier Start instead of adding to them.
    Global<SupportState>().Metadata["hs-custom-metadata"] = {{"Level", state.Player().LastCollectedInfluencerReward()},
                                                             {"LTV", user.GetTotalPurchases(true)},
                                                             {"Days Playing", user.CalendarDaysPlaying()},
                                                             {"Install Version", user.InstallVersion()}};
}

void SupportController::ShowFAQ()
{
    // If Start has not run yet, the metadata goes out without the player's entries.
    Service<ISupportService>::Get().ShowFAQ(Global<SupportState>().Metadata);
}

} // namespace Quorvel::Game
