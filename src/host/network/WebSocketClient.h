#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace Quorvel::Host {

/// One connection to a ws:// or wss:// address, run on a thread of its own. It starts connecting when it is made and
/// never reconnects. A wss:// server must present a certificate that the system trusts for the address's host.
class WebSocketClient
{
public:
    /// Called on the connection's thread; none may throw. Closed comes exactly once, and last.
    struct Listener
    {
        std::function<void()> Opened;
        std::function<void(std::span<const std::uint8_t> message)> Received;
        std::function<void(const std::string& reason)> Failed;
        std::function<void()> Closed;
    };

    /// A longer incoming message fails the connection.
    static constexpr std::size_t MaxMessageSize = 16 << 20;

    WebSocketClient(const std::string& url, Listener listener);
    /// Closes, and waits for the thread.
    ~WebSocketClient();

    /// Sends one binary message. `done` learns whether it was written, on any thread.
    void Send(std::vector<std::uint8_t> message, std::function<void(bool)> done);
    /// Closes once the messages already handed over are written, or after two seconds if the peer stalls.
    void Close();
    /// Blocks until the peer answers a ping, for five seconds at most.
    bool Ping();

    /// The thread has ended, so destroying the client will not block.
    bool IsFinished() const;

    class Connection;

private:
    std::unique_ptr<Connection> _connection;
    std::thread _thread;
};

} // namespace Quorvel::Host
