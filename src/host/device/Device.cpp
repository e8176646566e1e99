/*
 * Keeps the process-wide state of the device: settings, data folder, identity, pause and quit
 * flags, and the signals that announce changes. Configure resolves the settings and takes a lock
 * on the data folder, and HoldDataFolder later checks that the lock still covers the folder at
 * that path. Without Configure, DataFolder makes a temporary folder that is removed with the
 * state. Pausing and quitting first tell the listeners and then save, so what listeners change is
 * saved as well.
 */
#include "host/device/Device.h"

#include "host/base/Global.h"
#include "host/base/Log.h"
#include "host/base/Random.h"
#include "host/device/FileWriter.h"
#include "host/device/Preferences.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <csignal>
#include <cstdlib>

namespace Quorvel::Host {

namespace fs = std::filesystem;

namespace {

// Two numbers of 16 hexadecimal digits, as RandomHex writes them.
constexpr std::size_t IdLength = 32;

/// Holds the data folder for this process. The system lets go when the process ends, however it ends; a program that
/// it starts does not inherit the hold.
class FolderLock
{
public:
    FolderLock() = default;
    explicit FolderLock(const fs::path& folder)
        : _folder(folder), _descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC))
    {
        if (_descriptor < 0)
            throw DataFolderError(fmt::format("Cannot open the data folder {}: {}.", folder.string(),
                                              std::generic_category().message(errno)));
        // LOCK_NB makes a folder held elsewhere fail at once instead of waiting. The descriptor is
        // closed by hand because no destructor runs for an object whose constructor throws.
        if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
            close(_descriptor);
            throw FolderInUseError(
                fmt::format("The data folder {} is in use by another copy of the game, which must be closed first.",
                            folder.string()));
        }
    }
    FolderLock(FolderLock&& other) noexcept
        : _folder(std::move(other._folder)), _descriptor(std::exchange(other._descriptor, -1))
    {
    }
    FolderLock& operator=(FolderLock&& other) noexcept
    {
        // The old hold moves into the other object and ends with it. For a temporary, that is the
        // end of the assigning statement.
        std::swap(_folder, other._folder);
        std::swap(_descriptor, other._descriptor);
        return *this;
    }
    ~FolderLock()
    {
        if (_descriptor >= 0)
            close(_descriptor);
    }

    const fs::path& Folder() const { return _folder; }

    /// Whether the folder held is still the one at its path.
    bool IsInPlace() const
    {
        struct stat held
        {
        };
        struct stat there
        {
        };
        // A deleted folder stays open here but has no links left, and a folder made anew at the
        // path differs in device or inode. A lock that holds nothing fails at fstat, so it counts
        // as not in place.
        return fstat(_descriptor, &held) == 0 && held.st_nlink > 0 && stat(_folder.c_str(), &there) == 0 &&
               held.st_dev == there.st_dev && held.st_ino == there.st_ino;
    }

private:
    fs::path _folder;
    int _descriptor = -1;
};

struct DeviceState
{
    ~DeviceState()
    {
        // Before the folder is let go.
        FileWriter::FinishShared();
        // The error is dropped because a destructor must not throw.
        std::error_code ignored;
        if (!ThrowawayFolder.empty())
            fs::remove_all(ThrowawayFolder, ignored);
    }

    Options Settings;
    FolderLock Lock;
    /// What Lock is to hold, while the game runs.
    fs::path HeldFolder;
    /// Why the folder is no longer this copy's, once another copy holds it.
    std::string Taken;
    // Grows by one each time HoldDataFolder makes the folder again, so a caller can compare two
    // results to learn of it.
    int TimesMade = 0;
    fs::path ThrowawayFolder;
    // Empty until Id() is first asked for.
    std::string Id;
    int TargetFrameRate = 30;
    bool IsPaused = false;
    bool HasQuit = false;
    bool IsQuitRequested = false;
    Signal<bool> PauseChanged;
    Signal<> Quitting;
    Signal<> LowMemory;
    Signal<const std::string&> DeepLinkActivated;
    Signal<const std::string&> UrlOpened;
};

/// Set by a signal handler, which may touch nothing else.
std::atomic<bool> HungUp = false;
// A signal handler may touch an atomic only if it needs no lock: the interrupted thread might be
// holding it.
static_assert(std::atomic<bool>::is_always_lock_free);

DeviceState& State()
{
    return Global<DeviceState>();
}

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string RandomHex()
{
    // Padded with zeros, since Id() rejects a stored text shorter than IdLength.
    return fmt::format("{:016x}{:016x}", Random::UniqueBits(), Random::UniqueBits());
}

fs::path DefaultDataFolder()
{
    // An unset variable gives an empty path, which is not absolute, so it falls through to the
    // next choice just as a relative one does.
    if (const fs::path dataHome = Environment("XDG_DATA_HOME"); dataHome.is_absolute())
        return dataHome / "stylaria";
    if (const fs::path home = Environment("HOME"); home.is_absolute())
        return home / ".local/share/stylaria";
    throw DataFolderError("There is no home folder to keep the save in; name one with --data-dir.");
}

