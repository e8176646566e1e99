/*
 * Checks the reminders that a pause leaves and a resume takes back, and the links that open a
 * runway challenge or an offer. The reminder tests change the state, the parameters or the clock,
 * pause the game and read the reminders from disk as pairs of time and text. The link tests send a
 * link to the running game or restart with one, then look at which menu is open. The quiet-time
 * arithmetic is tested on its own, without a running game.
 */
#include "core/time/GameTime.h"
#include "data/player/PlayerLook.h"
#include "data/player/PlayerState.h"
#include "data/player/StaminaController.h"
#include "data/profiles/ProfileManager.h"
#include "data/tunables/ParametersData.h"
#include "game/home/records/DailyRewardsState.h"
#include "game/services/LocalNotificationController.h"
#include "game/services/records/LocalNotificationParameters.h"
#include "game/store/SpecialOfferManager.h"
#include "game/store/records/SpecialOfferProfile.h"
#include "game/store/records/SpecialOfferState.h"
#include "game/store/screens/SpecialOfferPopupMenu.h"
#include "game/voting/records/VotingChallengeProfile.h"
#include "game/voting/records/VotingEventState.h"
#include "game/voting/records/VotingState.h"
#include "game/voting/records/VotingTierProfile.h"
#include "game/voting/screens/RunwayChallengeDetailsPopup.h"
#include "host/base/Clock.h"
#include "host/base/Files.h"
#include "host/base/Numbers.h"
#include "host/device/Device.h"
#include "host/device/FileWriter.h"
#include "support/game/RunningGameTest.h"

#include <sstream>

namespace Quorvel::Game {
namespace {

using testing::_;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

constexpr int Hour = GameTime::HOUR;
constexpr int Day = GameTime::DAY;

TEST(QuietTime, MovesToTheEndOfTheQuietHoursInEveryZone)
{
    const struct
    {
        // Quiet hours by the local clock; equal values mean that there are none.
        int Start, End;
        // Hours from one local midnight, so 32 is eight the next morning. The start belongs to the
        // quiet time and the end does not: with 22 to 8, a reminder at 22 moves to 32, while one
        // at 8 stays.
        double From, To;
    } cases[] = {{22, 8, 23.5, 32}, {22, 8, 5.25, 8}, {22, 8, 21.75, 21.75}, {22, 8, 22, 32}, {22, 8, 8, 8},
                 {1, 7, 3, 7},      {1, 7, 0.5, 0.5}, {1, 7, 7, 7},          {0, 0, 0, 0}};
    // The last zone is five and a half hours ahead, which catches arithmetic that works in whole
    // hours only.
    for (const int zone : {-8 * Hour, 0, 5 * Hour + 1800}) {
        Clock::SetUtcOffset(zone);
        // Local midnight expressed in UTC: eight hours behind UTC it comes eight hours later, so
        // the offset is subtracted.
        const double midnight = 20000.0 * GameTime::DAY - zone;
        for (const auto& [start, end, from, to] : cases) {
            LocalNotificationParameters quiet;
            quiet.QuietTimeStartHour = start;
            quiet.QuietTimeEndHour = end;
            // The hours used all come to whole seconds, such as 5.25 to 18900, so the doubles can
            // be compared exactly.
            EXPECT_EQ(LocalNotificationController::AdjustForQuietTime(midnight + from * Hour, quiet),
                      midnight + to * Hour)
                << start << "-" << end << " at " << from << " in " << zone;
        }
    }
}

class ReminderTest : public RunningGameTest
{
protected:
    /// The instant and the text of each, in the order scheduled.
    using Reminders = std::vector<std::pair<double, std::string>>;

    // Reads each line as a time at its start and a text after its last tab. A missing file counts
    // as an empty one and gives an empty list.
    static Reminders Scheduled()
    {
        Reminders reminders;
        // What whoever looks at the disk sees.
        FileWriter::FinishShared();
        std::istringstream lines(Files::Read(Device::DataFolder() / "reminders.txt").value_or(""));
        for (std::string line; std::getline(lines, line);)
            reminders.emplace_back(std::stod(line), line.substr(line.rfind('\t') + 1));
        return reminders;
    }

