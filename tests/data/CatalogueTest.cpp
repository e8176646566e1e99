/*
 * Checks how clothes are filtered for the shop, traced to where they come from, described for
 * analytics and selected for buying, and how tunables are replaced. The tests share a catalogue of
 * six items and a save that owns 4 and 5 and has worn 5. Each then loads the parameters or further
 * profiles it needs and asks the utilities, which read the loaded state.
 */
#include "data/analytics/AnalyticsUtility.h"
#include "data/profiles/HairColorProfile.h"
#include "data/profiles/ProfileUtility.h"
#include "data/tunables/ParametersData.h"
#include "data/tunables/ParametersUtility.h"
#include "game/closet/records/ClothesSelectionManager.h"
#include "game/closet/records/ShopFilters.h"
#include "support/game/LoadedGameTest.h"

namespace Quorvel::Game {
namespace {

using namespace testing;

class CatalogueTest : public LoadedGameTest
{
protected:
    CatalogueTest()
    {
        UseProfiles("clothes", R"([
            {"id": 1, "category": "Tops", "colors": ["red"], "primaryDuelTags": ["chic"], "secondaryDuelTags": ["glam"]},
            {"id": 2, "category": "Tops", "descriptors": ["silk"], "primaryDuelTags": ["chic"]},
            {"id": 3, "category": "Tops", "hideInShop": true}, {"id": 4, "category": "Tops"},
            {"id": 5, "category": "Tops"}, {"id": 6, "category": "hair"}])");
        UseSave(R"({"inventoryState": {"ownedClothes": [4, 5], "wornClothes": [5]}})");
    }

