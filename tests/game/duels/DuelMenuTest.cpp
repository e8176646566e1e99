/*
 * Plays duels through the real pages by tapping, waiting and looking for texts, and checks the
 * game's state at the moments in between. Dress goes through the closet, Enter goes straight in
 * with the last submitted look, and CollectRewards leaves by the reward cards. Much depends on
 * timing: the stages move on by themselves unless the manual setting is on, and a bot stands in
 * only after a wait. Several tests change parameters or progress first, because the duel is scored
 * once it is under way. The last test checks the score bar's scale alone.
 */
#include "game/duels/screens/DuelMenu.h"

#include "app/GameConfig.h"
#include "app/audio/SoundManager.h"
#include "core/codec/JSONDecoder.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileManager.h"
#include "data/tunables/ParametersData.h"
#include "game/duels/DuelController.h"
#include "game/duels/records/DuelChallengeProfile.h"
#include "game/duels/records/DuelRewardsData.h"
#include "game/duels/records/DuelState.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/duels/records/DuelThemeProfile.h"
#include "game/duels/records/ThemeSetProfile.h"
#include "game/duels/screens/DuelMode.h"
#include "game/duels/screens/DuelScoreSide.h"
#include "game/home/records/MainMenuState.h"
#include "game/home/screens/FollowersNotice.h"
#include "host/ui/Image.h"
#include "support/game/RunningGameTest.h"

namespace Quorvel::Game {
namespace {

using testing::Contains;

constexpr int FirstSet = 220000, FirstTheme = 230000;
/// The starting outfit wins the first and loses the second.
constexpr int Coffee = 235000, FlowerMarket = 235002;

class DuelMenuTest : public LaunchTest
{
protected:
    static DuelController& Duels() { return Systems().GetDuelController(); }
    static ProfileManager& Profiles() { return Systems().GetProfileManager(); }
    // The duel page must be the current one, as the result of IsCurrentPage is dereferenced
    // unchecked.
    static DuelSubview Stage() { return Menus().IsCurrentPage<DuelMenu>()->CurrentView(); }

    static void Start(int subthemeId)
    {
        const auto subtheme = Profiles().GetProfile<DuelSubthemeProfile>(subthemeId);
        Duels().StartNewDuel(Profiles().GetProfile<DuelThemeProfile>(FirstTheme), subtheme,
                             Duels().GetChallengeInSubtheme(*subtheme));
    }

    void Dress(int subthemeId)
    {
        // The duel has to be active before the closet opens in its duel mode. The tap on the
        // review leaves the submit button as the next step.
        Start(subthemeId);
        Open<ShopMenu>([](ShopMenu& closet) { closet.SetMode<ShopMenu::DuelMode>(); });
        Tap("#ReviewLook");
    }

    /// Without the closet.
    void Enter(int subthemeId)
    {
        Start(subthemeId);
        // For a fresh player this is the starting outfit, whose results against the two duels
        // above are known.
        Duels().AddLookToActiveDuel(State().Player().LastSubmittedPlayerLook());
        Open<DuelMenu>();
    }

    void CollectRewards()
    {
        Tap("#Continue");
        Until("#Collect");
        // The number of cards depends on the reward, so the loop taps until the duel page has
        // gone. Ten taps are the limit, so a page that does not close fails the check below
        // instead of looping on.
        for (int taps = 0; taps < 10 && Menus().IsCurrentPage<DuelMenu>(); ++taps) {
            Wait(1.2);
            Shot("duel-card-" + std::to_string(taps));
            Tap("#Collect");
        }
        EXPECT_FALSE(Menus().IsCurrentPage<DuelMenu>());
    }

    /// The test server's latest request of that type must hold these keys, in this order, among others.
    void ExpectKeys(int requestType, std::initializer_list<std::string_view> keys)
    {
        // Keys a and b become "*a*b*", so other keys may stand between them but their order
        // counts.
        std::string pattern = "*";
        for (const std::string_view key : keys)
            pattern += fmt::format("{}*", key);
        Play(fmt::format(R"(server until "{}" last {})", pattern, requestType));
    }

