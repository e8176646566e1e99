/*
 * Gives the player stamina as time passes, one point for each recharge interval. The player's
 * recharge timestamp is the clock: CatchUp pays the points earned since then, and
 * CheckRegeneration keeps at most one timer, whose AddNextPoint pays and schedules the next. Begin
 * sets the maximum and listens to the player; Pause drops only the timer, End the listener too.
 */
#include "data/player/StaminaController.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "core/time/GameTime.h"
#include "core/time/Scheduler.h"
#include "core/utility/CollectionUtility.h"
#include "data/player/PlayerEvents.h"
#include "data/player/PlayerState.h"
#include "data/tunables/ParametersData.h"
#include "game/home/screens/TopHUDView.h"
#include "host/base/Numbers.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

namespace {

std::int64_t Now()
{
    return ToInt64(GameTime::Current());
}

} // namespace

StaminaController::StaminaController(GameSystemProvider& systems) : _systems(systems) {}

void StaminaController::Begin()
{
    // Drops an earlier timer and listener, so that a second Begin does not listen twice.
    End();
    _watchedPlayer = &Player();
    _watchedPlayer->StaminaChanged += {this, &StaminaController::OnStaminaChanged};
    // Must precede CatchUp, which measures its room by the maximum. Passing true skips the
    // regeneration check, which could restart the clock before the earned points are counted.
    UpdatePlayerMaxStamina(true);
    CatchUp();
}

void StaminaController::End()
{
    CancelNextPoint();
    if (_watchedPlayer)
        _watchedPlayer->StaminaChanged -= {this, &StaminaController::OnStaminaChanged};
}

void StaminaController::Pause()
{
    CancelNextPoint();
}

int StaminaController::GetMaxStamina() const
{
    const ParametersData::LevelTable& table = _systems.GetParametersData().MaxStaminaThresholds;
    return table.GetOrDefault(CollectionUtility::GetLowestKeyOverThreshold(table, Player().InfluencerLevel()));
}

void StaminaController::UpdatePlayerMaxStamina(bool init)
{
    Player().SetMaxStamina(GetMaxStamina());
    if (!init)
        CheckRegeneration(true);
}

std::int64_t StaminaController::GetStaminaRechargeTimeLeft() const
{
    return _nextStaminaRegenerationTick - Now();
}

PlayerState& StaminaController::Player() const
{
    return _systems.GetGameState().Player();
}

void StaminaController::CatchUp()
{
    PlayerState& player = Player();
    const std::int64_t interval = _systems.GetParametersData().StaminaRechargeInterval;
    const std::int64_t start = player.GetRechargeTimestamp();
    const std::int64_t earned = interval > 0 ? (Now() - start) / interval : 0;
    const int room = std::max(0, player.MaxStamina() - player.Stamina());
    // The lower bound covers a clock that stands before the start time.
    if (const auto points = static_cast<int>(std::clamp<std::int64_t>(earned, 0, room)); points > 0) {
        player.AddStamina(points, false);
        EventQueue::CallEvent(PlayerAddStaminaEvent(this, points, player.MaxStamina(), start));
        // Moves on by whole intervals and not to the present, so the remainder still counts: at an
        // interval of 300, 1000 seconds earn 3 points and leave 100 towards the next.
        player.UpdateRechargeTimestamp(start + points * interval);
    }
    CheckRegeneration(false);
    if (auto* wallet = _systems.GetUI().GetMenuManager().HUD().TryGetSection<TopHUDView>())
        wallet->RefreshCells(false, false, true, false, true);
}

void StaminaController::CheckRegeneration(bool restart)
{
    PlayerState& player = Player();
    if (player.Stamina() >= player.MaxStamina()) {
        if (_nextPoint) {
            CancelNextPoint();
            SetNextTick(0);
        }
        return;
    }
    // A running timer is kept, so another call does not put off the next point.
    if (_nextPoint)
        return;

    // A restart begins a full interval now; without one, the time already run since the timestamp
    // counts.
    if (restart) {
        player.UpdateRechargeTimestamp(Now());
        EventQueue::CallEvent(PlayerUseStaminaEvent(this));
    }
    const std::int64_t due = player.GetRechargeTimestamp() + _systems.GetParametersData().StaminaRechargeInterval;
    _nextPoint = Scheduler::ScheduleIn({this, &StaminaController::AddNextPoint}, static_cast<float>(due - Now()));
    SetNextTick(due);
}

void StaminaController::AddNextPoint()
{
    PlayerState& player = Player();
    // A timer fires late when the machine slept with the game open: it owes every point earned since the last.
    const std::int64_t interval = _systems.GetParametersData().StaminaRechargeInterval;
    const std::int64_t earned = interval > 0 ? (Now() - player.GetRechargeTimestamp()) / interval : 1;
    // At least 1, since std::clamp needs an upper bound no lower than its lower one.
    const int room = std::max(1, player.MaxStamina() - player.Stamina());
    const auto points = static_cast<int>(std::clamp<std::int64_t>(earned, 1, room));
    player.AddStamina(points, false);
    EventQueue::CallEvent(PlayerAddStaminaEvent(this, points, player.MaxStamina(), player.GetRechargeTimestamp()));
    _systems.GetUI().GetMenuManager().HUD().AnimateResourceRefresh(GameResource::Stamina.Name);
    // The fired timer must be forgotten first, or CheckRegeneration would take it for a running
    // one and schedule nothing.
    _nextPoint.reset();
    CheckRegeneration(true);
}

void StaminaController::CancelNextPoint()
{
    if (_nextPoint)
        Scheduler::UnscheduleRoutine(*_nextPoint);
    _nextPoint.reset();
}

void StaminaController::SetNextTick(std::int64_t time)
{
    _nextStaminaRegenerationTick = time;
    NextStaminaRegenerationTickDefined(GetStaminaRechargeTimeLeft());
}

} // namespace Quorvel::Game
