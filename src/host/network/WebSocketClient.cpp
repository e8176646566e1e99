/*
 * Runs a WebSocket connection on one thread that drives an Asio context. Calls from other threads
 * are posted to that context, so the connection's state needs no lock except for the flag that
 * says it has ended. Resolving, connecting, the handshakes and the read loop form a chain in which
 * each step starts the next through Then, while writes drain a queue one by one. A failure or a
 * finished close leads to End, which stops the context and lets the thread return. A template
 * supplies the stream operations for plain and TLS transports.
 */
#include "host/network/WebSocketClient.h"

#include <utility> // Asio uses std::exchange without including it.

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <atomic>
#include <deque>
#include <future>
#include <mutex>
#include <optional>

namespace Quorvel::Host {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using boost::system::error_code;
using Tcp = asio::ip::tcp;
using TlsStream = asio::ssl::stream<Tcp::socket>;

namespace {

constexpr std::chrono::seconds CloseTimeout{2};
constexpr std::chrono::seconds PingTimeout{5};

struct Address
{
    bool IsSecure = false;
    std::string Authority;
    std::string HostName;
    std::string Port;
    std::string Target;
};

/// The host name is empty when the text is no web-socket address.
Address ParseAddress(std::string_view url)
{
    Address address;
    address.IsSecure = url.starts_with("wss://");
    // Spaces and line breaks are refused because the authority and target go into the lines of the
    // upgrade request. The empty result makes Resolve report the failure on the connection's
    // thread instead of throwing here.
    if ((!address.IsSecure && !url.starts_with("ws://")) || url.find_first_of(" \r\n") != url.npos)
        return {};
    url.remove_prefix(url.find("//") + 2);

    std::string_view host = url.substr(0, url.find_first_of("/?"));
    address.Authority = host;
    address.Target = url.substr(host.size());
    if (!address.Target.starts_with('/'))
        address.Target.insert(address.Target.begin(), '/');

    address.Port = address.IsSecure ? "443" : "80";
    // In a bracketed IPv6 host without a port the last colon belongs to the address itself, and
    // the closing bracket at the end tells the two cases apart.
    if (auto colon = host.rfind(':'); colon != host.npos && !host.ends_with(']')) {
        address.Port = host.substr(colon + 1);
        host = host.substr(0, colon);
    }
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);
    address.HostName = host;
    return address;
}

} // namespace

/// The part of a connection that is the same with and without TLS. Apart from Run, Post and IsFinished, it is touched
/// only by the connection's thread.
class WebSocketClient::Connection
{
public:
    struct Outgoing
    {
        std::vector<std::uint8_t> Bytes;
        std::function<void(bool)> Done;
    };

    std::atomic<bool> IsFinished = false;

    Connection(Address address, Listener listener) : _address(std::move(address)), _listener(std::move(listener)) {}
    virtual ~Connection() = default;

    void Run()
    {
        // Resolve queues the first operation, without which run would return at once. Exceptions
        // thrown inside handlers, such as the one from RequireTrustedPeer, come out of run and are
        // reported as failures.
        try {
            Resolve();
            _io.run();
            // What was posted before the end still gets its answer.
            _io.restart();
            // Runs only what is ready and does not wait. The connection is no longer open, so a
            // Send found here is answered with false.
            _io.poll();
        } catch (const std::exception& error) {
            End(error.what());
        }
        // Messages still queued, including one whose write was cut off, are answered before
        // IsFinished turns true.
        FailOutbox();
        IsFinished = true;
    }

    /// False when the connection has ended, and the work will never run.
    bool Post(std::function<void()> work)
    {
        // The check and the post share the lock under which End sets the flag. Work is therefore
        // either queued before the end, where Run still finds it, or refused.
        std::scoped_lock lock(_endLock);
        if (!_hasEnded)
            asio::post(_io, std::move(work));
        return !_hasEnded;
    }

    void Send(Outgoing message)
    {
        // Nothing is queued before the handshake is done: an early message is answered with false
        // at once.
        if (!_isOpen || _isClosing)
            return message.Done(false);
        // Beast allows one write at a time, so only a message that finds the queue empty starts
        // writing; the others follow from WriteNext. Adding to the back of a deque leaves the
        // front one, whose bytes are being written, in place.
        _outbox.push_back(std::move(message));
        if (_outbox.size() == 1)
            WriteNext();
    }

    void Close()
    {
        if (std::exchange(_isClosing, true))
            return;
        // While still connecting there is nobody to say goodbye to, so the connection ends without
        // a failure.
        if (!_isOpen)
            return End();
        // One timer covers both the messages still queued and the closing handshake. Its handler
        // can ignore the error, because a second End does nothing.
        _closeTimer.expires_after(CloseTimeout);
        _closeTimer.async_wait([this](error_code) { End(); });
        // With messages still queued, the write under way reaches WriteNext later and starts the
        // close from there.
        if (_outbox.empty())
            WriteNext();
    }

