#pragma once

#include "host/base/Object.h"

#include <string>

namespace Quorvel::Core {

/// The base of everything that travels over the bus. An event without a payload takes one line:
///
///     struct HUDReadyEvent : EventData { using EventData::EventData; };
///
/// One that content refers to by name is also listed in its folder's `RegisterDerived<EventData, ...>()`.
class EventData : public Object
{
public:
    explicit EventData(const Object* sender = nullptr);

    /// Who raised it; null when nobody was named or the sender has gone.
    Object* Sender() const { return _sender.Get(); }
    bool IsFrom(const Life& sender) const { return _sender == sender; }

    /// "[Ev. Quorvel.Game.DuelEndedEvent detail]".
    virtual std::string ToString() const;
    virtual std::string AdditionalDebugString() const { return {}; }

private:
    Life _sender;
};

/// Every section of the HUD has loaded.
struct HUDReadyEvent : EventData
{
    using EventData::EventData;
};

} // namespace Quorvel::Core
