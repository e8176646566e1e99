/*
 * Checks paying, buying, outfits, stamina and saving on a loaded game with a virtual clock. The
 * fixture loads tunables, clothes and a save, then sets the time; tests act through the
 * controllers and compare the player's state with the requests that were sent. Stamina work begins
 * at Stamina.Begin, so a test can still move the clock before that.
 */
#include "app/StateController.h"
#include "core/events/EventQueue.h"
#include "core/model/UserState.h"
#include "core/prefs/GamePrefs.h"
#include "data/analytics/ClosetContext.h"
#include "data/player/InventoryController.h"
#include "data/player/PlayerController.h"
#include "data/player/QGSInventoryNode.h"
#include "data/player/StaminaController.h"
#include "data/tunables/ParametersData.h"
#include "game/voting/records/VotingChallengeProfile.h"
#include "host/base/Clock.h"
#include "support/game/LoadedGameTest.h"

namespace Quorvel::Game {
namespace {

using namespace testing;

class PlayerTest : public LoadedGameTest
{
protected:
    PlayerTest()
    {
        UseParameters(R"({"recommendedStyle": "boho", "recommendedStylePriceMultiplier": 1.5,
            "gemsToCashExchangeRate": 40, "resetUnwornFallbackCost": {"hair": 7}, "clothesCategories": ["tops"],
            "shopLook": [1, 3], "savedCategories": ["hair"], "maxStaminaThresholds": {"5": 20, "10": 30}})");
        UseProfiles("clothes", R"([{"id": 1, "category": "tops", "cost": {"coins": 100}, "style": "boho"},
            {"id": 2, "category": "bags", "cost": {"gems": 3}}, {"id": 3, "category": "hair"}, {"id": 4, "category": "hair"}])");
        // The recharge started at 1000 and the clock is set to 2000 below, so 1000 seconds of
        // recharge are waiting to be credited when stamina begins.
        UseSave(R"({"playerState": {"coins": 200, "gems": 5, "stamina": 10, "staminaRechargeStartTime": 1000}})");
        Clock::SetUtcNow(2000);
    }

    static ClothesList Items(const std::vector<int>& ids) { return Profiles().GetProfiles<ClothesProfile>(ids); }

    InventoryController& Shop = Systems().GetInventory();
    StaminaController& Stamina = Systems().GetStaminaController();
};

TEST_F(PlayerTest, APriceIsTakenWholeOrItsShortfallIsAnnounced)
{
    std::vector<std::string> types;
    ResourceCollection missing;
    EventQueue::Subscribe<NotEnoughResourcesEvent>({&Logged, [&](NotEnoughResourcesEvent& event) {
                                                        types = event.MissingTypes;
                                                        missing = event.MissingResources;
                                                    }});
    EXPECT_FALSE(Player().Take(ResourceCollection({.Gems = 5, .Coins = 210, .GachaCoins = 1})));
    // The announcement goes through the event queue and arrives with the frames, not inside Take.
    RunFrames();
    EXPECT_EQ(Player().Gems(), 5);
    EXPECT_THAT(types, ElementsAre("Coins", "Gacha"));
    // The shortfall is the difference alone, 210 - 200 coins, and the gems that would have
    // sufficed are not in it.
    EXPECT_EQ(missing, ResourceCollection({.Coins = 10, .GachaCoins = 1}));

    // Followers in a price do not stand in the way of paying it.
    EXPECT_TRUE(Player().Take(ResourceCollection({.Gems = 5, .Followers = 9})));
    EXPECT_EQ(Player().Gems(), 0);
}

