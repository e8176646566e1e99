/*
 * Holds the matching rules the bus applies to a subscription: whether an event is of its kind,
 * whether the sender fits, and whether two subscriptions count as the same.
 */
#include "core/events/EventSubscription.h"

#include "host/base/TypeInfo.h"

namespace Quorvel::Core {

EventKind::EventKind(const TypeInfo& type) : _id(&type.Id()), _type(&type) {}

bool EventKind::Includes(const EventData& event) const
{
    // Each constructor sets either the run-time type or the compiled test, never both.
    return _type ? _type->IsInstance(event) : _test(event);
}

EventSubscription::EventSubscription(EventKind kind, const Handler& handler, Invoker invoke,
                                     SubscriptionOptions options)
    : _kind(kind), _handler(handler), _invoke(invoke),
      _requiredSender(options.RequiredSender ? options.RequiredSender->GetLife() : Life()), _priority(options.Priority),
      _isOneOff(options.IsOneOff)
{
}

EventSubscription EventSubscription::To(const TypeInfo& type, const Action<EventData&>& handler,
                                        SubscriptionOptions options)
{
    return {EventKind(type), handler, &Invoke<EventData>, options};
}

bool EventSubscription::AcceptsSenderOf(const EventData& event) const
{
    return !_requiredSender.IsSet() || event.IsFrom(_requiredSender);
}

bool EventSubscription::operator==(const EventSubscription& other) const
{
    // Priority and the one-off flag are left out, so a handler stored at priority 0 equals the
    // same one at 5.
    return _kind == other._kind && _requiredSender == other._requiredSender && _handler.Equals(other._handler);
}

} // namespace Quorvel::Core
