#include "data/player/InventoryState.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileManager.h"
#include "data/tunables/ParametersData.h"
#include "game/closet/character/CharacterClothingController.h"
#include "game/closet/character/DefaultLayerController.h"
#include "game/closet/records/ClothesItemCellData.h"
#include "game/closet/screens/ClothingPopup.h"
#include "game/closet/screens/ShopMenuMode.h"
#include "game/duels/records/Duel.h"
#include "game/duels/records/DuelState.h"
#include "host/base/Clock.h"
#include "support/game/RunningGameTest.h"

namespace Quorvel::Game {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Section = ShopMenu::ClothesTabSection;

// Owned from the start, so it appears among the owned dresses and is left out of the shop, where
// the polka dot dress is listed.
constexpr int DaisyDress = 11001;
constexpr int PolkaDotDress = 11002;

/// A challenge that only counts its submissions.
class TestChallenge final : public ShopMenu::ChallengeMode
{
public:
    // Decides the sorting, and together with an active duel whether items show their tags.
    ShopMode Kind = ShopMode::Voting;
    // Passed to the page once, in OnViewLoaded, so later changes do not reach its tag display.
    std::vector<std::string> Tags;
    std::vector<std::string> RequirementTexts;
    int Submissions = 0;

    using ChallengeMode::TimeInCloset;

    ShopMode GetShopMode() const override { return Kind; }
    void LoadLayerBackground() override { LoadBackground(2); }
    void TrySubmit() override { ++Submissions; }

    void OnViewLoaded() override
    {
        _menu->SetChallengeName("Opening Night");
        _menu->SetDescriptionLabel("The cameras are waiting. Give them something to remember.");
        _menu->SetIsBackgroundDark(true);
        _menu->SetPrimaryTags(Tags);
        _menu->SetSubmitCost(ShopMenu::EntryCost{&GameResource::Tickets, 5});
        _menu->SetApplyRewards(ResourceCollection({.Coins = 120}));
    }

    // Looks at Kind on each comparison, so a test can switch the order on an open page.
    int SortComparer(const ClothesProfile& a, const ClothesProfile& b) const override
    {
        return Kind == ShopMode::Duel ? _menu->SortClothesByTagFitness(a, b)
                                      : _menu->SortClothesByRecommendedAndPrioritizedStyles(a, b);
    }

    ShopMenu::ShownBonuses UpdateLookBonusScore(const PlayerLook&) override
    {
        // Fixed values that ignore the look, so the bonus bars have something to show without real
        // scoring.
        _menu->SetUnwornBonusScore({0.5, 0.5});
        _menu->SetRecommendedBonusScore({0.125, 0.5});
        return {true, true};
    }

    void UpdateRequirements() override
    {
        const auto all = ChallengeRequirement::ParseAll(Systems(), RequirementTexts);
        const auto look = _menu->WornLook();
        // There may be no worn look yet; the requirements are then judged against an empty list,
        // and still shown.
        const auto worn =
            look ? Systems().GetProfileManager().GetProfiles<ClothesProfile>(look->Clothes) : ClothesList();
        _menu->SetRequirements(ShopMenu::CreateRequirements(all, ChallengeRequirement::MetBy(all, worn)));
    }

private:
    ShopMenu::Strings ChallengeBaseRequirements() const override { return {}; }
    void OpenShopForDesign() override { _menu->RequirementSelected(); }
};

class ShopMenuTest : public RunningGameTest
{
protected:
    void OpenChallenge()
    {
        // The mode is set in the setup callback, so the page already has it when its view loads.
        Closet = Open<ShopMenu>([this](ShopMenu& menu) { menu.SetMode(Challenge); });
        Wait(0.5);
    }

    void Browse(const std::string& category, Section section = Section::Shop)
    {
        Closet->ShopCategorySelected(category, true, false, section);
    }

    /// The ids of the list, or what `read` makes of each item.
    template <class Read = int ClothesProfile::*>
    auto Listed(Read read = &ClothesProfile::ProfileId) const
    {
        // Holds plain values even when reading a member yields a reference, and std::invoke lets a
        // member pointer and a lambda be used alike.
        std::vector<std::decay_t<std::invoke_result_t<Read, ClothesProfile&>>> values;
        for (const auto& cell : Closet->FilteredClothesList())
            values.push_back(std::invoke(read, *cell->Profile));
        return values;
    }

    static bool Owns(int id) { return State().Inventory().IsClothItemOwned(id); }

