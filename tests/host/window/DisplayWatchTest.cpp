/*
 * Checks when a DisplayWatch wants SDL to look for events, with a socket pair in place of a real
 * display connection. The fixture's tests start from Settled, stir the watch or leave it alone,
 * sleep, and then ask LookDue. The times given to Looked and LookDue are computed, so only the
 * short sleeps take real time.
 */
#include "host/window/DisplayWatch.h"

#include <gtest/gtest.h>

#include <array>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace Quorvel::Host {
namespace {

using namespace std::chrono_literals;
using Clock = DisplayWatch::Clock;

/// A display's socket that the test can send on, and the events its library holds.
struct Display : testing::Test
{
    Display() { EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sockets.data()), 0); }
    ~Display() override
    {
        close(sockets[0]);
        close(sockets[1]);
    }
    // A copy would close both descriptors a second time.
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    void Send() { ASSERT_EQ(write(sockets[1], "x", 1), 1); }

    /// A watch that SDL has just looked with, finding nothing, a while after the last event.
    DisplayWatch Settled(Clock::time_point& now)
    {
        DisplayWatch watch(sockets[0], &queued);
        now = Clock::now();
        // The event is put exactly BusyAfterEvent before now, so that its busy time is over by the
        // second look.
        watch.Looked(now - DisplayWatch::BusyAfterEvent, true);
        watch.Looked(now, false);
        return watch;
    }

    std::array<int, 2> sockets{};
    int queued = 0;
};

TEST_F(Display, StillIsLookedAtOnlyNowAndThen)
{
    Clock::time_point now;
    DisplayWatch watch = Settled(now);
    watch.SleepUntil(Clock::now() + 5ms);
    EXPECT_FALSE(watch.LookDue(now + 33ms, false));
    // With nothing stirred, the time since the last look is enough, and the limit itself already
    // counts.
    EXPECT_TRUE(watch.LookDue(now + DisplayWatch::LongestUnlooked, false));
}

TEST_F(Display, AnythingThatMayHaveComeIsLookedFor)
{
    struct Case
    {
        const char* Name;
        void (*Stir)(Display&, DisplayWatch&, Clock::time_point);
        bool Typing = false;
    };
    const Case cases[] = {
        {"sent while the frame ran", [](Display& display, DisplayWatch&, Clock::time_point) { display.Send(); }},
        {"read by the library already", [](Display& display, DisplayWatch&, Clock::time_point) { display.queued = 1; }},
        {"the game spoke to the display", [](Display&, DisplayWatch& watch, Clock::time_point) { watch.Spoke(); }},
        {"an event a moment ago",
         [](Display&, DisplayWatch& watch, Clock::time_point now) { watch.Looked(now, true); }},
        {"typing", [](Display&, DisplayWatch&, Clock::time_point) {}, true},
    };
    for (const Case& stirred : cases) {
        SCOPED_TRACE(stirred.Name);
        Clock::time_point now;
        DisplayWatch watch = Settled(now);
        stirred.Stir(*this, watch, now);
        watch.SleepUntil(Clock::now() + 5ms);
        EXPECT_TRUE(watch.LookDue(now + 33ms, stirred.Typing));
        // The socket and queued outlive this round's watch. A byte left over from the first case
        // would make a look due in the later ones, whatever they stir. On the empty socket recv
        // returns -1, which ends the loop.
        queued = 0;
        std::array<char, 8> drained{};
        while (recv(sockets[0], drained.data(), drained.size(), MSG_DONTWAIT) > 0) {
        }
    }
}

TEST_F(Display, SentDuringTheSleepIsLookedForAfterItAsEver)
{
    Clock::time_point now;
    DisplayWatch watch = Settled(now);
    const auto due = Clock::now() + 30ms;
    // The byte arrives about 5ms into a sleep of 30ms. The jthread joins at the end of the scope,
    // before the fixture closes the sockets.
    std::jthread sender([this] {
        std::this_thread::sleep_for(5ms);
        Send();
    });
    watch.SleepUntil(due);
    // Woken early, it still keeps the frames' pace.
    EXPECT_GE(Clock::now(), due);
    EXPECT_TRUE(watch.LookDue(now + 33ms, false));
}

TEST(DisplayWatch, WithoutASocketLooksEveryFrame)
{
    DisplayWatch watch;
    const auto now = Clock::now();
    watch.Looked(now, false);
    watch.SleepUntil(Clock::now() + 1ms);
    // Only 1ms after a look that found nothing, the next is due, as no socket can tell of new
    // events.
    EXPECT_TRUE(watch.LookDue(now + 1ms, false));
}

} // namespace
} // namespace Quorvel::Host
