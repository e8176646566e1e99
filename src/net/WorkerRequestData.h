#pragma once

#include "core/events/EventData.h"
#include "host/base/Delegate.h"
#include "net/Request.h"
#include "net/Response.h"

namespace Quorvel::Game {

/// Base of every event that the server is to hear of. Raising it on the bus is all it takes to send it.
///
///     struct PlayerNameChanged : WorkerRequestData
///     {
///         PlayerNameChanged(const std::string& name, const Object* sender)
///             : WorkerRequestData(sender, RequestType::PlayerNameChanged, {{"playerName", name}}) {}
///     };
///
/// A constructor with more to do fills Data in its body. An event whose payload must be read only when it is sent
/// overrides GenerateRequest.
class WorkerRequestData : public EventData
{
public:
    enum class Delivery
    {
        /// With the next batch, within five seconds.
        Queued,
        /// On the next frame, because the player is waiting for the answer.
        Immediate
    };

    /// Set it before raising the event. Called at most once: an answer may never come.
    Action<const WorkerResponse&> ResponseCallback;

    /// Each call gives a new identifier.
    virtual Request GenerateRequest() const;
    bool IsQueued() const { return _delivery == Delivery::Queued; }
    RequestType GetRequestType() const { return _type; }

protected:
    WorkerRequestData(const Object* sender, RequestType type, PayloadMap data = {},
                      Delivery delivery = Delivery::Queued);

    PayloadMap Data;

private:
    RequestType _type;
    Delivery _delivery;
};

} // namespace Quorvel::Game
