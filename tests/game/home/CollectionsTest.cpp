/*
 * Checks what packs of clothes hold and what completed collections pay. One fixture swaps in tiny
 * profiles and asks the controller directly, so that odds and counts can be worked out by hand.
 * The other plays the running game through taps, and there the page, the completion popup and the
 * stored state have to agree on what has been paid.
 */
#include "data/profiles/ProfileUtility.h"
#include "game/home/collections/CollectionController.h"
#include "game/home/collections/screens/CollectionCompleteMenu.h"
#include "game/home/collections/screens/CollectionsMenu.h"
#include "game/home/records/CollectionProfile.h"
#include "game/home/records/GachaProfile.h"
#include "host/base/Random.h"
#include "support/game/LoadedGameTest.h"
#include "support/game/RunningGameTest.h"

#include <set>

namespace Quorvel::Game {
namespace {

class PackTest : public LoadedGameTest
{
protected:
    // Sets up one collection of three garments, the set that holds it and the pack that belongs to
    // the set. The ids have to agree: the set names pack 332000, which is the one OpenPack opens.
    // The odds are pasted in as a JSON object, so a test can choose them freely.
    static void UsePack(const std::string& odds)
    {
        UseProfiles("collections", R"([{"id": 340000, "gachaClothes": [11046, 14023, 19024],
                                        "looks": [{"collectableClothes": [11046, 14023, 19024]}]}])");
        UseProfiles("collectionsets",
                    R"([{"id": 350000, "name": "Starlet", "collections": [340000], "gacha": 332000}])");
        UseProfiles("gachas", R"([{"id": 332000, "rewards": {"coins": 10}, "rewardCoefficient": 0.2,
                                   "rewardProbabilities": )" +
                                  odds + "}]");
    }

    static std::vector<ResourceCollection> OpenPack()
    {
        return Systems().GetCollections().CalculateAndGiveGachaRewards(332000);
    }
};

TEST_F(PackTest, BracketsGoInKeyOrderAndShareOutTheClothesOnceAllAreOwned)
{
    UsePack(R"({"stamina": 10, "gems": 10, "coins": 40, "clothes": 30, "followers": 10})");
    // In key order the brackets end at 30 (clothes), 70 (coins), 80 (followers), 90 (gems) and 100
    // (stamina). Once all clothes are owned, their 30 is split over the four other kinds in whole
    // numbers, 7 each. The ends become 47, 64, 81 and 98, so rolls 98 and 99 give no kind.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "clothes", "coins"},   {29, "clothes", "coins"}, {46, "coins", "coins"},     {47, "coins", "followers"},
        {70, "followers", "gems"}, {81, "gems", "stamina"},  {97, "stamina", "stamina"}, {98, "stamina", ""}};
    const auto gacha = Profiles().GetProfile<GachaProfile>(332000);
    for (const auto& [roll, withClothes, without] : cases) {
        EXPECT_EQ(CollectionController::GetRewardKind(*gacha, roll, false), withClothes) << roll;
        EXPECT_EQ(CollectionController::GetRewardKind(*gacha, roll, true), without) << roll;
    }
}

TEST_F(PackTest, TheFirstAndEveryFifthPackHoldAGarmentWhileAnyIsLeft)
{
    UsePack(R"({"coins": 100})");
    // A fixed seed makes the draws repeatable, so the exact set of amounts below can be expected.
    Random::Seed(1);
    std::vector<int> withGarment;
    std::set<int> amounts;
    for (int pack = 1; pack <= 15; ++pack) {
        const auto rewards = OpenPack();
        ASSERT_EQ(rewards.size(), 5u);
        if (!rewards.front().Clothes.IsEmpty())
            withGarment.push_back(pack);
        // The garment comes first in a pack and has no coins, so the first reward is skipped to
        // keep a 0 out of the amounts.
        for (const ResourceCollection& reward : rewards | std::views::drop(1))
            amounts.insert(reward.Coins);
    }
    // The odds never draw clothes here, so these garments come from the guarantee alone. Pack 15
    // would be next, but the three garments are used up by then. The amounts span 10 coins give or
    // take the coefficient of 0.2, which is 8 to 12.
    EXPECT_THAT(withGarment, testing::ElementsAre(1, 5, 10));
    EXPECT_THAT(amounts, testing::ElementsAre(8, 9, 10, 11, 12));
}

