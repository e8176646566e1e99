/*
 * Checks when scheduled work runs: inside the call, in a later frame, at a server moment or not at
 * all. The fixture is itself the owner of the counting action, and tests advance frames or seconds
 * by hand and compare the running total.
 */
#include "core/time/AppTicker.h"
#include "core/time/GameTime.h"
#include "core/time/Scheduler.h"
#include "host/base/Clock.h"
#include "support/HostTest.h"

namespace Quorvel::Core {
namespace {

using namespace std::chrono;

struct TimeTest : HostTest, Object
{
    void Count() { ++Calls; }

    Action<> Counter{this, &TimeTest::Count};
    int Calls = 0;
};

TEST_F(TimeTest, TickRunsTheListAsItWasWhenItBegan)
{
    // Each tick removes one Counter before the Counters get their turn, yet that tick still runs
    // the one removed. The totals are therefore 2, then 3, then 3 again once none is left.
    AppTicker::FrameUpdate() += {this, [this] { AppTicker::FrameUpdate() -= Counter; }};
    AppTicker::FrameUpdate() += Counter;
    AppTicker::FrameUpdate() += Counter;
    for (const int expected : {2, 3, 3}) {
        AppTicker::Tick();
        EXPECT_EQ(Calls, expected);
    }
}

TEST_F(TimeTest, OnlyAMomentAlreadyReachedRunsInsideTheCall)
{
    Scheduler::ScheduleIn(Counter, 0);
    Scheduler::ScheduleNextFrame(Counter);
    Scheduler::ScheduleWhen(Counter, [] { return true; });
    EXPECT_EQ(Calls, 0);
    Scheduler::ScheduleAt(Counter, GameTime::Current());
    EXPECT_EQ(Calls, 1);
    RunFrames();
    EXPECT_EQ(Calls, 4);
}

TEST_F(TimeTest, WorkScheduledDuringAFrameWaitsForTheNext)
{
    // The handler schedules anew in each frame, so the second frame runs what the first one asked
    // for.
    Engine::At(Stage::Update) += {this, [this] { Scheduler::ScheduleNextFrame(Counter); }};
    RunFrames();
    EXPECT_EQ(Calls, 0);
    RunFrames();
    EXPECT_EQ(Calls, 1);
}

TEST_F(TimeTest, AMomentFollowsTheServersClock)
{
    const double start = GameTime::Current();
    Scheduler::ScheduleAt(Counter, start + 1000);
    RunSeconds(1);
    EXPECT_EQ(Calls, 0);
    // One second has passed locally when the server reports 1000, so the offset is 1 - 1000 = -999
    // and the moment is suddenly due.
    Time::SetCurrentTimeServer(start + 1000);
    EXPECT_NEAR(Time::TimeOffset(), -999, 0.001);
    RunFrames();
    EXPECT_EQ(Calls, 1);
}

TEST_F(TimeTest, RepeatsUntilToldAndStopsByHandle)
{
    Scheduler::UnscheduleRoutine(Scheduler::ScheduleIn(Counter, 0.1f));
    Scheduler::ScheduleRepeatableUntil(Counter, 1, {this, [this] { return Calls == 3; }}, 0.5f);
    RunSeconds(1.6);
    // The first routine was cancelled by its handle before its 0.1 seconds were up, so both calls
    // come from the repeating one.
    EXPECT_EQ(Calls, 2);
    RunSeconds(5);
    EXPECT_EQ(Calls, 3);
}

TEST_F(TimeTest, OpenEndedWaitsEndWithTheirOwner)
{
    {
        Object owner;
        // The action belongs to the living test but the condition to the owner, and losing either
        // one ends the wait.
        Scheduler::ScheduleWhen(Counter, {&owner, [] { return true; }});
        Scheduler::ScheduleWhen({&owner, [] {}}, [] { return false; });
        Scheduler::ScheduleAt({&owner, [] {}}, GameTime::Current() + GameTime::DAY);
        Scheduler::ScheduleRepeatableUntil(Counter, 0, {&owner, [] { return false; }}, 0);
    }
    RunFrames(2);
    EXPECT_EQ(Calls, 0);
    EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(TimeTest, ConvertsToDates)
{
    EXPECT_EQ(GameTime::SecondsToDateTime(86400.0004), sys_days(1970y / 1 / 2));
    EXPECT_EQ(GameTime::SecondsToDateTime(1e300), MaxDateTime);

    // 23:00 plus two hours is 01:00 on the following day.
    Clock::SetUtcNow(23 * GameTime::HOUR);
    Clock::SetUtcOffset(2 * GameTime::HOUR);
    EXPECT_EQ(Time::LocalToday(), sys_days(1970y / 1 / 2));
}

} // namespace
} // namespace Quorvel::Core
