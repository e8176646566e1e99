#pragma once

#include "net/Request.h"
#include "net/Response.h"

namespace Quorvel::Game {

class GameSystemProvider;
class WorkerRequestData;

/// Stands in for the server where the voting screens cannot go on without an answer.
class OfflineController
{
public:
    explicit OfflineController(GameSystemProvider* systems) : _systems(systems) {}

    /// Answers at once, through the event's callback. Any other request is dropped.
    void Handle(const WorkerRequestData& event) const;

private:
    WorkerResponse AnswerPair(const Request& request) const;
    WorkerResponse AnswerSubmission(const Request& request) const;
    WorkerResponse AnswerScore(const Request& request) const;
    WorkerResponse AnswerEvents(const Request& request) const;

    GameSystemProvider* _systems;
};

} // namespace Quorvel::Game