    /// A picture every so many seconds.
    void Film(const std::string& name, int pictures, double step)
    {
        // Filming also lets the game run on: ten pictures at 0.3 seconds take 3 seconds of it.
        for (int picture = 0; picture < pictures; ++picture) {
            Shot(fmt::format("{}-{:02}", name, picture));
            Wait(step);
        }
    }
};

TEST_F(DuelMenuTest, ASubmittedOutfitIsPaidForOnceAndPlaysThroughToItsRewards)
{
    PlayFirstStart();
    // Owns the subscription to the sound event, under which the played sounds are gathered for the
    // count further down.
    Object listener;
    std::vector<std::string> sounds;
    Systems().GetAudio().EffectPlayed += {&listener, [&](const std::string& sound) { sounds.push_back(sound); }};
    // Taken before the closet opens, so that the later checks measure the whole duel.
    const int stamina = State().Player().Stamina(), coins = State().Player().Coins();
    const int followers = State().Player().Followers();

    Dress(Coffee);
    Wait(0.5);
    Shot("duel-closet");
    Tap("#SubmitLook");
    Until("#UserCard");
    EXPECT_EQ(State().Player().Stamina(), stamina - 3);
    // Once submitted, the outfit must no longer be kept as an unfinished draft.
    EXPECT_FALSE(State().Player().LastNotSubmittedPlayerLook());
    Film("duel-cards", 10, 0.3);
    // The opponent stage keeps its full length even when there is nobody to wait for.
    EXPECT_EQ(Stage(), DuelSubview::Opponent) << "though the bot was there from the start";

    Until("Showtime!");
    Film("duel-intro", 2, 0.6);
    Until("Casual");
    Film("duel-round", 2, 1);
    Until("Unworn");
    Film("duel-bonus", 2, 0.7);
    Until("You stole the show!");
    Film("duel-verdict", 2, 0.5);
    // At the verdict nothing has been paid yet; the coins arrive with the results.
    EXPECT_EQ(State().Player().Coins(), coins);

    Until("Victory");
    Film("duel-results", 3, 0.7);
    EXPECT_GT(State().Player().Coins(), coins);
    // The standing before the duel: the cards show what it brings.
    EXPECT_GT(State().Player().Followers(), followers);
    // The page holds on to the old count while the player's own count has already risen.
    EXPECT_EQ(Menus().IsCurrentPage<DuelMenu>()->Followers(), followers);
    EXPECT_TRUE(Duels().IsSubthemeCompleted(Coffee));
    EXPECT_THAT(sounds, Contains("Sounds.Effects.PvpWin").Times(1));
    CollectRewards();
    Until("#HomeTab");
    Wait(1.5);
    Shot("duel-home");
    EXPECT_FALSE(Shows("#BackButton")) << "no way leads back into the duel";
}

TEST_F(DuelMenuTest, AStatusPastTheLadderShowsItsTopTitle)
{
    PlayFirstStart();
    // Far more steps than there are titles, so the page must settle for the last one and still
    // reach the end of the duel.
    State().Player().IncreaseStatusLevel(255000, 99);
    Enter(Coffee);
    Until("Legend");
    Until("Victory");
}

TEST_F(DuelMenuTest, TooLittleStaminaKeepsThePlayerInTheCloset)
{
    PlayFirstStart();
    // One less than the 3 that a submission costs.
    State().Player().SetStamina(2);
    Dress(Coffee);
    Tap("#SubmitLook");
    Wait(1);
    EXPECT_TRUE(Menus().IsCurrentPage<ShopMenu>());
    EXPECT_EQ(State().Player().Stamina(), 2);
    // The duel stays active without a look, so the refused submission has changed neither the
    // stamina nor the duel.
    EXPECT_FALSE(State().Duel().ActiveDuel->PlayerLook);
}

TEST_F(DuelMenuTest, TheVerdictCountsTheBonusThatTheTotalsLeaveOut)
{
    PlayFirstStart();
    // One of the player's garments, and nothing else, is in fashion and worth more than any round.
    Systems().GetParametersData().DuelRecommendedPointsCoefficient = 100;
    // These changes come before Enter, so that the duel is scored with them.
    Systems().GetParametersData().RecommendedStyle = "unique";
    Profiles().GetProfile<ClothesProfile>(13001)->Style = "unique";
    Enter(FlowerMarket);

    Until("You stole the show!");
    const Duel& duel = *State().Duel().ActiveDuel;
    // Without the recommended bonus the player would be behind, so the winning verdict proves that
    // the bonus was counted.
    EXPECT_LT(duel.UserBasePoints() + duel.UserUnwornPoints(), duel.OpponentTotalPoints());
}

TEST_F(DuelMenuTest, ALossWithoutARewardEndsAtItsResults)
{
    PlayFirstStart();
    *Systems().GetParametersData().DuelRewards = {};
    Enter(FlowerMarket);
    Until("Outshone this time");
    Film("duel-loss", 2, 0.8);
    Until("Defeat");
    Film("duel-defeat", 2, 2);
    // With an empty reward there are no cards to collect, and this one tap has to close the page.
    Tap("#Continue");
    EXPECT_FALSE(Menus().IsCurrentPage<DuelMenu>());
    EXPECT_FALSE(Duels().IsSubthemeCompleted(FlowerMarket));
}

TEST_F(DuelMenuTest, OfflineAReplayWaitsForItsBotAndSkippingPaysOnce)
{
    PlayFirstStart();
    // Marks the step as done, so the duel is a replay and looks for a real opponent, which cannot
    // be found offline.
    Duels().IncrementSubthemeProgress(Coffee);
    Enter(Coffee);
    // Still short of the time-out at about 15 seconds, after which the bot steps in.
    Wait(13);
    EXPECT_TRUE(Shows("Finding a rival"));
    const auto* face = Menus().IsCurrentPage<DuelMenu>()->View()->GetNode().Find("UserCard/Portrait/Window/Face");
    ASSERT_TRUE(face);
    EXPECT_TRUE(face->GetComponent<TextureImage>()->GetTexture()) << "her own face does not wait for the rival";
    Play("until #Front 3\nuntil \"Showtime!\" 4");

    Tap("#Skip");
    // Longer than the stages that were skipped would need, so a stage still running in the
    // background would have paid a second time by now.
    Wait(15);
    EXPECT_EQ(Stage(), DuelSubview::Results);
    EXPECT_EQ(State().Duel().RecentDuelOutcomes.size(), 1u);
}

TEST_F(DuelMenuTest, ByHandEachStepWaitsForATapAndForTheBars)
{
    PlayFirstStart();
    // Just this one setting is decoded over the loaded configuration.
    JSONDecoder manual(R"({"pvpDuelManualProgression": true})");
    Systems().GetConfig().Decode(manual);
    Enter(Coffee);
    Until("#Next");
    // Long enough for the stages to have moved on if they still ran by themselves.
    Wait(10);
    EXPECT_FALSE(Shows("Casual"));

    Tap("#Next");
    Tap("#Next");
    Wait(5);
    EXPECT_TRUE(Shows("Casual"));
    // Before each tap the next title must not be there yet, and one second after it must be. This
    // holds through the second round, the bonus, the verdict and the results.
    for (const char* step : {"Chic", "Unworn", "You stole the show!", "Victory"}) {
        EXPECT_FALSE(Shows(step));
        Tap("#Next");
        Wait(1);
        EXPECT_TRUE(Shows(step)) << step;
    }
}

TEST_F(DuelMenuTest, AFinishedSetIsPaidAtOnceAndCelebratedAfterTheDuel)
{
    PlayFirstStart();
    const auto set = Profiles().GetProfile<ThemeSetProfile>(FirstSet);
    // Their stars would bring popups of their own.
    State().Duel().FinishedThemesIds = set->Themes;
    // Marks the duel's own gems as collected, so that the set's reward is the sole gain and the
    // total can be checked exactly.
    State().Duel().GemsCollected = {Coffee};
    const int gems = State().Player().Gems() + set->Reward.Gems;

    Enter(Coffee);
    Tap("#Skip");
    // The reward is in hand before its popup is seen, so leaving early cannot lose it.
    EXPECT_EQ(State().Player().Gems(), gems);
    CollectRewards();
    Until("#CollectSetReward");
    Film("duel-set", 2, 0.6);
    Tap("#CollectSetReward");
    Film("duel-set-collect", 2, 0.45);
    Gone("#CollectSetReward");
    // Tapping the popup's button shows the reward but does not add it again.
    EXPECT_EQ(State().Player().Gems(), gems);
}

TEST_F(DuelMenuTest, OnlineARealOpponentIsMetAndAnInterruptedDuelIsSettledAtTheNextStart)
{
    Play("server start tests/server/server.py");
    PlayFirstStart();
    // A first play would meet a bot. As a replay the duel asks the server for a rival.
    Duels().IncrementSubthemeProgress(Coffee);
    Dress(Coffee);
    // The checks follow the order of play: the request for an opponent, the rival's card, then the
    // messages with both looks and with the rounds.
    Play(R"(server until "*profileId*260000*" last 205
            tap #SubmitLook
            # Another player's name is shown as it was typed, mark-up and all.
            until "<b>Noor</b>"
            server until "*challengeId*260000*subthemeId*235000*themeId*230000*look*13001*opponentLook*11001*opponentName*Stylist77*unwornItemsCount*" last 203
            server until "*roundNumbers*opponentUsername*Stylist77*" last 227)");
    ExpectKeys(272, {"staminaPrice", "challengeId", "themeId", "subthemeId", "tags", "setId", "setNumber",
                     "themeNumber", "subthemeNumber", "timeInCloset"});
    ExpectKeys(227, {"roundNumbers", "userScores", "opponentScores", "themeId", "subthemeId", "opponentUsername",
                     "itemCategories", "numItemsSameMainRoundTags", "numItemsSameSideRoundTags", "eventTags",
                     "challengeId", "setId", "setNumber", "themeNumber", "subthemeNumber"});
    Shot("duel-online");
    // Read before the restart. The clothes count as worn by then, so the same number in the final
    // message shows that the bonus was kept and not worked out anew.
    const int unwornPoints = State().Duel().ActiveDuel->UserUnwornPoints();
    const int followers = State().Player().Followers();

    // The duel is scored but not yet applied, so the next start has to settle it and open at its
    // results.
    Restart();
    EXPECT_EQ(Stage(), DuelSubview::Results);
    Play(fmt::format(R"(server until "*260000*win*score*reward*look*analytics*unwornPoints*: {},*" last 204)",
                     unwornPoints));
    // Some keys come twice, such as win, score and reward: first in the message itself, then
    // inside its analytics.
    ExpectKeys(204, {"challengeId",
                     "subthemeId",
                     "themeId",
                     "win",
                     "score",
                     "reward",
                     "look",
                     "analytics",
                     "staminaPrice",
                     "themeId",
                     "subthemeId",
                     "challengeId",
                     "tags",
                     "win",
                     "score",
                     "opponentScore",
                     "items",
                     "resultScore",
                     "recommendedScore",
                     "unwornScore",
                     "recommendedPoints",
                     "unwornPoints",
                     "numRecommendedItems",
                     "numUnwornItems",
                     "reward",
                     "itemId",
                     "itemTags",
                     "itemCategory",
                     "setId",
                     "setNumber",
                     "themeNumber",
                     "subthemeNumber",
                     "collectionId"});
    Shot("duel-resumed");
    // The count before the restart is the base, so this is exactly what the settled duel brought.
    const int gained = State().Player().Followers() - followers;
    ASSERT_GT(gained, 0);
    CollectRewards();
    // Settled before the game has finished loading, the gain must still count up from what the player had.
    Until("+" + std::to_string(gained));
    EXPECT_TRUE(Menus().IsMenuOpenOrQueued<FollowersNotice>(
        [&](const FollowersNotice& notice) { return notice.FollowersDataInfo().FollowersBefore == followers; }));
    Until("#Apply");
    Wait(1);
    Shot("duel-resumed-home");
    // Home opens on the theme of the settled duel.
    EXPECT_EQ(State().GetUIState().MainMenu->ThemeId(), FirstTheme);

    // A second restart must find nothing left to settle, or the duel would pay again.
    Restart();
    EXPECT_FALSE(Menus().IsCurrentPage<DuelMenu>());
}

TEST(DuelScoreSideTest, EachThirdOfTheBarHasItsOwnRange)
{
    // 75,000 lies halfway through the first third, which is 1/6 of the bar, and 200,000 halfway
    // through the second, which is 1/2. The bar is full at 450,000; larger totals and negative
    // ones stay at its ends.
    for (const auto& [total, fraction] :
         {std::pair{-5, 0.0f}, {75'000, 1 / 6.0f}, {200'000, 0.5f}, {450'000, 1.0f}, {600'000, 1.0f}})
        EXPECT_FLOAT_EQ(DuelScoreSide::BarFraction(total), fraction) << total;
}

} // namespace
} // namespace Quorvel::Game
