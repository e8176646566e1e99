/*
 * Runs requests against small local servers and checks that a complete response gives a status and
 * body, whatever the status, and that anything else gives an error. A helper polls until the
 * request is done and folds both outcomes into one string, so tests compare text. One test uses
 * the request directly, to drop it before it finishes.
 */
#include "host/network/HttpRequest.h"

#include "support/TemporaryFolder.h"
#include "support/TestServer.h"
#include "support/TestWebServer.h"

#include <gmock/gmock.h>

namespace Quorvel::Host {
namespace {

using namespace std::chrono_literals;

/// The status and the body, or the error.
std::string Fetch(const std::string& url, HttpLimits limits = {})
{
    const HttpRequest request(url, limits);
    while (!request.IsDone())
        std::this_thread::sleep_for(1ms);
    return request.Error().empty() ? std::to_string(request.Status()) + " " + std::string(request.Body())
                                   : "error: " + request.Error();
}

std::string RedirectTo(const std::string& url)
{
    return "HTTP/1.1 302 X\r\nLocation: " + url + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

TEST(HttpRequest, GivesAnyWholeAnswerAndFollowsRedirects)
{
    TestWebServer server;
    server.Serve("/hat", "boater");
    server.Serve("/broken", "sorry", 500);
    server.ServeRaw("/moved", RedirectTo("/hat"));
    EXPECT_EQ(Fetch(server.Url() + "/moved"), "200 boater");
    EXPECT_EQ(Fetch(server.Url() + "/broken"), "500 sorry");
}

TEST(HttpRequest, FailsOnAnythingElse)
{
    TestWebServer server;
    // Promises nine bytes but sends three, so the body is cut short.
    server.ServeRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nabc");
    server.ServeRaw("/loop", RedirectTo("/loop"));
    server.ServeRaw("/local", RedirectTo("file:///etc/passwd"));
    server.ServeRaw("/mute", "");
    // One byte over the 100 allowed below.
    server.Serve("/huge", std::string(101, 'x'));
    for (const char* path : {"/cut", "/loop", "/local", "/mute", "/huge"})
        EXPECT_THAT(Fetch(server.Url() + path, {.Timeout = 500ms, .MaxBodyBytes = 100}), testing::StartsWith("error: "))
            << path;
    EXPECT_THAT(Fetch("file:///etc/passwd"), testing::StartsWith("error: "));
}

TEST(HttpRequest, RefusesAnUntrustedCertificate)
{
    const TemporaryFolder folder;
    // Declared after the folder and so destroyed before it, which keeps the certificate's folder
    // in place while the server lives.
    const TestServer server({"--tls", folder.Path() / "certificate.pem"});
    // Replaces the first three characters, so the server's URL must have a three-letter scheme.
    EXPECT_THAT(Fetch("https" + server.Url().substr(3)), testing::HasSubstr("certificate"));
}

TEST(HttpRequest, CanBeDroppedWhileTheServerIsSilent)
{
    TestWebServer server;
    server.ServeRaw("/", "");
    // The long timeout rules out an end by timing out. The request is destroyed before the server,
    // while still waiting for an answer.
    const HttpRequest request(server.Url() + "/", {.Timeout = 24h});
    while (server.Requests().empty())
        std::this_thread::sleep_for(1ms);
    EXPECT_FALSE(request.IsDone());
}

} // namespace
} // namespace Quorvel::Host