    void Ping(std::function<void()> answered)
    {
        _pongReceived = std::move(answered);
        // Beast allows one ping at a time. The flag is cleared once the ping is written, not when
        // its pong arrives. While the connection is not open, nothing is sent.
        if (_isOpen && !_isClosing && !std::exchange(_isPinging, true))
            StartPing([this](error_code) { _isPinging = false; });
    }

protected:
    // One handler type for every operation keeps the number of Beast instantiations, and the compile time, down.
    struct Handler
    {
        // The second constraint keeps a Handler from being wrapped in another Handler when it is
        // copied. The call operator's spare size argument lets one type serve reads and writes,
        // which report a byte count, as well as operations that report only an error.
        template <std::invocable<error_code> Function>
        requires(!std::same_as<Function, Handler>) Handler(Function function) : Call(std::move(function)) {}
        void operator()(error_code error, std::size_t = 0) const { Call(error); }

        std::function<void(error_code)> Call;
    };

    // Each Start function must begin its operation without blocking and pass the outcome to
    // `done`, on which the chain of steps depends.
    virtual Tcp::socket& Socket() = 0;
    virtual void StartHandshake(Handler done) = 0;
    virtual void StartRead(Handler done) = 0;
    virtual void StartWrite(asio::const_buffer bytes, Handler done) = 0;
    virtual void StartPing(Handler done) = 0;
    virtual void StartClose(Handler done) = 0;

    /// Runs `next` when an operation succeeds, and ends the connection when it fails.
    Handler Then(std::function<void()> next)
    {
        // An error while closing, or the peer's own close, gives an empty reason, so the listener
        // hears Closed without Failed. A success that was already queued when the connection ended
        // is dropped. Reading the flag needs no lock here, as only this thread writes it.
        return [this, next = std::move(next)](error_code error) {
            if (error)
                End(_isClosing || error == websocket::error::closed ? "" : error.message());
            else if (!_hasEnded)
                next();
        };
    }

    const Address _address;
    // The hint of 1 tells Asio that a single thread runs the context. It is declared before the
    // resolver, the timer and the derived class's stream, so it outlives them.
    asio::io_context _io{1};
    boost::beast::flat_buffer _incoming;
    std::function<void()> _pongReceived;

private:
    void Resolve()
    {
        if (_address.HostName.empty())
            return End("The address is not a ws:// or wss:// URL.");
        _resolver.async_resolve(_address.HostName, _address.Port,
                                [this](error_code error, const Tcp::resolver::results_type& endpoints) {
                                    // The handler made by Then is called on the spot, so capturing
                                    // the endpoints by reference is sound.
                                    Then([&] { Connect(endpoints); })(error);
                                });
    }

    void Connect(const Tcp::resolver::results_type& endpoints)
    {
        asio::async_connect(Socket(), endpoints, [this](error_code error, const Tcp::endpoint&) {
            // no_delay sends small messages without waiting to merge them. The connection counts
            // as open only after the last handshake, and Opened comes before the first read, hence
            // before any Received.
            Then([this] {
                Socket().set_option(Tcp::no_delay(true));
                StartHandshake(Then([this] {
                    _isOpen = true;
                    _listener.Opened();
                    ReadNext();
                }));
            })(error);
        });
    }

    void ReadNext()
    {
        StartRead(Then([this] {
            // The span points into the buffer that is cleared next, so a listener must copy what
            // it wants to keep.
            _listener.Received({static_cast<const std::uint8_t*>(_incoming.data().data()), _incoming.size()});
            _incoming.clear();
            ReadNext();
        }));
    }

    void WriteNext()
    {
        if (!_outbox.empty()) {
            // The message stays at the front until its write succeeds, because the stream reads
            // from its bytes. A failed write leaves it there for FailOutbox to answer.
            StartWrite(asio::buffer(_outbox.front().Bytes), Then([this] {
                           _outbox.front().Done(true);
                           _outbox.pop_front();
                           WriteNext();
                       }));
        } else if (_isClosing) {
            // Reached once: Send refuses messages after closing has begun, so the queue runs empty
            // for good.
            StartClose(Then([this] { End(); }));
        }
    }

    /// Aborts whatever is under way, and makes Run return.
    void End(const std::string& failure = {})
    {
        {
            // The lock is released before the listener is called, so a listener may call Send or
            // Close without deadlock. The exchange lets only the first caller through, so Closed
            // comes once.
            std::scoped_lock lock(_endLock);
            if (std::exchange(_hasEnded, true))
                return;
        }
        _isOpen = false;
        error_code ignored;
        Socket().close(ignored);
        _resolver.cancel();
        _closeTimer.cancel();
        // Closing the socket is not enough: an operation that was waiting its turn inside the stream may never wake.
        _io.stop();
        if (!failure.empty())
            _listener.Failed(failure);
        _listener.Closed();
    }

    void FailOutbox()
    {
        for (Outgoing& message : _outbox)
            message.Done(false);
    }

    const Listener _listener;
    Tcp::resolver _resolver{_io};
    asio::steady_timer _closeTimer{_io};
    std::deque<Outgoing> _outbox; // The front one is being written.
    bool _isOpen = false;
    bool _isClosing = false;
    bool _isPinging = false;
    std::mutex _endLock;
    bool _hasEnded = false;
};

