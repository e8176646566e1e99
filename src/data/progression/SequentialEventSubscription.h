#pragma once

#include "core/codec/Encodable.h"
#include "core/containers/OrderedDictionary.h"
#include "core/events/EventData.h"
#include "host/base/Delegate.h"

namespace Quorvel::Game {

/// An event that content waits for, and the values that it must carry.
class EventSubscriptionRequirement : public IMultiSerializable
{
public:
    static constexpr char TYPE_NAMESPACE_ROOT[] = "Quorvel.";

    /// "Game.ClothesBoughtEvent".
    std::string EventName;
    /// Compared with the fields that the event encodes, as texts; flags are "True" and "False".
    OrderedDictionary<std::string, std::string> Parameters;

    /// Null unless the name is that of a registered event.
    const TypeInfo* EventType() const;
    bool IsValid() const { return EventType() != nullptr; }
    /// Looks only at the parameters.
    bool IsSatisfied(const EventData& event) const;
    std::string ToString() const;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

/// Waits for a sequence of events, then calls back once. Events out of turn are ignored.
class SequentialEventSubscription : public Object, public IMultiSerializable
{
public:
    /// Starts over from the first event.
    void Listen(Action<> onComplete);
    void Cancel();
    bool IsListening() const { return _isListening; }

    const std::vector<EventSubscriptionRequirement>& Sequence() const { return _subData; }

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
    void HandleEvent(EventData& event);

    std::vector<EventSubscriptionRequirement> _subData;
    std::size_t _currentIndex = 0;
    bool _isListening = false;
    Action<> _onComplete;
    /// One event reaches both a subscription to its class and one to its base, but takes only one step.
    Life _lastMatch;
};

} // namespace Quorvel::Game