TEST_F(PlayerTest, AttributionHearsThePriceInOneCurrency)
{
    using Report = std::pair<int, std::string>;
    std::vector<Report> lacking, spent;
    Player().CurrencyLacking +=
        {&Logged, [&](int amount, const std::string& kind) { lacking.emplace_back(amount, kind); }};
    Player().CurrencySpent += {&Logged, [&](int amount, const std::string& kind) { spent.emplace_back(amount, kind); }};

    // Only the coins fall short, yet the price's gems are what is told.
    EXPECT_FALSE(Player().Take(ResourceCollection({.Gems = 5, .Coins = 250})));
    EXPECT_FALSE(Player().Take(ResourceCollection({.Coins = 250})));
    EXPECT_TRUE(Player().Take(ResourceCollection({.Stamina = 1})));
    EXPECT_TRUE(Player().Take(ResourceCollection({.Gems = 5, .Coins = 100})));
    EXPECT_THAT(lacking, ElementsAre(Report{5, "Gems"}, Report{250, "Cash"}));
    // Two prices were paid but one report came: stamina is not told, and a price with gems is told
    // by its gems, leaving out the 100 coins.
    EXPECT_THAT(spent, ElementsAre(Report{5, "Gems"}));
}

TEST_F(PlayerTest, BuyingPaysTheFashionPriceAndEarnsFollowers)
{
    EXPECT_TRUE(Shop.BuyClothes(Items({1, 2})));
    // Item 1 has the recommended style, so its 100 coins become 150 and 50 remain. Item 2 costs 3
    // of the 5 gems.
    EXPECT_EQ(std::tuple(Player().Coins(), Player().Gems(), Player().Followers()), std::tuple(50, 2, 18));
    EXPECT_THAT(Inventory().OwnedClothes(), ElementsAre(1, 2));
    // The raised price must be worked out on a copy, or the profile would grow dearer with each
    // purchase.
    EXPECT_EQ(*Items({1})[0]->Cost, ResourceCollection({.Coins = 100}));

    // Item 4 has no cost, yet it is not handed over when the purchase as a whole fails.
    EXPECT_FALSE(Shop.BuyClothes(Items({4, 1})));
    EXPECT_FALSE(Inventory().IsClothItemOwned(4));
    const auto sent = Sent(RequestType::ClothesBought);
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0].At("clothes"), PayloadValue(std::vector{1, 2}));
}

TEST_F(PlayerTest, APurchaseForTheRunwayReportsTheRequirementsThatItMeets)
{
    UseProfiles("votingchallenges", R"([{"id": 279000, "requirements": ["tops", "4"]}])");
    UseProfiles("votingtiers", R"([{"id": 254000, "challenges": [279000]}])");
    const ClosetContext context{.Phase = MenuPhase::ClosetToVoting,
                                .Submission = Profiles().GetProfile<VotingChallengeProfile>(279000)};
    QGSInventoryNode(Systems()).ClothesBought(context, Items({1, 2}));

    const PayloadMap analytics = Sent(RequestType::ClothesBought).at(0).Get<PayloadMap>("analytics");
    // Both lists have one entry per item bought, in order. Item 1 meets the "tops" requirement by
    // its category; item 2 meets none and gets an empty text to hold its place.
    EXPECT_EQ(analytics.At("requirementsCategory"), PayloadValue(std::vector{"Category", ""}));
    EXPECT_EQ(analytics.At("recommended"), PayloadValue(std::vector{1, 0}));
    // The set is the voting tier that contains the challenge.
    EXPECT_EQ(analytics.Get<std::string>("setId"), "254000");
    EXPECT_EQ(analytics.Get<std::string>("category"), "ClosetToVoting");
}

TEST_F(PlayerTest, AWornItemIsResetForCoins)
{
    // Item 1 costs its raised price, 100 * 1.5. Item 2 is priced in gems and converted, 3 * 40.
    // Item 3 has no cost and takes the fallback of its category.
    for (const auto& [id, cost] : {std::pair{1, 150}, {2, 120}, {3, 7}})
        EXPECT_EQ(Shop.GetResetUnwornCost(*Items({id})[0]), cost) << id;

    Inventory().SetAsWorn(PlayerLook({1, 2}));
    // This takes 150 of the 200 coins, so the 120 for item 2 cannot be paid and it stays worn.
    EXPECT_TRUE(Shop.ResetUnworn(*Items({1})[0]));
    EXPECT_FALSE(Shop.ResetUnworn(*Items({2})[0]));
    EXPECT_THAT(Inventory().WornClothes(), ElementsAre(2));
    EXPECT_THAT(Sent(RequestType::ResetUnworn), SizeIs(1));
}

