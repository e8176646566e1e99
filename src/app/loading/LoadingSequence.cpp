/*
 * Start runs the phase at _phaseIndex, whose Finish or Fail leads through End to Continue.
 * Continue moves the index on and, after a success only, schedules Start for the next frame; past
 * the last phase, Start announces the end of loading.
 */
#include "app/loading/LoadingSequence.h"

#include "core/log/GameLog.h"
#include "core/time/Scheduler.h"

namespace Quorvel::Game {

void GameController::SetupPhase::End(bool isSuccess)
{
    // Whatever else it was listening to falls silent.
    EndLife();
    // PhaseOver is emptied before its old value runs, so a second End no longer reaches the
    // sequence.
    std::exchange(PhaseOver, {})(isSuccess);
}

void GameController::LoadingSequence::Start()
{
    if (_phaseIndex >= PhaseCount()) {
        OnLoadingFinished()(_phaseIndex, PhaseCount());
        _controller._gameLoaded = true;
        return;
    }
    SetupPhase& phase = *_phases[_phaseIndex];
    Logger.I("Loading phase: {0} ({1}/{2})", TypeName(typeid(phase)), _phaseIndex + 1, PhaseCount());
    phase.PhaseOver = {this, &LoadingSequence::Continue};
    OnPhaseBegun()(_phaseIndex, PhaseCount());
    phase.OnStart();
}

void GameController::LoadingSequence::Continue(bool isSuccess)
{
    _controller.SetProgress(++_phaseIndex, PhaseCount());
    if (isSuccess)
        Scheduler::ScheduleNextFrame({this, &LoadingSequence::Start});
}

void GameController::LoadingSequence::Break()
{
    Logger.I("Loading sequence: broken at step {0}!", _phaseIndex);
    EndLife();
    _phases.clear();
}

} // namespace Quorvel::Game