bool IsWithin(const fs::path& path, const fs::path& folder)
{
    // For /a/b/c in /a/b this is "c", and for /a/x it is "../x". The folder itself gives "." and
    // counts as within.
    const fs::path relative = fs::relative(fs::absolute(path), fs::absolute(folder));
    return !relative.empty() && *relative.begin() != "..";
}

std::string SystemLocale()
{
    // The order in which POSIX ranks these variables; an empty one counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (std::string locale = Environment(name); !locale.empty())
            return locale;
    return {};
}

/// "fr_FR" of "fr_FR.UTF-8@euro". The locales that name no language count as American English.
std::string LocaleName()
{
    const std::string& locale = State().Settings.Locale;
    std::string name = locale.substr(0, locale.find_first_of(".@"));
    return name.empty() || name == "C" || name == "POSIX" ? "en_US" : name;
}

utsname SystemName()
{
    utsname name{};
    uname(&name);
    return name;
}

void WriteId(const fs::path& file, const std::string& id)
{
    // A failed write is only logged, and the id in memory serves for the rest of the run.
    FileWriter::Shared().Write(file, id + "\n", [](const std::system_error* failure) {
        if (failure)
            Log::Error(failure->what());
    });
}

bool IsOpenable(std::string_view url)
{
    std::string start(url.substr(0, 8));
    std::ranges::transform(start, start.begin(), [](unsigned char c) { return std::tolower(c); });
    return (start.starts_with("http://") || start.starts_with("https://") || start.starts_with("mailto:")) &&
           std::ranges::none_of(url, [](unsigned char c) { return std::iscntrl(c); });
}

} // namespace

void Device::Configure(Options options)
{
    // Made absolute so that a later change of working directory cannot move the save. The checks
    // that follow throw before any state changes, so a refused folder leaves the former settings
    // and lock in force.
    options.DataDir = fs::absolute(options.DataDir.empty() ? DefaultDataFolder() : options.DataDir);
    if (!options.AssetsDir.empty() && IsWithin(options.DataDir, options.AssetsDir))
        throw DataFolderError(fmt::format("The data folder {} lies inside the assets.", options.DataDir.string()));

    std::error_code error;
    fs::create_directories(options.DataDir, error);
    if (error)
        throw DataFolderError(
            fmt::format("Cannot create the data folder {}: {}.", options.DataDir.string(), error.message()));
    if (access(options.DataDir.c_str(), W_OK | X_OK) != 0)
        throw DataFolderError(fmt::format("Cannot write to the data folder {}: {}.", options.DataDir.string(),
                                          std::generic_category().message(errno)));
    // Two copies on one folder would overwrite each other's progress. A restart in this process keeps its hold.
    if (State().Lock.Folder() != options.DataDir || !State().Lock.IsInPlace()) {
        // Pending writes finish while the old folder is still held. The old lock then goes before
        // the new one is taken, because flock sets two openings of one folder against each other
        // even within a process, as when a second path leads to it.
        FileWriter::FinishShared();
        State().Lock = FolderLock();
        State().Lock = FolderLock(options.DataDir);
    }
    State().HeldFolder = options.DataDir;
    State().Taken.clear();

    if (options.Locale.empty())
        options.Locale = SystemLocale();
    State().Settings = std::move(options);
    // Makes the next Id() read from the new folder.
    State().Id.clear();
}

const Options& Device::GetOptions()
{
    return State().Settings;
}

const fs::path& Device::DataFolder()
{
    DeviceState& state = State();
    // Kept in the settings, so later calls return the same folder. HeldFolder is not set, which is
    // how HoldDataFolder knows to leave this folder unlocked.
    if (state.Settings.DataDir.empty()) {
        state.ThrowawayFolder = fs::temp_directory_path() / ("stylaria-" + RandomHex());
        fs::create_directory(state.ThrowawayFolder);
        state.Settings.DataDir = state.ThrowawayFolder;
    }
    return state.Settings.DataDir;
}

int Device::HoldDataFolder()
{
    DeviceState& state = State();
    // Once another copy has taken the folder, each call throws until Configure succeeds again.
    if (!state.Taken.empty())
        throw FolderInUseError(state.Taken);
    const fs::path& folder = state.Settings.DataDir;
    // A throwaway folder is held by nobody.
    if (folder.empty() || folder != state.HeldFolder || (state.Lock.Folder() == folder && state.Lock.IsInPlace()))
        return state.TimesMade;
    Log::Warning(fmt::format("The data folder {} has gone, and is made again.", folder.string()));
    // The old lock is on a folder no longer at this path. Letting it go first also means that if a
    // step below fails, the next call finds nothing held and tries again.
    state.Lock = FolderLock();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw DataFolderError(fmt::format("Cannot create the data folder {}: {}.", folder.string(), error.message()));
    try {
        state.Lock = FolderLock(folder);
    } catch (const FolderInUseError& taken) {
        // For the rest of the run: this copy is not to write into it again.
        state.Taken = taken.what();
        throw;
    }
    // Puts the known id back, so that the next run keeps it. If none was read yet, Id() sees to it
    // when asked.
    if (!state.Id.empty())
        WriteId(folder / "device-id", state.Id);
    return ++state.TimesMade;
}

