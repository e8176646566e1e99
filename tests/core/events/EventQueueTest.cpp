/*
 * Exercises the event queue from subscription to delivery: CallEvent only queues, and
 * AppTicker::Tick hands the events to the handlers. Handlers write marks into the fixture's Heard,
 * so one list shows who ran and in what order. The tests vary event type, priority, sender and
 * owner, and change subscriptions before, during and after a delivery.
 */
#include "core/events/EventQueue.h"

#include "core/RegisterTypes.h"
#include "core/time/AppTicker.h"
#include "host/base/TypeInfo.h"

#include <gmock/gmock.h>
#include <thread>

namespace Quorvel::Core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct INoisy
{
    virtual ~INoisy() = default;
};

struct Knock : EventData
{
    explicit Knock(int count, const Object* sender = nullptr) : EventData(sender), Count(count) {}
    int Count;
};

// An event can be heard under its own class, its base class or its interface, and the ordering
// tests depend on that.
struct LoudKnock : Knock, INoisy
{
    using Knock::Knock;
};

// The fixture is an Object so that it can own subscriptions and act as a sender.
struct EventQueueTest : testing::Test, Object
{
    EventQueueTest() { EventQueue::Create(); }

    void Hear(const Knock& knock) { Heard.push_back(knock.Count); }

    template <class T = Knock>
    Action<T&> Say(int mark)
    {
        return {this, [this, mark](T&) { Heard.push_back(mark); }};
    }

    std::vector<int> Tick()
    {
        AppTicker::Tick();
        // Heard is emptied with each tick, so a later tick shows only its own marks. If a handler
        // throws, this line is not reached.
        return std::exchange(Heard, {});
    }

    std::vector<int> Heard;
};

TEST_F(EventQueueTest, DeliversAtTheTickInOrderWithRaisedEventsLast)
{
    EventQueue::Subscribe(this, &EventQueueTest::Hear);
    // This handler raises an event during the tick, which is delivered in the same tick behind
    // those already waiting. Being one-off, it does not answer its own event and loop.
    EventQueue::Subscribe<Knock>([](auto&) { EventQueue::CallEvent(Knock(9)); }, {.IsOneOff = true});
    EventQueue::CallEvent(Knock(1));
    // Joining before the tick fixes the order: the other thread's event is queued second.
    std::thread([] { EventQueue::CallEvent(Knock(2)); }).join();

    EXPECT_THAT(Heard, IsEmpty());
    EXPECT_THAT(Tick(), ElementsAre(1, 2, 9));
    EXPECT_THAT(Tick(), IsEmpty());
}

TEST_F(EventQueueTest, PriorityActsWithinATypeAndTypesKeepTheirOrderAcrossAClear)
{
    // These two fix the order of the types, LoudKnock before INoisy, and clearing the
    // subscriptions does not forget it. Knock first appears later and so comes third.
    EventQueue::Subscribe(Say<LoudKnock>(0));
    EventQueue::Subscribe(Say<INoisy>(0));
    EventQueue::ClearSubscriptions(false);
    EventQueue::Subscribe(Say(4), {.Priority = 5});
    EventQueue::Subscribe(Say(3), {.Priority = -1});
    EventQueue::Subscribe(Say<INoisy>(2));
    // Priority 5 does not move this handler behind the other types; it ranks only among handlers
    // of LoudKnock. Within Knock, the lower priority, -1, runs first.
    EventQueue::Subscribe(Say<LoudKnock>(1), {.Priority = 5});

    EventQueue::CallEvent(LoudKnock(0));
    EventQueue::CallEvent(Knock(0));
    EXPECT_THAT(Tick(), ElementsAre(1, 2, 3, 4, 3, 4));
}

TEST_F(EventQueueTest, EqualSubscriptionsAreOneAndSendersCountByIdentity)
{
    Object door;
    EventQueue::Subscribe(this, &EventQueueTest::Hear, {.RequiredSender = &door});
    // This equals the subscription above, so it is not added and does not make that one one-off:
    // both events from the door are heard.
    EventQueue::Subscribe(this, &EventQueueTest::Hear, {.IsOneOff = true, .RequiredSender = &door});
    // Without a sender this names a different subscription, so the one bound to the door stays.
    EventQueue::Unsubscribe(this, &EventQueueTest::Hear);
    for (const Object* sender : std::initializer_list<const Object*>{&door, this, nullptr, &door})
        EventQueue::CallEvent(Knock(1, sender));
    EXPECT_THAT(Tick(), ElementsAre(1, 1));

    EventQueue::Unsubscribe(this, &EventQueueTest::Hear, &door);
    EventQueue::CallEvent(Knock(1, &door));
    EXPECT_THAT(Tick(), IsEmpty());
}

