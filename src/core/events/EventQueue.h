#pragma once

#include "core/events/EventSubscription.h"

#include <optional>

namespace Quorvel::Core {

/// The bus through which features talk without knowing each other.
///
///     EventQueue::CallEvent(DuelEndedEvent(this, duel));
///     EventQueue::Subscribe(this, &HomePage::OnDuelEnded);             // void OnDuelEnded(const DuelEndedEvent&)
///     EventQueue::Subscribe<HUDReadyEvent>({this, [this](auto&) { Done(); }}, {.IsOneOff = true});
///
/// An event is never handled inside CallEvent, but at the next tick, in the order raised. It reaches the subscriptions
/// to its class, its bases and its interfaces, type by type in the order in which each type was first subscribed to. A
/// subscription ends with its owner. Until Create, events and subscriptions are dropped.
class EventQueue
{
public:
    /// Does nothing the second time.
    static void Create();
    static bool Exists();

    /// From any thread.
    static void CallEvent(std::shared_ptr<EventData> event);
    template <class E>
    requires std::derived_from<std::remove_cvref_t<E>, EventData>
    static void CallEvent(E&& event) { CallEvent(std::make_shared<std::remove_cvref_t<E>>(std::forward<E>(event))); }

    /// Returns the subscription, to keep for Unsubscribe; nothing when there is no bus. If an equal one is stored
    /// already, that one stays as it is.
    static std::optional<EventSubscription> Subscribe(const EventSubscription& subscription);
    template <class T>
    static std::optional<EventSubscription> Subscribe(const Action<T&>& handler, SubscriptionOptions options = {})
    {
        return Subscribe(EventSubscription::To<T>(handler, options));
    }
    template <class O, class C, class T>
    static std::optional<EventSubscription> Subscribe(O* owner, void (C::*handler)(T&),
                                                      SubscriptionOptions options = {})
    {
        return Subscribe<std::remove_const_t<T>>({owner, handler}, options);
    }

    static void Unsubscribe(const std::optional<EventSubscription>& subscription);
    template <class T>
    static void Unsubscribe(const Action<T&>& handler, const Object* requiredSender = nullptr)
    {
        Unsubscribe(EventSubscription::To<T>(handler, {.RequiredSender = requiredSender}));
    }
    template <class O, class C, class T>
    static void Unsubscribe(O* owner, void (C::*handler)(T&), const Object* requiredSender = nullptr)
    {
        Unsubscribe<std::remove_const_t<T>>({owner, handler}, requiredSender);
    }
    /// Every subscription whose handler belongs to this object.
    static void UnsubscribeAll(const Object* owner);

    /// Handles the waiting events now, for when no tick will follow.
    static void ExecuteQueuedEvents();
    /// With `executeQueued`, the waiting events are handled first; without, they wait for whoever subscribes next.
    static void ClearSubscriptions(bool executeQueued);
};

} // namespace Quorvel::Core
