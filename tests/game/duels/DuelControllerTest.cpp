/*
 * Drives the duel controller through whole duels on a small made-up career, without screens. The
 * constructor loads parameters, profiles and a save before Begin, then catches the requests for
 * opponents so that a test can answer them late, badly or not at all. Start, Score and Play build
 * on one another: Start opens a duel, Score adds look, opponent and outcome in that order, and
 * Play also applies the result. State stays in the game between calls, so earlier plays in a test
 * decide whether a later one is a replay, wears used clothes or meets an unlocked step.
 */
#include "game/duels/DuelController.h"

#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "core/prefs/GamePrefs.h"
#include "game/duels/DuelEvents.h"
#include "game/duels/records/DuelChallengeProfile.h"
#include "game/duels/records/DuelState.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/duels/records/DuelThemeProfile.h"
#include "game/duels/records/ThemeSetProfile.h"
#include "game/voting/records/VotingChallengeProfile.h"
#include "host/base/Files.h"
#include "host/device/Device.h"
#include "host/device/FileWriter.h"
#include "support/game/LoadedGameTest.h"

#include <gmock/gmock.h>

namespace Quorvel::Game {
namespace {

using testing::ElementsAre;

constexpr int Top = 12001, Shoes = 15001, Hair = 10201, Prize = 11001;
constexpr int FirstSet = 220000, SecondSet = 220001, Theme = 230000;
constexpr int Opener = 235000, Finale = 235001;
// BotsOnly has a bot ready until its step is completed, and after that asks for a real opponent as
// Open does. Bare has no tags.
constexpr int BotsOnly = 260000, Open = 260001, Bare = 260002, MiniVote = 270000;

/// A career of one theme, a duel and then a duel with a mini vote, and a second set that its star unlocks.
class DuelControllerTest : public LoadedGameTest
{
protected:
    DuelControllerTest()
    {
        // Base points are multiplier times category value times tag coefficient: a top whose
        // primary tag is the round's primary tag earns 10 * 3 * 1 = 30. The tests' expected
        // numbers follow from these values, so a change here moves many of them.
        UseParameters(R"({"duelMultiplier": 10, "duelItemValueMapping": {"tops": 3, "shoes": 2, "hair": 1},
            "duelTagCoefficients": {"eventMainItemMain": 1, "eventMainItemSide": 0.5, "eventSideItemMain": 0.5,
                                    "eventSideItemSide": 0.25},
            "duelBonusScoring": {"unwornPointsCoefficient": 1.5, "recommendedPointsCoefficient": 1.2,
                                 "maxBaseScore": 80, "unwornMaxScore": 20},
            "duelMaxBasePointsForScoring": {"0": 100, "5": 200}, "duelMaxUnwornPointsForScoring": {"0": 50},
            "recommendedStyle": "glam", "savedDuelOutcomes": 5, "followersLevelMantissa": 1.5,
            "duelRewards": {"resourcesWin": {"19": {"coins": 50, "gems": 2, "gachaCoins": 7},
                                             "31": {"coins": 90, "gems": 3, "gachaCoins": 9}},
                            "resourcesLose": {"1": {"coins": 5}}, "itemChances": {"31": {"lowTier": 1}},
                            "followersBasisWin": {"31": 10}, "followersBasisLose": {"1": 1}}})");
        UseProfiles("clothes", R"([
            {"id": 12001, "category": "tops", "primaryDuelTags": ["boho"], "secondaryDuelTags": ["chic"]},
            {"id": 15001, "category": "shoes", "primaryDuelTags": ["chic"]},
            {"id": 10201, "category": "hair", "style": "glam"}, {"id": 11001, "category": "dresses"}])");
        UseProfiles("duelchallenges", R"([
            {"id": 260000, "primaryTags": ["boho"], "secondaryTags": ["chic"], "onlyBots": true},
            {"id": 260001, "primaryTags": ["boho"], "secondaryTags": ["chic"], "requirements": ["12001", "15001"]},
            {"id": 260002, "onlyBots": true}])");
        UseProfiles("duelbots",
                    R"([{"id": 245000, "name": "Bot", "look": {"clothes": [15001]}, "challenges": [260000, 260001]},
                                    {"id": 245001, "name": "No look", "challenges": [260000, 260002]}])");
        UseProfiles("duelsubthemes", R"([{"id": 235000, "challenges": [260000], "collection": [11001]},
                                         {"id": 235001, "challenges": [260001], "votingChallengeId": 270000}])");
        UseProfiles("duelthemes",
                    R"([{"id": 230000, "subthemes": [235000, 235001]}, {"id": 230001, "subthemes": [235002]}])");
        // The second set stands first in the list, so the tests that expect it to be number 2 also
        // show that file order does not decide.
        UseProfiles("themesets", R"([{"id": 220001, "reward": {}, "themes": [230001], "requirements": {"duelStars": 1}},
                                     {"id": 220000, "reward": {"gems": 25}, "themes": [230000]}])");
        UseSave(R"({"playerState": {"influencerLevel": 3}})");
        Player().IncreaseStatusLevel(255000, 3);
        // The shoes count as worn from the start, so in the tests an unworn bonus comes from the
        // top.
        Inventory().SetAsWorn(Shoes);
        Duels().Begin();
        // Requests are kept in the order they arrive, and Answer picks one by that position,
        // counting from 0. One left unanswered runs into the controller's time-out.
        EventQueue::Subscribe<DuelRequestOpponentsEvent>(
            {&_server, [this](auto& request) { _callbacks.push_back(request.ResponseCallback); }});
    }

    static DuelController& Duels() { return Systems().GetDuelController(); }
    static auto TheTheme() { return Profiles().GetProfile<DuelThemeProfile>(Theme); }
    static auto Challenge(int id) { return Profiles().GetProfile<DuelChallengeProfile>(id); }
    static auto Waiting(int challenge) { return Duels().GetNextOpponentForChallenge(*Challenge(challenge)); }

    void Start(int challenge)
    {
        // Bare shares the opener's step, though that step's own list names just BotsOnly.
        Duels().StartNewDuel(TheTheme(),
                             Profiles().GetProfile<DuelSubthemeProfile>(challenge == Open ? Finale : Opener),
                             Challenge(challenge));
        RunFrames();
    }

    /// Up to the scoring, against a bot.
    std::shared_ptr<Duel> Score(int challenge, OrderedSet<int> clothes)
    {
        Start(challenge);
        // With no bot ready a request is out, and nobody answers it here. Slightly more than 15
        // seconds brings the time-out and with it a bot.
        if (!Waiting(challenge))
            RunSeconds(15.1f);
        Duels().AddLookToActiveDuel(std::make_shared<PlayerLook>(std::move(clothes)));
        Duels().AddOpponentToActiveDuel(Waiting(challenge));
        Duels().AddOutcomeToActiveDuel();
        return State().Duel().ActiveDuel;
    }

    ResourceCollection Play(int challenge, OrderedSet<int> clothes)
    {
        Score(challenge, std::move(clothes));
        return Duels().ApplyOutcomeForActiveDuel();
    }

    void Answer(int request, PayloadList outfits, StatusType status = StatusType::OK)
    {
        _callbacks.at(request)(WorkerResponse(ResponseType::DuelReceivedOpponents, "", status, {{"outfit", outfits}}));
    }

    // The look travels as JSON text inside the payload, not as a nested map.
    const PayloadValue Mia = PayloadMap{{"username", "mia"}, {"userLook", R"({"clothes": [12001]})"}};

