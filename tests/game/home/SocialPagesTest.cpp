/*
 * Plays through the social pages, visited profiles and outfit purchases in a running game, with
 * the test acting as the server. The fixture catches each outgoing request by type, keeping its
 * data for checks and its callback for a reply. A test therefore first brings the page to send a
 * request, then answers it, and finally looks at the screen or at the captured data.
 */
#include "core/events/EventQueue.h"
#include "core/utility/Format.h"
#include "data/player/InventoryState.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileManager.h"
#include "game/home/records/MainMenuState.h"
#include "game/home/social/PlayerProfileData.h"
#include "game/home/social/records/SocialEvents.h"
#include "game/home/social/screens/ProfileMenu.h"
#include "game/home/social/screens/SocialMenu.h"
#include "game/store/screens/OutfitDetailsPopup.h"
#include "game/voting/records/VotingChallengeProfile.h"
#include "game/voting/records/VotingEventState.h"
#include "game/voting/records/VotingState.h"
#include "game/voting/screens/RunwayLeaderboardPopup.h"
#include "support/game/RunningGameTest.h"

#include <map>

namespace Quorvel::Game {
namespace {

constexpr int Challenge = 275040;
/// A new player owns the shoes, and not the dress.
constexpr int Dress = 11002;
constexpr const char* Look = R"({"clothes": [10003, 10201, 11002, 15001, 99]})";

/// The test plays the server.
class SocialPagesTest : public RunningGameTest
{
protected:
    void SetUp() override
    {
        RunningGameTest::SetUp();
        // A later request of the same type replaces the earlier one, so Last and the callback
        // describe the most recent.
        EventQueue::Subscribe<WorkerRequestData>({&_owner, [this](WorkerRequestData& event) {
                                                      _callbacks[event.GetRequestType()] = event.ResponseCallback;
                                                      Last[event.GetRequestType()] = event.GenerateRequest().Data;
                                                  }});
    }

    void Answer(RequestType type, const PayloadMap& data)
    {
        // Throws if no request of this type was sent, so answering something the game never asked
        // for fails the test.
        _callbacks.at(type)(WorkerResponse(ResponseType::EventProcessed, "", StatusType::OK, data));
        Wait(1);
    }

    void OpenSocial(const PayloadList& outfits, int panel = 0)
    {
        // The panel is chosen before any outfits have arrived, so an index past the end can only
        // be corrected once the answer is in.
        Open<SocialMenu>([&](SocialMenu& page) { page.Setup(panel); });
        Answer(RequestType::SocialCommunityDataRequest, {{"communityData", outfits}});
    }

    static PayloadMap Outfit(const std::string& username, const PayloadMap& more = {})
    {
        // Extra fields override the defaults, which lets a test replace the look or the challenge
        // with a damaged one.
        return PayloadMap{{"username", username}, {"eventId", Challenge}, {"look", Look}}.Merge(more);
    }

    // Needs the profile page to be the current one, since the result is dereferenced unchecked.
    static const PlayerProfileData& Shown() { return *Menus().IsCurrentPage<ProfileMenu>()->PlayerData(); }

    std::map<RequestType, PayloadMap> Last;

private:
    Object _owner;
    std::map<RequestType, Action<const WorkerResponse&>> _callbacks;
};

TEST_F(SocialPagesTest, DamagedOutfitsAndAPanelPastTheEndStillShow)
{
    EXPECT_FALSE(Shows("#SocialTab"));
    State().Player().SetInfluencerLevel(3);
    Until("#SocialTab");

    // Panel 9 is far past the end. The outfits cover the player's own entry, one from a newer
    // version, one with an unusual challenge and one with several unreadable fields.
    OpenSocial({Outfit(Systems().Username(), {{"playerName", "Me"}}), Outfit("Newer", {{"version", "1.10.0"}}),
                Outfit("Lost", {{"eventId", 5}}),
                Outfit("Odd", {{"look", "{"}, {"status", "-1"}, {"level", "2147483647"}, {"version", "?"}})},
               9);
    EXPECT_TRUE(Shows("Odd"));
    // The panel shown first is the last one, and it is the one reported.
    EXPECT_EQ(Last[RequestType::SocialTabTopOutfitTapped].Get<PayloadMap>("analytics").At("username1"), "Odd");
    Shot("social-damaged");
    Tap("Visit");
    Until("Newcomer");
    Answer(RequestType::GetUserProfile, {{"followers", "many"}, {"bestOutfits", PayloadList{"{", 3, "[]", "{}"}}});
    // The four damaged entries must not pile up as looks, and a follower count in words must not
    // stop the page.
    EXPECT_EQ(Shown().RankedLooks.size(), 1u);
    Tap("#BackButton");
    Gone("#ProfileMenu");
    Until("Odd");

    Tap("#SocialMenu/Dots/*:2");
    Gone("Odd");
    Tap("Visit");
    // An outfit from a newer version leads to a prompt instead of a profile, yet the tap is still
    // reported.
    Until("Update to visit");
    Tap("Okay");
    EXPECT_EQ(Last[RequestType::SocialTabTopOutfitTapped].Get<PayloadMap>("analytics").At("username1"), "Newer");

    Tap("#SocialMenu/Dots/*:1");
    Gone("Newer");
    Wait(1);
    EXPECT_TRUE(Shows("Me"));
    // The first outfit is the player's own, so there is nobody to visit.
    EXPECT_FALSE(Shows("Visit"));
}

TEST_F(SocialPagesTest, AVisitedProfileGrowsToFiveLooksAndKnowsWhatIsOwned)
{
    PayloadList outfits(16, Outfit("ada"));
    outfits[0] = Outfit("ada", {{"playerName", "A name that is far too long to fit"}, {"score", 12.5}});
    OpenSocial(outfits);
    Shot("social-many");
    Tap("Visit");
    Until("12.500");
    const PayloadMap& visit = Last[RequestType::ProfileVisited].Get<PayloadMap>("analytics");
    EXPECT_EQ(visit.At("type"), "SocialTab");
    EXPECT_EQ(visit.At("challengeId"), "275040");

    // The newest of them is the look that is open already.
    PayloadList best;
    // Built from the worst rank to the best, with rank 1 newest at timestamp 99 and rank 8 oldest
    // at 92. The page must turn the order round and keep ranks 1 to 5.
    for (int rank = 8; rank >= 1; --rank)
        best.push_back(Format(R"({{"challengeId": {0}, "collectTimestamp": {1}, "rank": {2}, "look": {3}}})", Challenge,
                              100 - rank, rank, Look));
    Answer(RequestType::GetUserProfile, {{"playerName", "WWWWWWWWWWWWWWWWWWWW"}, {"bestOutfits", best}});
    EXPECT_THAT(Shown().RankedLooks, testing::SizeIs(5));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Shown().RankedLooks.at(i).Rank, i + 1);
    Shot("profile-visited");

