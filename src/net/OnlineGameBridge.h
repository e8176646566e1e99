#pragma once

#include "net/ConnectionController.h"
#include "net/GameBridge.h"

namespace Quorvel::Game {

/// The bridge to a real server.
class OnlineGameBridge final : public GameBridge
{
public:
    /// Talks to the configuration's endpoint.
    explicit OnlineGameBridge(const GameBridgeSetupData& setup);
    OnlineGameBridge(GameBridgeSetupData setup, std::unique_ptr<IWebSocket> webSocket);
    ~OnlineGameBridge() override;

    void Start(bool soft) override;
    /// Forgets every callback: answers that come after the next start go to the nodes.
    void Stop() override;
    void Update() override;
    void ProcessIncomingMessages() override;
    /// The callback finds the save's text under "savegame".
    void GetSaveGame(const std::string& uuid, const ResponseHandler& callback) override;
    void GetServerTime(const ResponseHandler& callback) override;

    /// The callback only learns that the request is queued: it is called at once, with an empty answer.
    void QueueRequest(const Request& request, const ResponseHandler& callback);

    ConnectionController& Connection() { return _connection; }

private:
    void HandleEventData(const WorkerRequestData& event) override;

    std::unique_ptr<IWebSocket> _webSocket;
    ConnectionController _connection;
};

} // namespace Quorvel::Game
