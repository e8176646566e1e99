/*
 * Takes the running game through first starts, reloads, trips to the background and restarts, and
 * checks the log, the screen, the player's state and the files on disk. Log lines pile up during a
 * test unless it clears them, so counts cover all that ran before. The tests of damaged saves
 * share one order: call ReloadGame, which saves at once, then overwrite the file before loading
 * reads it, then wait for the loading screen to go.
 */
#include "app/GameController.h"
#include "app/loading/LoadingScreen.h"
#include "core/events/EventQueue.h"
#include "core/json/JSON.h"
#include "core/model/UserState.h"
#include "data/player/InventoryState.h"
#include "data/player/PlayerState.h"
#include "data/tunables/ParametersData.h"
#include "host/base/Files.h"
#include "host/device/Device.h"
#include "host/device/FileWriter.h"
#include "net/LocalSaveController.h"
#include "net/WorkerRequestData.h"
#include "support/TemporaryFolder.h"
#include "support/game/RunningGameTest.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <regex>

namespace Quorvel::Game {
namespace {

using testing::Contains;
using testing::HasSubstr;

class BootTest : public LaunchTest
{
protected:
    static GameController& Game() { return *GameController::Instance(); }
    static std::filesystem::path SaveFile() { return LocalSaveController::GetSaveGameFullPath("SaveGame"); }

    // Counts lines, not occurrences: a line that holds the text twice adds one.
    long TimesLogged(std::string_view text) const
    {
        return std::ranges::count_if(Logged.Lines, [&](const auto& line) { return line.find(text) != line.npos; });
    }
    // Takes a frame as a thirtieth of a second, so 15 frames wait 0.5 seconds.
    void RunFrames(int count) { Wait(count / 30.0); }
    static void GiveGems(int gems)
    {
        ResourceCollection reward;
        reward.Gems = gems;
        State().Give(reward);
    }
};

TEST_F(BootTest, ABootHasEightPhasesAndAReloadNine)
{
    PlayFirstStart();
    int fades = 0;
    // Subscribed after the first start, so only the reload's fade is counted.
    LoadingScreen::LoadingScreenFaded() += Unowned([&] { ++fades; });
    Reload();
    Wait(2);

    EXPECT_TRUE(Logged.Contains("Loading phase: InitialSetupPhase (1/8)"));
    EXPECT_TRUE(Logged.Contains("Loading phase: FinalSetupPhase (8/8)"));
    EXPECT_TRUE(Logged.Contains("Loading phase: UnloadSetupPhase (1/9)"));
    // Eight phases of the first start and nine of the reload make 17, while the line counted next
    // must come from the first start alone.
    EXPECT_EQ(TimesLogged("Loading phase:"), 17);
    EXPECT_EQ(TimesLogged("Starting initial SDK"), 1);
    EXPECT_EQ(fades, 1);
    EXPECT_TRUE(Logged.Contains("[Install attribution] af_game_start"));
}

TEST_F(BootTest, AReloadAtAnyFrameOfLoadingEndsTheOldSequence)
{
    PlayFirstStart();
    // Each round breaks off a reload one frame later than the round before, from 0 to 15 frames
    // in.
    for (int frames = 0; frames < 16; ++frames) {
        SCOPED_TRACE(frames);
        Game().ReloadGame();
        RunFrames(frames);
        // Drops the lines of the reload that was broken off. If its sequence still ran on, its
        // phases would come on top of the nine expected below.
        Logged.Lines.clear();
        Reload();
        EXPECT_EQ(TimesLogged("Loading phase:"), 9);
        EXPECT_TRUE(Game().GameLoaded());
        EXPECT_NE(Menus().CurrentPage(), nullptr);
    }
}

TEST_F(BootTest, AReloadWhileTheScreenFadesKeepsItUp)
{
    Tap("#AcceptTerms");
    Until("Starting...");
    // Lands shortly after the hide delay, so that the reload comes while the screen fades.
    Wait(LoadingScreen::HIDE_DELAY + 0.3);
    Game().ReloadGame();
    // Leaves time for the old fade to end; if it still had a say, the screen would be gone by now.
    Wait(1);
    EXPECT_TRUE(Shows("#LoadingScreen"));
}

TEST_F(BootTest, OfflineATripToTheBackgroundAtAnyFrameOfLoadingChangesNothing)
{
    PlayFirstStart();
    // Sets the amount apart from that of a new game, so that a lost save would show in the check
    // of each round.
    GiveGems(7);
    const int gems = State().Player().Gems();
    for (int frames = 0; frames < 12; ++frames) {
        SCOPED_TRACE(frames);
        Game().ReloadGame();
        RunFrames(frames);
        // The trip starts at the chosen frame of loading and lasts five seconds of skipped time.
        Play("pause\nskip 5\nresume");
        Gone("#LoadingScreen");
        ASSERT_TRUE(Game().GameLoaded());
        EXPECT_EQ(State().Player().Gems(), gems);
    }
}

TEST_F(BootTest, NothingThatNeedsConsentStartsBeforeIt)
{
    Wait(0);
    Shot("loading");
    Until("#AcceptTerms");
    // A pause, a resume and a reload are all tried while the terms are still open, since each
    // could start something by another way.
    Play("wait 1\npause\nresume\nwait 1");
    Shot("legal");
    Game().ReloadGame();
    Wait(1);
    EXPECT_EQ(TimesLogged("post-consent"), 0);
    // Not even a save may be written before the terms are accepted.
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));

