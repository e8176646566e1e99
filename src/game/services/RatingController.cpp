/*
 * Turns three gameplay events, a collected level reward, a won duel and a collected mini-voting
 * reward, into a possible prompt to rate the game. The handlers pass a trigger type to
 * OpenPopupIfNeeded, which asks IsPopupNeeded to compare the player's current count with the
 * triggers in the parameters data and opens RateMenu on a match. Rate records the rating, opens
 * the store link and pays the reward if it was the first. Pausing drops the subscriptions and
 * resuming restores them.
 */
#include "game/services/RatingController.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "core/model/UserState.h"
#include "core/utility/Format.h"
#include "data/player/GameResource.h"
#include "data/player/PlayerState.h"
#include "data/progression/ProgressUtility.h"
#include "data/tunables/ParametersData.h"
#include "game/duels/DuelEvents.h"
#include "game/home/records/LevelEvents.h"
#include "game/services/records/RatePopupTrigger.h"
#include "game/services/screens/RateMenu.h"
#include "game/voting/records/VotingRequests.h"
#include "host/device/Device.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"

#include <algorithm>

namespace Quorvel::Game {

void RatingController::Begin()
{
    _isValid = true;
    Subscribe();
}

void RatingController::Subscribe()
{
    // A rating given later in the run leaves the subscriptions in place until the next pause, so
    // IsPopupNeeded tests HasRated again.
    if (_systems.GetGameState().GetUserState().HasRated())
        return;
    EventQueue::Subscribe(this, &RatingController::OnLevelRewardCollected);
    EventQueue::Subscribe(this, &RatingController::OnDuelEnded);
    EventQueue::Subscribe(this, &RatingController::OnVotingRewardCollected);
}

void RatingController::Unsubscribe()
{
    EventQueue::UnsubscribeAll(this);
}

void RatingController::OnLevelRewardCollected(const LevelUpRewardCollected&)
{
    OpenPopupIfNeeded(RatePopupTriggerType::LevelUp);
}

void RatingController::OnDuelEnded(const DuelEndedEvent& event)
{
    if (event.IsWin)
        OpenPopupIfNeeded(RatePopupTriggerType::DuelsWon);
}

void RatingController::OnVotingRewardCollected(const CollectVotingRewardEvent& event)
{
    if (event.IsMiniVoting)
        OpenPopupIfNeeded(RatePopupTriggerType::MiniVoteResults);
}

void RatingController::OpenPopupIfNeeded(RatePopupTriggerType type)
{
    if (!IsPopupNeeded(type))
        return;
    _shownInThisRun = true;
    _systems.GetUI().GetMenuManager().OpenMenu<RateMenu>();
}

bool RatingController::IsPopupNeeded(RatePopupTriggerType type) const
{
    if (_shownInThisRun || _systems.GetGameState().GetUserState().HasRated())
        return false;
    return std::ranges::any_of(_systems.GetParametersData().RateTriggers, [&](const auto& trigger) {
        // The count must equal Amount exactly: a DuelsWon trigger with Amount 5 matches while the
        // count is 5, not at 4 or 6. The type is compared first, so no count is fetched for
        // triggers of another type.
        return trigger && trigger->Type == type && trigger->Amount == GetAmountForTriggerType(type);
    });
}

int RatingController::GetAmountForTriggerType(RatePopupTriggerType type) const
{
    switch (type) {
    case RatePopupTriggerType::DuelsWon:
        return ProgressUtility::GetNumberOfDuelsWon(_systems);
    case RatePopupTriggerType::MiniVoteResults:
        return ProgressUtility::GetNumberOfMiniVoteResults(_systems);
    case RatePopupTriggerType::LevelUp:
        return _systems.GetGameState().Player().LastCollectedInfluencerReward();
    default:
        throw std::invalid_argument("Nothing is counted for this rating trigger.");
    }
}

void RatingController::Rate()
{
    UserState& user = _systems.GetGameState().GetUserState();
    // Read before the flag is set; afterwards HasRated would be true and the reward would not be
    // paid.
    const bool isFirstTime = !user.HasRated();
    user.SetHasRated(true);
    OpenRateLink();
    if (isFirstTime)
        GiveReward();
}

void RatingController::OpenRateLink() const
{
    Device::OpenUrl(Format(_systems.GetParametersData().RateURLAndroid, Device::ApplicationId()));
}

void RatingController::GiveReward()
{
    const ResourceCollection& reward = _systems.GetParametersData().RateReward;
    if (reward.IsEmpty())
        return;
    _systems.GetGameState().Give(reward);
    // Gems alone get the HUD animation; a reward without them is still granted.
    if (reward.Gems > 0)
        _systems.GetUI().GetMenuManager().HUD().AnimateResourceRefresh(GameResource::Gems.Name);
}

} // namespace Quorvel::Game