namespace {

template <class Transport>
class ConnectionOver final : public WebSocketClient::Connection
{
public:
    ConnectionOver(Address address, WebSocketClient::Listener listener)
        : Connection(std::move(address), std::move(listener))
    {
        // The TLS context is made only for secure connections, and before the stream that is built
        // on it.
        if constexpr (IsSecure)
            _stream.emplace(_io, _tls.emplace(asio::ssl::context::tls_client));
        else
            _stream.emplace(_io);
        _stream->binary(true);
        _stream->auto_fragment(false);
        _stream->read_message_max(WebSocketClient::MaxMessageSize);
        // Beast calls this from within a read, so pongs are noticed because ReadNext keeps one
        // pending. The callback is taken out before it is called and so runs once, as a promise
        // can be set only once.
        _stream->control_callback([this](websocket::frame_type kind, boost::beast::string_view) {
            if (kind == websocket::frame_type::pong && _pongReceived)
                std::exchange(_pongReceived, nullptr)();
        });
    }

private:
    static constexpr bool IsSecure = std::same_as<Transport, TlsStream>;

    Tcp::socket& Socket() override { return boost::beast::get_lowest_layer(*_stream); }

    void StartHandshake(Handler done) override
    {
        // Over TLS the upgrade request waits until the TLS handshake has succeeded, and with it
        // the certificate check. Without TLS it goes out at once.
        auto upgrade = [this, done] { _stream->async_handshake(_address.Authority, _address.Target, Handler(done)); };
        if constexpr (IsSecure) {
            RequireTrustedPeer(_stream->next_layer().native_handle());
            _stream->next_layer().async_handshake(TlsStream::client, Then(upgrade));
        } else {
            upgrade();
        }
    }

    void RequireTrustedPeer(SSL* ssl)
    {
        // The stream already exists, and an SSL object takes its verify mode from the context when
        // it is made, so the mode is set on the object itself.
        _tls->set_default_verify_paths();
        SSL_set_verify(ssl, SSL_VERIFY_PEER, nullptr);
        // The host is tried as an IP address first, then as a name. Only a name is also sent to
        // the server in the TLS greeting, where IP addresses are not allowed.
        const char* host = _address.HostName.c_str();
        const bool isNamed = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host) ||
                             (SSL_set1_host(ssl, host) && SSL_set_tlsext_host_name(ssl, host));
        if (!isNamed || !SSL_set_min_proto_version(ssl, TLS1_2_VERSION))
            throw std::runtime_error("The server's certificate cannot be checked.");
    }

    void StartRead(Handler done) override { _stream->async_read(_incoming, std::move(done)); }
    void StartWrite(asio::const_buffer bytes, Handler done) override { _stream->async_write(bytes, std::move(done)); }
    void StartPing(Handler done) override { _stream->async_ping({}, std::move(done)); }
    void StartClose(Handler done) override { _stream->async_close(websocket::close_reason{}, std::move(done)); }

    // Declared before the stream, so that the stream is destroyed first.
    std::optional<asio::ssl::context> _tls;
    std::optional<websocket::stream<Transport, /*deflateSupported*/ false>> _stream;
};

} // namespace

WebSocketClient::WebSocketClient(const std::string& url, Listener listener)
{
    Address address = ParseAddress(url);
    if (address.IsSecure)
        _connection = std::make_unique<ConnectionOver<TlsStream>>(std::move(address), std::move(listener));
    else
        _connection = std::make_unique<ConnectionOver<Tcp::socket>>(std::move(address), std::move(listener));
    // Started last, because the thread uses the connection at once.
    _thread = std::thread([this] { _connection->Run(); });
}

WebSocketClient::~WebSocketClient()
{
    // Close bounds the wait for a stalled peer. A listener must not destroy the client, as the
    // thread would then join itself.
    Close();
    _thread.join();
}

void WebSocketClient::Send(std::vector<std::uint8_t> message, std::function<void(bool)> done)
{
    // `done` is copied into the message, so this function can still call it when Post refuses the
    // work.
    Connection::Outgoing outgoing{std::move(message), done};
    if (!_connection->Post(
            [this, outgoing = std::move(outgoing)]() mutable { _connection->Send(std::move(outgoing)); }))
        done(false);
}

void WebSocketClient::Close()
{
    _connection->Post([this] { _connection->Close(); });
}

bool WebSocketClient::Ping()
{
    // The promise is shared because a pong may arrive after the wait has timed out. Calling this
    // from a listener would block the very thread that has to read the pong.
    auto pong = std::make_shared<std::promise<void>>();
    std::future<void> answer = pong->get_future();
    return _connection->Post([this, pong] { _connection->Ping([pong] { pong->set_value(); }); }) &&
           answer.wait_for(PingTimeout) == std::future_status::ready;
}

bool WebSocketClient::IsFinished() const
{
    return _connection->IsFinished;
}

} // namespace Quorvel::Host
