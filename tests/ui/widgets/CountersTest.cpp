/*
 * Checks how resource counters hold back new amounts and count up to them when asked. An amount
 * set without the immediate flag waits in line and changes nothing on screen until
 * AnimateCellRefresh starts it, while an immediate one shows directly. ShownAfter lets time pass
 * before it reads the label, so successive calls add up.
 */
#include "host/ui/Label.h"
#include "support/game/GameTest.h"
#include "ui/widgets/resources/DelayedValueLabel.h"
#include "ui/widgets/resources/PlayerResourceCell.h"

namespace Quorvel::Game {
namespace {

class CountersTest : public GameTest
{
protected:
    static PlayerResourceCell& LoadCounter(const std::string& kind)
    {
        return *Load("<PlayerResourceCell amountLabel='#Amount'><Label name='Amount'><" + kind +
                     "/></Label></PlayerResourceCell>")
                    .GetComponent<PlayerResourceCell>();
    }

    static std::string ShownAfter(double seconds)
    {
        RunSeconds(seconds);
        return Get<Label>("Amount").Text();
    }
};

TEST_F(CountersTest, AmountsWaitTheirTurnAndCountUp)
{
    PlayerResourceCell& counter = LoadCounter("DelayedValueLabel");
    counter.SetAmount(1200, true);
    // Three amounts wait in order, and a second later the label still shows 1,200.
    for (const int amount : {1600, 1700, 25000})
        counter.SetAmount(amount, false);
    EXPECT_EQ(ShownAfter(1), "1,200");

    counter.AnimateCellRefresh(false);
    // The first refresh heads for 1,600, the oldest waiting amount, and is partway there after 0.2
    // seconds.
    EXPECT_THAT(ShownAfter(0.2), testing::StartsWith("1,4"));
    EXPECT_EQ(ShownAfter(0.4), "1,600");
    counter.AnimateCellRefresh(true);
    counter.AnimateCellRefresh(true);
    EXPECT_EQ(ShownAfter(0.6), "25,000");
}

TEST_F(CountersTest, AnImmediateAmountBeatsARunningCountAndAnyThatWait)
{
    PlayerResourceCell& counter = LoadCounter("DelayedValueLabel");
    counter.SetAmount(900, false);
    counter.SetAmount(1000, false);
    counter.AnimateCellRefresh(false);
    RunFrames(2);
    // 900 is being counted to and 1000 still waits; neither may replace 40 later.
    counter.SetAmount(40, true);
    EXPECT_EQ(ShownAfter(1), "40");
}

TEST_F(CountersTest, APairCountsItsFirstNumber)
{
    PlayerResourceCell& counter = LoadCounter("DividedDelayedValueTextLabel");
    counter.SetAmountDivided(3, 10, true);
    counter.SetAmountDivided(5, 1200, false);
    counter.AnimateCellRefresh(false);
    // The maximum changes at once, while the first number still counts from 3 to 5.
    EXPECT_EQ(ShownAfter(0.04), "3/1,200");
    EXPECT_EQ(ShownAfter(0.6), "5/1,200");
    counter.SetAmount(7, false);
    counter.AnimateCellRefresh(false);
    // A single amount after a pair drops the slash and appears without counting.
    EXPECT_EQ(ShownAfter(0), "7");
}

TEST_F(CountersTest, APairsMaximumEndsAtAFurtherSlash)
{
    LoadCounter("DividedDelayedValueTextLabel").SetAmountDivided(3, 10, true);
    auto& label = Get<DividedDelayedValueTextLabel>("Amount");
    label.SetValue("6/20/3");
    // The text is split at its slashes and the third part, 3, is ignored.
    label.RefreshValue(true, false);
    EXPECT_EQ(ShownAfter(0.6), "6/20");
}

} // namespace
} // namespace Quorvel::Game
