/*
 * Checks when the rating prompt appears, what each answer to it sends and saves, and where the
 * store and feedback links lead. The fixture listens for opened addresses and for rating events
 * and collects them in Urls and Choices, which the tests compare after tapping. Both lists hold
 * everything since SetUp, so an exact match also shows that nothing was opened or sent twice.
 */
#include "core/events/EventQueue.h"
#include "core/model/UserState.h"
#include "core/prefs/GamePrefs.h"
#include "data/player/PlayerState.h"
#include "data/tunables/ParametersData.h"
#include "game/home/records/LevelEvents.h"
#include "game/services/records/PromptEvents.h"
#include "game/services/records/RatePopupTrigger.h"
#include "game/services/screens/RateMenu.h"
#include "game/services/screens/UpdateGameMenu.h"
#include "host/device/Device.h"
#include "net/QGSPrefsParameter.h"
#include "support/game/RunningGameTest.h"

namespace Quorvel::Game {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class PromptsTest : public RunningGameTest
{
protected:
    void SetUp() override
    {
        RunningGameTest::SetUp();
        // The listeners are added after the base set-up, so nothing opened or sent during it is
        // recorded.
        Device::UrlOpened() += {&Watcher, [this](const std::string& url) { Urls.push_back(url); }};
        EventQueue::Subscribe<UserRatedGame>({&Watcher, [this](const UserRatedGame& event) {
                                                  // Reads the choice from the generated request, so
                                                  // the value checked is the one that would be sent: 1
                                                  // for rating, 0 for declining.
                                                  Choices.push_back(event.GenerateRequest().Data.Get<int>("choice"));
                                              }});
    }

    Object Watcher;
    std::vector<std::string> Urls;
    std::vector<int> Choices;
};

TEST_F(PromptsTest, TheRatingPromptComesAtAnExactCountAndOnceARun)
{
    // Puts in a single trigger at level 5 on each call, so the rule also holds after a Reload or
    // Restart, then claims the reward for the given level and tells whether the prompt came.
    const auto reach = [this](int level) {
        auto trigger = std::make_shared<RatePopupTrigger>();
        trigger->Type = RatePopupTriggerType::LevelUp;
        trigger->Amount = 5;
        Systems().GetParametersData().RateTriggers = {trigger};
        // A reward is never claimed beyond the level reached; a save that says so is kept as damaged.
        State().Player().SetInfluencerLevel(level);
        State().Player().SetLastCollectedInfluencerReward(level);
        EventQueue::CallEvent(LevelUpRewardCollected(nullptr, level, {}, ""));
        Wait(1);
        return Menus().IsMenuOpenOrQueued<RateMenu>();
    };
    // Level 6 is past the trigger's 5 and brings nothing, so the count must match exactly.
    EXPECT_FALSE(reach(6));
    EXPECT_TRUE(reach(5));
    Reload();
    // A reload belongs to the same run, in which the prompt has already been shown. Only the
    // restart below allows it again.
    EXPECT_FALSE(reach(5));
    Restart();
    EXPECT_TRUE(reach(5));
    Tap("#RateNow");
    Restart();
    // Once the player has chosen to rate, a new run does not bring the prompt back either.
    EXPECT_FALSE(reach(5));
}

TEST_F(PromptsTest, RatingOpensTheStorePaysAndIsRemembered)
{
    const int gems = State().Player().Gems() + Systems().GetParametersData().RateReward.Gems;
    Open<RateMenu>();
    Shot("rate");
    Tap("#RateNow");
    Gone("#RateNow");
    EXPECT_THAT(Urls, ElementsAre(EndsWith(Device::ApplicationId())));
    EXPECT_THAT(Choices, ElementsAre(1));

    Restart();
    // Checked after a restart, so the rating and the reward must both have reached the save. Equal
    // gems also mean that the reward was paid only once.
    EXPECT_TRUE(State().GetUserState().HasRated());
    EXPECT_EQ(State().Player().Gems(), gems);
}

TEST_F(PromptsTest, DecliningOffersAFeedbackLinkThatTheUserNameCannotSteer)
{
    GamePrefs::SetString(QGSPrefsParameter::LastUsernameReceived, "é&bcc=x {0}");
    Open<RateMenu>();
    Tap("#RateLater");
    Tap("Write to us");
    Shot("feedback");
    // The name is percent-encoded as UTF-8: é becomes %C3%A9, & becomes %26 and = becomes %3D, so
    // "&bcc=" stays part of the text instead of adding a mail field. The {0} also has to come
    // through unreplaced.
    EXPECT_THAT(Urls, ElementsAre(EndsWith("Username%3A%20%C3%A9%26bcc%3Dx%20%7B0%7D%5D")));
    Tap("#Dismiss");
    Gone("#Dismiss");
    EXPECT_THAT(Choices, ElementsAre(0));
    EXPECT_FALSE(State().GetUserState().HasRated());
}

TEST_F(PromptsTest, TheUpdatePromptLeadsOnlyToTheStore)
{
    const auto menu = Open<UpdateGameMenu>();
    Shot("update");
    Play("tap 20 20");
    EXPECT_TRUE(menu->IsFullyOpen());
    // The button named CloseButton opens the store page.
    Tap("#*UpdateGameMenu/CloseButton");
    EXPECT_THAT(Urls, ElementsAre(EndsWith(Device::ApplicationId())));
}

} // namespace
} // namespace Quorvel::Game
