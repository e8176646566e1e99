/*
 * Joins the game's requests to a server connection: a request goes to the connection controller,
 * and its callback, if it has one, is filed in _activeResponseHandlers under the request's
 * Identifier. The public QueueRequest is the exception, as it calls its callback at once. Update
 * and ProcessIncomingMessages drive the connection, and Stop drops the filed callbacks before
 * ending it.
 */
#include "net/OnlineGameBridge.h"

#include "core/config/Config.h"
#include "net/QGSUtility.h"
#include "net/WebSocket.h"
#include "net/WorkerRequestData.h"

namespace Quorvel::Game {

namespace {

WorkerResponse ProcessSaveGame(WorkerResponse response)
{
    // Other statuses pass through untouched. The right side runs first, so a missing "savegame"
    // throws PayloadError instead of being added as nil.
    if (response.Status() == StatusType::OK)
        response.Data["savegame"] = QGSUtility::DecompressAndDecode(response.Data.Get<PayloadBytes>("savegame"));
    return response;
}

} // namespace

OnlineGameBridge::OnlineGameBridge(const GameBridgeSetupData& setup)
    : OnlineGameBridge(setup, std::make_unique<WebSocket>(setup.Config->ServerUrl()))
{
}

// _connection refers to the socket, so _webSocket must stay declared before it: built first,
// destroyed last.
OnlineGameBridge::OnlineGameBridge(GameBridgeSetupData setup, std::unique_ptr<IWebSocket> webSocket)
    : GameBridge(std::move(setup)), _webSocket(std::move(webSocket)), _connection(*this, *_webSocket)
{
}

OnlineGameBridge::~OnlineGameBridge() = default;

void OnlineGameBridge::Start(bool soft)
{
    // The count carries over a soft start.
    if (!soft)
        _rejectedCount = 0;
    _connection.StartConnection(soft);
    _passiveResponseHandlers.clear();
}

void OnlineGameBridge::Stop()
{
    _activeResponseHandlers.clear();
    _connection.EndConnection();
    GameBridge::Stop();
}

void OnlineGameBridge::Update()
{
    _connection.Update();
}

void OnlineGameBridge::ProcessIncomingMessages()
{
    _connection.ProcessInQueue();
}

void OnlineGameBridge::GetSaveGame(const std::string& uuid, const ResponseHandler& callback)
{
    const Request request = Request::CreateGetSaveGameRequest(uuid);
    _activeResponseHandlers[request.Identifier] =
        Unowned([callback](const WorkerResponse& response) { callback(ProcessSaveGame(response)); });
    _connection.QueueRequest(request);
}

void OnlineGameBridge::GetServerTime(const ResponseHandler& callback)
{
    const Request request = Request::CreateGetServerTimeRequest();
    _activeResponseHandlers[request.Identifier] = callback;
    _connection.SendRequest(request);
}

void OnlineGameBridge::QueueRequest(const Request& request, const ResponseHandler& callback)
{
    _connection.QueueRequest(request);
    callback(WorkerResponse());
}

void OnlineGameBridge::HandleEventData(const WorkerRequestData& event)
{
    // Generated once, so that the request sent and the filed callback share one Identifier.
    const Request request = event.GenerateRequest();
    _connection.QueueRequest(request);
    if (!event.IsQueued())
        _connection.SendBatchOnNextUpdate();
    if (event.ResponseCallback)
        _activeResponseHandlers[request.Identifier] = event.ResponseCallback;
}

} // namespace Quorvel::Game