private:
    Object _server;
    std::vector<Action<const WorkerResponse&>> _callbacks;
};

TEST_F(DuelControllerTest, ScoresRoundsAndCountsEachBonusOnce)
{
    // The hair has no duel tags and 99999 is no garment of the fixture, so neither may add base
    // points.
    const auto duel = Score(BotsOnly, {Top, Shoes, Hair, 99999});

    ASSERT_EQ(duel->Outcome.size(), 2u);
    EXPECT_EQ(duel->Outcome[0].UserPoints.Base, 30);
    // The top's secondary tag gives 10 * 3 * 0.25 = 7.5 and the shoes' primary tag 10 * 2 * 0.5 =
    // 10, so the garments are rounded before they are summed.
    EXPECT_EQ(duel->Outcome[1].UserPoints.Base, 18) << "7.5 rounds to 8";
    EXPECT_EQ(duel->UserUnwornPoints(), 30) << "hair is never unworn";
    EXPECT_EQ(duel->UserRecommendedPoints(), 4);
    // 30 + 18 base, 30 unworn and 4 recommended. The bot wears just the shoes and gets their 10
    // from the second round.
    EXPECT_EQ(duel->UserTotalPoints(), 82);
    EXPECT_EQ(duel->OpponentTotalPoints(), 10);
    // 48 base points out of 200 give 48 / 200 * 80 = 19.2, and 30 unworn points out of 50 give 30
    // / 50 * 20 = 12.
    EXPECT_DOUBLE_EQ(duel->UserScore.Base, 19.2);
    EXPECT_DOUBLE_EQ(duel->UserScore.Unworn, 12);
    // Points past the limit do not lift the score above maxBaseScore.
    EXPECT_EQ(Duels().GetBaseScoreFromPoints(1000), 80);
}

