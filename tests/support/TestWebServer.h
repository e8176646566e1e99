#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Quorvel::Host {

/// Answers HTTP on a free loopback port for as long as it lives. A path it was not told about gets a 404 with a JSON
/// body, as real endpoints send.
class TestWebServer
{
public:
    TestWebServer();
    ~TestWebServer();

    /// Without a final slash.
    const std::string& Url() const { return _url; }

    void Serve(const std::string& path, const std::string& body, int status = 200);
    /// Sends these bytes and hangs up. With none it says nothing and keeps the connection open.
    void ServeRaw(const std::string& path, std::string answer);
    /// The paths asked for so far.
    std::vector<std::string> Requests() const;

private:
    void Run();

    int _listener = -1;
    std::string _url;
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _answers;
    std::vector<std::string> _requests;
    std::thread _thread;
};

} // namespace Quorvel::Host
