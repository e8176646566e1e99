/*
 * Starts and ends a session on a clock moved by hand, and checks the times in the two requests
 * sent.
 */
#include "app/StateController.h"
#include "core/model/UserState.h"
#include "host/base/Clock.h"
#include "support/game/LoadedGameTest.h"

namespace Quorvel::Game {
namespace {

using SessionTest = LoadedGameTest;

TEST_F(SessionTest, AColdStartTellsTheTimeSinceTheStartAsAFloatToThreeDecimals)
{
    // In single precision this is 1000.000488; in double it would round up to 1000.001.
    Clock::Skip(1000.00051 - Clock::Realtime());
    StateController& states = Systems().GetStateController();
    states.GameStart();
    Clock::Skip(42);
    states.GameEnd();

    const std::vector<PayloadMap> started = Sent(RequestType::GameStarted);
    ASSERT_EQ(started.size(), 1u);
    // Floats near 1000 lie 1/16384 apart. The 0.00051 becomes eight such steps, 0.000488, which
    // rounds to nothing at three decimals.
    EXPECT_EQ(started[0].Get<double>("loadTime"), 1000.0);
    EXPECT_EQ(started[0].Get<std::int64_t>("time"), State().GetUserState().LastGameStartTime());

    const std::vector<PayloadMap> ended = Sent(RequestType::GameEnded);
    ASSERT_EQ(ended.size(), 1u);
    // Exactly the skip between GameStart and GameEnd.
    EXPECT_EQ(ended[0].Get<double>("sessionDuration"), 42.0);
}

} // namespace
} // namespace Quorvel::Game