    // A reference into the loaded systems, so that values from a later UseParameters show through
    // it without fetching it again.
    const ParametersData& Tunables = Systems().GetParametersData();
};

TEST_F(CatalogueTest, DesignFiltersWidenEachOtherAndTheRestNarrow)
{
    // The shop's own category name maps to catalogue categories, and "tops" matches "Tops"
    // whatever the case.
    UseParameters(R"({"shopCategoryMapping": {"shirts": ["tops"]}})");
    ShopFilters filters;
    const auto listed = [&] {
        std::vector<int> ids;
        for (const auto& item :
             ProfileUtility::GetFilteredClothes(Profiles(), Tunables, Inventory(), filters, "shirts"))
            ids.push_back(item->ProfileId);
        return ids;
    };
    // Item 3 is hidden, and 4 and 5 are left out because they are owned.
    EXPECT_THAT(listed(), ElementsAre(1, 2));
    filters.ColourSets()->Add("red");
    EXPECT_THAT(listed(), ElementsAre(1));
    filters.Materials()->Add("silk");
    // The colour and the material are alternatives, so silk adds item 2 beside the red item 1.
    // Matches by material are listed ahead of those by colour.
    EXPECT_THAT(listed(), ElementsAre(2, 1));
    filters.Tags()->Add("chic");
    filters.Tags()->Add("glam");
    // Tags must all match, counting primary and secondary ones together: item 1 has chic and glam,
    // item 2 has just chic.
    EXPECT_THAT(listed(), ElementsAre(1));
    EXPECT_EQ(AnalyticsUtility::ParseFiltersToString(filters, "shirts"),
              R"({"Type": "shirts", "ColourSets": "red", "Material": "silk"})");

    filters.SetIsOwned(true);
    // Discard clears the colours, materials and tags but leaves the owned switch on. That switch
    // makes the filters active without adding to their count.
    filters.Discard();
    EXPECT_THAT(listed(), ElementsAre(4, 5));
    EXPECT_EQ(std::pair(filters.HasActiveFilters(), filters.GetActiveFiltersCount()), std::pair(true, 0));
    filters.SetIsUnworn(true);
    EXPECT_THAT(listed(), ElementsAre(4));
}

TEST_F(CatalogueTest, HiddenItemsStayOutOfTheShopUnlessTunedOrStyledAndIdsNarrowFirst)
{
    const ClothesList all = Profiles().GetProfiles<ClothesProfile>({1, 2, 3, 4, 5});
    ShopFilters filters;
    const auto listed = [&](bool styleFilter) {
        std::vector<int> ids;
        for (const auto& item : ProfileUtility::Filter(all, Tunables, Inventory(), filters, styleFilter))
            ids.push_back(item->ProfileId);
        return ids;
    };
    EXPECT_THAT(listed(false), ElementsAre(1, 2));
    // The style filter lets through hidden and owned items alike.
    EXPECT_THAT(listed(true), ElementsAre(1, 2, 3, 4, 5));
    UseParameters(R"({"ignoreHideInShop": true})");
    EXPECT_THAT(listed(false), ElementsAre(1, 2, 3));

    // A colour may widen only what the chosen ids left.
    filters.ItemIds()->Add(2);
    filters.ItemIds()->Add(3);
    filters.Materials()->Add("silk");
    filters.ColourSets()->Add("red");
    // Item 1 is red but was not chosen by id, and item 3 was chosen but has neither the colour nor
    // the material.
    EXPECT_THAT(listed(false), ElementsAre(2));
}

TEST_F(CatalogueTest, ContentThatArrivesLaterIsLinkedToo)
{
    UseParameters(R"({"influencerLevelRewards": {"4": {"clothes": [2, 3]}}})");
    // The theme set names its themes before any are loaded, and the subtheme comes before the
    // theme that holds it. Links therefore have to be made again as content arrives, and 234404,
    // which never comes, is logged.
    UseProfiles("themesets", R"([{"id": 229000, "name": "Debut", "reward": {}, "themes": [234000, 234404]}])");
    UseProfiles("duelsubthemes", R"([{"id": 244000, "votingChallengeId": 279000, "collection": [1, 2]}])");
    UseProfiles("duelthemes", R"([{"id": 234000, "subthemes": [244000]}])");
    UseProfiles("collections", R"([{"id": 344000, "gachaClothes": [1]}])");
    const ProfileLinker& linker = Systems().GetProfileLinker();
    EXPECT_TRUE(ProfileUtility::IsMiniVoting(linker, 279000));
    EXPECT_TRUE(Logged.Contains("Theme 234404 that's listed under theme set Debut doesn't exist!"));

    using enum ClothesProfile::ClothesSource;
    // Items 1 and 2 have two sources each, which shows the ranking: gacha beats duel for item 1,
    // and duel beats level for item 2. An item with no source counts as Shop, with its own id as
    // the place and false as the result.
    for (const auto& [item, source, where] :
         {std::tuple{1, Gacha, 344000}, {2, Duel, 244000}, {3, Level, 4}, {5, Shop, 5}}) {
        std::pair<ClothesProfile::ClothesSource, int> found;
        EXPECT_EQ(ProfileUtility::GetClothesSource(linker, item, found.second, found.first), source != Shop);
        EXPECT_EQ(found, std::pair(source, where));
    }
}

TEST_F(CatalogueTest, HairColoursAreUnlockedSortedAndFoundByVariant)
{
    UseProfiles("haircolors", R"([{"id": 200900, "menuIndex": 2}, {"id": 200901, "menuIndex": 1, "prefabIndex": 2},
        {"id": 200902, "prefabIndex": 3, "requirement": {"influencerLevel": 9}}])");
    const auto owned = ProfileUtility::GetOwnedHairColors(Profiles(), Systems());
    // The colour that needs influencer level 9 is still locked; the other two come sorted by
    // menuIndex.
    ASSERT_THAT(owned, SizeIs(2));
    EXPECT_EQ(owned[0]->ProfileId, 200901);
    // A variant is looked up as a profile id, which works for a locked colour too, and as a
    // prefabIndex, as with 2. The number 77 matches neither and gets 200900.
    for (const auto& [variant, id] : {std::pair{200902, 200902}, {2, 200901}, {77, 200900}})
        EXPECT_EQ(ProfileUtility::GetHairColorForVariant(Profiles(), variant)->ProfileId, id);
}

