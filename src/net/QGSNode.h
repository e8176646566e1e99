#pragma once

#include "core/events/EventData.h"
#include "net/Response.h"

namespace Quorvel::Game {

/// An answer that no callback was waiting for.
struct QGSResponseEvent : EventData
{
    explicit QGSResponseEvent(WorkerResponse response) : EventData(nullptr), Response(std::move(response)) {}

    const WorkerResponse Response;
};

/// Base of the objects through which a feature talks to the server. A reload of the game ends its subscription.
class QGSNode : public Object
{
protected:
    QGSNode();

    /// Most nodes work through their requests' callbacks alone, and leave this be.
    virtual void ResponseReceived(const QGSResponseEvent&) {}
};

} // namespace Quorvel::Game
