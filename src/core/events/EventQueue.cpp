/*
 * Queues events from any thread and delivers them on a frame update, behind static functions that
 * do nothing until Create has made the global bus. Enqueue hooks the bus into the ticker when the
 * first event arrives; ExecuteQueuedEvents drains the queue, passes each event through the
 * channels whose type includes it, then unhooks. One recursive lock guards queue and channels
 * alike.
 */
#include "core/events/EventQueue.h"

#include "core/time/AppTicker.h"
#include "host/base/Global.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <vector>

namespace Quorvel::Core {

namespace {

class Bus : public Object
{
public:
    // Taken here because the first use of a global must be on the main thread, and Enqueue may not be.
    Bus() : _frameUpdate(AppTicker::FrameUpdate()) {}

    void Enqueue(std::shared_ptr<EventData> event)
    {
        const std::lock_guard lock(_lockObject);
        _queue.push_back(std::move(event));
        // The flag keeps the bus hooked in once, however many events arrive before the tick.
        if (!std::exchange(_isExecutionPending, true))
            _frameUpdate += {this, &Bus::ExecuteQueuedEvents};
    }

    void Add(const EventSubscription& subscription)
    {
        const std::lock_guard lock(_lockObject);
        auto channel = std::ranges::find(_activeSubscriptions, subscription.Kind(), &Channel::Kind);
        if (channel == _activeSubscriptions.end())
            channel = _activeSubscriptions.insert(channel, {subscription.Kind(), {}});

        List& list = channel->Subscriptions;
        if (std::ranges::find(list, subscription) != list.end())
            return;
        // The upper bound puts a newcomer behind its equals: with priorities 0, 0, 5 stored,
        // another 0 lands at index 2.
        list.insert(std::ranges::upper_bound(list, subscription.Priority(), {}, &EventSubscription::Priority),
                    subscription);
        // Subscriptions whose owner has gone are swept out here, when their type gains a new one.
        RemoveFrom(list, [](const EventSubscription& each) { return !each.IsAlive(); });
    }

    void Remove(const EventSubscription& subscription)
    {
        const std::lock_guard lock(_lockObject);
        const auto channel = std::ranges::find(_activeSubscriptions, subscription.Kind(), &Channel::Kind);
        if (channel != _activeSubscriptions.end())
            RemoveFrom(channel->Subscriptions, [&](const EventSubscription& each) { return each == subscription; });
    }

    void RemoveEverywhere(auto matches)
    {
        const std::lock_guard lock(_lockObject);
        for (std::size_t i = 0; i < _activeSubscriptions.size(); ++i)
            RemoveFrom(_activeSubscriptions[i].Subscriptions, matches);
    }

    /// When a handler throws, the events behind its own stay queued for the next tick.
    void ExecuteQueuedEvents()
    {
        const std::lock_guard lock(_lockObject);
        while (!_queue.empty()) {
            // The event leaves the queue before its handlers run, so one whose handler throws is
            // not delivered again. Events raised by handlers join the back and are handled in this
            // same run.
            const std::shared_ptr<EventData> event = std::move(_queue.front());
            _queue.pop_front();
            ExecuteEvent(*event);
        }
        // Reached only with an empty queue. After a throw the hook and the flag both remain, which
        // is what brings the next tick back here.
        _frameUpdate -= {this, &Bus::ExecuteQueuedEvents};
        _isExecutionPending = false;
    }

private:
    using List = std::vector<EventSubscription>;

    struct Channel
    {
        EventKind Kind;
        /// By priority, then in the order subscribed.
        List Subscriptions;
    };

    static void RemoveFrom(List& list, auto matches)
    {
        if (std::ranges::none_of(list, matches))
            return;
        // A handler may be the last to hold an object that unsubscribes as it goes, so the list must be whole by then.
        const List keptUntilDone = list;
        std::erase_if(list, matches);
    }

    void ExecuteEvent(EventData& event)
    {
        // A channel that a handler opens does not see this event.
        const std::size_t channelCount = _activeSubscriptions.size();
        // Indexing rather than iterating matters: a handler may append a channel, which
        // invalidates a deque's iterators but not references to its elements.
        for (std::size_t i = 0; i < channelCount; ++i) {
            const Channel& channel = _activeSubscriptions[i];
            if (channel.Subscriptions.empty() || !channel.Kind.Includes(event))
                continue;
            // Walks a copy, because a handler that subscribes or unsubscribes changes the stored
            // list.
            for (const EventSubscription& subscription : List(channel.Subscriptions)) {
                if (!subscription.AcceptsSenderOf(event))
                    continue;
                subscription.Call(event);
                // A one-off that declined the sender never gets here and stays subscribed.
                if (subscription.IsOneOff())
                    Remove(subscription);
            }
        }
    }

    AppTicker::Handlers& _frameUpdate;
    // Recursive because handlers run with the lock held and may themselves raise events, subscribe
    // or unsubscribe. Other threads doing so wait until the run ends.
    std::recursive_mutex _lockObject;
    /// Never shrinks: the order of the types outlasts a reload.
    std::deque<Channel> _activeSubscriptions;
    std::deque<std::shared_ptr<EventData>> _queue;
    bool _isExecutionPending = false;
};

} // namespace

void EventQueue::Create()
{
    Global<Bus>();
}

bool EventQueue::Exists()
{
    return ExistingGlobal<Bus>() != nullptr;
}

void EventQueue::CallEvent(std::shared_ptr<EventData> event)
{
    if (Bus* bus = ExistingGlobal<Bus>(); bus && event)
        bus->Enqueue(std::move(event));
}

std::optional<EventSubscription> EventQueue::Subscribe(const EventSubscription& subscription)
{
    Bus* bus = ExistingGlobal<Bus>();
    if (!bus)
        return std::nullopt;
    bus->Add(subscription);
    return subscription;
}

void EventQueue::Unsubscribe(const std::optional<EventSubscription>& subscription)
{
    if (Bus* bus = ExistingGlobal<Bus>(); bus && subscription)
        bus->Remove(*subscription);
}

void EventQueue::UnsubscribeAll(const Object* owner)
{
    if (Bus* bus = ExistingGlobal<Bus>(); bus && owner)
        bus->RemoveEverywhere([owner](const EventSubscription& each) { return each.Owner() == owner; });
}

void EventQueue::ExecuteQueuedEvents()
{
    if (Bus* bus = ExistingGlobal<Bus>())
        bus->ExecuteQueuedEvents();
}

void EventQueue::ClearSubscriptions(bool executeQueued)
{
    Bus* bus = ExistingGlobal<Bus>();
    if (!bus)
        return;
    if (executeQueued)
        bus->ExecuteQueuedEvents();
    // Empties the lists but leaves the channels, so types keep their place in the delivery order.
    bus->RemoveEverywhere([](const EventSubscription&) { return true; });
}

} // namespace Quorvel::Core