TEST_F(CatalogueTest, ALaterFileLeavesNoTunableOfAnEarlierOneButTheScoring)
{
    UseParameters(R"({"staminaRechargeInterval": 600, "socialRequirement": {"duelsWon": 2}, "closetHelp": {},
        "dailyRewardsRequirement": {}, "duelBonusScoring": {"maxBaseScore": 8, "unwornMaxScore": 2},
        "recommendedStyle": "chic", "recommendedStyles": [{"interval": ["x", "y"], "style": "edgy"},
            {"interval": ["1/1", "31/12"], "style": "boho"}],
        "taxesGoogle": {"EUR": {"DE": 0.5, "MEAN": 0.6}}})");
    // The first interval cannot be read and is passed over. The second spans the whole year, so
    // its style wins over the plain "chic" on any date.
    EXPECT_EQ(Tunables.RecommendedStyle, "boho");
    EXPECT_TRUE(Tunables.ClosetHelp && Tunables.DailyRewardsRequirement);
    // An empty country takes the currency's MEAN, and a currency that is not listed gets 0.7.
    for (const auto& [currency, country, share] : {std::tuple{"EUR", "DE", 0.5}, {"EUR", "", 0.6}, {"CHF", "CH", 0.7}})
        EXPECT_EQ(ParametersUtility::GetTaxMultiplierForCurrency(Tunables, currency, country), share);

    UseParameters("{}");
    EXPECT_EQ(Tunables.StaminaRechargeInterval, 300);
    EXPECT_EQ(Tunables.SocialRequirementsCollection.DuelsWon, 0);
    EXPECT_FALSE(Tunables.ClosetHelp || Tunables.DailyRewardsRequirement);
    // These two exist even when the file does not mention them, unlike ClosetHelp and
    // DailyRewardsRequirement.
    EXPECT_TRUE(Tunables.DuelRewards && Tunables.AdParameters);
    // The 8 and 2 of the earlier file still add up here.
    EXPECT_EQ(ParametersUtility::GetMaxDuelScore(Tunables), 10);
}

TEST_F(CatalogueTest, AnalyticsTextsKeepTheServersForm)
{
    using namespace AnalyticsUtility;
    EXPECT_EQ(ParseTagsToString({}, {"red"}), R"({"SideTag1": "red"})");
    // Ids are grouped by category and the unknown 404 is dropped. A hair colour is written
    // whenever one is passed, even 0.
    EXPECT_EQ(ParseClothesCategoriesToString({1, 6, 404, 2}, Systems(), 0),
              R"({"Tops": "1, 2", "hair": "6", "haircolor": "0"})");
    EXPECT_EQ(ParseClothesCategoriesToString({6}, Systems()), R"({"hair": "6"})");
    EXPECT_EQ(CountUnwornItems({4, 5, 6}, Systems()), 1);

    UseProfiles("clothes",
                R"([{"id": 1, "category": "Tops", "primaryDuelTags": ["chic"]}, {"id": 2, "category": ""}])");
    std::string ids, tags, categories;
    GetClothesIdTagsCategory({1, 404, 2}, Systems(), ids, tags, categories);
    // The ids keep the unknown 404 while just two tag entries come out, so the two lists cannot be
    // matched by position. The empty category is left out.
    EXPECT_EQ(std::tuple(ids, tags, categories), std::tuple("1, 404, 2", R"({"MainTag1": "chic"}, {})", "Tops"));
}

TEST_F(CatalogueTest, OnlyASelectedItemIsBuyable)
{
    const ClothesList items = Profiles().GetProfiles<ClothesProfile>({1, 2, 1});
    const auto shop = ClothesSelectionManager::ShopMode();
    int updates = 0;
    // Declared ahead of the call because the callback captures it by reference and needs the
    // finished subscription. That callback unsubscribes itself while the listeners are being told,
    // which the manager has to withstand.
    std::shared_ptr<ClothesSelectionManager::Subscription> once;
    once = shop->Subscribe(1, {&Logged, [&] { shop->Unsubscribe(once); }});
    shop->Subscribe(2, {&Logged, [&] { ++updates; }});

    shop->UpdateBuyableItem(*items[0]);
    shop->UpdateBuyableItem(*items[0]);
    // Being named as the buyable item is not enough while nothing is selected.
    EXPECT_FALSE(shop->IsBuyable(1));
    shop->UpdateSelection(items);
    EXPECT_EQ(std::tuple(shop->IsBuyable(1), shop->IsBuyable(2), updates), std::tuple(true, false, 2));
}

} // namespace
} // namespace Quorvel::Game