    Until("Get outfit");
    // The missing dress is given while the profile is open, so the button has to change from
    // getting the outfit to seeing it without a new visit.
    State().Give(ResourceCollection({.Clothes = {Dress}}));
    Tap("See outfit");
    Until("Return");
    Wait(0.5);
    Shot("outfit-owned");
    Tap("Return");
    Gone("#OutfitDetailsPopup");
    // An outfit that is fully owned must not be reported as an offer. Using contains matters,
    // since indexing the map would create the entry.
    EXPECT_FALSE(Last.contains(RequestType::OfferShown));
}

TEST_F(SocialPagesTest, AVisitFromALeaderboardLeadsBackToIt)
{
    const auto entry = std::make_shared<LeaderboardData>();
    entry->Name = entry->PlayerName = "ada";
    entry->Version = "1.0.0";
    entry->Rank = 4;
    // Both values are -1, so the visit must work without a usable status or level.
    entry->Status = entry->InfluencerLevel = -1;
    State().GetUIState().MainMenu->OpenTab(MainMenuTab::Voting);
    Open<RunwayLeaderboardPopup>([&](auto& menu) { menu.Setup(Challenge, {entry}, "Entry"); });
    Tap("#Visit");
    Tap("Back to the leaderboard");
    // Going back has to restore the leaderboard popup, where rank 4 reads as place 4. The same
    // rank is reported as the choice.
    Until("Place 4");
    EXPECT_EQ(Last[RequestType::ProfileVisited].Get<PayloadMap>("analytics").At("choice"), 4);
}

TEST_F(SocialPagesTest, ThePlayersOwnLooksComeNewestFirstAndAreNotForSale)
{
    for (const int id : {Challenge, 5, Challenge + 1}) {
        auto& result =
            *State().Voting().BestFinishedSubmissions.emplace_back(std::make_shared<FinishedVotingEventState>());
        // The id doubles as the timestamp, so the entry added last is the newest. Challenge 5
        // yields no look, which leaves two of three.
        result.CollectTimestamp = result.ChallengeId = id;
        result.Rank = 1;
    }
    State().Player().SetPlayerName("Wilhelmina Marguerit");
    Tap("#ProfileTab");
    Until("Winning look");
    Wait(1);
    Shot("profile-own");
    ASSERT_EQ(Shown().RankedLooks.size(), 2u);
    EXPECT_EQ(Shown().RankedLooks[0].Profile->ProfileId, Challenge + 1);
    EXPECT_FALSE(Shows("#GetOutfit"));
}

TEST_F(SocialPagesTest, ALookIsCheaperWhenHalfOfItIsOwned)
{
    // Opens the popup for a basket, answers the purchase prompt and returns the product that was
    // requested. The cells are checked first, because the popup is gone once the prompt is
    // answered.
    const auto buy = [this](const std::vector<int>& ids, const std::string& answer) {
        const auto items = Systems().GetProfileManager().GetProfiles<ClothesProfile>(ids);
        const auto popup = Open<OutfitDetailsPopup>([&](auto& menu) { menu.Setup(items); });
        EXPECT_EQ(popup->Cells().size(), 4u);
        // The dress comes first although it is third or fourth in the basket, so the cells do not
        // simply follow the order given.
        EXPECT_EQ(popup->Cells().front().ClothId, Dress);
        Tap("#Buy");
        Tap(answer);
        Gone("#OutfitDetailsPopup");
        return Last[RequestType::EnlistTopOutfitPurchase].Get<std::string>("productId");
    };
    const InventoryState& inventory = State().Inventory();

    EXPECT_EQ(buy({10201, 15001, Dress, 11003, 11004}, "#CancelPurchase"), "stylaria.look");
    EXPECT_FALSE(inventory.IsClothItemOwned(Dress));

    // Swapping 11004 for 12001 is enough to change the product to the cheaper one for the rest of
    // a look.
    EXPECT_EQ(buy({10201, 15001, 12001, Dress, 11003}, "#ConfirmPurchase"), "stylaria.look.rest");
    EXPECT_TRUE(inventory.IsClothItemOwned(Dress) && inventory.IsClothItemOwned(11003));
    // This item was only in the cancelled basket, so the later purchase must not deliver it.
    EXPECT_FALSE(inventory.IsClothItemOwned(11004));
}

} // namespace
} // namespace Quorvel::Game
