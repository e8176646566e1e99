#pragma once

#include "host/base/Signal.h"
#include "net/Response.h"

#include <functional>
#include <mutex>

namespace Quorvel::Host {
class WebSocketClient;
}

namespace Quorvel::Game {

/// The connection's view of a socket. Its events are raised on the main thread, inside Update.
class IWebSocket
{
public:
    Signal<> OnOpen;
    Signal<const Response&> OnMessage;
    Signal<> OnError;
    Signal<> OnClose;

    virtual ~IWebSocket() = default;

    /// Replaces the socket. Messages that the old one has already received are still delivered; nothing else is.
    virtual void ConnectAsync() = 0;
    /// `completion` runs on any thread, and never when there is no socket.
    virtual void SendAsync(PayloadBytes bytes, std::function<void(bool)> completion) = 0;
    /// Closes once the sends in flight have finished.
    virtual void CloseAsync() = 0;
    /// Blocks for a ping exchange.
    virtual bool IsAlive() = 0;
    virtual bool IsClosed() const = 0;
    virtual void Update() = 0;
};

/// Decodes messages on the socket's thread, and hands them to the main thread in order.
class WebSocket final : public IWebSocket
{
public:
    explicit WebSocket(std::string webServerUrl);
    ~WebSocket() override;

    void ConnectAsync() override;
    void SendAsync(PayloadBytes bytes, std::function<void(bool)> completion) override;
    void CloseAsync() override;
    bool IsAlive() override;
    bool IsClosed() const override { return _isClosed; }
    void Update() override;

private:
    struct WebSocketEvent
    {
        enum class Type
        {
            Open,
            Message,
            Error,
            Close
        };

        Type Kind;
        int Generation;
        std::unique_ptr<Response> Data;
    };

    void OnWebSocketMessage(int generation, std::span<const std::uint8_t> bytes);
    void Enqueue(WebSocketEvent event);
    void Deliver(const WebSocketEvent& event);

    const std::string _webServerUrl;

    std::mutex _lockQueue;
    std::vector<WebSocketEvent> _webSocketEventsQueue;
    /// Counts the sockets made. Written by the main thread, under the lock.
    int _generation = 0;

    /// True only once the close has been delivered, so whoever finds it false can count on an OnClose.
    bool _isClosed = true;
    bool _isClosing = false;

    // Last, so that their threads are joined while the queue still exists.
    std::vector<std::unique_ptr<Host::WebSocketClient>> _replaced;
    std::unique_ptr<Host::WebSocketClient> _webSocket;
};

} // namespace Quorvel::Game