TEST_F(DuelControllerTest, ScoringKeepsItsSinglePrecisionSteps)
{
    // Each case rounds the other way when its step is taken in double precision, or with 1.2 as written.
    const auto item = std::make_shared<ClothesProfile>();
    // Borrows the id of the shoes that the fixture marks as worn, so the unworn bonus must stay at
    // 0.
    item->ProfileId = Shoes;
    item->Category = "tops";
    item->Style = "glam";
    item->PrimaryDuelTags = {"boho"};
    // The first base product is 5 * 5 * 0.1 = 2.5 and must come out as 2, while 7.5 in the test
    // before comes out as 8: a half goes to the even neighbour.
    for (const auto& [coefficient, base, recommended] : {std::tuple{"0.1", 2, 1}, {"0.25", 6, 3}}) {
        UseParameters(fmt::format(R"({{"duelMultiplier": 5, "duelItemValueMapping": {{"tops": 5}},
            "duelTagCoefficients": {{"eventMainItemMain": {}}}, "recommendedStyle": "glam",
            "duelBonusScoring": {{"recommendedPointsCoefficient": 1.2}}}})",
                                  coefficient));
        const ScoringStruct points = Duels().GetRoundPoints({item}, "boho", true);
        EXPECT_EQ(points.Base, base) << coefficient;
        EXPECT_EQ(points.Recommended, recommended) << coefficient;
        EXPECT_EQ(points.Unworn, 0) << "worn before";
    }
}

TEST_F(DuelControllerTest, AnInterruptedDuelKeepsItsUnwornBonus)
{
    const auto duel = Score(BotsOnly, {Top, Shoes});
    EXPECT_TRUE(Inventory().IsWorn(Top));
    // Scoring has already marked the top as worn, so scoring the same duel a second time would
    // lose the bonus if it looked at the wardrobe alone.
    Duels().AddOutcomeToActiveDuel();
    EXPECT_EQ(duel->UserUnwornPoints(), 30);

    Duels().ApplyOutcomeForActiveDuel();
    // Once the result is applied, a new duel sees the top as worn.
    EXPECT_EQ(Score(BotsOnly, {Top, Shoes})->UserUnwornPoints(), 0);
}

TEST_F(DuelControllerTest, CoinsAndGemsPayOnceAndOnlyAReplayPaysGachaCoins)
{
    // The shoes earn 10 points on both sides. The score is then 10 / 200 * 80 = 4, and
    // resourcesLose lists nothing for 4.
    EXPECT_EQ(Play(BotsOnly, {Shoes}), ResourceCollection()) << "a tie loses, and its score has no entry";
    EXPECT_EQ(Play(BotsOnly, {}), ResourceCollection({.Coins = 5, .Followers = 2}));
    // 19.2 + 12 = 31.2 is paid from entry 31. The prize comes in place of the coins, and followers
    // are 10 * 1.5 * 1.5 = 22.5, cut to 22.
    EXPECT_EQ(Play(BotsOnly, {Top, Shoes}), ResourceCollection({.Gems = 3, .Followers = 22, .Clothes = {Prize}}));
    // The top is worn by now, so the score is 19.2 and entry 19 pays. It has no followers entry.
    EXPECT_EQ(Play(BotsOnly, {Top, Shoes}), ResourceCollection({.GachaCoins = 7}));

    EXPECT_THAT(State().Duel().RecentDuelOutcomes, ElementsAre(0, 0, 1, 1));
    // The replay enters the recent outcomes but does not raise the count of duels won.
    EXPECT_EQ(State().Duel().DuelsWon(), 1);
    EXPECT_TRUE(Inventory().IsClothItemOwned(Prize));
    EXPECT_EQ(Sent(RequestType::DuelRequestOpponents).size(), 1u) << "only the replay asks for a real opponent";
}

