// The whole link, over a real socket, against tests/server.

#include "net/BridgeFixture.h"

#include "app/GameSystemProvider.h"
#include "content/parameters/Parameters.h"
#include "core/prefs/GamePrefs.h"
#include "core/time/GameTime.h"
#include "host/base/Files.h"
#include "host/device/Device.h"
#include "net/OnlineGameBridge.h"
#include "net/QGSPrefsParameter.h"
#include "net/WebSocket.h"
#include "support/TestServer.h"

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>

namespace Quorvel::Game {
namespace {

using namespace testing;
using State = ConnectionController::ConnectionState;

constexpr RequestType Vote = RequestType::VotingVotePair;
// The test server knows request types by number. The commands below write this one out as 209, and
// the two have to agree.
constexpr int VoteNumber = static_cast<int>(Vote);

class ServerLinkTest : public BridgeFixture
{
protected:
    void MakeBridge(const std::string& url)
    {
        // The old bridge must be gone before the next one is built, since both would work on the
        // same stored queue. Assigning alone would build the new one first.
        Bridge.reset();
        Bridge = std::make_unique<OnlineGameBridge>(SetupData(), std::make_unique<WebSocket>(url));
        // Cleared after the old bridge is destroyed, so that nothing it raises on its way out
        // counts for the new one. Answers and the log are kept.
        Events.clear();
        Watch(*Bridge);
    }

    void Start(const std::string& url = "")
    {
        MakeBridge(url.empty() ? Server.Url() : url);
        Bridge->Start(false);
    }

