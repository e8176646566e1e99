/*
 * Carries out the developer cheats by changing the live game state directly, and for some of them
 * then announces the change on the event queue. The cheats reach state, profiles, controllers and
 * menus through the provider given to SetSystemProvider, so that call has to come before the first
 * cheat. Constructing the controller also puts the console's canvas under the engine's root.
 */
#include "game/services/console/DebugController.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "core/time/GameTime.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileManager.h"
#include "game/duels/DuelController.h"
#include "game/duels/records/DuelState.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/duels/records/DuelThemeProfile.h"
#include "game/duels/records/ThemeSetProfile.h"
#include "game/home/screens/MainMenu.h"
#include "game/home/screens/StatusPopupMenu.h"
#include "game/services/console/DebugConsole.h"
#include "game/services/records/DebugRequests.h"
#include "game/voting/VotingController.h"
#include "game/voting/records/VotingChallengeProfile.h"
#include "game/voting/records/VotingEventState.h"
#include "game/voting/records/VotingState.h"
#include "host/assets/AssetStore.h"
#include "host/base/Global.h"
#include "host/base/Numbers.h"
#include "host/scene/Engine.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

DebugController& DebugController::Create()
{
    return Global<DebugController>();
}

DebugController* DebugController::Instance()
{
    return ExistingGlobal<DebugController>();
}

DebugController::DebugController()
{
    // The result is not used; the call reaches the console before the canvas is instantiated.
    DebugConsole::Instance();
    AssetStore::InstantiateNow("UI.DebugCanvas", &Engine::Root());
}

void DebugController::SetSystemProvider(GameSystemProvider& systems)
{
    _systems = &systems;
}

void DebugController::DebugGiveResources(const ResourceCollection& resources)
{
    Systems().GetGameState().Give(resources);
    EventQueue::CallEvent(DebugGiveResourcesEvent(resources, this));
}

void DebugController::DebugGiveStatusLevel()
{
    constexpr int StarStatus = 255000;
    Systems().GetGameState().Player().IncreaseStatusLevel(StarStatus, 1);
    MenuManager& menus = Systems().GetUI().GetMenuManager();
    // The level rises on every call, but the popup opens only when none is open or queued, so
    // repeated calls don't stack popups.
    if (!menus.IsMenuOpenOrQueued<StatusPopupMenu>())
        menus.OpenMenu<StatusPopupMenu>(MenuDisplayMode::Instant)->Setup(StarStatus);
}

void DebugController::DebugGiveTrophies()
{
    Systems().GetGameState().Duel().IncrementStars();
    EventQueue::CallEvent(DebugGiveTrophiesEvent(this));
}

void DebugController::DebugProgressSubtheme()
{
    const ProfileManager& profiles = Systems().GetProfileManager();
    // Walks sets, themes and subthemes in order and stops at the first one that could be
    // completed, so a call finishes at most one. When all are finished, nothing happens.
    for (const auto& set : Systems().GetDuelController().GetUnlockedThemeSets())
        for (const auto& theme : profiles.GetProfiles<DuelThemeProfile>(set->Themes))
            for (const auto& subtheme : profiles.GetProfiles<DuelSubthemeProfile>(theme->Subthemes))
                if (TryCompleteSubtheme(*subtheme, theme->ProfileId))
                    return;
}

bool DebugController::TryCompleteSubtheme(const DuelSubthemeProfile& subtheme, int themeId)
{
    GameState& state = Systems().GetGameState();
    // Five challenges need a progress of 5. A subtheme without challenges needs 1, because with 0
    // a progress of 0 would already count as finished and it could never be completed here.
    const int required = std::max(1, static_cast<int>(subtheme.Challenges.size()));
    // A reference to the stored entry, so assigning to it below changes the state itself.
    int& progress = state.Duel().SubThemesProgress[subtheme.ProfileId];
    if (progress >= required)
        return false;

    progress = required;
    // A subtheme without challenges counts as a voting: it is entered as a finished voting
    // challenge and its theme as finished. Otherwise the duel controller refreshes its wins, which
    // must come after the new progress is written.
    if (subtheme.Challenges.empty()) {
        state.Voting().IncrementMiniVotingSubmissions();
        state.Voting().FinishedVotingChallenges.push_back(subtheme.ProfileId);
        state.Duel().FinishedThemesIds.push_back(themeId);
    } else {
        Systems().GetDuelController().RefreshDuelsWon();
    }
    if (auto* home = Systems().GetUI().GetMenuManager().IsCurrentPage<MainMenu>())
        home->RefreshMainMenuCells();
    EventQueue::CallEvent(DebugProgressSubthemeEvent(subtheme.ProfileId, this));
    return true;
}

void DebugController::DebugFinishVoting()
{
    const VotingState& voting = Systems().GetGameState().Voting();
    // Moves each start back so that start plus duration is 60 seconds from now. At time 10000 with
    // a duration of 3600 the start becomes 6460, and 6460 + 3600 = 10060. Submissions without a
    // profile keep their start.
    for (const auto& [id, submission] : voting.VotingSubmissions)
        if (const auto challenge = Systems().GetProfileManager().GetProfile<VotingChallengeProfile>(id))
            submission->StartTime = ToInt64(GameTime::Current()) + 60 - challenge->GetDuration(voting);
    // After the loop, so that the controller works from the new start times.
    Systems().GetVotingController().RefreshSubmissions();
}

void DebugController::UnlockRunwayTab()
{
    constexpr int Submissions = 4;
    Systems().GetGameState().Voting().AddToRunwaySubmissions(Submissions);
    EventQueue::CallEvent(DebugUnlockRunwayTab(this, Submissions));
}

} // namespace Quorvel::Game
