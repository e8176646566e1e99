/*
 * Checks the writer that saves files on a thread of its own, first alone and then as the game uses
 * it through preferences and reminders. HeldDisk takes the place of the sync call, so a test can
 * stop the writer's thread at a file, queue more work behind it, and let it go on one sync at a
 * time. Outcomes come back on the main thread, when the test calls Deliver or a finish. The usual
 * order is to write, wait until a sync has begun, queue the rest, and then release the disk.
 */
#include "host/device/FileWriter.h"

#include "host/base/Files.h"
#include "host/device/Device.h"
#include "host/device/Preferences.h"
#include "host/services/NotificationService.h"
#include "support/HostTest.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>

namespace Quorvel::Host {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// Stands for a slow disk: each sync waits until the test lets it through, and notes the file's name and bytes as the
/// disk gets them.
class HeldDisk
{
public:
    FileWriter::Sync Sync()
    {
        // The function keeps a pointer to this disk, so the disk must outlive the writer that
        // calls it.
        return [this](int descriptor) { return Take(descriptor); };
    }

    /// Lets that many more syncs through; the ones that meet a failing file fail.
    void Let(int count)
    {
        const std::scoped_lock hold(_lock);
        _allowed += count;
        _changed.notify_all();
    }
    // About a million syncs, more than a test makes. The allowance stays, so later writes pass
    // without waiting.
    void LetAll() { Let(1 << 20); }
    /// Until that many syncs have begun.
    void WaitUntilBegun(int count)
    {
        std::unique_lock lock(_lock);
        _changed.wait(lock, [this, count] { return _begun >= count; });
    }
    void Fail(std::string name) { _failing = std::move(name); }
    /// Whether the folder was held by this process at each sync.
    void WatchHold(fs::path folder) { _folder = std::move(folder); }

    std::vector<std::string> Synced() const
    {
        const std::scoped_lock hold(_lock);
        return _synced;
    }
    std::vector<bool> Held() const
    {
        const std::scoped_lock hold(_lock);
        return _held;
    }

private:
    // Runs on the writer's thread. It counts itself as begun before it waits, which is what lets
    // WaitUntilBegun return while the file is still held here.
    int Take(int descriptor)
    {
        // The writer's file is open for writing only.
        const fs::path open = "/proc/self/fd/" + std::to_string(descriptor);
        // The link of the descriptor gives the name the writer opened, which is the temporary one,
        // such as a.tmp.
        const std::string name = fs::read_symlink(open).filename().string();
        const std::string bytes = Files::Read(open).value_or("?");

        std::unique_lock lock(_lock);
        ++_begun;
        _changed.notify_all();
        _changed.wait(lock, [this] { return _allowed > 0; });
        // A failing file uses up its turn as well, so Let(1) on a failing file leaves nothing for
        // the next.
        --_allowed;
        // Noted after the wait, so it tells whether the folder is held when the sync goes through,
        // not when it was asked for.
        if (!_folder.empty())
            _held.push_back(IsHeld());
        if (name == _failing) {
            // The writer reads the reason from errno, as it would after a real fsync.
            errno = EIO;
            return -1;
        }
        _synced.push_back(name + "=" + bytes);
        return 0;
    }

    bool IsHeld() const
    {
        // A lock taken through a new descriptor conflicts with the device's own, even in the same
        // process. If it succeeds, nobody held the folder, and closing the descriptor gives it up
        // again. A missing folder counts as not held.
        const int other = open(_folder.c_str(), O_RDONLY | O_CLOEXEC);
        const bool held = other >= 0 && flock(other, LOCK_EX | LOCK_NB) != 0;
        if (other >= 0)
            close(other);
        return held;
    }