TEST_F(DuelControllerTest, TheLastStepEarnsTheStarPaysTheSetOnceAndUnlocksTheNext)
{
    EXPECT_EQ(Duels().GetDefaultSet()->ProfileId, FirstSet);
    EXPECT_EQ(Duels().GetUnlockedThemeSets().size(), 1u);
    const auto finale = Profiles().GetProfile<DuelSubthemeProfile>(Finale);
    EXPECT_FALSE(Duels().IsSubthemeUnlocked(*TheTheme(), *finale));

    Play(BotsOnly, {Top, Shoes});
    Play(Open, {Top, Shoes});
    EXPECT_TRUE(Duels().IsSubthemeUnlocked(*TheTheme(), *finale));
    EXPECT_EQ(Duels().GetIDOfNextSubthemeForTheme(Theme), Finale) << "its mini vote is still to come";
    // One of two steps is complete; the finale's duel is won, but the step waits for its vote.
    EXPECT_EQ(Duels().GetThemeProgressNormalized(Theme), 0.5f);

    const int gems = Player().Gems();
    // The vote ends twice to show that the star and the set's 25 gems are given once.
    for (int replay = 0; replay < 2; ++replay)
        Duels().VotingEnded(*Profiles().GetProfile<VotingChallengeProfile>(MiniVote));
    EXPECT_EQ(State().Duel().Stars(), 1);
    EXPECT_EQ(Player().Gems(), gems + 25) << "though the popup has never shown";
    EXPECT_EQ(Duels().GetDefaultSet()->ProfileId, SecondSet);
    EXPECT_THAT(Sent(RequestType::ThemeSetUnlocked),
                ElementsAre(PayloadMap{{"analytics", PayloadMap{{"setId", "220001"}, {"setNumber", 2}}}}));
    EXPECT_EQ(Sent(RequestType::ThemeUnlocked).size(), 1u);

    // In a finished theme the suggestion follows the step played last: none leads to the first
    // step, and the last step wraps round to the first.
    for (const auto& [lastPlayed, next] : {std::pair{0, Opener}, {Opener, Finale}, {Finale, Opener}}) {
        GamePrefs::SetInt(GamePrefsParameter::LastPlayedSubthemeForTheme(Theme), lastPlayed);
        EXPECT_EQ(Duels().GetIDOfNextSubthemeForTheme(Theme), next);
    }
}

TEST_F(DuelControllerTest, UnusableOutfitsAreSkippedAndABotStepsIn)
{
    // In turn: not a map, no look, a look cut off in the middle, and a look that is an array
    // instead of an object.
    const PayloadList unusable{7, PayloadMap{{"username", "a"}}, PayloadMap{{"userLook", "{\"clo"}},
                               PayloadMap{{"userLook", "[]"}}};
    Start(Open);
    Answer(0, unusable);
    // The bot is there without any waiting, so an answer with nothing usable does not sit out the
    // time-out.
    EXPECT_EQ(Waiting(Open)->OpponentPlayerName(), "Bot");

    // The waiting opponent has to go first, so that the next start sends a new request, number 1.
    State().Duel().RemoveOpponentForChallenge(Open);
    Start(Open);
    // A bad outfit ahead of a good one must not spoil the whole answer.
    Answer(1, {unusable[2], Mia});
    EXPECT_EQ(Waiting(Open)->OpponentPlayerName(), "mia");
    State().Duel().RemoveOpponentForChallenge(Open);
    RunSeconds(16);
    EXPECT_FALSE(Waiting(Open)) << "the answer called the time-out off";
}

TEST_F(DuelControllerTest, ALateAnswerSettlesOnlyItsOwnRequest)
{
    // Completing the opener makes BotsOnly ask for an opponent too, so two requests are open at
    // once: 0 for BotsOnly and 1 for Open.
    Duels().IncrementSubthemeProgress(Opener);
    Start(BotsOnly);
    Start(Open);
    Answer(0, {Mia});
    RunSeconds(14);
    EXPECT_EQ(Waiting(BotsOnly)->OpponentUserName(), "mia");
    // At 14 seconds the answer to the other request has neither filled this one nor stopped its
    // timer, which runs out within the next two.
    EXPECT_FALSE(Waiting(Open));
    RunSeconds(2);
    ASSERT_TRUE(Waiting(Open));
}