    PlayFirstStart();
    // Exactly one: the start must come with consent, and must not be made up for once per earlier
    // attempt.
    EXPECT_EQ(TimesLogged("[Social network] Activated"), 1);
    Shot("first-page");
}

TEST_F(BootTest, RequestsRaisedOnLeavingAreDispatched)
{
    std::vector<RequestType> requests;
    Until("#AcceptTerms");
    EventQueue::Subscribe<WorkerRequestData>(Unowned([&](auto& event) { requests.push_back(event.GetRequestType()); }));
    // Leaving while the terms are open counts as loading that did not finish.
    Play("pause");
    EXPECT_THAT(requests, Contains(RequestType::LoadingFailed));

    Play("resume");
    PlayFirstStart();
    // Forgets what was raised so far, so that GameEnded can only come from the restart.
    requests.clear();
    Play("restart");
    EXPECT_THAT(requests, Contains(RequestType::GameEnded));
}

TEST_F(BootTest, EachResumeStartsOneSessionAndQuittingWhilePausedKeepsTheSave)
{
    PlayFirstStart();
    Play("pause\nresume\npause\nresume");
    // Two resumes, two lines: a third would mean that one resume had started more than one
    // session.
    EXPECT_EQ(TimesLogged("Reconnecting all systems"), 2);

    GiveGems(7);
    const int gems = State().Player().Gems();
    Play("pause");
    // There is no resume before this, so the gems must survive a quit straight from the
    // background.
    Restart();
    EXPECT_EQ(State().Player().Gems(), gems);
}

TEST_F(BootTest, OnlineItPlaysTheServersSaveAndAResumeDuringLoadingStartsOver)
{
    const TemporaryFolder folder;
    PlayFirstStart();
    const int localGems = State().Player().Gems();
    GiveGems(77);
    Files::WriteAtomically(folder.Path() / "save.json", State().ToString());
    // Sets the two saves apart: if the game began with 10 gems, the server's save holds 87 and the
    // local one 88, and the last check tells which was played.
    GiveGems(1);

    Play("server start tests/server/server.py\nserver save " + (folder.Path() / "save.json").string());
    // The ignored request holds loading up, so that the pause and the resume fall in the middle of
    // it.
    Play("server fault 101 ignore\nrestart\nserver until \"1\" count 101\npause\nresume");
    EXPECT_TRUE(Logged.Contains("Loading sequence: broken at step 1!"));
    Gone("#LoadingScreen");
    EXPECT_EQ(State().Player().Gems(), localGems + 77);
}