TEST_F(PlayerTest, TheClosetStartsFromTheOutfitInProgressOrTheDefaultWithTheLastHair)
{
    PlayerController& player = Systems().GetPlayerController();
    // Cut-off text counts as no outfit in progress, so the default is used.
    GamePrefs::SetString(GamePrefsParameter::LastNotSubmittedPlayerLook, R"({"clothes": [)");
    Player().SetLastSubmittedPlayerLook(std::make_shared<PlayerLook>(OrderedSet{2, 4}, true, 6));
    // The default is 1 and 3. Hair is a saved category, so the last look's 4 replaces 3, while its
    // bag, item 2, is not carried over.
    EXPECT_THAT(player.GetCurrentPlayerLook()->Clothes, ElementsAre(1, 4));
    EXPECT_EQ(player.GetCurrentPlayerLook()->HairColorVariant, 0);

    GamePrefs::SetObject(GamePrefsParameter::LastNotSubmittedPlayerLook, PlayerLook({2}));
    // The empty save drops the last submitted look, but the outfit in progress lives in the
    // preferences and remains. The profile's look ignores that outfit and shows the plain default.
    UseSave("{}");
    EXPECT_THAT(player.GetCurrentPlayerLook()->Clothes, ElementsAre(2));
    EXPECT_THAT(player.GetPlayerProfileLook()->Clothes, ElementsAre(1, 3));
}

TEST_F(PlayerTest, TheDefaultOutfitKeepsTheLastHairColourOnlyWhenAsked)
{
    const PlayerController& player = Systems().GetPlayerController();
    const PlayerLook last(OrderedSet{2, 4}, true, 6);
    for (const auto& [saved, variant] : {std::pair{false, 0}, {true, 6}}) {
        Systems().GetParametersData().SaveHairColor = saved;
        EXPECT_EQ(player.FilterSavedCategories(last)->HairColorVariant, variant) << saved;
    }
    EXPECT_EQ(player.GetBaseLook()->HairColorVariant, 4);
}

TEST_F(PlayerTest, StaminaCatchesUpAndKeepsItsRhythm)
{
    Stamina.Begin();
    // 1000 seconds at 300 a point give 3 points with 100 seconds over, which leaves 200 to the
    // next. The request carries the 1000 that the points were counted from, not the start moved on
    // to 1900.
    EXPECT_EQ(Player().Stamina(), 13);
    EXPECT_EQ(Stamina.GetStaminaRechargeTimeLeft(), 200);
    EXPECT_THAT(
        Sent(RequestType::PlayerAddStamina),
        ElementsAre(PayloadMap{{"stamina", 3}, {"maxStamina", 20}, {"staminaRechargeTimestamp", std::int64_t{1000}}}));

    Stamina.Pause();
    // The clock reaches 2498, past the point due at 2200, so Resume brings 14 and spending leaves
    // 10. Spending below the maximum does not restart the running wait: the next point still comes
    // at 2500.
    Clock::Skip(498);
    Stamina.Resume();
    Player().RemoveStamina(4);
    EXPECT_EQ(Player().Stamina(), 10);
    RunSeconds(3);
    EXPECT_EQ(Player().Stamina(), 11);
    EXPECT_NEAR(Stamina.GetStaminaRechargeTimeLeft(), 299, 1);
}

