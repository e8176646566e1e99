#include "core/time/GameTime.h"
#include "data/player/PlayerState.h"
#include "data/player/StaminaController.h"
#include "data/profiles/ProfileManager.h"
#include "data/tunables/ParametersData.h"
#include "game/services/LocalNotificationController.h"
#include "game/services/records/LocalNotificationParameters.h"
#include "game/voting/records/VotingTierProfile.h"
#include "game/voting/screens/RunwayChallengeDetailsPopup.h"
#include "host/base/Clock.h"
#include "host/base/Files.h"
#include "host/device/Device.h"
#include "support/game/RunningGameTest.h"

#include <sstream>

namespace Quorvel::Game {
namespace {

constexpr int Hour = GameTime::HOUR;

TEST(QuietTime, MovesToTheEndOfTheQuietHoursInEveryZone)
{
    const struct
    {
        int Start, End;
        double From, To;
    } cases[] = {{22, 8, 23.5, 32}, {22, 8, 5.25, 8}, {22, 8, 21.75, 21.75}, {22, 8, 22, 32}, {22, 8, 8, 8},
                 {1, 7, 3, 7},      {1, 7, 0.5, 0.5}, {1, 7, 7, 7},          {0, 0, 0, 0}};
    for (const int zone : {-8 * Hour, 0, 5 * Hour + 1800}) {
        Clock::SetUtcOffset(zone);
        const double midnight = 20000.0 * GameTime::DAY - zone;
        for (const auto& [start, end, from, to] : cases) {
            LocalNotificationParameters quiet;
            quiet.QuietTimeStartHour = start;
            quiet.QuietTimeEndHour = end;
            EXPECT_EQ(LocalNotificationController::AdjustForQuietTime(midnight + from * Hour, quiet),
                      midnight + to * Hour)
                << start << "-" << end << " at " << from << " in " << zone;
        }
    }
}

class ReminderTest : public RunningGameTest
{
protected:
    /// Seconds from now, in the order scheduled.
    static std::vector<double> Scheduled()
    {
        std::vector<double> waits;
        std::istringstream lines(Files::Read(Device::DataFolder() / "reminders.txt").value_or(""));
        for (std::string line; std::getline(lines, line);)
            waits.push_back(std::stod(line) - GameTime::Current());
        return waits;
    }
};

TEST_F(ReminderTest, AreLeftAtAPauseAndTakenBackAtAResume)
{
    using testing::DoubleNear;
    State().Player().RemoveStamina(3);
    const double full = Systems().GetStaminaController().GetStaminaRechargeTimeLeft() +
                        2.0 * Systems().GetParametersData().StaminaRechargeInterval;
    Play("pause");
    ASSERT_GE(Scheduled().size(), 2u);
    EXPECT_THAT(Scheduled()[0], DoubleNear(full, 2));
    EXPECT_THAT(Scheduled()[1], DoubleNear(24 * Hour, 2));
    Play("resume");
    EXPECT_THAT(Scheduled(), testing::IsEmpty());

    // Ten in the morning UTC is two at night there, so the reminder waits until nine.
    Clock::SetUtcOffset(-8 * Hour);
    Play("pause");
    EXPECT_THAT(Scheduled().at(0), DoubleNear(7 * Hour, 60));
    Play("resume");

    Systems().GetParametersData().NotificationParameters = nullptr;
    Play("pause");
    EXPECT_THAT(Scheduled(), testing::IsEmpty());
}

class DeepLinkTest : public RunningGameTest
{
protected:
    static std::string LinkToOpenTier()
    {
        const auto tiers = Systems().GetProfileManager().GetProfiles<VotingTierProfile>(
            [](const VotingTierProfile& tier) { return tier.IsActive() && tier.Requirements.IsSatisfied(Systems()); });
        return "stylaria://open?from=mail&landing_challenge=" + std::to_string(tiers.at(0)->ProfileId);
    }
};

TEST_F(DeepLinkTest, OpensItsChallengeOnceAtLaunchOrLater)
{
    const std::string link = LinkToOpenTier();
    Play("link " + link + "\nwait 2");
    EXPECT_TRUE(Menus().GetMenu<RunwayChallengeDetailsPopup>());

    Play("restart --link " + link + "\nwait 6");
    EXPECT_TRUE(Menus().GetMenu<RunwayChallengeDetailsPopup>());
    Reload();
    Wait(2);
    EXPECT_FALSE(Menus().GetMenu<RunwayChallengeDetailsPopup>());
}

TEST_F(DeepLinkTest, IgnoresAMalformedOne)
{
    const BaseMenu* top = Menus().TopMenu();
    for (const std::string query :
         {"", "?", "?&&=", "?landing_challenge=", "?landing_challenge=dress", "?landing_challenge=-4",
          "?landing_challenge=99999999999", "?landing_challenge=7"}) {
        Play("link stylaria://open" + query + "\nwait 0.5");
        EXPECT_EQ(Menus().TopMenu(), top) << query;
    }
}

} // namespace
} // namespace Quorvel::Game