    mutable std::mutex _lock;
    std::condition_variable _changed;
    int _allowed = 0;
    int _begun = 0;
    std::string _failing;
    fs::path _folder;
    std::vector<std::string> _synced;
    std::vector<bool> _held;
};

struct FileWriterTest : testing::Test
{
    fs::path File(const char* name) const { return Folder.Path() / name; }
    /// What each done was told, in order: the file's name, or the failure.
    FileWriter::Done Note(std::string name)
    {
        return Unowned([this, name = std::move(name)](const std::system_error* failure) {
            // The callbacks touch Told without a lock, which works only while they run on the
            // thread of the test.
            EXPECT_EQ(std::this_thread::get_id(), MainThread);
            Told.push_back(failure ? failure->what() : name);
        });
    }

    TemporaryFolder Folder;
    HeldDisk Disk;
    std::vector<std::string> Told;
    const std::thread::id MainThread = std::this_thread::get_id();
};

TEST_F(FileWriterTest, WritesLandInOrderAndNewerBytesTakeTheirPlaceWhileWaiting)
{
    FileWriter writer(Disk.Sync());
    writer.Write(File("a"), "1", Note("a1"));
    // Without this wait the first write might still be in the queue, and the later bytes for a
    // would replace it.
    Disk.WaitUntilBegun(1);
    // The first is at the disk: the rest wait, and the newest bytes for a file stand for it.
    writer.Write(File("b"), "b", Note("b"));
    writer.Write(File("a"), "2", Note("a2"));
    writer.Write(File("c"), "c", Note("c"));
    // The queue was b, a=2, c. The newer bytes drop a=2 and go to the back, giving b, c, a=3, and
    // the callback for a2 is never told.
    writer.Write(File("a"), "3", Note("a3"));
    EXPECT_EQ(writer.Pending(File("a")), "3");
    EXPECT_EQ(writer.Pending(File("b")), "b");
    EXPECT_EQ(writer.Pending(File("d")), std::nullopt);
    // The bytes reach the real name only after their sync, so a reader sees no half-written file.
    EXPECT_EQ(Files::Read(File("a")), std::nullopt);

    Disk.LetAll();
    writer.Finish();
    EXPECT_THAT(Disk.Synced(), ElementsAre("a.tmp=1", "b.tmp=b", "c.tmp=c", "a.tmp=3"));
    EXPECT_THAT(Told, ElementsAre("a1", "b", "c", "a3"));
    EXPECT_EQ(Files::Read(File("a")), "3");
    EXPECT_EQ(writer.Pending(File("a")), std::nullopt);
}

TEST_F(FileWriterTest, AFailureIsToldToItsCallerOnTheMainThreadAndLeavesTheFileAsItWas)
{
    Files::WriteAtomically(File("a"), "old");
    Disk.Fail("a.tmp");
    FileWriter writer(Disk.Sync());
    writer.Write(File("a"), "new", Note("a"));
    writer.Write(File("b"), "b", Note("b"));
    // This one turn goes to a, which fails; b then begins and is held.
    Disk.Let(1);
    // The writer's thread is past the failing file once the next one is at the disk.
    Disk.WaitUntilBegun(2);
    EXPECT_THAT(Told, testing::IsEmpty()) << "outcomes wait for the main thread";
    writer.Deliver();
    ASSERT_EQ(Told.size(), 1);
    EXPECT_THAT(Told[0], HasSubstr("Cannot write " + File("a").string()));
    EXPECT_EQ(Files::Read(File("a")), "old");
    // A failed write clears its temporary file away.
    EXPECT_FALSE(fs::exists(File("a.tmp")));

    Disk.LetAll();
    writer.Finish();
    EXPECT_THAT(Told, ElementsAre(testing::_, "b"));
}

TEST_F(FileWriterTest, ARemovalTakesItsTurnSoThatNoEarlierWriteBringsTheFileBack)
{
    Files::WriteAtomically(File("b"), "old");
    FileWriter writer(Disk.Sync());
    writer.Write(File("a"), "1", Note("a1"));
    Disk.WaitUntilBegun(1);
    // A removal takes a place in the queue like a write, so b stays on disk until its turn.
    writer.Remove(File("b"), Note("b gone"));
    writer.Write(File("c"), "c", Note("c"));
    // The write of a is already at the disk and cannot be withdrawn, so the removal has to follow
    // it. Until then Pending gives a value that is itself empty, which differs from having nothing
    // pending.
    writer.Remove(File("a"), Note("a gone"));
    // Removing a file that does not exist counts as done, not as a failure.
    writer.Remove(File("missing"), Note("missing gone"));
    writer.Write(File("c"), "2", Note("c2"));
    // The file at the disk is to go, and one still waiting shows its newest bytes.
    EXPECT_EQ(writer.Pending(File("a")), std::make_optional(std::optional<std::string>()));
    EXPECT_EQ(writer.Pending(File("c")), "2");
    EXPECT_EQ(Files::Read(File("b")), "old");

    Disk.LetAll();
    writer.Finish();
    EXPECT_THAT(Told, ElementsAre("a1", "b gone", "a gone", "missing gone", "c2"));
    EXPECT_FALSE(fs::exists(File("a")));
    EXPECT_FALSE(fs::exists(File("b")));
    EXPECT_EQ(Files::Read(File("c")), "2");
    EXPECT_EQ(writer.Pending(File("a")), std::nullopt);
}

TEST_F(FileWriterTest, FinishingOneFileWaitsForItsWritesAndToldOutcomesButNotForTheRest)
{
    using namespace std::chrono_literals;
    FileWriter writer(Disk.Sync());
    writer.Write(File("a"), "1", Note("a1"));
    Disk.WaitUntilBegun(1);
    writer.Write(File("b"), "b", Note("b"));
    writer.Write(File("a"), "2", Note("a2"));
    std::atomic<bool> letGo = false;
    std::jthread disk([this, &letGo] {
        // Two turns let a=1 and b through; the third sync, a=2, is then held until LetAll.
        Disk.Let(2);
        Disk.WaitUntilBegun(3);
        // Long enough that a finish which waited for the last write would be back after it.
        std::this_thread::sleep_for(50ms);
        // Set before the disk is released, so a finish that had to wait for a=2 is sure to find it
        // true.
        letGo = true;
        Disk.LetAll();
    });
    // Has to come back while a=2 is still held, with the callbacks up to b already run.
    writer.Finish(File("b"));
    EXPECT_FALSE(letGo);
    EXPECT_THAT(Told, ElementsAre("a1", "b"));
    EXPECT_EQ(Files::Read(File("b")), "b");
    // Nothing is queued for c, so this returns without waiting for the others.
    writer.Finish(File("c"));

    writer.Finish(File("a"));
    EXPECT_TRUE(letGo);
    EXPECT_THAT(Told, ElementsAre("a1", "b", "a2"));
}

struct GameWritesTest : HostTest
{
    GameWritesTest()
    {
        Settings.DataDir = Folder.Path() / "data";
        Disk.WatchHold(Settings.DataDir);
        // Set before Configure, so that the game's writes meet the held disk from the start.
        FileWriter::SetGameSync(Disk.Sync());
        Device::Configure(Settings);
    }
    ~GameWritesTest() override
    {
        // Shutdown waits for the writes still queued, so a test that ends with the disk held would
        // hang without this.
        Disk.LetAll();
        Engine::Shutdown();
    }

