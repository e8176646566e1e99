#pragma once

#include "host/base/Object.h"
#include "net/CacheController.h"
#include "net/Message.h"

namespace Quorvel::Core {
class GameLog;
}

namespace Quorvel::Game {

class GameBridge;
class IWebSocket;

/// The session with the game server (docs/protocol.md): opens it, sends requests until they are answered, notices
/// silence and reconnects. Main thread only.
class ConnectionController : public Object
{
public:
    enum class ConnectionState
    {
        Closed = 0,
        WebSocketConnecting = 10,
        SessionInit,
        ServerFlush,
        /// Sending the requests that earlier sessions left unanswered.
        ClientFlush,
        FirstCommunication,
        Active,
        /// Replacing the socket, keeping the session.
        ReconnectingWebSocket,
        /// Closing the socket to start a new session.
        ReconnectingFull,
        SessionEnd,
        Closing
    };

    static constexpr double BATCH_SENDING_INTERVAL = 5;
    static constexpr double REQUESTS_RETRY_CHECK_INTERVAL = 1;
    static constexpr int BATCH_SIZE = 20;
    static constexpr int NUMBER_OF_RECONNECT_TRIES = 4;
    static constexpr double RECONNECT_INTERVAL_SEC = 4;
    static constexpr double PING_INTERVAL = 7.5;
    static constexpr double SILENCE_LIMIT = 15;

    /// Both must outlive the connection.
    ConnectionController(GameBridge& gameBridge, IWebSocket& webSocket);

    /// A soft start resumes the earlier session: it makes no first communication.
    void StartConnection(bool soft);
    void EndConnection();
    void Update();
    /// Closes, and deletes everything kept on disk.
    void Reset();

    /// Stores the request; it goes out with every batch until it is answered.
    void QueueRequest(const Request& request);
    void SendBatchOnNextUpdate();

    /// Sends at once, and only once. False, with nothing sent, unless the session is active.
    bool SendRequest(const Request& request);
    bool SendMessage(const Message& message);
    /// Sends at once if possible, and again with every batch until answered.
    void SendRequestCached(const Request& request);
    void SendMessageCached(const GameMessage& message);
    /// Sends at once if possible, retries a few times, and then answers with a timeout.
    void SendRequestWithRetry(const Request& request);
    void SendMessageWithRetry(const GameMessage& message);

    /// Hands the parked answers to the bridge.
    void ProcessInQueue();

    ConnectionState State() const { return _connectionState; }
    const std::optional<std::string>& SessionIdentifier() const { return _sessionIdentifier; }

private:
    using enum ConnectionState;

    static const GameLog LOGGER;
    static const char* StateName(ConnectionState state);
    /// The intervals go by the steady clock: neither the server's time nor a change of the device's clock may stall or
    /// hurry them.
    static double Now();

    // Sending and keeping alive
    void Send(const Message& message);
    void SendNow(Request request);
    void SendCacheBatch(int size);
    void ResendRequests();
    void SendPing();
    void ConnectionAlive();
    bool CheckSilence();

    // The socket, and trouble with it
    void StartWebSocket();
    void OnOpen();
    void OnClose();
    void HandleConnectionProblem();
    void Reconnect();
    void ReconnectWebSocket();
    void ConnectionLost();
    void CloseSession();
    /// Closing or, for a reconnect, ReconnectingFull.
    void CloseConnection(ConnectionState next = ConnectionState::Closing);
    void CloseWebSocket();

    // The steps to an active session
    void InitSession();
    void ConnectToQueues();
    void SessionStarted(const std::string& connectionIdentifier);
    void ClientFlushDone();
    void SendFirstCommunication();
    void FirstCommunicationDone();
    void UpdateUdidIfChanged();
    void UpdateAdvertisingIdIfChanged();
    void UpdateCountryCodeIfChanged();
    void UpdateTimeZoneOffsetIfChanged();

    // Incoming frames. A state's handler says whether it consumed the answer; `removed`, whether that answer settled
    // an outgoing request.
    void OnMessage(const Response& response);
    void HandleWebServerResponse(const WebserverResponse& response);
    void HandleWorkerResponse(const WorkerResponse& response);
    bool HandleInCurrentState(const WorkerResponse& response, bool removed);
    bool HandleServerFlushResponse(const WorkerResponse& response);
    bool HandleClientFlushResponse(bool removed);
    bool HandleFirstCommunicationResponse(const WorkerResponse& response);
    bool HandleActiveStateResponse(const WorkerResponse& response, bool removed);
    void HandleLogin(const WorkerResponse& response);
    void HandleSaveGame(const WorkerResponse& response);
    void HandleProfiles(const WorkerResponse& response);
    void RefuseVersion();
    bool IsAwaited(const WorkerResponse& response, bool removed) const;

    GameBridge& _gameBridge;
    IWebSocket& _webSocket;
    CacheController _cacheController;

    ConnectionState _connectionState = Closed;
    /// Where to return to once the socket has been replaced.
    ConnectionState _backupConnectionState = Active;
    int _connectionRetriesLeft = 0;
    bool _shouldReconnect = false;
    bool _soft = false;
    bool _loginReceived = false;
    bool _saveGameReceived = false;

    // By Now()
    double _lastPingTimestamp = 0;
    double _lastServerResponseTimestamp = 0;
    double _lastReconnectTimestamp = 0;
    double _lastBatchSendTimestamp = 0;
    double _lastRequestsRetrySendTimestamp = 0;

    std::optional<std::string> _sessionIdentifier;
    std::string _sessionInitIdentifier;
    std::string _firstCommIdentifier;
};

} // namespace Quorvel::Game
