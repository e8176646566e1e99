#pragma once

#include "app/GameController.h"

namespace Quorvel::Game {

/// One step of loading. It may finish inside OnStart, or wait for something first.
class GameController::SetupPhase : public Object
{
public:
    explicit SetupPhase(GameController& controller) : _controller(controller) {}

    virtual void OnStart() = 0;

    /// Told once whether the phase succeeded.
    Action<bool> PhaseOver;

protected:
    void Finish() { End(true); }
    /// Loading stops for good; only a reload leads on.
    void Fail() { End(false); }
    GameSystemProvider& Systems() const { return _controller.Systems(); }

    GameController& _controller;

private:
    void End(bool isSuccess);
};

/// Runs phases one after another, each on the frame after the last one finished.
class GameController::LoadingSequence final : public Object
{
public:
    LoadingSequence(GameController& controller, Phases phases) : _controller(controller), _phases(std::move(phases)) {}

    void Start();
    /// The player left in the middle of it. Nothing of it runs any more.
    void Break();

private:
    void Continue(bool isSuccess);
    int PhaseCount() const { return static_cast<int>(_phases.size()); }

    GameController& _controller;
    Phases _phases;
    int _phaseIndex = 0;
};

} // namespace Quorvel::Game
