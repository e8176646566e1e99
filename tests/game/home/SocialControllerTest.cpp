/*
 * Checks how the controller fetches, reads and stores the list of top outfits, and when it
 * announces the social tab. Most tests call Asks, which tells from the number of sent requests
 * whether the list came from the cache or had to be requested, and then play the server with
 * Answer. A restart is imitated by building another controller over the same systems, so that only
 * stored preferences carry over.
 */
#include "game/home/social/SocialController.h"

#include "core/prefs/GamePrefs.h"
#include "core/time/GameTime.h"
#include "data/tunables/ParametersData.h"
#include "game/home/social/records/SocialEvents.h"
#include "game/voting/VotingFixture.h"

namespace Quorvel::Game {
namespace {

constexpr RequestType TopOutfitsRequest = RequestType::SocialCommunityDataRequest;

class SocialControllerTest : public VotingFixture
{
protected:
    static SocialController& Social() { return Systems().GetSocialController(); }

    /// Whether that took a request.
    bool Asks(SocialController& social)
    {
        const size_t before = Sent(TopOutfitsRequest).size();
        // The callback may run at once from a cached list or only after Answer, so Received is
        // meaningful after either.
        social.GetSocialCommunityData({&_owner, [this](const TopOutfits& outfits) { Received = outfits; }});
        return Sent(TopOutfitsRequest).size() > before;
    }

    TopOutfits Received;
};

TEST_F(SocialControllerTest, WhatIsMissingOrUnreadableInAnOutfitTakesItsDefault)
{
    const PayloadMap sound{{"username", "a"}, {"status", "4"}, {"level", "12"}, {"look", R"({"clothes": [11001]})"}};
    // Each field fails differently: text for a number, null, letters for an id and JSON that is
    // cut off. The score is left out altogether.
    const PayloadMap damaged{{"status", "high"}, {"level", nullptr}, {"eventId", "x"}, {"look", R"({"clothes": [)"}};
    ASSERT_TRUE(Asks(Social()));
    Answer(TopOutfitsRequest, {{"communityData", PayloadList{sound, 7, damaged}}});

    // Three entries go in and two come out, because the bare 7 is no outfit and is skipped without
    // ending the list.
    ASSERT_EQ(Received.size(), 2u);
    // No player name was sent, so the username fills in.
    EXPECT_EQ(std::tie(Received[0]->PlayerName, Received[0]->Status, Received[0]->Level), std::tuple("a", 4, 12));
    EXPECT_TRUE(Received[0]->AvatarLook->Clothes.Contains(11001));
    const CommunityTopOutfitData& bad = *Received[1];
    EXPECT_EQ(std::tie(bad.Status, bad.Level, bad.EventID, bad.Score), std::tuple(0, 1, -1, 3.0));
    EXPECT_FALSE(bad.OutfitLook);
}

TEST_F(SocialControllerTest, TheListOutlastsARestartUntilItIsStale)
{
    ASSERT_TRUE(Asks(Social()));
    Answer(TopOutfitsRequest, {}, StatusType::Failed);
    // A failed answer must not count as a fetch, so the next call asks again.
    ASSERT_TRUE(Asks(Social()));
    Answer(TopOutfitsRequest, {{"communityData", PayloadList{PayloadMap{{"username", "a"}}}}});
    const double fetched = GameTime::Current();

    Received.clear();
    SocialController restarted(Systems());
    // The list is good for eight hours. Two seconds before that it is still served, and one second
    // after it a request goes out.
    RunAt(fetched + 8 * Hour - 2);
    EXPECT_FALSE(Asks(restarted));
    EXPECT_EQ(Received.at(0)->Username, "a");

    const PrefsParameter& key = GamePrefsParameter::SocialListCache;
    const auto stored = GamePrefs::GetObject<CommunityTopOutfitCache>(key);
    // Another game version makes the stored list stale, however recent it is.
    stored->LastRefreshVersion = "0.9.0";
    GamePrefs::SetObject(key, *stored);
    SocialController updated(Systems());
    EXPECT_TRUE(Asks(updated));

    GamePrefs::SetString(key, R"({"outfits": [)");
    SocialController damaged(Systems());
    EXPECT_TRUE(Asks(damaged));

    RunAt(fetched + 8 * Hour + 1);
    // This controller already holds the list in memory, so only its age, not the damaged
    // preference, makes it ask.
    EXPECT_TRUE(Asks(restarted));
}

TEST_F(SocialControllerTest, AClosedTierIsAskedAboutForAWhile)
{
    UseProfiles("votingtiers", R"([
        {"id": 250000, "duration": 900, "intervals": [["01/01", "31/12"]], "challenges": [275040]},
        {"id": 250001, "duration": 900, "priority": 1, "intervals": [["01/01", "09/01"]], "challenges": [275041]}])");
    // The second tier closed on 9 January. A period of three days still includes its event, and a
    // period of 0 leaves just the running tier.
    for (const auto& [period, events] : {std::pair(3 * Day, PayloadList{Second, First}), {0, PayloadList{First}}}) {
        Systems().GetParametersData().TierDeactivationPeriod = period;
        ASSERT_TRUE(Asks(Social()));
        EXPECT_EQ(Sent(TopOutfitsRequest).back().Get<PayloadList>("events"), events);
    }
    UseProfiles("votingtiers",
                R"([{"id": 250000, "duration": 900, "intervals": [["01/06", "09/06"]], "challenges": [275040]}])");
    // With no tier running or recently closed there are no events to ask about, so no request is
    // sent.
    EXPECT_FALSE(Asks(Social()));
}

TEST_F(SocialControllerTest, TheTabUnlocksOnceEvenAfterAReload)
{
    int unlocks = 0;
    EventQueue::Subscribe<UnlockSocialTabEvent>({&_owner, [&](auto&) { ++unlocks; }});
    Social().Begin();
    Social().End();
    // Beginning again after End must not leave two listeners, or reaching level 3 would count two
    // unlocks.
    Social().Begin();
    for (const auto& [level, expected] : {std::pair(2, 0), {3, 1}, {4, 1}}) {
        Player().SetInfluencerLevel(level);
        RunFrames();
        EXPECT_EQ(unlocks, expected) << level;
    }
}

} // namespace
} // namespace Quorvel::Game