TEST_F(BootTest, AFirstStartWarnsOfNothingOfflineOrOnline)
{
    PlayFirstStart();
    EXPECT_THAT(Logged.Problems, testing::IsEmpty());

    Play("server start tests/server/server.py\nserver save assets/resources/defaultSave.json\nrestart");
    Gone("#LoadingScreen");
    // Without this, a game that fell back to offline would pass the check below a second time.
    ASSERT_TRUE(Systems().IsOnlineMode());
    EXPECT_THAT(Logged.Problems, testing::IsEmpty());
}

TEST_F(BootTest, TheGameSavesByItself)
{
    PlayFirstStart();
    // An amount this unusual is unlikely to turn up in the file by chance.
    GiveGems(7654321);
    Play("skip 30\nwait 0.1");
    // The writer must be done before the file is read.
    FileWriter::FinishShared();
    EXPECT_THAT(Files::Read(SaveFile()).value_or(""), HasSubstr(std::to_string(State().Player().Gems())));
}

TEST_F(BootTest, ADamagedSaveIsKeptAsideAndTheGameStartsAnew)
{
    PlayFirstStart();
    // Taken before the gift, so it is what a new game holds. Had the old save been played, there
    // would be seven more.
    const int gems = State().Player().Gems();
    GiveGems(7);
    const std::string good = State().ToString();
    int number = 0;
    // An empty file, the first half of a good save, and bytes that are no text. The copies are
    // numbered on from 1, so none replaces an earlier one.
    for (const std::string& damaged : {std::string(), good.substr(0, good.size() / 2), std::string("\xff\x01 junk")}) {
        // The reload saves inside the call, and reads the file a few frames later.
        Game().ReloadGame();
        Files::WriteAtomically(SaveFile(), damaged);
        Gone("#LoadingScreen");

        EXPECT_EQ(State().Player().Gems(), gems);
        EXPECT_EQ(Files::Read(Device::DataFolder() / fmt::format("SaveGame.damaged-{}.sav", ++number)), damaged);
    }
}