    // Shared with the page, so its submissions can still be read whatever happens to the page.
    std::shared_ptr<TestChallenge> Challenge = std::make_shared<TestChallenge>();
    std::shared_ptr<ShopMenu> Closet;
};

TEST_F(ShopMenuTest, WithoutAModeItIsThePlainCloset)
{
    Closet = Open<ShopMenu>([](ShopMenu& menu) {
        EXPECT_EQ(menu.CurrentMode(), ShopMode::Closet);
        EXPECT_EQ(menu.ChallengeId(), -1);
        EXPECT_THAT(menu.AdditionalStateInfo(), IsEmpty());
    });
    Until("My Closet");

    Browse("dresses");
    EXPECT_THAT(Listed(), AllOf(Contains(PolkaDotDress), Not(Contains(DaisyDress))));
    EXPECT_THAT(Listed(&ClothesProfile::HideInShop), Each(false));
    Browse("dresses", Section::Owned);
    EXPECT_THAT(Listed(), ElementsAre(DaisyDress));

    Systems().GetParametersData().InfluencerLevelRewards.Clear();
    // After the clearing, 10201 is the only level reward. It belongs to level 9, out of this
    // player's reach, which locks it, while 10202 stays free to wear.
    Systems().GetParametersData().InfluencerLevelRewards[9].Clothes.Add(10201);
    Browse("hair");
    Tap("Sleek and Long");
    Tap("Soft Waves");
    Tap("Sleek and Long");
    Wait(0.3);
    EXPECT_TRUE(Closet->WornLook()->Clothes.Contains(10202)) << "a locked item stays off, and hair stays on";
}

TEST_F(ShopMenuTest, ListsFollowTheChallenge)
{
    Challenge->Kind = ShopMode::Duel;
    Challenge->Tags = {"romantic", "vacation"};
    OpenChallenge();
    Browse("dresses");
    const auto fitness = Listed([&](const ClothesProfile& item) { return item.TagFitnessFor(Challenge->Tags); });
    // Equal neighbours are allowed; only a rise would fail. The scores run from 2 down to 1, so a
    // dress that scores 0 for these tags is not listed at all.
    EXPECT_TRUE(std::ranges::is_sorted(fitness, std::greater()));
    EXPECT_EQ(fitness.front(), 2);
    EXPECT_EQ(fitness.back(), 1);

    Challenge->Kind = ShopMode::Voting;
    ParametersData& parameters = Systems().GetParametersData();
    parameters.DisplayableClothesStyles.clear();
    // The recommended style comes first, then the given styles in the order they were set.
    parameters.RecommendedStyle = "glam";
    Closet->SetClothesStyles({"edgy", "boho"});
    Browse("dresses");
    auto styles = Listed(&ClothesProfile::Style);
    // Only neighbours are merged, so a style whose items are scattered over the list would appear
    // twice and fail the check.
    styles.erase(std::unique(styles.begin(), styles.end()), styles.end());
    EXPECT_THAT(styles, ElementsAre("glam", "edgy", "boho"));
}

TEST_F(ShopMenuTest, ItemsShowTheirTagsOnlyInADuel)
{
    State().Player().SetLastNotSubmittedPlayerLook(
        std::make_shared<PlayerLook>(OrderedSet<int>{10003, 10101, 10201, 11035, 15001, 17012, 19002}));
    Challenge->Tags = {"romantic", "vacation"};
    OpenChallenge();
    Browse("dresses");
    Wait(1);
    Shot("vote-items");
    EXPECT_FALSE(Shows("#ClothesItems/TAG*"));

    Challenge->Kind = ShopMode::Duel;
    // An empty duel is enough to make the page treat the challenge as one in progress. Browsing
    // again rebuilds the cells with their tags.
    State().Duel().ActiveDuel = std::make_shared<Duel>();
    Browse("dresses");
    Wait(1);
    Shot("duel-items");
    EXPECT_TRUE(Shows("#ClothesItems/TAG[romantic]"));
    // Taken away again so that closing the page does not meet a duel without contents.
    State().Duel().ActiveDuel = nullptr;
}

TEST_F(ShopMenuTest, RequirementsLeadToClothesThatMeetThem)
{
    Challenge->RequirementTexts = {"red-dresses", "floral", "12005"};
    Challenge->Tags = {"romantic", "vacation"};
    OpenChallenge();
    Shot("challenge");
    // Judges the list as it is at the time of the call. The index counts from 0 while the buttons
    // count from 1, so #Requirement2 goes with index 1, "floral".
    const auto meets = [&](int index) {
        return Listed(
            [&](const ClothesProfile& item) { return Closet->Requirements()[index].Requirement.IsMetBy(item); });
    };

    // Hair first: its list keeps only what is owned, and that rule must not outlast it.
    Browse("hair");
    Tap("#CategoryBack");
    Tap("#Requirement2");
    // Each(true) also passes for an empty list, hence the extra check.
    EXPECT_THAT(meets(1), AllOf(Not(IsEmpty()), Each(true)));
    Tap("#CategoryBack");
    Tap("#Requirement3");
    EXPECT_THAT(Listed(), ElementsAre(12005));

    ShopMenu::RunwayRewards prizes;
    prizes[11036] = 4.5f;
    Closet->SetRewards(prizes);
    Tap("#ReviewLook");
    Until("#RunwayRewards/*");
    Wait(0.5);
    Shot("challenge-review");
    Tap("#SubmitLook");
    // The look does not meet the first requirement, so submitting leads to a question instead.
    // Choosing to go on styling opens the clothes for requirement 0, and nothing is submitted.
    Tap("#KeepStyling");
    EXPECT_EQ(Closet->CurrentTab(), ShopTab::Clothes);
    EXPECT_THAT(meets(0), AllOf(Not(IsEmpty()), Each(true)));
    EXPECT_EQ(Challenge->Submissions, 0);
}

TEST_F(ShopMenuTest, BorrowedClothesAreBoughtBeforeTheLookIsSubmitted)
{
    OpenChallenge();
    // Makes the order of the lists depend on ids alone, so the items to tap stand in a known
    // place.
    Systems().GetParametersData().SortClothesById = true;
    Browse("dresses");
    Tap("Polka Dot Skater Dress");
    Browse("shoes");
    Tap("Red Stilettos");
    Tap("#ReviewLook");
    Until("Pieces still to buy: 2");

    // Read before buying; the two pieces cost 400 together.
    const int coins = State().Player().Coins();
    Tap("#SubmitLook");
    Tap("#BuyAll");
    Wait(0.5);
    EXPECT_TRUE(Owns(PolkaDotDress) && Owns(15002));
    EXPECT_EQ(State().Player().Coins(), coins - 400);
    // Buying all submits the look as well, without a second tap, and only once.
    EXPECT_EQ(Challenge->Submissions, 1);
}

TEST_F(ShopMenuTest, WhatCannotBePaidForIsNotSubmitted)
{
    // Takes every coin the player has; without this the purchase would succeed and the rest would
    // prove nothing.
    ASSERT_TRUE(State().Player().Take(ResourceCollection({.Coins = State().Player().Coins()})));
    Systems().GetParametersData().SortClothesById = true;
    OpenChallenge();
    Browse("dresses");
    Tap("Polka Dot Skater Dress");
    Tap("#ReviewLook");
    Tap("#SubmitLook");
    Tap("#BuyAll");
    Wait(1);
    // Closes whatever the refused purchase has opened, to show that leaving those pages does not
    // submit the look either.
    Menus().CleanupStackAndQueue();
    Wait(0.5);
    EXPECT_FALSE(Owns(PolkaDotDress));
    EXPECT_EQ(Challenge->Submissions, 0);
}

TEST_F(ShopMenuTest, TimeInTheClosetIsReportedInSinglePrecisionSecondsToTwoDecimals)
{
    // The exact comparison below only works when time moves by Skip alone.
    ASSERT_TRUE(Clock::IsVirtual());
    const TestChallenge challenge;
    double before = 0;
    // Each step lands half a millisecond past the whole one, so that no sum of doubles falls short of it.
    for (const auto& [elapsed, reported] : {std::pair{1.0045, 1.0}, {1.0055, 1.0}, {1.2345, 1.23}, {1.2355, 1.24}}) {
        // The challenge counts from its construction, so each step adds just the difference. At
        // 1.005 s the nearest float is about 1.004999995 and gives 1.0, while that of 1.235 is
        // about 1.235000014 and gives 1.24; rounding the double would lose this difference.
        Clock::Skip(elapsed - before);
        before = elapsed;
        EXPECT_EQ(challenge.TimeInCloset(), reported) << elapsed;
    }
}

TEST_F(ShopMenuTest, AGarmentShowsWithinThreeFramesAndOutlastsThePage)
{
    OpenChallenge();
    Browse("dresses", Section::Owned);
    Tap("Daisy Skater Dress");
    // Two frames at 30 per second after the tap.
    Wait(2.0 / 30);
    EXPECT_TRUE(Closet->Layer()->Character()->IsEverythingLoaded());

    Menus().GoBackOnePage();
    Wait(1);
    // Going back without submitting must save the look, so the dress is still there next time.
    const auto kept = State().Player().LastNotSubmittedPlayerLook();
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->Clothes.Contains(DaisyDress));
}

