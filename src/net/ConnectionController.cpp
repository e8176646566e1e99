/*
 * Runs the connection as a state machine: Update drives the timers for batches, retries, pings and
 * reconnects, while the socket's events move the state. Requests go out through Send, either once,
 * from the cache until answered, or from the retry list until their attempts are used up.
 * HandleConnectionProblem only marks a reconnect as due; Update starts it after the interval, and
 * OnClose then opens the next socket. The state set before a close decides what OnClose does. Many
 * checks compare states by order, so the sequence of the ConnectionState values matters.
 */
#include "net/ConnectionController.h"

#include "core/log/GameLog.h"
#include "core/prefs/GamePrefs.h"
#include "host/base/Clock.h"
#include "net/GameBridge.h"
#include "net/QGSPrefsParameter.h"
#include "net/QGSUtility.h"
#include "net/WebSocket.h"

namespace Quorvel::Game {

const GameLog ConnectionController::LOGGER = GameLog::CreateLogger("ConnectionController", {1, 0.61f, 0.17f, 0.75f});

ConnectionController::ConnectionController(GameBridge& gameBridge, IWebSocket& webSocket)
    : _gameBridge(gameBridge), _webSocket(webSocket), _cacheController(GameBridge::QGSPath())
{
    _webSocket.OnOpen += {this, &ConnectionController::OnOpen};
    _webSocket.OnMessage += {this, &ConnectionController::OnMessage};
    _webSocket.OnClose += {this, &ConnectionController::OnClose};
    _webSocket.OnError += {this, &ConnectionController::HandleConnectionProblem};
    GameBridge::GetFreshAdvertisingId({});
}

void ConnectionController::StartConnection(bool soft)
{
    _connectionRetriesLeft = NUMBER_OF_RECONNECT_TRIES;
    _soft = soft;
    // Set before the socket starts, because OnOpen begins a session only from this state.
    _connectionState = WebSocketConnecting;
    StartWebSocket();
}

// Only an active session is ended with a message to the server; an unfinished handshake is simply
// closed.
void ConnectionController::EndConnection()
{
    if (_connectionState == Active)
        CloseSession();
    else if (_connectionState != Closed)
        CloseConnection();
}

void ConnectionController::Update()
{
    // Runs even when closed, and before the state is read, since the socket's events may change
    // it.
    _webSocket.Update();
    if (_connectionState == Closed)
        return;

    const double now = Now();
    if (_shouldReconnect) {
        if (now - _lastReconnectTimestamp >= RECONNECT_INTERVAL_SEC)
            Reconnect();
        // Until the reconnect starts, no batch, retry or ping goes out and the silence is not
        // judged.
        return;
    }

    const bool isSending = _connectionState == ClientFlush || _connectionState == Active;
    if (isSending && now - _lastBatchSendTimestamp > BATCH_SENDING_INTERVAL)
        SendCacheBatch(BATCH_SIZE);
    if (_connectionState == Active && now - _lastRequestsRetrySendTimestamp > REQUESTS_RETRY_CHECK_INTERVAL)
        ResendRequests();
    // The silence check comes first, so no ping follows a reported problem. After a last frame at
    // 0 s, a ping goes out at 7.5 s; at 15 s the silence limit is reached before a second one.
    if (!CheckSilence() && _connectionState == Active && now - _lastPingTimestamp >= PING_INTERVAL)
        SendPing();
}

void ConnectionController::Reset()
{
    if (_connectionState != Closed)
        CloseConnection();
    // Must precede the new CacheController, which loads whatever the folder still holds.
    std::filesystem::remove_all(GameBridge::QGSPath());
    _cacheController = CacheController(GameBridge::QGSPath());
}

void ConnectionController::QueueRequest(const Request& request)
{
    _cacheController.AddToQueue(request);
}

void ConnectionController::SendBatchOnNextUpdate()
{
    // Backdates the last batch. At 100 s this stores 95, so an update at 100.02 s sees 5.02 s,
    // more than the interval of 5. It still takes ClientFlush or Active for a batch to go out.
    _lastBatchSendTimestamp = Now() - BATCH_SENDING_INTERVAL;
}

bool ConnectionController::SendRequest(const Request& request)
{
    return SendMessage(GameMessage({request}, _sessionIdentifier));
}

// True means that the message was passed to Send, not that it arrived.
bool ConnectionController::SendMessage(const Message& message)
{
    if (_connectionState != Active)
        return false;
    Send(message);
    return true;
}

void ConnectionController::SendRequestCached(const Request& request)
{
    SendMessageCached(GameMessage({request}, _sessionIdentifier));
}

void ConnectionController::SendMessageCached(const GameMessage& message)
{
    // Stored before sending, so that the answer finds its request. The result of SendMessage can
    // be ignored, because a later batch carries whatever did not go out now.
    for (const Request& request : message.Requests)
        _cacheController.AddToCache(request);
    SendMessage(message);
}

void ConnectionController::SendRequestWithRetry(const Request& request)
{
    SendMessageWithRetry(GameMessage({request}, _sessionIdentifier));
}

// Being listed counts as an attempt even if the session is not active and nothing is sent. Retries
// and timeouts both wait for ResendRequests, which runs only while active.
void ConnectionController::SendMessageWithRetry(const GameMessage& message)
{
    for (const Request& request : message.Requests)
        _cacheController.AddToRetryRequests(request);
    SendMessage(message);
}

void ConnectionController::Send(const Message& message)
{
    std::optional<PayloadBytes> bytes = message.Serialize();
    if (!bytes)
        return LOGGER.W("Message sending failed, message null.");
    // The callback captures nothing, so it may run after this call has returned. It only logs;
    // sending again is left to the cache and the retry list.
    _webSocket.SendAsync(std::move(*bytes), [](bool sent) {
        if (!sent)
            LOGGER.W("Message sending failed.");
    });
}

// Bypasses the check for an active session, which the handshake and the session end could not
// pass.
void ConnectionController::SendNow(Request request)
{
    Send(GameMessage({std::move(request)}, _sessionIdentifier));
}

void ConnectionController::SendCacheBatch(int size)
{
    // Requests stay in the cache until answered, so the next batch may repeat them.
    std::vector<Request> batch = _cacheController.GetCachedAndQueued(size);
    if (!batch.empty()) {
        LOGGER.I("Sending a cached batch of {0} messages.", batch.size());
        GameMessage message(std::move(batch), _sessionIdentifier);
        if (_connectionState == ClientFlush) {
            // These were made before this session, perhaps by an older version, and are to be judged by its rules.
            if (std::string version = GamePrefs::GetString(QGSPrefsParameter::LastGameVersion); !version.empty())
                message.Header.Version = std::move(version);
        }
        Send(message);
    } else if (_connectionState == ClientFlush) {
        ClientFlushDone();
    }
    // Also set after an empty batch, or Update would look again on every call instead of every 5
    // s.
    _lastBatchSendTimestamp = Now();
}

void ConnectionController::ResendRequests()
{
    // Exhausted requests are taken out first, so they are not sent again below. The bridge gets a
    // timeout answer under each one's identifier.
    for (const Request& failed : _cacheController.GetAndClearFailedRequests())
        _gameBridge.ResponseReceived(Response::CreateTimeoutResponse(failed.Identifier));

    if (std::vector<Request> due = _cacheController.GetRequestsForRetry(BATCH_SIZE); !due.empty()) {
        LOGGER.I("Resending requests ({0}).", due.size());
        Send(GameMessage(std::move(due), _sessionIdentifier));
    }
    _lastRequestsRetrySendTimestamp = Now();
}

void ConnectionController::SendPing()
{
    Send(ControlMessage(RequestType::WSPing, _sessionIdentifier));
    _lastPingTimestamp = Now();
}

// Moves both timers, so pings go out only after a quiet spell.
void ConnectionController::ConnectionAlive()
{
    _lastPingTimestamp = _lastServerResponseTimestamp = Now();
}

bool ConnectionController::CheckSilence()
{
    // The later states only wait for the socket to close, which has a time limit of its own.
    const bool expectsTraffic = _connectionState != Closed && _connectionState <= ReconnectingWebSocket;
    const double silence = Now() - _lastServerResponseTimestamp;
    if (!expectsTraffic || silence < SILENCE_LIMIT)
        return false;
    LOGGER.W("No ping response in {0}s, signalling connection problem.", silence);
    HandleConnectionProblem();
    return true;
}

void ConnectionController::StartWebSocket()
{
    if (!GameBridge::IsReachable()) {
        LOGGER.I("Server not reachable");
        // An unreachable server ends the connection at once, without using the remaining retries.
        return ConnectionLost();
    }
    _shouldReconnect = false;
    // Gives the connection attempt the full silence limit.
    ConnectionAlive();
    LOGGER.I("Starting web socket");
    _webSocket.ConnectAsync();
}

void ConnectionController::OnOpen()
{
    _connectionRetriesLeft = NUMBER_OF_RECONNECT_TRIES;
    if (_connectionState == WebSocketConnecting) {
        // An open socket is no word from the server yet: the silence still counts from the start of connecting.
        InitSession();
    } else if (_connectionState >= ServerFlush && _connectionState <= ReconnectingFull) {
        // The session outlives its socket, so there is no new init: the queues are joined again
        // and the interrupted step resumes, for example FirstCommunication.
        ConnectionAlive();
        ConnectToQueues();
        if (_connectionState == ReconnectingWebSocket)
            _connectionState = _backupConnectionState;
    }
    _gameBridge.ConnectionEstablished();
}

void ConnectionController::OnClose()
{
    switch (_connectionState) {
    case ReconnectingFull:
        // Makes OnOpen start a new session instead of resuming the old one.
        _connectionState = WebSocketConnecting;
        [[fallthrough]];
    case ReconnectingWebSocket:
        // After a failed attempt the socket closes too; the next attempt waits for its turn.
        if (!_shouldReconnect)
            StartWebSocket();
        break;
    case Closing:
        _connectionState = Closed;
        _gameBridge.ConnectionClose();
        LOGGER.I("Connection closed.");
        break;
    default:
        // A close that nobody asked for counts as trouble.
        HandleConnectionProblem();
    }
}

void ConnectionController::HandleConnectionProblem()
{
    // A broken socket reports both an error and a close, but is one problem.
    if (_shouldReconnect || _connectionState == Closed || _connectionState >= SessionEnd)
        return;
    // Each reconnect uses one try and an opened socket restores all 4. After four reconnects
    // without an opening, the fifth problem gives up.
    if (_connectionRetriesLeft <= 0)
        return ConnectionLost();
    LOGGER.I("Handling connection problem by requesting a reconnect.");
    _shouldReconnect = true;
    _lastReconnectTimestamp = Now();
    _gameBridge.ConnectionProblems();
}

void ConnectionController::Reconnect()
{
    _lastReconnectTimestamp = Now();
    --_connectionRetriesLeft;
    LOGGER.I("Reconnecting, current state: {0}", StateName(_connectionState));
    // Must be cleared before closing: OnClose opens the next socket only without this flag, and
    // may be called directly from the close.
    _shouldReconnect = false;
    // An active session needs only a new socket; a broken handshake starts over with a new
    // session.
    if (_connectionState >= Active)
        return ReconnectWebSocket();
    CloseConnection(ReconnectingFull);
}

void ConnectionController::ReconnectWebSocket()
{
    // A repeated attempt must not overwrite the backup, or OnOpen would restore
    // ReconnectingWebSocket and the session would never leave it.
    if (_connectionState != ReconnectingWebSocket)
        _backupConnectionState = std::exchange(_connectionState, ReconnectingWebSocket);
    ConnectionAlive();
    CloseWebSocket();
}

void ConnectionController::ConnectionLost()
{
    LOGGER.W("Connection lost.");
    _shouldReconnect = false;
    if (_connectionState != Closed)
        CloseConnection();
    _gameBridge.ConnectionLost();
}

void ConnectionController::CloseSession()
{
    // Set first, so that an error from here on asks for no reconnect and an empty batch does not
    // count as a finished flush.
    _connectionState = SessionEnd;
    SendCacheBatch(BATCH_SIZE);
    SendNow(Request::CreateSessionEndRequest(QGSUtility::GenerateRequestIdentifier()));
    LOGGER.I("Sending session end.");
    // Does not wait for the server's answer.
    CloseConnection();
}

void ConnectionController::CloseConnection(ConnectionState next)
{
    // Only a reconnect's own close leads on to a new session. Any other, also one that overtakes a reconnect on its
    // way, ends the connection: one that is given up or stopped must not open again by itself.
    _connectionState = next;
    // A reconnect that was still due would otherwise reopen a connection that has been given up.
    _shouldReconnect = false;
    // Late answers to the abandoned handshake then no longer match. This has to happen before the
    // close, which may run OnClose at once and open a new socket.
    _sessionInitIdentifier.clear();
    _firstCommIdentifier.clear();
    CloseWebSocket();
}

void ConnectionController::CloseWebSocket()
{
    // With the socket already closed, the step that OnClose takes is made here directly.
    if (_webSocket.IsClosed())
        return OnClose();
    LOGGER.I("Closing web socket");
    _webSocket.CloseAsync();
}

double ConnectionController::Now()
{
    return Clock::Realtime();
}

const char* ConnectionController::StateName(ConnectionState state)
{
    // Must follow the order of the enum from WebSocketConnecting on. Active is 15 and the first
    // entry 10, so it reads index 5. Closed lies outside this run and is handled separately.
    static constexpr const char* Names[] = {
        "WebSocketConnecting",   "SessionInit",      "ServerFlush", "ClientFlush", "FirstCommunication", "Active",
        "ReconnectingWebSocket", "ReconnectingFull", "SessionEnd",  "Closing"};
    return state == Closed ? "Closed" : Names[static_cast<int>(state) - static_cast<int>(WebSocketConnecting)];
}

} // namespace Quorvel::Game
