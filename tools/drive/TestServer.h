#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace Quorvel::Drive {

/// A server program run beside the game. It prints its URL, then answers each line it is sent with one line, and ends
/// with its input.
class TestServer
{
public:
    explicit TestServer(std::vector<std::string> command);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    const std::string& Url() const { return _url; }
    std::string Ask(const std::vector<std::string>& words);

private:
    std::string ReadLine();
    void Stop();

    pid_t _process = 0;
    int _socket = -1;
    std::string _url;
};

} // namespace Quorvel::Drive