TEST_F(PlayerTest, APointThatComesLateBringsThoseEarnedMeanwhile)
{
    Stamina.Begin();
    EXPECT_EQ(Player().Stamina(), 13);
    // Asleep with the game open: the clock runs on without frames, and the timer's wait for the next point is still
    // counted in frames.
    Clock::Skip(2 * 300 + 10);
    RunSeconds(201);
    // The wait of 200 seconds ends at 2810, when 910 seconds have passed since 1900, worth 3
    // points. The next wait is counted from that arrival, so about 299 seconds are left and not
    // 289.
    EXPECT_EQ(Player().Stamina(), 16);
    EXPECT_NEAR(Stamina.GetStaminaRechargeTimeLeft(), 299, 1);
}

TEST_F(PlayerTest, ARechargeStopsAtTheMaximumAndRestartsOnSpending)
{
    Stamina.Begin();
    State().Give(ResourceCollection({.Stamina = 12}));
    // A gift may go above the maximum of 20. A negative time left means that no recharge is
    // running.
    EXPECT_EQ(Player().Stamina(), 25);
    EXPECT_LT(Stamina.GetStaminaRechargeTimeLeft(), 0);

    Player().Take(ResourceCollection({.Stamina = 6}));
    // 25 - 6 = 19 is below the maximum again, so a full wait begins.
    EXPECT_EQ(Stamina.GetStaminaRechargeTimeLeft(), 300);
    EXPECT_THAT(Sent(RequestType::PlayerUseStamina), SizeIs(1));
}

TEST_F(PlayerTest, NoPointArrivesAfterTheEnd)
{
    // One second before the first point is due at 1300, so the run below passes that moment.
    Clock::SetUtcNow(1299);
    Stamina.Begin();
    Stamina.End();
    RunSeconds(3);
    EXPECT_EQ(Player().Stamina(), 10);
}

TEST_F(PlayerTest, TheSaveKeepsThePlayerAndSurvivesADamagedText)
{
    // Too large for 32 bits, so a narrower field would show up after the round trip.
    Player().UpdateRechargeTimestamp(5'000'000'000);
    Player().IncreaseStatusLevel(255000, 2);
    Player().AddSeasonalOfferPurchase({"winter", 310001, ResourceCollection({.Gems = 9})});
    State().Give(ResourceCollection({.Clothes = {2}}));

    StateController& saves = Systems().GetStateController();
    const std::string text = saves.GetEncodedState();
    saves.LoadSaveGame(text);
    // A failed load has to leave the running state as it was, which the checks below compare as
    // text.
    EXPECT_ANY_THROW(saves.LoadSaveGame(text.substr(0, text.size() / 2)));
    EXPECT_EQ(saves.GetEncodedState(), text);
    EXPECT_EQ(Player().GetRechargeTimestamp(), 5'000'000'000);
    SeasonalOfferPurchase purchase;
    EXPECT_TRUE(Player().TryFindAndRemoveSeasonalOfferPurchase("winter", purchase));
    EXPECT_EQ(purchase.Reward.Gems, 9);

    // Empty text is not damage: it gives a new player at level 1.
    saves.LoadSaveGame("");
    EXPECT_EQ(std::pair(Player().Coins(), Player().InfluencerLevel()), std::pair(0, 1));
}

TEST_F(PlayerTest, SessionsAreCountedAndReported)
{
    StateController& saves = Systems().GetStateController();
    // Reconnecting opens the session and GameEnd closes it, so the 60 seconds between them are its
    // length.
    saves.Reconnect();
    Clock::Skip(60);
    saves.GameEnd();
    EXPECT_EQ(State().GetUserState().TotalNumOfSessions(), 1);
    EXPECT_EQ(Sent(RequestType::GameStarted).at(0).Get<std::int64_t>("time"), 2000);
    EXPECT_EQ(Sent(RequestType::GameEnded).at(0).Get<double>("sessionDuration"), 60);
}

} // namespace
} // namespace Quorvel::Game