TEST_F(DuelControllerTest, BrokenContentStillGivesADuelThatCanBeWon)
{
    EXPECT_TRUE(Score(Bare, {Top})->IsWon()) << "no tags, and its only bot has no look";

    UseParameters("{}");
    UseProfiles("duelbots", R"([{"id": 245001}])");
    // Without this the bot left from the duel above could be used again, and the changed bot list
    // would go untested.
    State().Duel().RemoveOpponentForChallenge(Bare);
    EXPECT_EQ(Play(Bare, {Top}), ResourceCollection());
}

TEST_F(DuelControllerTest, OnlyALockedDuelOutlastsTheHomePageAndAnUnknownOneNoStart)
{
    Start(BotsOnly);
    // The duel has no look yet, so going home drops it. The scored duel below has to stay.
    Duels().OnDuelLoopStart();
    EXPECT_FALSE(State().Duel().ActiveDuel);
    Score(BotsOnly, {Top});
    Duels().OnDuelLoopStart();
    EXPECT_TRUE(State().Duel().ActiveDuel);

    UseSave(R"({"duelState": {"activeDuel": {"challengeId": 269999, "subthemeId": 235000, "themeId": 230000,
                                             "userLook": {"clothes": [12001]}, "opponentLook": {"clothes": [15001]}}}})");
    // Shows that the save was read with its duel; otherwise the last check would pass without
    // Begin doing anything.
    ASSERT_TRUE(State().Duel().ActiveDuel);
    Duels().Begin();
    EXPECT_FALSE(State().Duel().ActiveDuel);
}

TEST_F(DuelControllerTest, TellsWhichRequirementsALookMeets)
{
    ChallengeRequirement::List met;
    const PlayerLook partial({Shoes}), whole({Top, Shoes});
    EXPECT_FALSE(Duels().AreRequirementsSatisfiedForChallenge(*Challenge(Open), &partial, met));
    // The list names the requirements that are met, not those still missing.
    EXPECT_THAT(met, ElementsAre(*Duels().TryGetChallengeRequirement("15001")));
    EXPECT_TRUE(Duels().AreRequirementsSatisfiedForChallenge(*Challenge(Open), &whole, met));
}

TEST_F(DuelControllerTest, ReportsTheEndWithItsAnalytics)
{
    Play(BotsOnly, {Top, Shoes});

    const PayloadMap ended = Sent(RequestType::DuelEnded).at(0);
    EXPECT_TRUE(ended.Get<bool>("win"));
    // 48 base points plus 30 unworn. The analytics' resultScore is the base score alone, without
    // the 12 for unworn clothes.
    EXPECT_EQ(ended.Get<int>("score"), 78);
    const auto& analytics = ended.Get<PayloadMap>("analytics");
    EXPECT_EQ(analytics.Count(), 25);
    EXPECT_EQ(analytics.Get<double>("resultScore"), 19.2);
    EXPECT_EQ(analytics.Get<std::string>("itemId"), "11001");
    EXPECT_EQ(analytics.Get<int>("setNumber"), 1);
    // One number per round, base points without the bonuses.
    EXPECT_EQ(Sent(RequestType::DuelRoundsEnded).at(0).Get<PayloadMap>("analytics").At("userScores"),
              PayloadValue(std::vector{30, 18}));
}

TEST_F(DuelControllerTest, KeepsItsFileOfFinishedThemesButForThosePlayedAgain)
{
    const auto file = Device::DataFolder() / "DuelData";
    // The file must be in place before Begin, which takes it in. Starting a duel of theme 230000
    // then drops that theme's entry and leaves the other.
    Files::WriteAtomically(file, R"({"subthemesForCompletedThemes": {"230000": 235001, "230001": 235002}})");
    Duels().Begin();
    Start(BotsOnly);
    Duels().End();
    // Waits for the shared writer, since reading before it has finished could still find the old
    // content.
    FileWriter::FinishShared();
    EXPECT_EQ(Files::Read(file), R"({"subthemesForCompletedThemes":{"230001":235002}})");

    Files::WriteAtomically(file, "{\"subthemes");
    Duels().Begin();
    EXPECT_TRUE(Duels().IsValid()) << "a broken file is passed over";
}

} // namespace
} // namespace Quorvel::Game