TEST_F(PackTest, APackNeverRepeatsAGarmentAndReportsWhereEachBelongs)
{
    UsePack(R"({"clothes": 100})");
    const int owned = Inventory().OwnedClothes().Count();
    // Five rewards are drawn from three garments. With no other kind in the odds the last two stay
    // empty, and the analytics below list them with an empty collection id to keep the positions
    // aligned.
    EXPECT_TRUE(OpenPack().back().IsEmpty());
    EXPECT_EQ(Inventory().OwnedClothes().Count(), owned + 3);

    const PayloadMap analytics = Sent(RequestType::OpenGachaPack).at(0).Get<PayloadMap>("analytics");
    EXPECT_TRUE(analytics.At("collectionIds") == PayloadValue(PayloadList{"340000", "340000", "340000", "", ""}));
    EXPECT_EQ(analytics.Get<std::string>("category"), "Starlet");
}

class CollectionsTest : public RunningGameTest
{
protected:
    static CollectionController& Collections() { return Systems().GetCollections(); }

    static void Unlock()
    {
        State().Player().SetInfluencerLevel(3);
        // The collected reward is raised along with the level, so that no level reward is left
        // waiting.
        State().Player().SetLastCollectedInfluencerReward(3);
    }

    static void GiveClothesOf(int collectionId)
    {
        ResourceCollection clothes;
        const auto collection = Systems().GetProfileManager().GetProfile<CollectionProfile>(collectionId);
        for (const int id : CollectionController::GetClothesFromCollection(*collection))
            clothes.Clothes.Add(id);
        State().Give(clothes);
    }
};

TEST_F(CollectionsTest, ThePageIsAPreviewUntilItsLevelAndThenItsTabIsMarked)
{
    Tap("#CollectionsTab");
    Until("Unlocks at level 3");
    EXPECT_EQ(Menus().CurrentPage()->CurrentSubpageName(), "Locked");
    EXPECT_FALSE(Shows("#OpenPack"));
    Tap("#HomeTab");
    Unlock();
    // The mark appears while another tab is open and is gone once the page has been visited.
    Until("#CollectionsTab/New");
    Tap("#CollectionsTab");
    Tap("Festival Days");
    EXPECT_EQ(Menus().CurrentPage()->CurrentSubpageName(), "CollectionDetails");
    EXPECT_FALSE(Shows("#CollectionsTab/New"));
}

TEST_F(CollectionsTest, ACollectionPaysOnceHoweverOftenItIsShown)
{
    Unlock();
    const int gems = State().Player().Gems() + 10;
    GiveClothesOf(340000);
    Tap("#ContinueButton");
    EXPECT_EQ(State().Player().Gems(), gems);
    // The banner shows the completed collection again, and continuing from there must not pay a
    // second time. Opening the page, which pays for completions that went unnoticed, must not do
    // so either.
    Tap("#CollectionBanner");
    Tap("#ContinueButton");
    Tap("#CollectionsTab");
    Until("Complete");
    EXPECT_FALSE(Menus().IsMenuOpenOrQueued<CollectionCompleteMenu>());
    EXPECT_EQ(State().Player().Gems(), gems);
}

TEST_F(CollectionsTest, ThePagePaysWhatWasCompletedUnwatchedAndAColourComesInPlaceOfResources)
{
    Unlock();
    const auto colours = [] { return ProfileUtility::GetOwnedHairColors(Systems().GetProfileManager(), Systems()); };
    const size_t coloursBefore = colours().size();
    // A completion during the pause goes unnoticed, and Resume does not make up for it. The colour
    // is still missing after it and comes when the page is opened.
    Collections().Pause();
    GiveClothesOf(340002);
    Wait(0.1);
    Collections().Resume();
    EXPECT_EQ(colours().size(), coloursBefore);

    Tap("#CollectionsTab");
    Until("A new hair colour");
    Wait(0.5);
    Shot("collection-hair-colour");
    EXPECT_EQ(colours().size(), coloursBefore + 1);
}

TEST_F(CollectionsTest, QuittingRightAfterPayingForAPackLosesNothing)
{
    Unlock();
    // Four opened packs make the next one the fifth, which is sure to hold a garment, so the test
    // does not depend on the draw. The 20 coins pay for exactly one pack.
    State().Player().SetTotalGachaPacksOpened(4);
    State().Player().SetNumberOfGachasOpened(332000, 4);
    State().Player().SetGachaCoins(20);
    const int owned = State().Inventory().OwnedClothes().Count();
    Tap("#CollectionsTab");
    Until("A new piece is sure to be next!");
    Tap("#OpenPack");
    // Restarting straight after the tap shows that the payment and the garment are stored
    // together, before the opening has been watched.
    Restart();
    EXPECT_EQ(State().Player().GachaCoins(), 0);
    EXPECT_GT(State().Inventory().OwnedClothes().Count(), owned);
}

} // namespace
} // namespace Quorvel::Game
