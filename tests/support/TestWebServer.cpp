/*
 * Serves canned answers from a background thread, one connection at a time. Tests fill the table
 * of answers and read the list of requested paths while that thread runs, so both are guarded by
 * the mutex.
 */
#include "support/TestWebServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sstream>
#include <unistd.h>

namespace Quorvel::Host {

namespace {

std::string Answer(int status, const std::string& body)
{
    return fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(), body);
}

std::string ReadPath(int connection)
{
    std::string head;
    // Stops at the blank line that ends the headers, so a request body is left unread. From "GET
    // /a HTTP/1.1" the path is "/a".
    for (char letter; !head.ends_with("\r\n\r\n") && read(connection, &letter, 1) == 1;)
        head += letter;
    std::string method, path;
    std::istringstream(head) >> method >> path;
    return path;
}

} // namespace

TestWebServer::TestWebServer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port is zero when binding, so the system picks a free one, and getsockname writes it
    // back into the address.
    if (bind(_listener, generic, size) || listen(_listener, SOMAXCONN) || getsockname(_listener, generic, &size))
        throw std::runtime_error("No port for the test web server.");
    _url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    // Started last, because the thread uses the listener at once.
    _thread = std::thread(&TestWebServer::Run, this);
}

TestWebServer::~TestWebServer()
{
    // Wakes the thread out of accept4, which then fails and ends its loop. The descriptor is
    // closed only after the join, so the thread cannot meet a reused number.
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_listener);
}

void TestWebServer::Serve(const std::string& path, const std::string& body, int status)
{
    ServeRaw(path, Answer(status, body));
}

void TestWebServer::ServeRaw(const std::string& path, std::string answer)
{
    const std::lock_guard lock(_mutex);
    _answers[path] = std::move(answer);
}

std::vector<std::string> TestWebServer::Requests() const
{
    const std::lock_guard lock(_mutex);
    return _requests;
}

void TestWebServer::Run()
{
    std::vector<int> keptWaiting;
    for (int connection; (connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        const std::string path = ReadPath(connection);
        const std::lock_guard lock(_mutex);
        // Recorded before the answer goes out, so a client that has its reply will find its path
        // in the list.
        _requests.push_back(path);
        const std::string answer = _answers.contains(path) ? _answers[path] : Answer(404, R"({"error": "none"})");
        if (answer.empty()) {
            // Held open until the server is destroyed, which lets a test see how a client copes
            // with silence.
            keptWaiting.push_back(connection);
        } else {
            send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(connection);
        }
    }
    for (const int connection : keptWaiting)
        close(connection);
}

} // namespace Quorvel::Host