TEST_F(ShopMenuTest, RefreshingAWornGarmentAsksFirst)
{
    State().Inventory().SetAsWorn(12001);
    OpenChallenge();
    Browse("tops", Section::Owned);
    Tap("Refresh");
    Wait(0.3);
    Shot("refresh");
    // Tapping Refresh only opens the question; the mark is removed when the player confirms.
    EXPECT_TRUE(State().Inventory().IsWorn(12001));
    Tap("#ResetUnworn");
    EXPECT_FALSE(State().Inventory().IsWorn(12001));
}

TEST_F(ShopMenuTest, TheCategoriesComeBackHoweverSoonTheyAreAskedFor)
{
    OpenChallenge();
    // With no wait, back is tapped while the category is still coming in; with one second, after
    // it has arrived. Both must end at the categories with the back button gone.
    for (const double stay : {0.0, 1.0}) {
        Tap("Bags");
        Wait(stay);
        Tap("#CategoryBack");
        Wait(1);
        EXPECT_TRUE(Shows("Dresses"));
        EXPECT_FALSE(Shows("#CategoryBack"));
    }
}

TEST_F(ShopMenuTest, FiltersLastUntilTheCategoryIsLeft)
{
    Closet = Open<ShopMenu>();
    Until("My Closet");
    Browse("dresses");
    Tap("#OpenFilters");
    Wait(0.1);
    EXPECT_TRUE(Shows("#ClothesItems/CELL*")) << "the list stays under the filters while they slide in";

    // A category chosen behind the filters is not opened.
    Browse("shoes");
    // Browsing to shoes leaves the filters in front, and the list checked below still holds
    // dresses, so the filter applies to the category it was opened from.
    EXPECT_EQ(Closet->CurrentTab(), ShopTab::Filters);
    Tap("Red");
    Tap("#ApplyFilters");
    Gone("#ApplyFilters");
    EXPECT_EQ(Closet->ActiveFiltersCount(), 1);
    EXPECT_THAT(Listed(&ClothesProfile::Category), Each(std::string("dresses")));

    Tap("#CategoryBack");
    // Leaving the category clears the filter itself and not just the count shown for it.
    EXPECT_EQ(Closet->ActiveFiltersCount(), 0);
    EXPECT_FALSE(Closet->Filters()->ColourSetsSet());
}