    /// Pumps while the game's clock all but stands still, so that only Clock::Skip makes a timer fall due.
    bool Until(const std::function<bool()>& condition)
    {
        // At a millisecond or more a turn, this waits at least 20 real seconds before it gives up,
        // while the game's clock moves by 20,000 times 0.00001, or 0.2 seconds.
        for (int turn = 0; turn < 20'000 && !condition(); ++turn) {
            Clock::Skip(1e-5);
            Bridge->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The condition is evaluated once more here, so one with side effects, such as a counter,
        // runs an extra time.
        return condition();
    }

    // The number is a total since the last MakeBridge, not a count of new events. A test that
    // waits for a second "active" has to ask for 2.
    bool UntilSeen(std::string_view event, int times = 1)
    {
        return Until([&] { return Seen(event) >= times; });
    }
    bool UntilCount(int type, int count)
    {
        return Until([&] { return Server.Count(type) >= count; });
    }
    bool UntilAllAnswered()
    {
        // A new controller reads the files on each turn, so this waits for what is stored and not
        // for what the bridge holds in memory.
        return Until([] { return CacheController(GameBridge::QGSPath()).OutgoingCount() == 0; });
    }

    /// A round trip behind all that was sent, so that nothing is in flight afterwards.
    void Settle()
    {
        bool answered = false;
        Bridge->GetServerTime(Unowned([&](const WorkerResponse&) { answered = true; }));
        ASSERT_TRUE(Until([&] { return answered; }));
    }

    void Connect()
    {
        Start();
        // A failed ASSERT leaves just this helper, and the test that called it carries on.
        ASSERT_TRUE(UntilSeen("active"));
        Settle();
    }

    // One jump and one Update: timers that fall due fire here, but an answer from the server needs
    // an Until afterwards.
    void Pass(double seconds)
    {
        Clock::Skip(seconds);
        Bridge->Update();
    }

    // Declared before Bridge and so destroyed after it, which keeps the server up until the last
    // socket is gone.
    TestServer Server;
    std::unique_ptr<OnlineGameBridge> Bridge;
};

TEST_F(ServerLinkTest, ReachesActiveWithTheServersSaveContentAndClock)
{
    const std::string file = Device::DataFolder() / "parameters";
    Files::WriteAtomically(file, R"({"maxStamina": 7})");
    Server.Do("content parameters " + file);
    Server.Do("clock 1000000");
    Connect();

    EXPECT_THAT(Events, ElementsAre("first", "active"));
    EXPECT_THAT(Save, HasSubstr("gameState"));
    EXPECT_EQ(Content.GetOrDefault("parameters"), R"({"maxStamina": 7})");
    // The server runs a million seconds ahead of this machine, and the game must follow the
    // server. The margin of 600 seconds allows for a slow run.
    EXPECT_NEAR(GameTime::Current(), std::time(nullptr) + 1'000'000, 600);
    EXPECT_EQ(Bridge->Username(), "Stylist1234");
    EXPECT_EQ(Bridge->Location.CountryCode, "FR");
    EXPECT_EQ(Bridge->AbTestGroup, "A");
    // Request 100 goes out before there is a session, so it has no connection to name. Request 101
    // does.
    EXPECT_THAT(Server.Do("last 100"), Not(HasSubstr("connection")));
    EXPECT_THAT(Server.Do("last 101"), AllOf(HasSubstr(R"("hashes": {"parameters": "shipped"})"),
                                             HasSubstr(R"("connection": "session-)"), HasSubstr(R"("platform": 1)")));
    // The session and the device identifier were both sent by now, yet neither may show in the
    // log.
    EXPECT_FALSE(Logged.Contains("session-"));
    EXPECT_FALSE(Logged.Contains(GameBridge::UDID()));

    Bridge->GetSaveGame("someone", Unowned([&](const WorkerResponse& answer) { Answers.push_back(answer); }));
    // This request waits for a batch, and 5.1 seconds is enough for the next one to fall due.
    Pass(5.1);
    ASSERT_TRUE(Until([&] { return !Answers.empty(); }));
    EXPECT_EQ(Answers[0].GetOrDefault<std::string>("savegame"), Save);
}

TEST_F(ServerLinkTest, TheServerOptionLeadsToNewParametersThatAreSentOnlyOnce)
{
    const std::string file = Device::DataFolder() / "newer";
    Files::WriteAtomically(file, R"({"maxStamina": 7})");
    Server.Do("content parameters " + file);
    Settings.ApplyOptions({.ServerUrl = Server.Url()});

    ParametersBaseData data;
    Parameters parameters(
        nullptr, [] { return true; }, data);
    GameBridgeSetupData setup = SetupData();
    setup.DataModelVerificators = {&parameters};
    // Without a system provider, Create refuses the setup. The same setup is used again below once
    // it has one.
    EXPECT_THROW(GameBridge::Create(setup), std::invalid_argument);
    GameSystemProvider systems;
    setup.SystemProvider = &systems;
    // Create returns the base type. The cast to a reference throws if the option did not lead to
    // an online bridge, where a pointer cast would quietly leave null.
    Bridge.reset(&dynamic_cast<OnlineGameBridge&>(*GameBridge::Create(setup).release()));
    Watch(*Bridge);

    // Both starts must end with the value 7, but the second already has those parameters and must
    // not save them again, hence one log line for two starts.
    for (int start = 1; start <= 2; ++start) {
        Bridge->Start(false);
        ASSERT_TRUE(UntilSeen("active", start));
        EXPECT_EQ(parameters.Get("maxStamina", 0), 7);
        Bridge->Stop();
    }
    EXPECT_THAT(Logged.Lines, Contains(HasSubstr("Saved server parameters")).Times(1));
}

TEST_F(ServerLinkTest, BatchesAreResentUntilAnsweredAndThenNoMore)
{
    Connect();
    Server.Do("fault 209 ignore");
    Raise(TestRequest(Vote, {{"isBot", true}, {"seconds", 2.0}, {"levels", std::map<int, int>{{3, 4}}}}));
    Settle();
    // The round trip is over and the vote has still not gone out, because it waits for its batch.
    EXPECT_EQ(Server.Count(VoteNumber), 0);

    // The first batch arrives and is ignored, the second repeats the vote and is answered, and the
    // third has nothing left to send.
    for (int expected : {1, 2, 2}) {
        Pass(5.1);
        Settle();
        EXPECT_EQ(Server.Count(VoteNumber), expected);
    }
    EXPECT_THAT(Answers, SizeIs(1));
    // Numeric map keys arrive as text, so 3 becomes "3", while true and 2.0 keep their types.
    EXPECT_THAT(Server.Do("last 209"), HasSubstr(R"({"isBot": true, "seconds": 2.0, "levels": {"3": 4}})"));

    // No Pass is needed. Until moves the clock by 0.2 seconds at most, far less than a batch
    // takes.
    Raise(TestRequest(Vote, {}, TestRequest::Delivery::Immediate));
    EXPECT_TRUE(Until([&] { return Answers.size() == 2; }));
}

TEST_F(ServerLinkTest, PingsAndReplacesASilentSocketWithinTheSession)
{
    Connect();
    Server.Do("fault 310 mute");
    // After 7.6 quiet seconds a ping is due. Another 7.6 without an answer make 15.2 in all, and
    // the socket is given up.
    Pass(7.6);
    ASSERT_TRUE(UntilCount(310, 1));
    Pass(7.6);
    EXPECT_EQ(Seen("problem"), 1);

    Pass(4.1);
    ASSERT_TRUE(Until([&] { return Bridge->Connection().State() == State::Active; }));
    Settle();
    // Request 100 was sent once and 300 twice, so the second socket took up the old session and
    // did not open a new one.
    EXPECT_EQ(Server.Count(100), 1);
    EXPECT_EQ(Server.Count(300), 2);
}

TEST_F(ServerLinkTest, AChangedDeviceClockNeitherStallsNorHurriesTheSession)
{
    Connect();
    // The wall clock jumps back an hour and then ahead again, while Pass still adds just 5.1
    // seconds. Timers that followed the wall clock would stall on the first jump or time out on
    // the second.
    for (const double change : {-3600.0, 3600.0}) {
        Clock::SetUtcNow(Clock::UtcNow() + change);
        Raise(TestRequest(Vote));
        Pass(5.1);
        EXPECT_TRUE(Until([&] { return Answers.size() == (change < 0 ? 1u : 2u); })) << change;
    }
    EXPECT_THAT(Events, ElementsAre("first", "active"));
}

TEST_F(ServerLinkTest, StoppingSendsTheLastBatchEvenWhenTheNextStartFollowsAtOnce)
{
    Connect();
    const auto session = Bridge->Connection().SessionIdentifier();
    // Half a million characters take a while to write, so that Stop and Start can follow while the
    // batch is still on its way.
    Raise(TestRequest(Vote, {{"bulk", std::string(500'000, 'x')}}));
    Bridge->Stop();
    Bridge->Start(true);

    EXPECT_TRUE(UntilCount(110, 1));
    ASSERT_TRUE(UntilSeen("active", 2));
    // The soft start goes on with the same session, and the server sees no second 101.
    EXPECT_EQ(Bridge->Connection().SessionIdentifier(), session);
    EXPECT_EQ(Server.Count(101), 1);
    EXPECT_THAT(Answers, IsEmpty());
}

TEST_F(ServerLinkTest, NoStoredRequestIsLostWhereverTheSocketIsCut)
{
    // Each entry cuts the socket at another step. The server lives on through the loop, while each
    // round gets a new bridge.
    for (const char* fault :
         {"connect cut", "100 cut", "100 cut-after", "300 cut", "answer-101 cut", "209 cut 1 1", "209 cut-after 1 1",
          "answer-200 cut 1 2", "101 cut", "101 cut-after", "answer-250 cut", "answer-102 cut"}) {
        SCOPED_TRACE(fault);
        Server.Do(std::string("fault ") + fault);
        Start();
        const std::vector requests{Request::CreateRequest(Vote), Request::CreateRequest(Vote),
                                   Request::CreateRequest(Vote)};
        for (const Request& request : requests)
            Bridge->Connection().QueueRequest(request);

        ASSERT_TRUE(UntilSeen("problem"));
        Pass(4.1);
        ASSERT_TRUE(UntilSeen("active"));
        // The lost socket costs one "problem". "first" and "active" must each come once, whether
        // the cut fell before or after the server had read the frame.
        EXPECT_THAT(Events, ElementsAre("problem", "first", "active"));
        EXPECT_TRUE(UntilAllAnswered());
        for (const Request& request : requests)
            EXPECT_THAT(Server.Do("ids 209"), HasSubstr(request.Identifier));
        // An answer still on its way would otherwise meet the bridge of the next round.
        Settle();
    }
}

TEST_F(ServerLinkTest, ABatchCutInAnActiveSessionIsFinishedOnTheNextSocket)
{
    Connect();
    Server.Do("fault 209 cut 1 2");
    for (int vote = 0; vote < 5; ++vote)
        Raise(TestRequest(Vote));
    Pass(5.1);
    ASSERT_TRUE(UntilSeen("problem"));
    Pass(5.1);
    EXPECT_TRUE(UntilAllAnswered());
    // Identifiers have 16 characters, with one separator between them: five make 5 * 16 + 4 = 84.
    // The exact length shows that none is missing and none is listed twice.
    EXPECT_THAT(Server.Do("ids 209"), SizeIs(5 * 17 - 1));
}

TEST_F(ServerLinkTest, NoStoredRequestIsLostWhenTheGameIsKilled)
{
    // Called before the fork, so that parent and child both start from what it sets up.
    GameBridge::UDID();
    int stored[2];
    ASSERT_EQ(pipe(stored), 0);
    const pid_t game = fork();
    if (game == 0) {
        Start();
        UntilSeen("active");
        for (int vote = 0; vote < 1000; ++vote) {
            const Request request = Request::CreateRequest(Vote);
            Bridge->Connection().QueueRequest(request);
            // Written after QueueRequest has returned, so each identifier in the pipe stands for a
            // request that must survive the kill.
            std::ignore = write(stored[1], request.Identifier.data(), 16);
            // Each seventh vote lets a batch fall due, so the kill can hit a queue that is partly
            // sent.
            Pass(vote % 7 == 0 ? 5.1 : 0);
        }
        // The child must not return into the test framework or destroy the fixture, whose server
        // the parent still needs.
        _exit(0);
    }
    // While the parent held this end open, its read loop would never see the end of the pipe.
    close(stored[1]);
    std::vector<std::string> identifiers;
    for (char identifier[16]; read(stored[0], identifier, 16) == 16;) {
        identifiers.emplace_back(identifier, 16);
        // Reading goes on after the kill, since the child may have written more by then. There can
        // be more than 19, and all of them are checked.
        if (identifiers.size() == 19)
            kill(game, SIGKILL);
    }
    waitpid(game, nullptr, 0);
    close(stored[0]);
    ASSERT_GE(identifiers.size(), 19u);

    // The child moved its own copy of the clock, so the parent has to catch up with the times of
    // the stored requests.
    Clock::Skip(60);
    Start();
    while (!Seen("active") && !Seen("problem")) {
        // A long flush takes several batches.
        Bridge->Connection().SendBatchOnNextUpdate();
        int turns = 0;
        // After some 200 turns without "active" the loop asks for another batch instead of waiting
        // out the full limit.
        Until([&] { return ++turns > 200 || Seen("active"); });
        Clock::Skip(0.1);
    }
    EXPECT_TRUE(UntilAllAnswered());
    const std::string received = Server.Do("ids 209");
    for (const std::string& identifier : identifiers)
        EXPECT_THAT(received, HasSubstr(identifier));
}

TEST_F(ServerLinkTest, TheServerActsOnceForEachDeviceOnIdentifiersThatCollide)
{
    // Two devices that start in the same second make the same identifiers. Left over from an earlier run, the request
    // goes out before anything can change the device identifier that its frame carries.
    for (const char* device : {"device-a", "device-b", "device-a"}) {
        SCOPED_TRACE(device);
        // The bridge is built after the identifier is set, and the request is queued before the
        // start, as if an earlier run had left it.
        GamePrefs::SetString(QGSPrefsParameter::UDID, device);
        MakeBridge(Server.Url());
        Bridge->Connection().QueueRequest(Request::CreateRequest(Vote, "0123456789abcdef"));
        Bridge->Start(false);
        ASSERT_TRUE(UntilAllAnswered());
    }
    EXPECT_EQ(Server.Count(VoteNumber), 3);
    // Three frames arrive, but the second from device-a repeats one the server has already acted
    // on. The same identifier from device-b counts as new.
    EXPECT_EQ(Server.Do("acted " + std::to_string(VoteNumber)), "2");
}

TEST_F(ServerLinkTest, ABadHandshakeEndsInItsEvent)
{
    const std::pair<const char*, const char*> cases[] = {{"100 must-update", "update"}, {"101 must-update", "update"},
                                                         {"101 no-login", "failed"},    {"101 bad-login", "failed"},
                                                         {"101 no-save", "failed"},     {"101 bomb", "problem"},
                                                         {"300 other-device", "other"}, {"101 failed", "failed"}};
    for (const auto& [fault, event] : cases) {
        SCOPED_TRACE(fault);
        Server.Do(std::string("fault ") + fault);
        Start();
        ASSERT_TRUE(UntilSeen("closed"));
        // Checked at the front, because "closed" comes last in each of these cases.
        EXPECT_EQ(Events.front(), event);
        // A minute is many times the wait before a reconnect, so the link would have tried again
        // by now if it were going to.
        Pass(60);
        EXPECT_EQ(Bridge->Connection().State(), State::Closed);
        EXPECT_EQ(Seen("first"), 0);
    }
    EXPECT_TRUE(Logged.Contains("The compressed text is too large."));
}

TEST_F(ServerLinkTest, GarbageFramesAreDroppedAndANewLoginChangesSocket)
{
    Server.Do("fault 100 garbage");
    Server.Do("fault 101 new-login");
    Connect();
    EXPECT_THAT(Events, ElementsAre("first", "active"));
    // The new login changes the socket, so 300 goes out twice. No "problem" may be raised for that
    // or for the garbage.
    EXPECT_EQ(Server.Count(300), 2);
    for (const char* line : {"0A 1B 2C", "Unknown MsgPack object: true", "Unknown message type: Game"})
        EXPECT_TRUE(Logged.Contains(line)) << line;
}

TEST_F(ServerLinkTest, AnOversizedFrameCostsOnlyItsSocket)
{
    Connect();
    Server.Do("now huge");
    ASSERT_TRUE(UntilSeen("problem"));
    Pass(4.1);
    ASSERT_TRUE(Until([&] { return Bridge->Connection().State() == State::Active; }));
    Settle();
    // Still one request 100: the session outlives the socket that the frame broke.
    EXPECT_EQ(Server.Count(100), 1);
    EXPECT_TRUE(Logged.Contains("Web socket failed"));
}

TEST_F(ServerLinkTest, AMuteHandshakeTimesOutWhicheverWayTheClockJumps)
{
    // Each round mutes another step of the handshake while the server's clock is level, far behind
    // or far ahead.
    for (const auto& [step, clock] : {std::pair{100, "0"}, {300, "-9000000"}, {101, "9000000"}}) {
        SCOPED_TRACE(step);
        Server.Do(std::string("clock ") + clock);
        Server.Do("fault " + std::to_string(step) + " mute");
        // The server keeps its counts from round to round, so the wait is for one more than
        // before.
        const int before = Server.Count(step);
        Start();
        ASSERT_TRUE(UntilCount(step, before + 1));
        // Nothing may happen after 14 seconds of silence, and at 15.1 the handshake must have
        // timed out.
        Pass(14);
        EXPECT_THAT(Events, IsEmpty());
        Pass(1.1);
        EXPECT_THAT(Events, ElementsAre("problem"));
    }
}

TEST_F(ServerLinkTest, GivesUpAfterFourFailedReconnects)
{
    // The first address has no listener and the second is no web socket address. Both have to end
    // the same way.
    for (const char* url : {"ws://127.0.0.1:1/v4", "http://not-a-socket"}) {
        Start(url);
        // The first try and three reconnects each raise "problem". The fourth reconnect, due after
        // the last Pass, raises "failed" and "closed" instead.
        for (int attempt = 1; attempt <= 4; ++attempt) {
            ASSERT_TRUE(UntilSeen("problem", attempt));
            Pass(4.1);
        }
        ASSERT_TRUE(UntilSeen("closed"));
        EXPECT_THAT(Events, ElementsAre("problem", "problem", "problem", "problem", "failed", "closed"));
    }
}

TEST_F(ServerLinkTest, AConnectionStoppedOrGivenUpNeverOpensAgainByItself)
{
    // Stopped while a reconnect waits for its old socket to close.
    Server.Do("fault 100 mute");
    Start();
    ASSERT_TRUE(UntilCount(100, 1));
    Pass(15.1);
    // A separate Pass, with no real waiting between, catches the link after the reconnect has
    // fallen due and before the old socket has closed.
    Pass(4.1);
    ASSERT_EQ(Bridge->Connection().State(), State::ReconnectingFull);
    Bridge->Stop();
    ASSERT_TRUE(UntilSeen("closed"));
    EXPECT_THAT(Events, ElementsAre("problem", "closed"));

    // Given up while the server was down, which then comes back.
    Server.Do("down 600");
    Start();
    for (int attempt = 1; attempt <= 4; ++attempt) {
        ASSERT_TRUE(UntilSeen("problem", attempt));
        Pass(4.1);
    }
    ASSERT_TRUE(UntilSeen("closed"));
    Server.Do("up");
    // 300 turns of 0.05 seconds are 15 in all, well over the 4.1 that a reconnect needs. The
    // server is back, so a stray attempt would get through and be counted.
    for (int turn = 0; turn < 300; ++turn) {
        Pass(0.05);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(Bridge->Connection().State(), State::Closed);
    // The one request is the muted one from the first half.
    EXPECT_EQ(Server.Count(100), 1);
    EXPECT_THAT(Events, ElementsAre("problem", "problem", "problem", "problem", "failed", "closed"));
}

TEST_F(ServerLinkTest, ASocketThatNeverOpensIsSilenceToo)
{
    // The system accepts the connection on the listener's behalf, and nothing ever answers the upgrade.
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the system pick a free port, which getsockname reads back below.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    // Nothing accepts these connections, so the backlog has to hold all five attempts.
    ASSERT_EQ(listen(listener, 8), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);

    Start("ws://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/v4");
    for (int attempt = 1; attempt <= 5; ++attempt) {
        ASSERT_TRUE(Until([&] { return Bridge->Connection().State() == State::WebSocketConnecting; }));
        // At 14.9 seconds the attempt is still open, and 0.2 more end it. The 4.1 after that start
        // the next one, except after the fifth, which gives up.
        Pass(14.9);
        EXPECT_EQ(Seen("problem"), attempt - 1);
        Pass(0.2);
        Pass(4.1);
    }
    ASSERT_TRUE(UntilSeen("closed"));
    EXPECT_THAT(Events, ElementsAre("problem", "problem", "problem", "problem", "failed", "closed"));
    close(listener);
}

TEST_F(ServerLinkTest, TlsNeedsATrustedCertificateForTheRightHost)
{
    const std::string certificate = Device::DataFolder() / "server.pem";
    TestServer secure({"--tls", certificate});
    Start(secure.Url());
    EXPECT_TRUE(UntilSeen("problem"));

    // OpenSSL reads its trusted certificates from this file, so from here on the certificate
    // itself is accepted.
    setenv("SSL_CERT_FILE", certificate.c_str(), 1);
    // The same server, addressed by number and not by the name in its own address. The text from
    // the last colon on supplies the port and path.
    Start("wss://127.0.0.1" + secure.Url().substr(secure.Url().rfind(':')));
    EXPECT_TRUE(UntilSeen("problem"));
    // Neither attempt may send a request before the certificate has been checked.
    EXPECT_EQ(secure.Count(100), 0);

    Start(secure.Url());
    EXPECT_TRUE(UntilSeen("active"));
    // The secure server is local and would be destroyed before the fixture's bridge, so the bridge
    // has to go first.
    Bridge.reset();
    unsetenv("SSL_CERT_FILE");
    EXPECT_TRUE(Logged.Contains("certificate verify failed"));
}

TEST_F(ServerLinkTest, ASocketIsAliveWhileItsPeerAnswersPings)
{
    WebSocket socket(Server.Url());
    EXPECT_FALSE(socket.IsAlive());
    bool isOpen = false;
    socket.OnOpen += Unowned([&] { isOpen = true; });
    socket.ConnectAsync();
    // Until pumps a bridge, so there has to be one, though it is never started.
    MakeBridge(Server.Url());
    // The comma pumps the socket under test first and then reads the flag that its event sets.
    ASSERT_TRUE(Until([&] { return socket.Update(), isOpen; }));
    EXPECT_TRUE(socket.IsAlive());
}

} // namespace
} // namespace Quorvel::Game
