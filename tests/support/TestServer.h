#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace Quorvel::Host {

/// Runs tests/server/server.py on a free loopback port for as long as this lives. That file lists the commands.
class TestServer
{
public:
    explicit TestServer(const std::vector<std::string>& options = {});
    TestServer(const TestServer&) = delete;
    ~TestServer();

    const std::string& Url() const { return _url; }

    /// Gives the server one command, and returns its reply.
    std::string Do(const std::string& command);
    /// How many requests of the type have arrived, repeats included.
    int Count(int requestType) { return std::stoi(Do("count " + std::to_string(requestType))); }

private:
    std::string ReadLine();

    pid_t _process = 0;
    int _socket = -1;
    std::string _url;
};

} // namespace Quorvel::Host
