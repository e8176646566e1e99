/*
 * Opens the garment popup for pieces of a collection and checks where it says each is won, and
 * whether it offers a way there. Every test starts in the opened collection, with the player's
 * level deciding which places are open. Following the way closes the popup and leaves the player
 * on the page, tab or dialog that belongs to the place.
 */
#include "game/closet/screens/ClothingPopup.h"

#include "data/player/PlayerState.h"
#include "data/profiles/ClothesProfile.h"
#include "data/profiles/ProfileManager.h"
#include "game/home/collections/screens/CollectionsMenu.h"
#include "game/home/records/MainMenuState.h"
#include "game/home/screens/MainMenu.h"
#include "support/game/RunningGameTest.h"

namespace Quorvel::Game {
namespace {

/// Pieces of collections, by where they are won.
constexpr int FirstDuelPrize = 18012, SecondDuelPrize = 18018, OpenTierPrize = 11005, LockedTierPrize = 11017,
              PackPrize = 11046;

class ClothingPopupTest : public RunningGameTest
{
protected:
    void SetUp() override
    {
        RunningGameTest::SetUp();
        State().Player().SetInfluencerLevel(3);
        // Equal to the level just set, so that no level reward remains to be collected.
        State().Player().SetLastCollectedInfluencerReward(3);
        Tap("#CollectionsTab");
        Tap("Festival Days");
        Until("#Looks");
    }

    std::shared_ptr<ClothingPopup> LookAt(int clothesId, bool fromCollections = true)
    {
        const auto item = Systems().GetProfileManager().GetProfile<ClothesProfile>(clothesId);
        const auto popup = Open<ClothingPopup>([&](ClothingPopup& menu) { menu.Setup(*item, fromCollections); });
        Wait(0.5);
        // The id and the flag go into the picture's name, so shots of different cases do not
        // overwrite each other.
        Shot(fmt::format("find-{}-{}", clothesId, fromCollections));
        return popup;
    }

    void Go()
    {
        Tap("#Go");
        // The popup has to be gone before the page beneath is judged; the further second lets the
        // destination settle.
        Gone("#FindIn");
        Wait(1);
    }
};

TEST_F(ClothingPopupTest, GoIsOfferedOnlyFromTheCollectionsAndOnlyToAnOpenPlace)
{
    // The first two places are closed to a level 3 player, so the popup explains that. Opened from
    // elsewhere, the third still names its place but gives neither a button nor an explanation.
    for (const auto& [clothesId, fromCollections, place] : {std::tuple{SecondDuelPrize, true, "The Interview"},
                                                            {LockedTierPrize, true, "Designer Spotlight"},
                                                            {FirstDuelPrize, false, "Disco Fever"}}) {
        const auto popup = LookAt(clothesId, fromCollections);
        EXPECT_TRUE(Shows(place)) << place;
        EXPECT_FALSE(Shows("#Go")) << place;
        EXPECT_EQ(Shows("Not open to you yet"), fromCollections) << place;
        popup->Close();
        // The next round looks for the same labels, so the old popup must not linger.
        Gone("#FindIn");
    }
}

TEST_F(ClothingPopupTest, GoLeadsToThePacksTheRunwayOrTheDuel)
{
    LookAt(PackPrize);
    Go();
    EXPECT_TRUE(Menus().IsCurrentPage<CollectionsMenu>());
    // The page stays the same for a pack; only the opened collection gives way.
    EXPECT_FALSE(Shows("#Looks"));

    LookAt(FirstDuelPrize);
    Go();
    Shot("find-duel");
    EXPECT_TRUE(Menus().IsCurrentPage<MainMenu>());
    EXPECT_TRUE(Shows("Coffee on the Corner") && Shows("#Apply"));

    // The duel led away to the main menu, so the collections are opened again first.
    Tap("#CollectionsTab");
    Until("Festival Days");
    LookAt(OpenTierPrize);
    Go();
    Shot("find-runway");
    EXPECT_TRUE(Menus().IsCurrentPage<MainMenu>());
    EXPECT_EQ(State().GetUIState().MainMenu->Tab(), MainMenuTab::Voting);
    // The duel opened earlier must not still lie over the runway tab.
    EXPECT_FALSE(Shows("Coffee on the Corner"));
}

} // namespace
} // namespace Quorvel::Game
