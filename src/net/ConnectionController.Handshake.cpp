// The steps from an open socket to an active session.

#include "net/ConnectionController.h"

#include "core/log/GameLog.h"
#include "core/prefs/GamePrefs.h"
#include "core/utility/CollectionUtility.h"
#include "net/GameBridge.h"
#include "net/PayloadText.h"
#include "net/QGSPrefsParameter.h"
#include "net/QGSUtility.h"

namespace Quorvel::Game {

// Starts a session over a socket that has just opened. A full start drops the old session
// identifier first, so the init request goes out without one; a soft start sends the identifier it
// still holds.
void ConnectionController::InitSession()
{
    LOGGER.I("Preparing to initialize session.");
    _connectionState = SessionInit;
    if (!_soft)
        _sessionIdentifier.reset();

    LOGGER.I("Sending session init.");
    Request request = Request::CreateSessionInitRequest();
    // Noted before the request is moved away. Both the acknowledgement and the later SessionStart
    // are matched against it.
    _sessionInitIdentifier = request.Identifier;
    SendNow(std::move(request));
}

// Runs once the init is acknowledged, and again from OnOpen whenever a replaced socket has to
// rejoin a session. On a full start the identifier is still unset the first time, because
// SessionStarted fills it in.
void ConnectionController::ConnectToQueues()
{
    Send(ControlMessage(RequestType::WSQueues, _sessionIdentifier));
}

bool ConnectionController::HandleServerFlushResponse(const WorkerResponse& response)
{
    if (response.ResponseType != ResponseType::SessionStart)
        return false;
    // A start that belongs to another init is consumed without effect, so it can neither move the
    // state nor reach the in-queue.
    if (response.Identifier != _sessionInitIdentifier)
        return true;

    _gameBridge.LatestVersion = response.GetOrDefault<std::string>("latestVersion");
    if (response.Status() == StatusType::OK)
        SessionStarted(response.GetOrDefault<std::string>("connection"));
    else if (response.Status() == StatusType::Disallowed)
        RefuseVersion();
    else
        LOGGER.ER("Unknown status: " + NameOf(response.Status()));
    return true;
}

// The state must be ClientFlush before the batch is sent: SendCacheBatch reads it to choose the
// version in the header and to notice that nothing is left to flush. With an empty cache and
// queue, the flush therefore ends inside this very call.
void ConnectionController::SessionStarted(const std::string& connectionIdentifier)
{
    LOGGER.I("Starting session #{0}", PayloadText::Mask(connectionIdentifier));
    _sessionInitIdentifier.clear();
    // A soft start goes on under its earlier identifier and ignores the new one.
    if (!_soft)
        _sessionIdentifier = connectionIdentifier;
    _connectionState = ClientFlush;
    SendCacheBatch(BATCH_SIZE);
}

void ConnectionController::RefuseVersion()
{
    // Closing comes first, so that the state no longer allows a reconnect when the bridge is told.
    CloseConnection();
    _gameBridge.GameMustUpdate();
}

bool ConnectionController::HandleClientFlushResponse(bool removed)
{
    // HandleWorkerResponse has already taken the request out, so the count is current. It includes
    // the queue: with 25 requests waiting, the first batch holds at most 20, and only the answer
    // that settles the last of the 25 ends the flush.
    if (removed && _cacheController.OutgoingCount() == 0)
        ClientFlushDone();
    return removed;
}

// Reached by the last awaited answer or by an empty batch. A soft start skips the first
// communication and becomes active here.
void ConnectionController::ClientFlushDone()
{
    LOGGER.I("Client flush done.");
    if (_soft)
        FirstCommunicationDone();
    else
        SendFirstCommunication();
}

void ConnectionController::SendFirstCommunication()
{
    _connectionState = FirstCommunication;
    // Cleared for each exchange, or the flags of an earlier session could let
    // FirstCommunicationEnd succeed without a login or save game.
    _loginReceived = _saveGameReceived = false;
    LOGGER.I("Sending first communication.");
    // The desktop signs in to no platform account.
    Request request = Request::CreateFirstCommunicationRequest({}, {}, {}, _gameBridge.GetHashes());
    _firstCommIdentifier = request.Identifier;
    SendNow(std::move(request));
}

// The identifier ties answers to the current exchange. Late ones from an earlier exchange are
// consumed but not applied; ABTest alone is applied without that check.
bool ConnectionController::HandleFirstCommunicationResponse(const WorkerResponse& response)
{
    const bool isOurs = response.Identifier == _firstCommIdentifier;
    switch (response.ResponseType) {
    case ResponseType::UserLogin:
        if (isOurs)
            HandleLogin(response);
        return true;
    case ResponseType::SaveGame:
        if (isOurs)
            HandleSaveGame(response);
        return true;
    case ResponseType::Profiles:
        if (isOurs && response.Status() == StatusType::OK)
            HandleProfiles(response);
        return true;
    case ResponseType::ABTest:
        _gameBridge.AbTestName = response.GetOrDefault<std::string>("name");
        _gameBridge.AbTestGroup = response.GetOrDefault<std::string>("group");
        return true;
    case ResponseType::FirstCommunicationEnd:
        // The end counts only if both parts arrived. A login with OK followed by a save game with
        // another status leaves _saveGameReceived false, and the connection is given up.
        if (isOurs)
            _loginReceived&& _saveGameReceived ? FirstCommunicationDone() : ConnectionLost();
        return true;
    default:
        return false;
    }
}

void ConnectionController::HandleLogin(const WorkerResponse& response)
{
    const StatusType status = response.Status();
    if (status == StatusType::Disallowed)
        return RefuseVersion();
    // Any other status leaves _loginReceived false, which FirstCommunicationEnd later turns into a
    // lost connection.
    if (status != StatusType::OK && status != StatusType::NewLogin)
        return;

    _gameBridge.SetUsername(response.GetOrDefault<std::string>("username"));
    _gameBridge.Location = UserLocationData::FromPayload(response.GetOrDefault<PayloadMap>("location"));
    GamePrefs::SetString(QGSPrefsParameter::LastUsernameReceived, _gameBridge.Username());
    _loginReceived = true;

    if (status == StatusType::NewLogin) {
        LOGGER.I("Username created ({0}), reconnecting.", _gameBridge.Username());
        // Comes last because it changes the state at once. FirstCommunication is kept as the state
        // to return to when the new socket opens.
        ReconnectWebSocket();
    }
}

void ConnectionController::HandleSaveGame(const WorkerResponse& response)
{
    // The presence of the key decides, not its value, and it is read whatever the status.
    _gameBridge.Blacklisted = response.Data.ContainsKey("blacklisted");
    if (response.Status() != StatusType::OK)
        return;
    const std::vector<std::string> damaged = _gameBridge.SaveGameLoader().LoadSaveGame(
        QGSUtility::DecompressAndDecode(response.Data.Get<PayloadBytes>("savegame")));
    if (!damaged.empty())
        LOGGER.W("The server's save game has values that could not be read as they stood: {0}.",
                 CollectionUtility::ListToString(damaged, ", "));
    // Damaged values only cause a warning. If decoding or loading throws, this line is not
    // reached, and OnMessage asks for a reconnect.
    _saveGameReceived = true;
}

void ConnectionController::HandleProfiles(const WorkerResponse& response)
{
    ContentMap content;
    std::size_t budget = QGSUtility::MaxInflatedSize; // Shared, or many small bombs would do what one may not.
    for (const auto& [name, packed] : response.Data.Get<PayloadMap>("profiles")) {
        std::string text = QGSUtility::DecompressAndDecode(packed.As<PayloadBytes>(), budget);
        // Each text may use only what the earlier ones left: a budget of 100 bytes and a first
        // text of 60 would leave 40 for the second.
        budget -= text.size();
        content.Add(name, std::move(text));
    }
    ContentMap hashes;
    for (const auto& [name, hash] : response.Data.Get<PayloadMap>("hashes"))
        hashes.Add(name, hash.As<std::string>());

    if (_gameBridge.ShouldIgnoreProfiles()) {
        LOGGER.W("Ignoring profiles received from QGS. If you wish to turn this feature off uncheck the box in the "
                 "game config.");
        // The stores are still called, with the server's hashes but no content.
        content.Clear();
    }
    for (IDataModelVerificationHandler* store : _gameBridge.DataModelVerificators())
        store->UpdateModel(content, hashes);
}

void ConnectionController::FirstCommunicationDone()
{
    // Must precede the updates below, since SendRequest sends nothing unless the session is
    // active.
    _connectionState = Active;
    _firstCommIdentifier.clear();
    // Written only after the flush, which labels its batches with the version stored before.
    GamePrefs::SetString(QGSPrefsParameter::LastGameVersion, GameBridge::GameVersion());
    if (_soft) {
        ProcessInQueue();
    } else {
        _gameBridge.FirstCommunicationFinished();
        UpdateUdidIfChanged();
        UpdateAdvertisingIdIfChanged();
        UpdateCountryCodeIfChanged();
        UpdateTimeZoneOffsetIfChanged();
    }
    // Cleared once both branches are done, so a later full reconnect goes through the whole
    // handshake.
    _soft = false;
    _gameBridge.ConnectionStateActive();
}

// Leaves the stored value alone; it changes when the server answers OK. A request that is lost or
// refused is thus made again after the next full handshake.
void ConnectionController::UpdateUdidIfChanged()
{
    if (std::string udid = GameBridge::FreshUDID(); !udid.empty() && udid != GameBridge::UDID())
        SendRequest(Request::CreateChangeUdidRequest(udid));
}

void ConnectionController::UpdateAdvertisingIdIfChanged()
{
    GameBridge::GetFreshAdvertisingId({this, [this](const std::string& id) {
                                           // Runs whenever the identifier is delivered. If the
                                           // session is not active at that moment, SendRequest
                                           // drops the request.
                                           if (!id.empty() && id != GameBridge::AdvertisingId())
                                               SendRequest(Request::CreateChangeAdvertisingIdRequest(id));
                                       }});
}

void ConnectionController::UpdateCountryCodeIfChanged()
{
    if (std::string code = GameBridge::FreshCountryCode(); !code.empty() && code != GameBridge::CountryCode())
        SendRequest(Request::CreateChangeCountryCodeRequest(code));
}

void ConnectionController::UpdateTimeZoneOffsetIfChanged()
{
    // Zero is an offset like any other, so there is no test for an empty value here.
    if (int hours = GameBridge::FreshTimeZoneOffset(); hours != GameBridge::TimeZoneOffset())
        SendRequest(Request::CreateChangeTimeZoneOffsetRequest(hours));
}

} // namespace Quorvel::Game