TEST_F(BootTest, ASaveWithValuesItCannotHoldIsKeptBeforeAnythingOverwritesIt)
{
    PlayFirstStart();
    const std::string good = State().ToString();
    // The value goes in as it is written, so that it may be no JSON at all.
    const auto edited = [&good](const char* record, const char* key, const char* value) {
        const auto root = NodeAs<JSONObjectNode>(JSON::DeserializeToNodeTree(good));
        // An empty key replaces the whole record instead of one of its fields.
        auto& state = root->GetField<JSONObjectNode>("gameState")->Value;
        (*key ? NodeAs<JSONObjectNode>(state[record])->Value[key] : state[record]) = MakeNode<JSONStringNode>("\x01");
        std::string text = JSON::SerializeFromNodeTree(root, true, JSON::IndentType::Spaces, JSON::Precision::Full);
        // The placeholder is written as a quoted escape of eight characters, and the raw value
        // takes its place. With the value abc, the field reads "gems": abc, which no JSON writer
        // would produce.
        return text.replace(text.find(R"("\u0001")"), 8, value);
    };
    // Read before any damage, as the level that the followers must lead back to.
    const int level = State().Player().InfluencerLevel();
    const auto onLevel = [level] {
        return State().Player().InfluencerLevel() == level && State().Player().LastCollectedInfluencerReward() <= level;
    };
    // Each case names the place to damage, the raw text to put there, the path the log must
    // report, and what must be true of the loaded game. The level 2147483648 is one more than a
    // 32-bit int can hold, and the coins 9223372036854775808 one more than a signed 64-bit integer
    // can.
    const struct
    {
        const char* Record;
        const char* Key;
        const char* Value;
        const char* Field;
        std::function<bool()> Holds;
    } cases[] = {
        {"playerState", "coins", R"("3510")", "playerState.coins", [] { return State().Player().Coins() == 0; }},
        {"inventoryState", "ownedClothes", R"("10001")", "inventoryState.ownedClothes",
         [] { return State().Inventory().OwnedClothes().Count() == 0; }},
        {"playerState", "", "[1, 2, 3]", "playerState", [] { return State().Player().InfluencerLevel() == 1; }},
        {"playerState", "gems", "-40", "playerState.gems", [] { return State().Player().Gems() == 0; }},
        {"playerState", "influencerLevel", "2147483648", "playerState.influencerLevel",
         [] { return State().Player().InfluencerLevel() == 1; }},
        {"playerState", "influencerLevel", "-2147483648", "playerState.influencerLevel",
         [] { return State().Player().InfluencerLevel() == 1; }},
        // Off the ladder, the followers tell the level, and the badge and the save agree on it.
        {"playerState", "influencerLevel", "100000", "playerState.influencerLevel", onLevel},
        {"playerState", "influencerLevel", "1e300", "playerState.influencerLevel", onLevel},
        // What the reader had to make up counts as much as a value of the wrong kind.
        {"playerState", "coins", "9223372036854775808", "playerState.coins",
         [] { return State().Player().Coins() == 0; }},
        {"playerState", "gems", "abc", "playerState.gems", [] { return State().Player().Gems() == 0; }},
        {"playerState", "followers", "3810abc", "playerState.followers", [] { return true; }},
        {"inventoryState", "ownedClothes", "[10001, 10002x]", "inventoryState.ownedClothes",
         [] { return State().Inventory().OwnedClothes().Contains(10001); }},
        {"votingState", "votingProgress", R"({"275040": one})", "votingState.votingProgress.275040",
         [] { return true; }},
    };
    int number = 0;
    for (const auto& entry : cases) {
        // Each case starts again from the good text, so damage does not add up from one to the
        // next.
        const std::string damaged = edited(entry.Record, entry.Key, entry.Value);
        Game().ReloadGame();
        Files::WriteAtomically(SaveFile(), damaged);
        Gone("#LoadingScreen");

        EXPECT_TRUE(entry.Holds()) << entry.Field;
        EXPECT_TRUE(Logged.Contains(fmt::format("could not be read as they stood: {}.", entry.Field))) << entry.Field;
        // The copy must match byte for byte, so it holds the text as it was found and not as it
        // was understood.
        EXPECT_EQ(Files::Read(Device::DataFolder() / fmt::format("SaveGame.damaged-{}.sav", ++number)), damaged);
        EXPECT_EQ(Files::Read(SaveFile()), damaged) << "a loaded save is overwritten only by the next save";
    }
}

TEST_F(BootTest, ThePlayerIsToldWhereADamagedSaveWentAndOnceWhenSavingFails)
{
    PlayFirstStart();
    const std::string good = State().ToString();
    // The first save is lost as a whole and the second only in one field, so the player gets a
    // different message for each, with the number of its own copy.
    const std::pair<std::string, std::string> saves[] = {
        {"junk", "Your saved game could not be read, so a new game has begun. *SaveGame.damaged-1.sav"},
        {std::regex_replace(good, std::regex(R"("coins": \d+)"), R"("coins": "3510")"),
         "Part of your saved game could not be read, * kept as *SaveGame.damaged-2.sav"},
    };
    for (const auto& [save, told] : saves) {
        Game().ReloadGame();
        Files::WriteAtomically(SaveFile(), save);
        Gone("#LoadingScreen");
        Until(told);
        Shot(save == "junk" ? "save-unreadable" : "save-damaged-in-part");
        Tap("Okay");
        Gone(told);
    }

    // A folder in the save's place makes every save fail.
    const auto saveFails = [this](bool fails) {
        std::filesystem::remove_all(SaveFile());
        if (fails)
            std::filesystem::create_directories(SaveFile() / "in the way");
        GiveGems(1);
        Wait(31);
    };
    saveFails(true);
    Until("Progress not saved");
    Shot("save-failed");
    Tap("Okay");
    // A second failure in a row must stay quiet, since the player has been told.
    saveFails(true);
    EXPECT_FALSE(Shows("Progress not saved"));
    // One save that works ends the run of failures, so the next failure is told again.
    saveFails(false);
    FileWriter::FinishShared();
    EXPECT_TRUE(std::filesystem::is_regular_file(SaveFile()));
    saveFails(true);
    Until("Progress not saved");
}

