#pragma once

#include "core/events/EventData.h"
#include "net/Request.h"
#include "net/Response.h"

namespace Quorvel::Game {

/// An answer that no callback was waiting for.
struct QGSResponseEvent : EventData
{
    explicit QGSResponseEvent(WorkerResponse response) : EventData(nullptr), Response(std::move(response)) {}

    const WorkerResponse Response;
};

/// A request that the server would not accept. The bridge only counts those, and does not raise this.
struct QGSRejectedEvent : EventData
{
    explicit QGSRejectedEvent(Request request) : EventData(nullptr), RejectedRequest(std::move(request)) {}

    const Request RejectedRequest;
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