TEST_F(EventQueueTest, ChangesDuringADispatchCountFromTheNextEvent)
{
    // The first event still reaches this handler although it is unsubscribed midway, and does not
    // reach the one added midway. The second event sees both changes, giving 2 and then 3.
    const Action<Knock&> later = Say(2);
    EventQueue::Subscribe<Knock>({this,
                                  [&](auto&) {
                                      EventQueue::Unsubscribe(later);
                                      EventQueue::Subscribe(Say<INoisy>(3));
                                  }},
                                 {.IsOneOff = true});
    EventQueue::Subscribe(later);
    EventQueue::CallEvent(LoudKnock(0));
    EventQueue::CallEvent(LoudKnock(0));
    EXPECT_THAT(Tick(), ElementsAre(2, 3));
}

TEST_F(EventQueueTest, AThrowLeavesTheRestForTheNextTick)
{
    EventQueue::Subscribe<LoudKnock>([](auto&) { throw std::runtime_error("ouch"); });
    EventQueue::Subscribe(this, &EventQueueTest::Hear);
    EventQueue::CallEvent(LoudKnock(1));
    EventQueue::CallEvent(Knock(2));
    // The event that failed is not tried again: its Knock handler never hears 1, and the next tick
    // goes on with 2.
    EXPECT_THROW(Tick(), std::runtime_error);
    EXPECT_THAT(Tick(), ElementsAre(2));
}

TEST_F(EventQueueTest, ClearingRunsOrKeepsTheQueue)
{
    EventQueue::Subscribe(this, &EventQueueTest::Hear);
    EventQueue::CallEvent(Knock(1));
    EventQueue::ClearSubscriptions(true);
    // Clearing with true delivers the waiting event at once, without a tick. Heard is only read
    // here, so the 1 appears again in the final list.
    EXPECT_THAT(Heard, ElementsAre(1));

    EventQueue::CallEvent(Knock(2));
    // With false the event stays queued and goes to whoever is subscribed at the tick, here the
    // handler added afterwards.
    EventQueue::ClearSubscriptions(false);
    EventQueue::Subscribe(Say(7));
    EXPECT_THAT(Tick(), ElementsAre(1, 7));
}

TEST_F(EventQueueTest, SubscriptionsEndWithTheirOwner)
{
    Object living;
    auto dying = std::make_unique<Object>();
    for (Object* owner : {&living, dying.get()})
        EventQueue::Subscribe<Knock>({owner, [this](auto&) { Heard.push_back(0); }});
    EventQueue::Subscribe(Say(1));
    // The sender is destroyed before delivery, so the queue must not read through its pointer.
    EventQueue::CallEvent(Knock(0, dying.get()));
    dying.reset();
    EventQueue::UnsubscribeAll(&living);
    EXPECT_THAT(Tick(), ElementsAre(1));
}

TEST_F(EventQueueTest, SubscribesByNameAndByConstraint)
{
    // The types must be registered before one can be found by name.
    RegisterCoreTypes();
    const auto byName = EventQueue::Subscribe(
        EventSubscription::To(*TypeRegistry::Find("Quorvel.Core.HUDReadyEvent"), Say<EventData>(1)));
    // The handler accepts any Knock, but the constraint narrows it to LoudKnock, so the first
    // event passes it by.
    EventQueue::Subscribe(EventSubscription::To(Say(2)).SetConstraint<LoudKnock>());
    EventQueue::CallEvent(Knock(0));
    EventQueue::CallEvent(LoudKnock(0));
    EventQueue::CallEvent(HUDReadyEvent());
    EXPECT_THAT(Tick(), ElementsAre(2, 1));

    EventQueue::Unsubscribe(byName);
    EventQueue::CallEvent(HUDReadyEvent());
    EXPECT_THAT(Tick(), IsEmpty());
    EXPECT_EQ(HUDReadyEvent().ToString(), "[Ev. Quorvel.Core.HUDReadyEvent]");
}

// This does not use the fixture, whose constructor would create the queue. An event called before
// creation is dropped, not kept for later subscribers.
TEST(EventQueueWithoutBus, DropsEverything)
{
    EXPECT_FALSE(EventQueue::Subscribe<Knock>([](auto&) { FAIL(); }));
    EventQueue::CallEvent(Knock(1));
    EventQueue::Create();
    EventQueue::Subscribe<Knock>([](auto&) { FAIL(); });
    AppTicker::Tick();
}

} // namespace
} // namespace Quorvel::Core
