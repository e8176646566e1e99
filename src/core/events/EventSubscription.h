#pragma once

#include "core/events/EventData.h"
#include "host/base/Delegate.h"

#include <typeinfo>

namespace Quorvel::Core {

struct SubscriptionOptions
{
    /// Lower runs first, among the subscriptions to one and the same type.
    int Priority = 0;
    /// Removed after its first call.
    bool IsOneOff = false;
    /// Only events from this very object reach the handler.
    const Object* RequiredSender = nullptr;
};

/// The events of one class or interface, and of all that derive from it.
class EventKind
{
public:
    template <class T>
    static EventKind Of()
    {
        return {typeid(T), [](const EventData& event) { return dynamic_cast<const T*>(&event) != nullptr; }};
    }
    explicit EventKind(const TypeInfo& type);

    bool Includes(const EventData& event) const;
    bool operator==(const EventKind& other) const { return *_id == *other._id; }

private:
    using Test = bool (*)(const EventData&);
    EventKind(const std::type_info& id, Test test) : _id(&id), _test(test) {}

    const std::type_info* _id;
    Test _test = nullptr;
    const TypeInfo* _type = nullptr;
};

/// A handler for one kind of event. Two are equal when their kind, handler and required sender are, so a fresh one
/// unsubscribes an old one.
class EventSubscription
{
public:
    template <class T>
    static EventSubscription To(const Action<T&>& handler, SubscriptionOptions options = {})
    {
        return {EventKind::Of<T>(), handler, &Invoke<T>, options};
    }
    /// For a type that is known only at run time.
    static EventSubscription To(const TypeInfo& type, const Action<EventData&>& handler,
                                SubscriptionOptions options = {});

    /// Narrows it to events of a subclass of its type. Call it before subscribing, and before unsubscribing too.
    template <class U>
    EventSubscription& SetConstraint()
    {
        _kind = EventKind::Of<U>();
        return *this;
    }

    const EventKind& Kind() const { return _kind; }
    int Priority() const { return _priority; }
    bool IsOneOff() const { return _isOneOff; }
    /// Null for a handler without an owner, and once the owner has gone.
    const Object* Owner() const { return _handler.Owner(); }
    bool IsAlive() const { return static_cast<bool>(_handler); }

    bool AcceptsSenderOf(const EventData& event) const;
    void Call(EventData& event) const { _invoke(_handler, event); }

    bool operator==(const EventSubscription& other) const;

private:
    using Handler = Host::Detail::DelegateCore;
    using Invoker = void (*)(const Handler&, EventData&);

    EventSubscription(EventKind kind, const Handler& handler, Invoker invoke, SubscriptionOptions options);

    template <class T>
    static void Invoke(const Handler& handler, EventData& event)
    {
        Action<T&>::InvokeErased(handler, dynamic_cast<T&>(event));
    }

    EventKind _kind;
    Handler _handler;
    Invoker _invoke;
    Life _requiredSender;
    int _priority;
    bool _isOneOff;
};

} // namespace Quorvel::Core
