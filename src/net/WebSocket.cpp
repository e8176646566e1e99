/*
 * Carries socket events from the socket's threads to the main thread through one locked queue,
 * which Update empties. Each event bears the generation of the socket that produced it. Enqueue
 * checks that number against the current one, and Deliver checks it again for everything but
 * messages, so a replaced socket cannot report an open, an error or a close.
 */
#include "net/WebSocket.h"

#include "core/log/GameLog.h"
#include "host/base/Log.h"
#include "host/network/WebSocketClient.h"

namespace Quorvel::Game {

WebSocket::WebSocket(std::string webServerUrl) : _webServerUrl(std::move(webServerUrl)) {}

WebSocket::~WebSocket() = default;

void WebSocket::ConnectAsync()
{
    using enum WebSocketEvent::Type;
    GameLog::InfoFormat("Initializing and connecting to {0}.", _webServerUrl);
    {
        std::scoped_lock lock(_lockQueue);
        // Raised before the old socket is closed: once this goes from 1 to 2, a Closed event
        // marked 1 is dropped by Enqueue.
        ++_generation;
    }
    if (_webSocket) {
        _webSocket->Close();
        // Destroying a socket joins its thread, so the old one waits here until Update sees that
        // it has finished.
        _replaced.push_back(std::move(_webSocket));
    }
    _isClosed = false;
    _isClosing = false;

    // Captured by value below, so each listener keeps its own socket's number after _generation
    // has moved on.
    const int generation = _generation;
    WebSocketClient::Listener listener;
    listener.Opened = [=, this] { Enqueue({Open, generation, nullptr}); };
    listener.Received = [=, this](auto bytes) { OnWebSocketMessage(generation, bytes); };
    listener.Closed = [=, this] { Enqueue({Close, generation, nullptr}); };
    listener.Failed = [=, this](const std::string& reason) {
        Log::Warning("Web socket failed: " + reason);
        Enqueue({Error, generation, nullptr});
    };
    _webSocket = std::make_unique<WebSocketClient>(_webServerUrl, std::move(listener));
}

void WebSocket::SendAsync(PayloadBytes bytes, std::function<void(bool)> completion)
{
    if (_webSocket)
        _webSocket->Send(std::move(bytes), std::move(completion));
}

void WebSocket::CloseAsync()
{
    if (!_webSocket)
        return;
    // From here Deliver holds back Open and Error, while Close still gets through and sets
    // _isClosed.
    _isClosing = true;
    _webSocket->Close();
}

bool WebSocket::IsAlive()
{
    return _webSocket && _webSocket->Ping();
}

void WebSocket::Update()
{
    std::vector<WebSocketEvent> events;
    {
        std::scoped_lock lock(_lockQueue);
        // Swapped out so that handlers run without the lock; one that calls ConnectAsync takes it
        // again, and the mutex is not recursive.
        events.swap(_webSocketEventsQueue);
    }
    for (const WebSocketEvent& event : events) {
        // Caught for each event, so that a handler that throws does not lose the events behind it.
        try {
            Deliver(event);
        } catch (const std::exception& error) {
            GameLog::Exception(error);
        }
    }
    std::erase_if(_replaced, [](const auto& socket) { return socket->IsFinished(); });
}

void WebSocket::OnWebSocketMessage(int generation, std::span<const std::uint8_t> bytes)
{
    try {
        if (auto response = Response::Deserialize(bytes))
            Enqueue({WebSocketEvent::Type::Message, generation, std::move(response)});
    } catch (const std::exception& error) {
        Log::Error(std::string("Dropped a frame that could not be decoded: ") + error.what());
    }
}

void WebSocket::Enqueue(WebSocketEvent event)
{
    std::scoped_lock lock(_lockQueue);
    if (event.Generation == _generation)
        _webSocketEventsQueue.push_back(std::move(event));
}

void WebSocket::Deliver(const WebSocketEvent& event)
{
    using enum WebSocketEvent::Type;
    if (event.Kind == Message)
        return OnMessage(*event.Data);
    // Checked here, because a handler of an earlier event in this update may have replaced or closed the socket.
    if (event.Generation != _generation)
        return;
    if (event.Kind == Close) {
        _isClosed = true;
        OnClose();
    } else if (!_isClosing) {
        event.Kind == Open ? OnOpen() : OnError();
    }
}

} // namespace Quorvel::Game