const std::string& Device::Id()
{
    std::string& id = State().Id;
    if (!id.empty())
        return id;

    const fs::path file = DataFolder() / "device-id";
    // The cut drops the line break that WriteId adds. A missing, short or non-hexadecimal id is
    // replaced and written back.
    id = FileWriter::Read(file).value_or("").substr(0, IdLength);
    if (id.size() != IdLength || id.find_first_not_of("0123456789abcdef") != std::string::npos) {
        id = RandomHex();
        WriteId(file, id);
    }
    return id;
}

std::string Device::Model()
{
    return fmt::format("Desktop {}", SystemName().machine);
}

std::string Device::OperatingSystem()
{
    const utsname name = SystemName();
    return fmt::format("{} {}", name.sysname, name.release);
}

std::string Device::LanguageCode()
{
    const std::string name = LocaleName();
    // Gives "fr" for "fr_FR" or "fr-FR", and the whole name when there is no separator.
    return name.substr(0, name.find_first_of("_-"));
}

std::string Device::CountryCode()
{
    const std::string name = LocaleName();
    const std::size_t separator = name.find_first_of("_-");
    // A locale without a separator, such as "eo", has no country.
    return separator == std::string::npos ? "" : name.substr(separator + 1);
}

bool Device::IsNetworkReachable()
{
    ifaddrs* interfaces = nullptr;
    // Where the system will not say, let the connection itself find out.
    if (getifaddrs(&interfaces) != 0)
        return true;
    bool isAnyUp = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next)
        isAnyUp |= (each->ifa_flags & IFF_UP) != 0;
    freeifaddrs(interfaces);
    return isAnyUp;
}

bool Device::IsDebugBuild()
{
    return State().Settings.Debug;
}

InstallMode Device::GetInstallMode()
{
    return IsDebugBuild() ? InstallMode::DeveloperBuild : InstallMode::Unknown;
}

int Device::TargetFrameRate()
{
    return State().TargetFrameRate;
}

void Device::SetTargetFrameRate(int framesPerSecond)
{
    // At least 1, so that a frame's length can be worked out by division.
    State().TargetFrameRate = std::max(1, framesPerSecond);
}

void Device::SetPaused(bool paused)
{
    // The quit check comes first, so after quitting the flag no longer changes. Setting the same
    // state twice raises no signal and saves nothing.
    if (HasQuit() || std::exchange(State().IsPaused, paused) == paused)
        return;
    Guarded([paused] { PauseChanged()(paused); });
    Preferences::Save();
}

void Device::Quit()
{
    // The flag is set before the signal, so a listener that calls Quit() again returns here
    // instead of starting over. The last step waits for the writes that the listeners and the save
    // have queued.
    if (std::exchange(State().HasQuit, true))
        return;
    Guarded([] { Quitting()(); });
    Preferences::Save();
    FileWriter::FinishShared();
}

bool Device::IsPaused()
{
    return State().IsPaused;
}

bool Device::HasQuit()
{
    return State().HasQuit;
}

void Device::RequestQuit()
{
    // Leaves a request for whoever polls IsQuitRequested(); the quitting itself is done by Quit().
    State().IsQuitRequested = true;
}

void Device::QuitOnHangUp()
{
    struct sigaction action
    {
    };
    // The handler only raises a flag, because saving or signalling is not allowed inside it.
    // IsQuitRequested() picks it up later in ordinary code.
    action.sa_handler = [](int) { HungUp = true; };
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, nullptr);
}

bool Device::IsQuitRequested()
{
    return State().IsQuitRequested || HungUp;
}

Signal<bool>& Device::PauseChanged()
{
    return State().PauseChanged;
}

Signal<>& Device::Quitting()
{
    return State().Quitting;
}

Signal<>& Device::LowMemory()
{
    return State().LowMemory;
}

Signal<const std::string&>& Device::DeepLinkActivated()
{
    return State().DeepLinkActivated;
}

const std::string& Device::LaunchUrl()
{
    return State().Settings.Link;
}

bool Device::OpenUrl(std::string_view url)
{
    if (!IsOpenable(url)) {
        // The {:?} form prints control characters as escapes, so a refused link cannot break up
        // the log.
        Log::Warning(fmt::format("Only http, https and mailto links are opened, not {:?}.", url));
        return false;
    }
    // Opening is left to the listeners, so true means that the link was passed on, not that
    // anything showed it.
    UrlOpened()(std::string(url));
    return true;
}

Signal<const std::string&>& Device::UrlOpened()
{
    return State().UrlOpened;
}

} // namespace Quorvel::Host
