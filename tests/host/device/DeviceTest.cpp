/*
 * Checks what a device keeps in its data folder and how it treats that folder: the id, the
 * preferences, and the lock that stops two copies from sharing it. Each test gets a temporary
 * folder, and Restart shuts the engine down and configures it again with the same settings, so
 * what is read afterwards has come from disk. The locale and link tests need no restart.
 */
#include "host/device/Device.h"

#include "host/base/Files.h"
#include "host/device/FileWriter.h"
#include "host/device/Preferences.h"
#include "support/HostTest.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Quorvel::Host {
namespace {

struct DeviceTest : HostTest
{
    DeviceTest()
    {
        Settings.DataDir = Folder.Path() / "data";
        Device::Configure(Settings);
    }
    // Runs before the members are destroyed, so the engine has let go of the data folder by the
    // time Folder goes.
    ~DeviceTest() override { Engine::Shutdown(); }

    void Restart()
    {
        Engine::Shutdown();
        Device::Configure(Settings);
    }

    TemporaryFolder Folder;
    Options Settings;
};

TEST_F(DeviceTest, PreferencesAndTheIdSurviveARestart)
{
    // The length is given because of the zero byte inside. The text also holds a backslash
    // followed by the letter n next to a real newline, which must not turn into each other when
    // saved.
    const std::string awkward("a\tb\\n\n\r\0é\\", 11);
    const std::string id = Device::Id();
    Preferences::SetString("odd\tkey", awkward);
    Preferences::SetInt("count", -7);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetInt("gone", 1);
    Preferences::Delete("gone");
    Restart();

    EXPECT_EQ(Device::Id(), id);
    EXPECT_EQ(Preferences::GetString("odd\tkey"), awkward);
    EXPECT_EQ(Preferences::GetInt("count"), -7);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    // A key of another kind counts as absent, so the default comes back.
    EXPECT_EQ(Preferences::GetString("count", "another kind"), "another kind");
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(DeviceTest, PreferencesSaveThemselvesAndOutliveDamagedLines)
{
    const auto file = Settings.DataDir / "preferences";
    // Lines hold a kind, a key and a value with tabs between. Here an empty line, an unknown one,
    // a number that does not parse and a line without a value surround one good entry.
    Files::WriteAtomically(file, "\n?\ni\tbad\tx\ni\tgood\t3\ns\tcut");
    EXPECT_EQ(Preferences::GetInt("bad", 5), 5);
    EXPECT_EQ(Preferences::GetInt("good"), 3);

    Preferences::SetInt("afterFrame", 1);
    // Nothing calls Save here: the end of a frame starts the write, and FinishShared waits for it
    // to land.
    RunFrames();
    FileWriter::FinishShared();
    EXPECT_THAT(*Files::Read(file), testing::HasSubstr("afterFrame"));
    Device::PauseChanged() += [](bool) { Preferences::SetInt("onPause", 1); };
    Device::SetPaused(true);
    FileWriter::FinishShared();
    EXPECT_THAT(*Files::Read(file), testing::HasSubstr("onPause"));
}

TEST_F(DeviceTest, AFolderRemovedWhileItRunsIsMadeAndHeldAgainWithItsIdUnlessAnotherCopyHasIt)
{
    namespace fs = std::filesystem;
    const fs::path& folder = Settings.DataDir;
    // Tries to lock the folder as another copy would. A flock belongs to the opened descriptor, so
    // a second open conflicts even within one process. Returns the descriptor, which then holds
    // the lock, or -1 if the folder is taken.
    const auto heldByOther = [&folder] {
        const int other = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
        if (other < 0 || flock(other, LOCK_EX | LOCK_NB) == 0)
            return other;
        close(other);
        return -1;
    };
    const std::string id = Device::Id();
    Preferences::SetInt("kept", 1);
    Preferences::Save();
    EXPECT_EQ(Device::HoldDataFolder(), 0);
    FileWriter::FinishShared();

    fs::remove_all(folder);
    Preferences::Save();
    // 1 says the folder had to be made and held again, where 0 above meant it was still in place.
    // The id is written back from memory.
    EXPECT_EQ(Device::HoldDataFolder(), 1);
    FileWriter::FinishShared();
    EXPECT_EQ(Files::Read(folder / "device-id"), id + "\n");
    EXPECT_THAT(Files::Read(folder / "preferences").value_or(""), testing::HasSubstr("kept"));
    EXPECT_EQ(heldByOther(), -1);

    fs::remove_all(folder);
    fs::create_directory(folder);
    const int other = heldByOther();
    ASSERT_GE(other, 0);
    // Tried twice, since a failed attempt must not leave the device believing that it holds the
    // folder.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THROW(Device::HoldDataFolder(), FolderInUseError);
    Preferences::SetInt("more", 2);
    Preferences::Save();
    // Once another copy has the folder, a save must leave nothing in it.
    EXPECT_TRUE(fs::is_empty(folder));
    close(other);
}

TEST_F(DeviceTest, RefusesADataFolderItCannotUse)
{
    // The game shows these in a box, as it does a folder in use.
    for (const char* folder : {"/proc/self", "/dev/null/stylaria"}) {
        Settings.DataDir = folder;
        EXPECT_THROW(Device::Configure(Settings), DataFolderError) << folder;
    }
    Settings.DataDir = Folder.Path() / "data";
    // The data folder now lies inside the assets folder, which is refused as well.
    Settings.AssetsDir = Folder.Path();
    EXPECT_THROW(Device::Configure(Settings), DataFolderError);
}

TEST_F(DeviceTest, ReadsTheLocale)
{
    for (const auto& [locale, expected] :
         {std::pair{"fr_CA.UTF-8", "fr CA"}, {"de@euro", "de "}, {"C.UTF-8", "en US"}}) {
        // The encoding and the modifier are dropped, a missing country stays empty, and the C
        // locale falls back to en US.
        Settings.Locale = locale;
        Device::Configure(Settings);
        EXPECT_EQ(Device::LanguageCode() + " " + Device::CountryCode(), expected);
    }
}

TEST_F(DeviceTest, OpensOnlyWebAndMailLinks)
{
    std::vector<std::string> opened;
    Device::UrlOpened() += Unowned([&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"HTTPS://example.org/?a=$(b)", "mailto:help@example.org", "file:///etc/passwd", "--help",
                            "javascript:alert(1)", "http://example.org/\nx", ""})
        Device::OpenUrl(url);
    // The scheme is matched without regard to case, and the link is passed on unchanged. A line
    // break is refused even in a web link.
    EXPECT_THAT(opened, testing::ElementsAre("HTTPS://example.org/?a=$(b)", "mailto:help@example.org"));
}

} // namespace
} // namespace Quorvel::Host
