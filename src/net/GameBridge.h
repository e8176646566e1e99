#pragma once

#include "core/config/BuildInfo.h"
#include "host/base/Signal.h"
#include "net/GameBridgeSetupData.h"
#include "net/Response.h"
#include "net/UserLocationData.h"

#include <filesystem>
#include <map>

namespace Quorvel::Core {
class GameLog;
}

namespace Quorvel::Game {

class WorkerRequestData;

/// The game's one face of the server, whether there is a server or not. It takes every request event off the bus,
/// routes the answers, and reports the state of the connection.
class GameBridge : public Object
{
public:
    using ResponseHandler = Action<const WorkerResponse&>;

    /// Online or offline, as the configuration says. Throws when the setup is not valid.
    static std::unique_ptr<GameBridge> Create(const GameBridgeSetupData& setup);

    /// A soft start resumes after a pause, and keeps the loaded game.
    virtual void Start(bool soft) = 0;
    /// May be repeated.
    virtual void Stop();
    /// Once a frame, between Start and Stop.
    virtual void Update() = 0;
    /// Routes the answers that came while the game was loading.
    virtual void ProcessIncomingMessages() {}
    /// Only a server answers these two.
    virtual void GetSaveGame(const std::string& /*uuid*/, const ResponseHandler& /*callback*/) {}
    virtual void GetServerTime(const ResponseHandler& /*callback*/) {}

    /// After a full start: the save is loaded, and request events are taken from now on.
    Signal<> FirstCommunicationDone;
    /// After any start.
    Signal<> ConnectionActive;
    /// A socket has opened.
    Signal<> ConnectionSuccess;
    /// A reconnect is on its way.
    Signal<> ConnectionProblem;
    /// The connection has been given up.
    Signal<> ConnectionFailed;
    Signal<> ConnectionClosed;
    Signal<> MustUpdate;
    Signal<> OtherDeviceActive;
    Signal<> TooManyRejected;
    /// Offline: the save could not be read, whole (true) or in part, and the file as it was is kept under this name.
    /// An empty name: it could not be kept yet, and nothing is saved until it is.
    Signal<const std::string&, bool> SaveKeptAside;
    /// Offline: another copy of the game has taken the data folder, and this one has stopped saving.
    Signal<> DataFolderTaken;
    /// Offline: a save has failed, for the first time since the last one that worked.
    Signal<> SavingFailed;

    // What the server has told us
    std::string LatestVersion;
    bool Blacklisted = false;
    bool ServerTimeReceived = false;
    UserLocationData Location;
    std::string AbTestName;
    std::string AbTestGroup;

    const std::string& Username() const { return _username; }
    void SetUsername(std::string username);
    static Signal<const std::string&>& UsernameUpdated();

    bool IsTooManyRejected() const;
    bool IsWaitingForResponse(const std::string& identifier) const;
    bool IsWaitingForResponseType(ResponseType type) const;
    /// Forgets the request's callback. The request itself is still sent.
    void CancelRequest(const std::string& identifier);

    // For the connection
    /// To the request's callback, else to the handler of the answer's type, else onto the bus for the nodes.
    void ResponseReceived(const WorkerResponse& response);
    void FirstCommunicationFinished();
    void ConnectionStateActive() { ConnectionActive(); }
    void ConnectionEstablished() { ConnectionSuccess(); }
    void ConnectionProblems() { ConnectionProblem(); }
    void ConnectionLost() { ConnectionFailed(); }
    void ConnectionClose() { ConnectionClosed(); }
    void GameMustUpdate() { MustUpdate(); }
    void OtherDevice() { OtherDeviceActive(); }
    void RequestRejected();
    PayloadMap GetHashes() const;
    bool ShouldIgnoreProfiles() const;
    ISaveGameLoader& SaveGameLoader() const { return *_setup.SaveGameLoader; }
    const auto& DataModelVerificators() const { return _setup.DataModelVerificators; }

    /// The folder of the request caches.
    static std::filesystem::path QGSPath();

    // The device. A text that it does not have is empty.
    static constexpr const char* GameIdentifier = "sy";
    static Core::BuildType GetBuildType();
    static std::string GameVersion();
    static std::string Idfv();
    static std::string OperatingSystem();
    static std::string DeviceModel();
    /// The server knows only phones, so the desktop passes for one.
    static PlatformType GetPlatform() { return PlatformType::Android; }
    static bool IsReachable();

    // As the server last confirmed them
    static std::string UDID();
    static void SetUDID(const std::string& udid);
    static std::string AdvertisingId();
    static void SetAdvertisingId(const std::string& id);
    static std::string CountryCode();
    static void SetCountryCode(const std::string& code);
    static std::string LanguageCode();
    static void SetLanguageCode(const std::string& code);
    static std::string PushNotificationToken();
    static void SetPushNotificationToken(const std::string& token);
    static int TimeZoneOffset();
    static void SetTimeZoneOffset(int hours);

    // As the device reports them now
    static std::string FreshUDID();
    static std::string FreshCountryCode();
    static std::string FreshLanguageCode();
    static int FreshTimeZoneOffset();
    static void GetFreshAdvertisingId(const Action<const std::string&>& callback);

protected:
    explicit GameBridge(GameBridgeSetupData setup);

    virtual void HandleEventData(const WorkerRequestData& event) = 0;

    static const GameLog Logger;

    const GameBridgeSetupData _setup;
    std::map<std::string, ResponseHandler> _activeResponseHandlers;
    std::map<ResponseType, ResponseHandler> _passiveResponseHandlers;
    int _rejectedCount = 0;

private:
    void SubscribeSelf();

    std::string _username;
};

} // namespace Quorvel::Game
