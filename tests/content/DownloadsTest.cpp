/*
 * Runs the downloaders against a package source that records each address it is asked for and
 * answers size queries a frame late. The fixture is itself that source, so a test queues
 * addresses, lets frames pass and then compares the recorded list, whose order is the order of the
 * downloads.
 */
#include "content/downloads/AssetDownloadsController.h"
#include "content/downloads/BaseDownloader.h"
#include "core/time/Scheduler.h"
#include "support/game/LoadedGameTest.h"

namespace Quorvel::Game {
namespace {

using testing::ElementsAre;

/// All but "Present" need a download, which takes a frame and fails; "Hollow" turns out to have no parts.
struct DownloadsTest : LoadedGameTest, IPackageSource
{
    void QueryDownloadSize(const std::string& address, Action<long> answer) override
    {
        Scheduler::ScheduleNextFrame(Unowned([=] { answer(address == "Present" ? 0 : 100); }));
    }

    std::vector<AssetHandle> DownloadDependencies(const std::string& address) override
    {
        // The loads started below for one address must have ended before the next address is asked
        // for, or this fails.
        EXPECT_EQ(AssetStore::PendingCount(), 0u) << "Two addresses at once";
        Downloaded.push_back(address);
        if (address == "Hollow")
            return {};
        return {AssetStore::Load<TextAsset>(address), AssetStore::Load<TextAsset>(address)};
    }

    std::vector<std::string> Downloaded;
};

TEST_F(DownloadsTest, OneChainServesEveryJobAndEachCompletesOnce)
{
    Logged.Lines.clear();
    BaseDownloader downloader(*this);
    int completions = 0;
    for (const auto& addresses :
         std::vector<std::vector<std::string>>{{"A", "Hollow", "B"}, {"B", "C"}, {"Present"}, {}})
        downloader.QueueDownloads(addresses)->JobComplete += Unowned([&](IDownloadJob&) { ++completions; });
    RunFrames(10);
    // "B" is queued by two jobs but fetched once, and "Present" has size 0, so it is not fetched.
    // The job with no addresses still completes, which makes four.
    EXPECT_THAT(Downloaded, ElementsAre("A", "Hollow", "B", "C"));
    EXPECT_EQ(completions, 4);
    EXPECT_THAT(Logged.Lines, ElementsAre("[BaseDownloader] PRE DOWNLOAD COMPLETED"));
}

TEST_F(DownloadsTest, CoversComeInTheOrderInWhichTheirThemesUnlock)
{
    AssetDownloadsController controller(Systems(), *this);
    controller.DownloadCovers({{9, 0, 0, 1, 1}, {8, 0, 0, 3, 3}, {8, 0, 0, 2, 20}, {6, 5, 0, 4, 4}}, 5);
    RunFrames(10);
    // With 5 as the second argument, the entry starting with 9 is dropped and those starting with
    // 8 stay. These two come out by their fourth value, 2 before 3, so cover 20 precedes cover 3.
    EXPECT_THAT(Downloaded, ElementsAre("Thumbs.Theme.000004", "Thumbs.Theme.000020", "Thumbs.Theme.000003"));
}

TEST_F(DownloadsTest, EachNewLevelFetchesTheCoversOfTheLockedThemesWithinReach)
{
    UseProfiles("duelthemes", R"([{"id": 234001, "subthemes": [], "coverId": 1},
        {"id": 234002, "subthemes": [], "coverId": 2, "requirements": {"influencerLevel": 4}},
        {"id": 234003, "subthemes": [], "coverId": 3, "requirements": {"influencerLevel": 5}}])");
    AssetDownloadsController controller(Systems(), *this);
    controller.Begin();
    RunFrames(10);
    EXPECT_THAT(std::exchange(Downloaded, {}), ElementsAre("Thumbs.Theme.000002"));

    // As after a reload, which replaces the player: the new one starts from her own level.
    UseSave(R"({"playerState": {"influencerLevel": 1}})");
    controller.Begin();
    RunFrames(10);
    EXPECT_THAT(std::exchange(Downloaded, {}), ElementsAre("Thumbs.Theme.000002"));
    // At level 4 the theme that requires 4 is no longer locked, so only the cover of the one that
    // requires 5 is fetched.
    Player().SetInfluencerLevel(4);
    RunFrames(10);
    EXPECT_THAT(Downloaded, ElementsAre("Thumbs.Theme.000003"));
}

} // namespace
} // namespace Quorvel::Game
