#include "net/BridgeFixture.h"

#include "host/base/Files.h"
#include "net/LocalSaveController.h"
#include "net/OfflineGameBridge.h"

namespace Quorvel::Game {
namespace {

using namespace testing;
using namespace LocalSaveController;

const std::string Progress = R"({"gameState": {"playerState": {"coins": 12, "name": "Mira"}}})";

class OfflineBridgeTest : public BridgeFixture
{
protected:
    OfflineBridgeTest() { Watch(Bridge); }

    static std::optional<std::string> OnDisk() { return GetLocalSaveGameString(SAVE_GAME_FILENAME); }

    OfflineGameBridge Bridge{SetupData()};
};

TEST_F(OfflineBridgeTest, SavesOnlyALoadedGameAndLoadsItAgain)
{
    Bridge.Start(false);
    EXPECT_THAT(Events, ElementsAre("first", "active"));
    EXPECT_TRUE(Logged.Contains("Loading default save game."));
    Save = Progress;
    Bridge.Stop();
    EXPECT_EQ(OnDisk(), std::nullopt);

    IsLoaded = true;
    Bridge.Stop();
    Bridge.Stop();
    Save = "unsaved";
    Bridge.Start(true);
    EXPECT_EQ(Save, "unsaved");
    Bridge.Start(false);
    EXPECT_EQ(Save, Progress);
}

TEST_F(OfflineBridgeTest, AutosavesWhatHasChanged)
{
    Bridge.Start(false);
    IsLoaded = true;
    Save = Progress;
    auto after = [&](double seconds) {
        Clock::Skip(seconds);
        Bridge.Update();
        return OnDisk();
    };
    EXPECT_EQ(after(29), std::nullopt);
    EXPECT_EQ(after(2), Progress);
    std::filesystem::remove(GetSaveGameFullPath(SAVE_GAME_FILENAME));
    EXPECT_EQ(after(31), std::nullopt);

    std::filesystem::create_directories(GetSaveGameFullPath(SAVE_GAME_FILENAME) / "in the way");
    Save += " ";
    Bridge.Stop();
    EXPECT_TRUE(Logged.Contains("The game could not be saved."));
}

TEST_F(OfflineBridgeTest, ADamagedSaveIsKeptAside)
{
    std::vector<std::string> damaged{"\x01garbage", "[]", "{}", R"({"gameState": 3})"};
    for (std::size_t length = 0; length < Progress.size(); ++length)
        damaged.push_back(Progress.substr(0, length));

    int number = 0;
    for (const std::string& text : damaged) {
        SaveLocalSaveGame(text, SAVE_GAME_FILENAME);
        Bridge.Start(false);
        EXPECT_EQ(Save, GetDefaultSaveGameString().value_or("{}")) << text;
        ASSERT_EQ(GetLocalSaveGameString("SaveGame.damaged-" + std::to_string(++number)), text);
    }
    EXPECT_TRUE(Logged.Contains("The save game is damaged"));
}

TEST_F(OfflineBridgeTest, ASaveReadInPartIsKeptOnceWhileNothingOverwritesIt)
{
    Damaged = {"playerState.coins"};
    SaveLocalSaveGame(Progress, SAVE_GAME_FILENAME);
    Bridge.Start(false);
    Bridge.Start(false);
    EXPECT_EQ(Save, Progress);
    EXPECT_EQ(GetLocalSaveGameString("SaveGame.damaged-1"), Progress);
    EXPECT_EQ(GetLocalSaveGameString("SaveGame.damaged-2"), std::nullopt);

    const std::string other = Progress + " ";
    SaveLocalSaveGame(other, SAVE_GAME_FILENAME);
    Bridge.Start(false);
    EXPECT_EQ(GetLocalSaveGameString("SaveGame.damaged-2"), other);
}

TEST_F(OfflineBridgeTest, AnswersAVotingRequestAtOnceAndDropsOthers)
{
    Bridge.Start(false);
    Raise(TestRequest(RequestType::DuelEnded));
    Raise(TestRequest(RequestType::VotingRequestPair, {{"profileId", 7}}));
    ASSERT_THAT(Answers, SizeIs(1));
    EXPECT_EQ(Answers[0].Data, (PayloadMap{{"status", 0}, {"profileId", 7}, {"outfits", R"({"list": []})"}}));
}

} // namespace
} // namespace Quorvel::Game
