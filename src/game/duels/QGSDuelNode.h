#pragma once

#include "game/duels/DuelController.h"
#include "host/base/Routine.h"
#include "net/QGSNode.h"

namespace Quorvel::Game {

/// Tells the server of duels, and asks it for opponents.
class DuelController::QGSDuelNode final : public QGSNode
{
public:
    /// Seconds after which a bot steps in.
    static constexpr float OpponentTimeout = 15;

    explicit QGSDuelNode(DuelController& controller) : _controller(controller) {}

    void RequestOpponents(const DuelChallengeProfile& challenge);
    void CancelTimeout() const;
    void StartDuel(const Duel& duel) const;
    void EndDuel(const Duel& duel, bool didWin, const ResourceCollection& rewards) const;

private:
    /// No response is the time-out.
    void DuelOpponentsReceived(const WorkerResponse* response, int challengeId, int request);
    bool AddOpponents(const WorkerResponse& response, int challengeId) const;

    DuelController& _controller;
    RoutineHandle _timeout;
    int _latestRequest = 0;
};

} // namespace Quorvel::Game
