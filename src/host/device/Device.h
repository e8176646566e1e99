#pragma once

#include "host/base/Signal.h"
#include "host/device/Options.h"

#include <stdexcept>
#include <string_view>

namespace Quorvel::Host {

enum class InstallMode
{
    Unknown,
    Store,
    DeveloperBuild
};

/// The data folder cannot be used: the message says why, in words fit to show.
class DataFolderError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Another copy of the game holds the data folder.
class FolderInUseError : public DataFolderError
{
public:
    using DataFolderError::DataFolderError;
};

/// The machine the game runs on and the life of the program on it.
//
/// Until Configure is called the device is a throwaway one: English, offline, with a temporary data folder that is
/// deleted with it. So a test can never touch a player's files.
class Device
{
public:
    /// Creates the data folder, and holds it until the device is reset. Throws DataFolderError, with a message fit to
    /// show, if it cannot, if it lies inside the assets, or (FolderInUseError, changing nothing in it) if another
    /// process holds it.
    static void Configure(Options options);
    static const Options& GetOptions();

    static const std::filesystem::path& DataFolder();
    /// Call it before writing into the data folder. If the folder has gone, makes it again, holds it again and puts
    /// the device id back. Returns how many times it has been made again: what was written before that is gone.
    /// Throws FolderInUseError if another copy holds the folder now in its place, and std::runtime_error if it cannot
    /// be made.
    static int HoldDataFolder();
    /// 32 random hexadecimal digits, made on first use and kept in the data folder.
    static const std::string& Id();
    static std::string Model();
    static std::string OperatingSystem();
    /// "fr" and "FR" for the locale fr_FR. The country is empty when the locale names none.
    static std::string LanguageCode();
    static std::string CountryCode();
    /// Whether any network interface is up. Loopback counts: the server may run on this machine.
    static bool IsNetworkReachable();

    static std::string Version() { return "1.0.0"; }
    static std::string ApplicationId() { return "org.quorvel.stylaria"; }
    static bool IsDebugBuild();
    static InstallMode GetInstallMode();

    /// What the frame loop aims for.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// For the window and the driver. Each acts only on a change, and leaves the preferences saved.
    static void SetPaused(bool paused);
    static void Quit();
    static bool IsPaused();
    static bool HasQuit();

    /// For the game: asks the frame loop to call Quit after this frame.
    static void RequestQuit();
    /// From now on a hang-up (a closed terminal, a logout) asks for quitting, as closing the window does.
    static void QuitOnHangUp();
    static bool IsQuitRequested();

    /// True when the game goes to the background, false when it comes back.
    static Signal<bool>& PauseChanged();
    static Signal<>& Quitting();
    static Signal<>& LowMemory();
    /// A link that arrives while the game runs. The one it was launched with is LaunchUrl.
    static Signal<const std::string&>& DeepLinkActivated();
    static const std::string& LaunchUrl();

    /// Passes an http, https or mailto URL to UrlOpened. Anything else is logged and refused.
    static bool OpenUrl(std::string_view url);
    /// The window hands these to the desktop; the driver and tests only watch them.
    static Signal<const std::string&>& UrlOpened();
};

} // namespace Quorvel::Host