TEST_F(ShopMenuTest, TheFiltersOfferTheChoicesOfTheCategoryOpenedLast)
{
    struct Case
    {
        std::string Before, Category, Offered, NotOffered;
    };
    Closet = Open<ShopMenu>();
    Until("My Closet");
    // The filters are not opened in the first category, then opened in the second and, last, in the first again.
    for (const auto& [before, category, offered, notOffered] :
         {Case{"dresses", "shoes", "Heels", "Midi"}, Case{"shoes", "dresses", "Midi", "Heels"}}) {
        SCOPED_TRACE(category);
        Browse(before);
        Wait(0.5);
        Tap("#CategoryBack");
        Wait(1);
        Browse(category);
        Tap("#OpenFilters");
        // Waits until the choices have been filled in; checking for absence any earlier could pass
        // on a panel that is still empty.
        Until(offered);
        EXPECT_FALSE(Shows(notOffered));
        Tap("#ApplyFilters");
        Gone("#ApplyFilters");
        Tap("#CategoryBack");
        Wait(1);
    }
}

TEST_F(ShopMenuTest, ThePopupShowsAScoreOrAnExplanation)
{
    const auto dress = Systems().GetProfileManager().GetProfile<ClothesProfile>(DaisyDress);
    auto popup = Open<ClothingPopup>([&](ClothingPopup& menu) { menu.Setup(*dress, 3.5f, true); });
    Wait(1);
    Shot("popup-garment");
    EXPECT_TRUE(Shows("#Stars") && Shows("#Collected") && Shows("#TAG*"));
    // Set up with a score instead of a place to find it, the popup offers no way to go anywhere.
    EXPECT_FALSE(Shows("#Go") || Shows("#FindIn"));
    popup->Close();

    Open<ClothingPopup>(
        [](ClothingPopup& menu) { menu.Setup(GameResource::Coins.Name, GameResource::Coins.LargeSpriteName, 0.0f); });
    // Coins have no rating, so the popup explains them in words and the stars must go.
    Shot("popup-coins");
    Until("*earns coins*");
    Gone("#Stars");
}

} // namespace
} // namespace Quorvel::Game