    fs::path Preferences() const { return Settings.DataDir / "preferences"; }
    fs::path Reminders() const { return Settings.DataDir / "reminders.txt"; }
    static void Remind(std::string text)
    {
        Service<INotificationService>::Get().Schedule({{.ChannelId = "c", .Title = "t", .Text = std::move(text)}});
    }

    TemporaryFolder Folder;
    Options Settings;
    HeldDisk Disk;
};

TEST_F(GameWritesTest, FramesGoOnWhileTheDiskIsSlowAndReadsSeeTheBytesOnTheirWay)
{
    Preferences::SetInt("first", 1);
    RunFrames(3);
    Disk.WaitUntilBegun(1);
    Preferences::SetInt("second", 2);
    RunFrames(3);
    // The read through the writer gives the queued bytes, while the file itself does not exist
    // yet.
    EXPECT_THAT(FileWriter::Read(Preferences()).value_or(""), HasSubstr("second"));
    EXPECT_EQ(Files::Read(Preferences()), std::nullopt);

    Disk.LetAll();
    FileWriter::FinishShared();
    EXPECT_THAT(Files::Read(Preferences()).value_or(""), HasSubstr("second"));
    // One sync for each change: the frames in between, with nothing new to save, add none.
    EXPECT_EQ(Disk.Synced().size(), 2);
}

TEST_F(GameWritesTest, QuittingFinishesTheWritesWhileTheFolderIsStillHeld)
{
    using namespace std::chrono_literals;
    Preferences::SetInt("kept", 1);
    Preferences::Save();
    std::atomic<bool> letGo = false;
    std::jthread disk([this, &letGo] {
        Disk.WaitUntilBegun(1);
        // Long enough that a quit which did not wait would be back first.
        std::this_thread::sleep_for(50ms);
        letGo = true;
        Disk.LetAll();
    });
    Device::Quit();
    EXPECT_TRUE(letGo);
    EXPECT_THAT(Files::Read(Preferences()).value_or(""), HasSubstr("kept"));

    // So does a shutdown, for what the preferences write as they go.
    Preferences::SetInt("last", 2);
    // The disk was released for good above, so this write passes without help from another thread.
    Engine::Shutdown();
    EXPECT_THAT(Files::Read(Preferences()).value_or(""), HasSubstr("last"));
    // Both syncs, the one at quit and the one at shutdown, must come before the folder is let go;
    // otherwise another copy could take it during a write.
    EXPECT_THAT(Disk.Held(), testing::Each(true));
    EXPECT_EQ(Disk.Held().size(), 2);
}

TEST_F(GameWritesTest, TheRemindersAreSeenOnTheirWayAndTheirCancelLandsAfterThemByQuit)
{
    Remind("first");
    RunFrames(3);
    Disk.WaitUntilBegun(1);
    EXPECT_THAT(FileWriter::Read(Reminders()).value_or(""), HasSubstr("first"));
    Service<INotificationService>::Get().CancelAll();
    // The queued removal hides the bytes still at the disk, so the reminders already read as gone.
    EXPECT_EQ(FileWriter::Read(Reminders()), std::nullopt);
    Remind("second");
    // The second text is still waiting, so this cancel replaces it and it never reaches the disk.
    Service<INotificationService>::Get().CancelAll();
    RunFrames(3);
    EXPECT_EQ(Files::Read(Reminders()), std::nullopt);

    Disk.LetAll();
    Device::Quit();
    EXPECT_FALSE(fs::exists(Reminders())) << "the cancel comes after the reminders it cancels";
    // A removal makes no sync, so the first reminders are the one entry.
    EXPECT_THAT(Disk.Synced(), ElementsAre(HasSubstr("first")));
}

TEST_F(GameWritesTest, RemindersThatCannotBeWrittenAreReportedAndLeaveTheOldOnes)
{
    Remind("old");
    Disk.LetAll();
    FileWriter::FinishShared();
    // The allowance from LetAll remains, so the next write goes straight to its failure.
    Disk.Fail("reminders.txt.tmp");
    Remind("new");
    FileWriter::FinishShared();
    // There is no caller to tell here, so the failure goes to the log with the path of the real
    // file, not the temporary one.
    EXPECT_TRUE(Logged.Contains("Cannot write " + Reminders().string()));
    EXPECT_THAT(Files::Read(Reminders()).value_or(""), HasSubstr("old"));
}

} // namespace
} // namespace Quorvel::Host
