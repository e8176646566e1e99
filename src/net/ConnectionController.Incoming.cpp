// Sorting the server's frames: to the session, to the game, or into the in-queue for later.

#include "net/ConnectionController.h"

#include "core/log/GameLog.h"
#include "core/time/GameTime.h"
#include "net/GameBridge.h"

namespace Quorvel::Game {

namespace {

/// Answers that mean something only at one step of a session.
bool IsQGSControlMessage(ResponseType type)
{
    using enum ResponseType;
    // Outside their step these are dropped rather than parked, as HandleWorkerResponse checks this
    // before it turns to the in-queue.
    return type == SessionStart || type == FirstCommunicationEnd || type == SessionEnd || type == UserLogin ||
           type == SaveGame || type == Profiles;
}

} // namespace

void ConnectionController::OnMessage(const Response& response)
{
    // Comes before any handling, so even a frame that throws or is not understood proves the
    // server alive and restarts the silence count.
    ConnectionAlive();
    try {
        if (auto* worker = dynamic_cast<const WorkerResponse*>(&response))
            HandleWorkerResponse(*worker);
        else if (auto* webserver = dynamic_cast<const WebserverResponse*>(&response))
            HandleWebServerResponse(*webserver);
    } catch (const std::exception& error) {
        // Once the session is active, an error costs only this one answer.
        LOGGER.X(error);
        // The handshake has missed a step and cannot finish.
        if (_connectionState < Active)
            HandleConnectionProblem();
    }
}

void ConnectionController::HandleWebServerResponse(const WebserverResponse& response)
{
    switch (response.ResponseType) {
    case ResponseType::SessionInit:
        // The list must hold something before front() is read. The empty test on our own
        // identifier keeps a blank one in the answer from matching when no init is pending.
        if (response.Identifiers.empty() || _sessionInitIdentifier.empty() ||
            response.Identifiers.front() != _sessionInitIdentifier)
            break;
        Time::SetCurrentTimeServer(response.GetOrDefault("serverTime", 0.0));
        _gameBridge.ServerTimeReceived = true;
        // A repeated acknowledgement still sets the time, but must not connect to the queues
        // twice.
        if (_connectionState == SessionInit) {
            LOGGER.I("Session acknowledged (not initialized), connecting to queues.");
            // Set before the request goes out, because SessionStart is understood only in
            // ServerFlush.
            _connectionState = ServerFlush;
            ConnectToQueues();
        }
        break;
    case ResponseType::SessionEndAccepted:
    case ResponseType::EventsAdded:
        break;
    case ResponseType::OtherDevice:
        // Ends in Closing, not in a reconnect, so this device does not open the connection again
        // by itself.
        CloseConnection();
        _gameBridge.OtherDevice();
        break;
    default:
        LOGGER.WR("Webserver response was not handled:\n" + response.ToString());
    }
}

// Settles the request first, then offers the answer to the current state's handler. What that
// leaves is dropped if it is a control message, parked if it is awaited, and otherwise logged. An
// awaited answer that arrives while the socket is being replaced ends up in the in-queue this way.
void ConnectionController::HandleWorkerResponse(const WorkerResponse& response)
{
    // Read before the request leaves the cache: an answer that throws here leaves it to be sent again.
    const StatusType status = response.Status();
    const bool hasIdentifier = !response.Identifier.empty();
    const bool removed = hasIdentifier && _cacheController.RemoveMessage(response.Identifier);

    if (response.ResponseType == ResponseType::ConnectionFailed)
        return ConnectionLost();
    // A duplicate reaches neither the bridge nor the in-queue.
    if (status == StatusType::Duplicate) {
        // A repeat still settles its request, and may be the last one that the flush waits for.
        if (_connectionState == ClientFlush)
            HandleClientFlushResponse(removed);
        return;
    }
    // Only logged here; a rejection then takes the same path as other answers.
    if (response.ResponseType == ResponseType::Rejected)
        LOGGER.ER(response.ToString());

    if (HandleInCurrentState(response, removed) || IsQGSControlMessage(response.ResponseType))
        return;
    // An answer without an identifier is never parked.
    if (hasIdentifier && IsAwaited(response, removed) && _cacheController.AddMessageToInQueue(response))
        return;
    LOGGER.W("Worker response was not handled\nConnection manager state: {0}\n{1}", StateName(_connectionState),
             response);
}

// False means not consumed, and lets the caller drop, park or log the answer. States without a
// handler, such as SessionInit or Closing, consume nothing.
bool ConnectionController::HandleInCurrentState(const WorkerResponse& response, bool removed)
{
    switch (_connectionState) {
    case ServerFlush:
        return HandleServerFlushResponse(response);
    case ClientFlush:
        return HandleClientFlushResponse(removed);
    case FirstCommunication:
        return HandleFirstCommunicationResponse(response);
    case Active:
        return HandleActiveStateResponse(response, removed);
    default:
        return false;
    }
}

// Consumes setting updates whatever their status, but stores the value only on OK. Otherwise the
// old value stays, and the next full handshake finds the difference again.
bool ConnectionController::HandleActiveStateResponse(const WorkerResponse& response, bool removed)
{
    const bool isOk = response.Status() == StatusType::OK;
    switch (response.ResponseType) {
    case ResponseType::UDIDUpdated:
        if (isOk) {
            GameBridge::SetUDID(response.GetOrDefault<std::string>("udid"));
            // The value is stored before the socket is replaced; the session itself is kept.
            ReconnectWebSocket();
        }
        return true;
    case ResponseType::AdIdUpdated:
        if (isOk)
            GameBridge::SetAdvertisingId(response.GetOrDefault<std::string>("advertisingId"));
        return true;
    case ResponseType::CountryCodeUpdated:
        if (isOk)
            GameBridge::SetCountryCode(response.GetOrDefault<std::string>("countryCode"));
        return true;
    case ResponseType::TimeZoneOffsetUpdated:
        if (isOk)
            GameBridge::SetTimeZoneOffset(response.GetOrDefault<int>("timeZoneOffset"));
        return true;
    case ResponseType::LanguageCodeUpdated:
        if (isOk)
            GameBridge::SetLanguageCode(response.GetOrDefault<std::string>("languageCode"));
        return true;
    // Nothing is left to do, since OnMessage has already restarted the timers.
    case ResponseType::WSPong:
        return true;
    default:
        if (!IsAwaited(response, removed))
            return false;
        // For a rejection the bridge gets the answer first and the notice after it.
        _gameBridge.ResponseReceived(response);
        if (response.ResponseType == ResponseType::Rejected)
            _gameBridge.RequestRejected();
        return true;
    }
}

// One reason is enough. The first covers requests kept on disk; the other two cover those sent
// once or with retry, which the bridge may be waiting for by type or by identifier.
bool ConnectionController::IsAwaited(const WorkerResponse& response, bool removed) const
{
    return removed || _gameBridge.IsWaitingForResponseType(response.ResponseType) ||
           _gameBridge.IsWaitingForResponse(response.Identifier);
}

void ConnectionController::ProcessInQueue()
{
    // A copy, because a callback may reload the game and come back here.
    const std::vector<WorkerResponse> parked = _cacheController.GetInQueue();
    // Emptied before the callbacks run, so a nested call finds nothing and no answer is handed
    // over twice.
    _cacheController.ClearInQueue();
    for (const WorkerResponse& response : parked) {
        // Caught for each answer, so that one failure does not hold back the rest.
        try {
            _gameBridge.ResponseReceived(response);
        } catch (const std::exception& error) {
            LOGGER.X(error);
        }
    }
}

} // namespace Quorvel::Game