TEST_F(BootTest, ADamagedSaveThatCannotBeKeptIsToldAndKeptOnceThereIsRoom)
{
    PlayFirstStart();
    const std::string damaged = std::regex_replace(State().ToString(), std::regex(R"("coins": \d+)"), R"("coins": x)");
    // As a full disk would, this fails the copy.
    const std::filesystem::path copy = Device::DataFolder() / "SaveGame.damaged-1.sav";
    // The copy goes through a file of this name, and a folder that is not empty cannot be replaced
    // by one.
    std::filesystem::create_directories(copy.string() + ".tmp/in-the-way");
    Game().ReloadGame();
    Files::WriteAtomically(SaveFile(), damaged);
    Gone("#LoadingScreen");
    Until("Part of your saved game could not be read, * no room to keep a copy *");
    Shot("save-damaged-not-kept");
    Tap("Okay");

    GiveGems(1);
    Wait(31);
    Until("Progress not saved");
    Tap("Okay");
    // As long as no copy exists, the damaged file is the only one, so the game would rather fail
    // to save than overwrite it.
    EXPECT_EQ(Files::Read(SaveFile()), damaged);

    std::filesystem::remove_all(copy.string() + ".tmp");
    // With the way clear, the next save by itself first keeps the copy and then writes the save,
    // which the two checks at the end confirm.
    Wait(31);
    Until("Part of your saved game could not be read, * kept as *SaveGame.damaged-1.sav");
    FileWriter::FinishShared();
    EXPECT_EQ(Files::Read(copy), damaged);
    EXPECT_NE(Files::Read(SaveFile()), damaged);
}

TEST_F(BootTest, TheGameKeepsHoldingItsDataFolderAndStopsSavingWhenAnotherCopyTakesIt)
{
    PlayFirstStart();
    const std::filesystem::path folder = Device::DataFolder();
    // Read before the folder goes, to show that the game writes the same id again rather than
    // making a new one.
    const std::string id = Device::Id();
    std::filesystem::remove_all(folder);
    Wait(31);
    FileWriter::FinishShared();
    EXPECT_TRUE(std::filesystem::is_regular_file(SaveFile()));
    EXPECT_EQ(Files::Read(folder / "device-id"), id + "\n");

    std::filesystem::remove_all(folder);
    // A new folder at the same path is not the one the game holds, so its lock is free to take. No
    // frame runs before the lock below, so the game cannot get there first.
    std::filesystem::create_directory(folder);
    const int other = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    // A flock lock belongs to the open file description, so this one shuts the game out even
    // though both are in one process. LOCK_NB makes the call fail instead of waiting if the lock
    // is held.
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    GiveGems(1);
    Wait(31);
    Until("Another copy of the game has taken over *");
    Shot("save-folder-taken");
    Tap("Okay");
    GiveGems(1);
    // Tries the ways a save could come about: leaving, returning, and the time for a save by
    // itself.
    Play("pause\nresume\nskip 31\nwait 0.1");
    EXPECT_FALSE(Shows("Another copy of the game has taken over *"));
    // Neither a save nor the device id may be written into a folder that another copy holds.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    close(other);
}

} // namespace
} // namespace Quorvel::Game