    /// What a pause leaves with no quiet hours, and without the reminders that every pause leaves.
    Reminders PauseAndRead()
    {
        // The parameters must not be null here. The changes outlast this call and so also apply to
        // later pauses.
        LocalNotificationParameters& parameters = *Systems().GetParametersData().NotificationParameters;
        parameters.RetentionIntervals.clear();
        // A start equal to the end switches quiet time off, so the reminders keep the times they
        // were given.
        parameters.QuietTimeStartHour = parameters.QuietTimeEndHour;
        Play("pause");
        // Has to be read before the resume, which takes the reminders back.
        const Reminders reminders = Scheduled();
        Play("resume");
        return reminders;
    }
};

TEST_F(ReminderTest, AreLeftAtAPauseAndTakenBackAtAResume)
{
    // Matches any text at a time counted from the moment the matcher is built.
    const auto in = [](double seconds, double slack) {
        return Pair(DoubleNear(GameTime::Current() + seconds, slack), _);
    };
    State().Player().RemoveStamina(3);
    // Three points are missing: the recharge now running brings the first, and two whole intervals
    // bring the others.
    const double full = Systems().GetStaminaController().GetStaminaRechargeTimeLeft() +
                        2.0 * Systems().GetParametersData().StaminaRechargeInterval;
    Play("pause");
    // The reminder for full stamina comes first, then the three for one, three and seven days of
    // absence.
    EXPECT_THAT(Scheduled(), ElementsAre(in(full, 2), in(24 * Hour, 2), in(72 * Hour, 2), in(168 * Hour, 2)));
    Play("resume");
    EXPECT_THAT(Scheduled(), IsEmpty());

    // Ten in the morning UTC is two at night there, so the reminder waits until nine.
    Clock::SetUtcOffset(-8 * Hour);
    Play("pause");
    // The reminder is set for nine o'clock itself, so its distance from now shrinks as the test
    // runs; hence the wider slack.
    EXPECT_THAT(Scheduled().at(0), in(7 * Hour, 60));
    Play("resume");

    // East of UTC it is eleven at night, and the same day's nine has passed: they wait until the next morning.
    Clock::SetUtcOffset(13 * Hour);
    Play("pause");
    // From eleven at night to nine is 10 hours. A day later it is eleven again, so 24 hours become
    // 34, and likewise 72 become 82 and 168 become 178.
    EXPECT_THAT(Scheduled(), ElementsAre(in(10 * Hour, 60), in(34 * Hour, 60), in(82 * Hour, 60), in(178 * Hour, 60)));
    Play("resume");

    // Missing parameters mean no reminders, and the pause has to get by without them.
    Systems().GetParametersData().NotificationParameters = nullptr;
    Play("pause");
    EXPECT_THAT(Scheduled(), IsEmpty());
}

TEST_F(ReminderTest, ARunwayResultIsAnnouncedWhenItsVotingEnds)
{
    const auto challenge = Systems().GetProfileManager().GetProfile<VotingChallengeProfile>(275042);
    const auto entry = std::make_shared<VotingEventState>();
    entry->ChallengeId = challenge->ProfileId;
    entry->StartTime = ToInt64(GameTime::Current()) - 10;
    entry->Look = std::make_shared<PlayerLook>();
    // The state shares this entry, so the later change to its start time reaches the game without
    // storing it again.
    State().Voting().VotingSubmissions[entry->ChallengeId] = entry;
    const auto duration = challenge->GetDuration(State().Voting());
    EXPECT_THAT(PauseAndRead(),
                ElementsAre(Pair(entry->StartTime + duration, StartsWith(challenge->Name + " has been judged"))));

    // Voting began ten seconds ago. Moving the start back by the whole duration puts its end ten
    // seconds into the past, and nothing is left to announce.
    entry->StartTime -= duration;
    EXPECT_THAT(PauseAndRead(), IsEmpty());
}

TEST_F(ReminderTest, DailyRewardsAreAnnouncedAtNoonOfTheNextDayAndOfEachDayWithATextOfItsOwn)
{
    EXPECT_THAT(PauseAndRead(), IsEmpty()) << "They are still locked.";
    State().DailyRewards().FeatureUnlocked = true;
    Reload();
    LocalNotificationParameters& parameters = *Systems().GetParametersData().NotificationParameters;
    // The fallback is for a day without a text of its own. Here days 1, 3 and 5 have one, so day 2
    // needs it.
    parameters.DailyRewardsFallbackData = {"any day"};
    parameters.DailyRewardsDailyData = {{1, "first"}, {3, "third"}, {5, "fifth"}};
    const auto onDay = [](int day, const char* text) {
        // Day 1 begins at DayCycleStarted, so day 3 is announced two days and twelve hours after
        // it.
        return Pair(State().DailyRewards().DayCycleStarted + (day - 1.0) * Day + 12 * Hour, text);
    };

    // It is ten in the morning of the first day.
    EXPECT_THAT(PauseAndRead(), ElementsAre(onDay(3, "third"), onDay(5, "fifth")));
    // Three hours later it is one in the afternoon, and day 2 now gets its reminder, with the
    // fallback text.
    Play("skip 10800\nwait 1");
    EXPECT_THAT(PauseAndRead(), ElementsAre(onDay(2, "any day"), onDay(3, "third"), onDay(5, "fifth")));
    Play("skip 86400\nwait 1");
    // On the second afternoon the next day is day 3. It has its own text and is announced once,
    // not a second time with the fallback.
    EXPECT_THAT(PauseAndRead(), ElementsAre(onDay(3, "third"), onDay(5, "fifth")));
}

TEST_F(ReminderTest, TheNextSeasonOfAnOfferIsAnnouncedUntilThePlayerHasBoughtIt)
{
    constexpr int DoubleGems = 310003;
    constexpr double FirstOfMarch = 1'803'859'200;
    const auto start = Pair(FirstOfMarch + 10 * Hour, StartsWith("Double Sparkle is back"));
    // The season lasts seven days up to the last second before midnight, and this reminder comes
    // six hours before that: one second before six in the evening, UTC.
    const auto end = Pair(FirstOfMarch + 7 * Day - 1 - 6 * Hour, StartsWith("Last chance"));
    EXPECT_THAT(PauseAndRead(), IsEmpty()) << "A new player does not qualify.";

    // With no requirements left the player qualifies, and both the start and the end of the season
    // are announced.
    Systems().GetSpecialOfferManager().GetSpecialOffer(DoubleGems)->Requirements = {};
    EXPECT_THAT(PauseAndRead(), ElementsAre(start, end));
    State().Offers().ActiveOffers[DoubleGems] = 0;
    // An offer that is already active needs no word of its return, only of its end.
    EXPECT_THAT(PauseAndRead(), ElementsAre(end));
    State().Offers().BoughtOffers[DoubleGems] = 1;
    EXPECT_THAT(PauseAndRead(), IsEmpty());
}

class DeepLinkTest : public RunningGameTest
{
protected:
    // Picks a tier that is active and whose requirements this player meets, so that nothing but
    // the link decides whether it opens. The first parameter is an extra that has to be passed
    // over. Throws if no tier fits.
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
    // A reload stays within the same run, so the link given at launch counts as used and must not
    // open again.
    Reload();
    Wait(2);
    EXPECT_FALSE(Menus().GetMenu<RunwayChallengeDetailsPopup>());
}

TEST_F(DeepLinkTest, OpensItsOfferOnlyWhileThatIsOnSale)
{
    constexpr int Welcome = 310000;
    // Offers arrive under the same parameter name as challenges; the id alone tells which is
    // meant.
    const std::string link = "stylaria://open?landing_challenge=" + std::to_string(Welcome);
    Play("link " + link + "\nwait 1");
    EXPECT_FALSE(Menus().IsMenuOpenOrQueued<SpecialOfferPopupMenu>());

    // Puts the offer on sale until a day from now. The second arrival below restarts the game, so
    // this must also survive in the save.
    State().Offers().ActiveOffers[Welcome] = GameTime::Current() + Day;
    for (const std::string arrival : {"link ", "restart --link "}) {
        Play(arrival + link);
        Until("Welcome Bundle");
        Tap("#CloseOffer");
        Wait(1);
        // Checked after closing the popup, which shows that one link does not queue it twice.
        EXPECT_FALSE(Menus().IsMenuOpenOrQueued<SpecialOfferPopupMenu>()) << arrival;
    }
}

TEST_F(DeepLinkTest, IgnoresAMalformedOneAndSaysWhy)
{
    // The same menu has to be on top after each link, which shows that none of them opened
    // anything.
    const BaseMenu* top = Menus().TopMenu();
    // Pairs each link with part of the message it must cause. Only digits that fit the number type
    // pass as a whole number, so -4 and 99999999999 are refused, while 7 is read and then matches
    // nothing.
    for (const auto& [link, why] : std::initializer_list<std::pair<std::string, std::string>>{
             {"stylaria://open", "carries no parameters"},
             {"stylaria://open?", "carries no parameters"},
             {"stylaria://open?&&=", "names no landing_challenge"},
             {"stylaria://open?from=mail", "names no landing_challenge"},
             {"stylaria://open?landing_challenge=", "\"\" is not a whole number"},
             {"stylaria://open?landing_challenge=NOPE", "\"NOPE\" is not a whole number"},
             {"stylaria://open?landing_challenge=-4", "\"-4\" is not a whole number"},
             {"stylaria://open?landing_challenge=99999999999", "\"99999999999\" is not a whole number"},
             {"stylaria://open?landing_challenge=7", "7 names no runway tier and no offer"},
             {"http://not a url", "is not a URL"},
         }) {
        // Cleared for each link, so that exactly one message has to belong to it.
        Logged.Problems.clear();
        Play("link \"" + link + "\"\nwait 0.5");
        EXPECT_EQ(Menus().TopMenu(), top) << link;
        EXPECT_THAT(Logged.Problems, ElementsAre(HasSubstr(why))) << link;
    }
}

} // namespace
} // namespace Quorvel::Game
