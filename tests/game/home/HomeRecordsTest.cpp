/*
 * Checks the record that remembers where the main menu stands, and how a collection fills in its
 * looks. Opening a tab or page changes the ids and the subpage, looks up the profiles behind them
 * and tells the listeners, and the tests count those calls to tell real moves from silent ones.
 */
#include "core/events/EventQueue.h"
#include "data/profiles/ProfileManager.h"
#include "game/home/records/CollectionProfile.h"
#include "game/home/records/MainMenuState.h"
#include "support/game/GameTest.h"
#include "support/game/Records.h"

namespace Quorvel::Game {

class MainMenuStateTest : public GameTest
{
protected:
    MainMenuStateTest()
    {
        // Profiles are loaded before Fill, which needs them to look up ids. The counter is
        // attached last, so it starts with the first step of a test.
        Systems().GetProfileManager().Load();
        State.Fill(Systems().GetProfileManager());
        State.StateChanged += {&State, [this](MainMenuState&) { ++Changes; }};
    }

    MainMenuState State;
    int Changes = 0;
};

TEST_F(MainMenuStateTest, LeavingTheTabClosesTheThemeButKeepsTheSet)
{
    State.OpenThemeDetails(220000, 230000, 235001);
    EXPECT_TRUE(State.IsValid() && State.IsFilled() && State.ForceSubtheme());
    // Opening the tab that is already open leaves the details in place but still counts as a
    // change, which makes three in all below.
    State.OpenTab(MainMenuTab::Themes);
    EXPECT_EQ(State.CurrentSubpage(), MainMenuSubpage::ThemeDetails);

    State.OpenTab(MainMenuTab::Voting);
    EXPECT_EQ(State.ThemeTabSubpage(), MainMenuSubpage::ThemeList);
    EXPECT_TRUE(State.SetProfile());
    EXPECT_FALSE(State.ThemeProfile() || State.ForceSubtheme());
    EXPECT_EQ(Changes, 3);
}

TEST_F(MainMenuStateTest, ReturnsOnceToTheSetThatWasOpen)
{
    State.OpenThemeList(220001);
    State.OpenThemeSetList();
    EXPECT_EQ(State.SetId(), 0);
    // The return uses up the remembered set, so a second call has nowhere to go and says so.
    EXPECT_TRUE(State.ReturnToThemeList());
    EXPECT_EQ(State.SetId(), 220001);
    EXPECT_FALSE(State.ReturnToThemeList());
}

TEST_F(MainMenuStateTest, TellsUnknownIdsFromInvalidOnes)
{
    // This id lies in the range for sets but no profile has it: the state is valid and yet cannot
    // be filled. An id of 0 is not valid in the first place.
    State.OpenThemeList(220999);
    EXPECT_TRUE(State.IsValid());
    EXPECT_FALSE(State.IsFilled());
    State.OpenThemeList(0);
    EXPECT_FALSE(State.IsValid());
}

TEST_F(MainMenuStateTest, AViewMaySteerItWhileReloading)
{
    int reloads = 0;
    State.PropertyChanged += {&State, [&](ModelBase&, std::string_view) {
                                  // The limit ends the recursion if a change made inside the
                                  // callback were to call it again. The test then fails on the
                                  // count instead of running forever.
                                  if (++reloads < 5)
                                      State.ChangeSubthemeDetails(235002);
                              }};
    State.OpenThemeDetails(220000, 230000, 0);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(State.SubthemeId(), 235002);
    EXPECT_FALSE(State.IsDirty());
}

// A highlighted tier is a one-off request, which must not reload the page; a leaderboard with no entries is not
// reopened.
TEST_F(MainMenuStateTest, OnlyTheStepsThatMoveThePageTellTheListeners)
{
    std::vector<MainMenuTab> switched;
    EventQueue::Subscribe<ThemeMenuTabSwitched>(
        Unowned([&](const ThemeMenuTabSwitched& event) { switched.push_back(event.Tab); }));

    State.OpenVotingOnTier(7);
    EXPECT_EQ(State.TierId(), 7);
    // The flag decides whether listeners hear of it. Without it the tier is cleared silently, and
    // with it they are told even though no tier is left to clear.
    State.DeselectVotingTier(false);
    EXPECT_EQ(State.TierId(), 0);
    EXPECT_EQ(Changes, 1);
    State.DeselectVotingTier(true);
    EXPECT_EQ(Changes, 2);

    State.ReopenLeaderboard({});
    EXPECT_EQ(State.Tab(), MainMenuTab::Voting);
    EXPECT_FALSE(State.ShouldReopenLeaderboard());

    State.OpenTab(MainMenuTab::Themes);
    State.OpenTab(MainMenuTab::Themes);
    // Opening on a tier, the announced deselection, the leaderboard and the two tab openings make
    // five.
    EXPECT_EQ(Changes, 5);
    // The tab events wait in the queue until this call. The steps on the voting tab have sent
    // none, so just the two Themes openings arrive.
    EventQueue::ExecuteQueuedEvents();
    EXPECT_THAT(switched, testing::ElementsAre(MainMenuTab::Themes, MainMenuTab::Themes));
}

TEST(CollectionProfile, NamesItsUnnamedLooksAndDressesThemOverTheBase)
{
    const auto collection = Decoded<CollectionProfile>(R"({"id": 340000, "name": "Summer", "looks": [
        {"name": "Beach", "collectableClothes": [1, 2]},
        {"collectableClothes": [2], "baseLook": {"clothes": [9], "tucking": true}}]})");
    // A look without a name takes the collection's name and its place, counted from 1.
    EXPECT_EQ(collection->Looks[1]->Name, "Summer 2");
    // Garment 2 is in both looks and counts twice. The displayed look below joins it with garment
    // 9 of the base and takes over the base's tucking.
    EXPECT_EQ(collection->ClothesCount(), 3);
    const PlayerLook expected({2, 9}, true);
    EXPECT_TRUE(collection->Looks[1]->DisplayedLook()->Equals(&expected));
}

} // namespace Quorvel::Game
