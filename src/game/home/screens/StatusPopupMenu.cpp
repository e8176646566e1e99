/*
 * Fills the shared promotion popup with the pending rewards and title of one status ladder. Setup
 * reads both from the player's state and the status controller, and runs again when the menu
 * initializes, so it must give a sound result however often it is called. Claiming and moving on
 * are left to the controller.
 */
#include "game/home/screens/StatusPopupMenu.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "app/audio/SoundManager.h"
#include "app/audio/SoundParameters.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileManager.h"
#include "game/home/StatusController.h"
#include "game/home/records/StatusProfile.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {

void StatusPopupMenu::Describe(Type<StatusPopupMenu>& type)
{
    type.Base<PromotionPopup>()
        .Property("StatusName", &StatusPopupMenu::StatusName)
        .Property("NewSetsUnlocked", &StatusPopupMenu::NewSetsUnlocked);
}

// The title index is capped at the last level. On a ladder of 10 levels, a saved level of 12 gives
// min(12, 9) = 9, the last title. If the ladder is missing or has no levels, the name stays as it
// was.
void StatusPopupMenu::Setup(int statusId)
{
    // The resolved id is stored, so calling Setup again with it picks the same ladder.
    _statusId = statusId != 0 ? statusId : StatusProfile::INFLUENCER_STATUS;
    const StatusController& status = Systems().GetStatusController();
    const int level = Systems().GetGameState().Player().GetStatusLevel(_statusId);
    ShowRewards(status.GetPendingRewards(_statusId));
    SetNewSetsUnlocked(status.StatusNewlyUnlockedThemeSets.contains(level));
    // A save may be higher up than the ladder now reaches.
    if (const auto ladder = Profiles().GetProfile<StatusProfile>(_statusId); ladder && !ladder->Levels.empty())
        SetStatusName(ladder->Levels[std::min(static_cast<size_t>(level), ladder->Levels.size() - 1)].Name);
}

void StatusPopupMenu::OnViewLoaded()
{
    Systems().GetAudio().PlayEffect(SoundParameters::StatusUp, 1, 0.5f);
    Systems().GetAudio().PlayEffect(SoundParameters::RewardShine(), 1, 0.5f);
}

void StatusPopupMenu::PayRewards()
{
    // Pays by ladder id and not from the displayed collection, so the amounts that ShowRewards
    // zeroed do not reduce the payment.
    Systems().GetStatusController().ProcessPendingStatusRewards(_statusId);
}

void StatusPopupMenu::OpenNext()
{
    Systems().GetStatusController().TryOpenStatusPopupMenu();
}

void StatusPopupMenuView::Describe(Type<StatusPopupMenuView>& type)
{
    using Self = StatusPopupMenuView;
    type.Base<PromotionPopupView>()
        .Field("statusNameLabel", &Self::_statusNameLabel)
        .Field("newSetsUnlocked", &Self::_newSetsUnlocked)
        .BindTo("StatusName", &Self::SetStatusName)
        .BindTo("NewSetsUnlocked", &Self::SetNewSetsUnlocked);
}

void StatusPopupMenuView::SetStatusName(const std::string& name)
{
    _statusNameLabel->SetLiteralText(name);
}

} // namespace Quorvel::Game
