/*
 * Checks what happens to handles, delegates, signals and coroutines when the object they lean on
 * goes away, often in the middle of a call. Counter is the owner throughout, and its Total shows
 * which calls arrived. The routine tests run on a virtual clock of 0.1 s a frame and record their
 * progress as letters in Steps, so the order of resumption can be read as one string.
 */
#include "host/base/Clock.h"
#include "host/base/Handle.h"
#include "host/base/Routine.h"
#include "host/base/Signal.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Quorvel::Host {
namespace {

struct ICounter
{
    virtual ~ICounter() = default;
    virtual void Add(int amount) = 0;
};

struct Counter : ICounter, Object
{
    void Add(int amount) override { Total += amount; }
    void Subtract(int amount) { Total -= amount; }
    int Read() const { return Total; }
    int Total = 0;
};

TEST(Handle, ReadsAsNullOnceItsObjectHasGone)
{
    auto counter = std::make_unique<Counter>();
    const Handle<Counter> handle = counter.get();
    const Handle<ICounter> byInterface = handle;
    byInterface->Add(2);
    EXPECT_EQ(handle->Total, 2);

    // A copy is an object of its own: it outlives the original here, and the handles must still
    // read as null.
    const Counter copy = *counter;
    counter.reset();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(byInterface);
    EXPECT_THROW(handle->Add(1), std::logic_error);
}

TEST(Delegate, ComparesByOwnerAndMethod)
{
    Counter a, b;
    const Action<int> add{&a, &Counter::Add};
    EXPECT_TRUE(add == Action<int>(&a, &Counter::Add));
    EXPECT_FALSE(add == Action<int>(&b, &Counter::Add));
    EXPECT_FALSE(add == Action<int>(&a, &Counter::Subtract));

    // Lambdas cannot be compared, so a delegate equals its own copy but not a second one built
    // from the same lambda.
    const auto lambda = [&a](int) { ++a.Total; };
    const Action<int> first{&a, lambda};
    EXPECT_TRUE(first == Action<int>(first));
    EXPECT_FALSE(first == Action<int>(&a, lambda));
}

TEST(Delegate, EndsWithItsOwnerUnlessItKeepsIt)
{
    auto counter = std::make_shared<Counter>();
    counter->Total = 7;
    const Delegate<int()> weak{counter.get(), &Counter::Read};
    Delegate<int()> strong{counter, &Counter::Read};
    counter.reset();
    EXPECT_EQ(weak(), 7);
    // The strong delegate held the last reference. Once it goes, the weak one reads as empty, and
    // calling it returns the default 0 instead of reaching Read.
    strong = nullptr;
    EXPECT_FALSE(weak);
    EXPECT_EQ(weak(), 0);
}

TEST(Delegate, MayDropItsOwnerAndItselfInsideTheCall)
{
    auto counter = std::make_shared<Counter>();
    Delegate<int()> call;
    call = {counter.get(), [&, self = counter.get()] {
                // From here on self is a raw pointer whose last shared_ptr in the test is gone,
                // and the capture lives in a delegate being cleared. The call itself has to keep
                // both until it returns.
                counter.reset();
                call = nullptr;
                return ++self->Total;
            }};
    EXPECT_EQ(call(), 1);
}

TEST(Signal, RunsTheListAsItWasWhenTheRunBegan)
{
    auto signal = std::make_unique<Signal<int>>();
    Counter removed, added;
    auto destroyed = std::make_unique<Counter>();
    *signal += Unowned([&](int) {
        *signal -= {&removed, &Counter::Add};
        *signal += {&added, &Counter::Add};
        destroyed.reset();
        // Three listeners, less the removed one and the one whose owner has gone, plus the added
        // one.
        EXPECT_EQ(signal->Count(), 2u);
        signal.reset();
    });
    *signal += {&removed, &Counter::Add};
    *signal += {destroyed.get(), &Counter::Add};

    (*signal)(5);
    EXPECT_EQ(removed.Total, 5);
    EXPECT_EQ(added.Total, 0);
}

class RoutineTest : public testing::Test
{
protected:
    RoutineTest() { Clock::MakeVirtual(0, 0.1); }

    static void RunFrames(int count)
    {
        while (count-- > 0) {
            Clock::BeginFrame();
            Routines::Tick();
            Routines::TickEndOfFrame();
        }
    }

    Routine Inner()
    {
        co_await WaitForSeconds{0.3};
        Steps += 'c';
        throw std::runtime_error("torn seam");
    }

    Routine Outer()
    {
        Steps += 'a';
        co_await NextFrame{};
        Steps += 'b';
        try {
            co_await Inner();
        } catch (const std::runtime_error&) {
            Steps += 'd';
        }
        co_await WaitUntil(Unowned([this] { return Released; }));
        Steps += 'e';
    }

    std::string Steps;
    bool Released = false;
};

TEST_F(RoutineTest, WaitsForFramesTimeNestedRoutinesAndConditions)
{
    const RoutineHandle handle = Routines::Start(nullptr, Outer());
    // A tick without a new frame must not resume NextFrame.
    Routines::Tick();
    EXPECT_EQ(Steps, "a");
    // Frame 1 adds b and starts the 0.3 s wait at 0.1 s; frames 2 and 3 reach 0.3 s, and frame 4
    // reaches the 0.4 s it needs.
    RunFrames(3);
    EXPECT_EQ(Steps, "ab");
    RunFrames(1);
    EXPECT_EQ(Steps, "abcd");
    RunFrames(3);
    EXPECT_TRUE(handle.IsRunning());
    Released = true;
    RunFrames(1);
    EXPECT_EQ(Steps, "abcde");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, EndsWithItsOwnerAStopOrItsOwnException)
{
    const LogCapture log;
    auto owner = std::make_unique<Counter>();
    Routines::Start(owner.get(), Outer());
    Routines::Start(nullptr, Outer()).Stop();
    Routines::Start(nullptr, Inner());
    owner.reset();
    RunFrames(10);
    // Start runs a routine up to its first wait, so both Outers leave an a, even the one stopped
    // at once. The c is from the unowned Inner, whose exception is logged since nobody awaits it.
    EXPECT_EQ(Steps, "aac");
    EXPECT_THAT(log.Faults, testing::ElementsAre("Exception: torn seam"));
    EXPECT_EQ(Routines::Count(), 0u);
}

} // namespace
} // namespace Quorvel::Host
