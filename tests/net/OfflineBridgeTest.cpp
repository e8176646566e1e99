/*
 * Runs an OfflineGameBridge on real files: what Start loads, when a changed game is saved, and how
 * a save that is damaged or read in part is kept under a numbered name. Tests set Save, IsLoaded
 * and Damaged in the fixture, drive the bridge with Start, Update and Stop, and compare the files
 * with what was loaded. Time for autosaves passes through Clock::Skip, without waiting.
 */
#include "net/BridgeFixture.h"

#include "host/base/Files.h"
#include "host/device/FileWriter.h"
#include "net/LocalSaveController.h"
#include "net/OfflineGameBridge.h"

#include <sys/stat.h>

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
    // IsLoaded is still false, so Stop must write nothing even though Save holds a game.
    Bridge.Stop();
    EXPECT_EQ(OnDisk(), std::nullopt);

    IsLoaded = true;
    Bridge.Stop();
    Bridge.Stop();
    Save = "unsaved";
    // Started with true, the bridge leaves Save as it is; with false it reads the file.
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
    // 29 seconds are too few for an autosave; the 2 after them make 31, which is enough.
    EXPECT_EQ(after(29), std::nullopt);
    EXPECT_EQ(after(2), Progress);
    // With the file gone, saving the unchanged game again would show as a new file.
    std::filesystem::remove(GetSaveGameFullPath(SAVE_GAME_FILENAME));
    EXPECT_EQ(after(31), std::nullopt);

    // A directory with something in it can't be replaced by a file, so the save fails. The space
    // added to Save makes the game count as changed.
    std::filesystem::create_directories(GetSaveGameFullPath(SAVE_GAME_FILENAME) / "in the way");
    Save += " ";
    Bridge.Stop();
    FileWriter::FinishShared();
    EXPECT_TRUE(Logged.Contains("The game could not be saved."));
}

TEST_F(OfflineBridgeTest, ADamagedSaveIsKeptAside)
{
    std::vector<std::string> damaged{"\x01garbage", "[]", "{}", R"({"gameState": 3})"};
    // Adds each strict prefix of a good save, from the empty text to the one lacking just the last
    // brace, as a file cut short would look.
    for (std::size_t length = 0; length < Progress.size(); ++length)
        damaged.push_back(Progress.substr(0, length));

    int number = 0;
    for (const std::string& text : damaged) {
        SaveLocalSaveGame(text, SAVE_GAME_FILENAME);
        Bridge.Start(false);
        EXPECT_EQ(Save, GetDefaultSaveGameString().value_or("{}")) << text;
        // Stops at the first miss, since the numbers after it would no longer match their texts.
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

    // One more space makes this another text, so it gets its own copy; the second Start above met
    // the same text and made none.
    const std::string other = Progress + " ";
    SaveLocalSaveGame(other, SAVE_GAME_FILENAME);
    Bridge.Start(false);
    EXPECT_EQ(GetLocalSaveGameString("SaveGame.damaged-2"), other);
}

TEST_F(OfflineBridgeTest, WhatIsNoFileIsKeptAsideAndALargeSaveStillLoads)
{
    const std::filesystem::path file = GetSaveGameFullPath(SAVE_GAME_FILENAME);
    // Opening a FIFO to read can block until a writer comes, and /dev/zero never ends, so these
    // must not be read like a plain save.
    const std::function<void()> makers[] = {
        [&file] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
        [&file] { std::filesystem::create_symlink("/dev/zero", file); },
        [&file] { std::filesystem::create_directory(file); },
    };
    int number = 0;
    for (const auto& make : makers) {
        make();
        Bridge.Start(false);
        EXPECT_EQ(Save, GetDefaultSaveGameString().value_or("{}"));
        // symlink_status looks at the link itself, where exists on the bare path would follow it.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file)));
        EXPECT_TRUE(std::filesystem::exists(
            std::filesystem::symlink_status(GetSaveGameFullPath("SaveGame.damaged-" + std::to_string(++number)))));
    }

    const std::string large = R"({"gameState": {"playerState": {"name": ")" + std::string(50 << 20, 'a') + R"("}}})";
    SaveLocalSaveGame(large, SAVE_GAME_FILENAME);
    Bridge.Start(false);
    // EXPECT_EQ would print both texts on failure, each over 50 MiB.
    EXPECT_TRUE(Save == large);
}

TEST_F(OfflineBridgeTest, ADamagedSaveThatCannotBeKeptIsToldAndKeptWhenTheNextSaveIsDue)
{
    std::vector<std::pair<std::string, bool>> told;
    Bridge.SaveKeptAside += Unowned([&told](const std::string& path, bool whole) { told.emplace_back(path, whole); });
    Bridge.SavingFailed += Unowned([this] { Events.emplace_back("failed to save"); });
    Damaged = {"playerState.coins"};
    SaveLocalSaveGame(Progress, SAVE_GAME_FILENAME);
    // As a full disk would, this fails every copy.
    const std::filesystem::path copy = GetSaveGameFullPath("SaveGame.damaged-1");
    // A filled directory under the copy's temporary name blocks the copy until it is removed
    // below.
    std::filesystem::create_directories(copy.string() + ".tmp/in-the-way");
    Bridge.Start(false);
    EXPECT_THAT(told, ElementsAre(std::pair{std::string(), false}));

    IsLoaded = true;
    Save = "played on";
    Clock::Skip(31);
    Bridge.Update();
    // An autosave is due, but this file is still the only copy of the old save, so it must stay
    // and the failure be told.
    EXPECT_EQ(OnDisk(), Progress);
    EXPECT_EQ(Seen("failed to save"), 1);

    // With the way clear, the next due save makes the copy, tells its path and only then
    // overwrites the file.
    std::filesystem::remove_all(copy.string() + ".tmp");
    Clock::Skip(31);
    Bridge.Update();
    EXPECT_EQ(GetLocalSaveGameString("SaveGame.damaged-1"), Progress);
    EXPECT_THAT(told, ElementsAre(std::pair{std::string(), false}, std::pair{copy.string(), false}));
    EXPECT_EQ(OnDisk(), "played on");
}

TEST_F(OfflineBridgeTest, AnswersAVotingRequestAtOnceAndDropsOthers)
{
    Bridge.Start(false);
    Raise(TestRequest(RequestType::DuelEnded));
    Raise(TestRequest(RequestType::VotingRequestPair, {{"profileId", 7}}));
    // The dropped request was raised first, so an answer to it would make two entries here.
    ASSERT_THAT(Answers, SizeIs(1));
    EXPECT_EQ(Answers[0].Data, (PayloadMap{{"status", 0}, {"profileId", 7}, {"outfits", R"({"list": []})"}}));
}

} // namespace
} // namespace Quorvel::Game
