// Where answers go, with a scripted socket: orders of events that a real server cannot be made to produce on cue.

#include "net/BridgeFixture.h"

#include "core/prefs/GamePrefs.h"
#include "net/MsgPackContext.h"
#include "net/OnlineGameBridge.h"
#include "net/QGSNode.h"
#include "net/QGSPrefsParameter.h"
#include "net/WebSocket.h"

namespace Quorvel::Game {
namespace {

using namespace testing;

// Connecting and closing only flip a flag here, and no event fires by itself. A test raises
// OnOpen, OnClose and OnMessage when it wants them, which is how it fixes the order of events.
struct ScriptedSocket : IWebSocket
{
    void ConnectAsync() override { Closed = false; }
    void CloseAsync() override { Closed = true; }
    bool IsAlive() override { return !Closed; }
    bool IsClosed() const override { return Closed; }
    void Update() override {}
    // The completion callback is ignored, so the sender never hears whether its bytes went out.
    void SendAsync(PayloadBytes bytes, std::function<void(bool)>) override
    {
        const PayloadMap frame = MsgPackContext::UnpackStored(bytes).As<PayloadMap>();
        // The header is replaced by each frame, so a test must read it before anything else is
        // sent.
        LastHeader = frame.Get<PayloadMap>("header");
        // A frame without a request list leaves Sent as it was, though its header still counts.
        for (const PayloadValue& record : frame.GetOrDefault<PayloadList>("requests"))
            Sent.push_back(Request::FromRecord(record.As<PayloadMap>()));
    }

    bool Closed = true;
    PayloadMap LastHeader;
    std::vector<Request> Sent;
};

struct ListeningNode : QGSNode
{
    void ResponseReceived(const QGSResponseEvent& event) override { Heard.push_back(event.Response.Identifier); }
    std::vector<std::string> Heard;
};

class RoutingTest : public BridgeFixture
{
protected:
    RoutingTest() { Watch(Bridge); }

    // The answer is addressed to the newest request sent. To answer an older one, a test has to
    // keep its identifier and build the response itself.
    void Answer(ResponseType type, const PayloadMap& data = {}, StatusType status = StatusType::OK)
    {
        Socket->OnMessage(WorkerResponse(type, Socket->Sent.back().Identifier, status, data));
    }

    // Raising OnOpen makes the bridge send the request that the first answer names. Answer then
    // looks at Sent again, so SessionStart goes to whatever is newest by that time.
    void StartSession(bool soft)
    {
        Bridge.Start(soft);
        Socket->OnOpen();
        WebserverResponse accepted;
        accepted.ResponseType = ResponseType::SessionInit;
        accepted.Identifiers = {Socket->Sent.back().Identifier};
        accepted.Data["serverTime"] = Clock::UtcNow();
        Socket->OnMessage(accepted);
        Answer(ResponseType::SessionStart, {{"connection", "c"}, {"latestVersion", "2.0"}});
    }

    // A full start needs these answers in this order, as each one moves the handshake on to its
    // next step.
    void Connect()
    {
        const PayloadBytes emptyText{0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01};
        StartSession(false);
        Answer(ResponseType::UserLogin, {{"username", "Mira"}});
        Answer(ResponseType::SaveGame, {{"savegame", emptyText}});
        Answer(ResponseType::FirstCommunicationEnd);
    }

    // Immediate delivery still needs an Update. After the short skip the request is the last one
    // in Sent, where Answer looks for it.
    void Send(const Action<const WorkerResponse&>& callback = {})
    {
        TestRequest request(RequestType::DuelEnded, {}, TestRequest::Delivery::Immediate);
        request.ResponseCallback = callback;
        Raise(request);
        Clock::Skip(0.1);
        Bridge.Update();
    }

    // The bridge owns the socket, and this pointer only lets the test reach it. It must be
    // declared before Bridge, whose initializer reads it.
    ScriptedSocket* Socket = new ScriptedSocket;
    OnlineGameBridge Bridge{SetupData(), std::unique_ptr<IWebSocket>(Socket)};
    ListeningNode Node;
};

TEST_F(RoutingTest, ACallbackGetsItsAnswerOnceAndTheNodesGetTheRest)
{
    Connect();
    Send();
    Answer(ResponseType::EventProcessed);
    // The first answer used up the callback, so this repeat finds none and ends in the log.
    Answer(ResponseType::EventProcessed);
    EXPECT_THAT(Answers, SizeIs(1));
    EXPECT_TRUE(Logged.Contains("not handled\nConnection manager state: Active"));

    Send();
    // A Duplicate answer does not reach the callback, so the count stays at one.
    Answer(ResponseType::EventProcessed, {}, StatusType::Duplicate);
    EXPECT_THAT(Answers, SizeIs(1));

    Send();
    // Cancelling drops the callback but not the answer, which then goes to the nodes, and not
    // before the next tick.
    Bridge.CancelRequest(Socket->Sent.back().Identifier);
    Answer(ResponseType::EventProcessed);
    EXPECT_THAT(Node.Heard, IsEmpty());
    AppTicker::Tick();
    EXPECT_THAT(Node.Heard, ElementsAre(Socket->Sent.back().Identifier));
}

TEST_F(RoutingTest, ACallbackMayThrowOrStopTheBridge)
{
    Connect();
    // An exception from a callback is logged and goes no further. The connection must not take it
    // for a problem of its own.
    Send([](const WorkerResponse&) { throw std::runtime_error("broken screen"); });
    Answer(ResponseType::EventProcessed);
    EXPECT_TRUE(Logged.Contains("broken screen"));
    EXPECT_EQ(Seen("problem"), 0);

    // Stopping may clear the stored callbacks while this one is still running. Its text is read
    // after the stop and is long enough to live on the heap, so a callback destroyed too early
    // would show.
    Send(Unowned([this, name = std::string(40, 'x')](const WorkerResponse&) {
        Bridge.Stop();
        Events.push_back(name);
    }));
    Answer(ResponseType::EventProcessed);
    EXPECT_THAT(Events.back(), SizeIs(40));
}

TEST_F(RoutingTest, AnAnswerThatCannotBeReadKeepsItsRequest)
{
    Connect();
    Send();
    const std::string identifier = Socket->Sent.back().Identifier;
    WorkerResponse unreadable(ResponseType::EventProcessed, identifier, StatusType::OK);
    // The status is text where a number is expected, so reading the answer fails before the
    // callback is looked up.
    unreadable.Data["status"] = "0";
    Socket->OnMessage(unreadable);
    EXPECT_THAT(Answers, IsEmpty());

    // The next batch sends it again, and its answer reaches the callback.
    Socket->Sent.clear();
    // At most 60 steps of half a second give the next batch 30 seconds to fall due. The pong in
    // each step keeps the link from counting as silent.
    for (int step = 0; step < 60 && Socket->Sent.empty(); ++step) {
        Clock::Skip(0.5);
        Socket->OnMessage(WorkerResponse(ResponseType::WSPong, "", StatusType::OK));
        Bridge.Update();
    }
    ASSERT_THAT(Socket->Sent, Contains(Field(&Request::Identifier, identifier)));
    Socket->OnMessage(WorkerResponse(ResponseType::EventProcessed, identifier, StatusType::OK));
    EXPECT_THAT(Answers, SizeIs(1));
}

TEST_F(RoutingTest, AnAnswerOutsideTheActiveStateIsParkedUntilTheResume)
{
    Connect();
    Send();
    const std::string identifier = Socket->Sent.back().Identifier;
    Bridge.Stop();
    Socket->OnMessage(WorkerResponse(ResponseType::EventProcessed, identifier, StatusType::OK));
    // A second controller on the same path reads the files, so this shows that the parked answer
    // was stored and not just held in memory.
    EXPECT_THAT(CacheController(GameBridge::QGSPath()).GetInQueue(), SizeIs(1));

    StartSession(true);
    AppTicker::Tick();
    EXPECT_THAT(Node.Heard, ElementsAre(identifier));
    // The soft start brings a second "active" but no second "first".
    EXPECT_THAT(Events, ElementsAre("first", "active", "active"));
}

TEST_F(RoutingTest, LeftOverRequestsGoOutUnderTheStoredVersionAndAnswerNoOne)
{
    GamePrefs::SetString(QGSPrefsParameter::LastGameVersion, "0.9");
    // Queued on the connection directly, the request has no callback, just like one left over from
    // an earlier run.
    Bridge.Connection().QueueRequest(Request::CreateRequest(RequestType::DuelEnded));
    StartSession(false);
    EXPECT_EQ(Socket->LastHeader.Get<std::string>("version"), "0.9");

    Answer(ResponseType::EventProcessed);
    AppTicker::Tick();
    // FirstCommunication waits for the answer to the left-over request, and from then on the
    // header carries the current version.
    EXPECT_EQ(Socket->Sent.back().RequestType, RequestType::FirstCommunication);
    EXPECT_EQ(Socket->LastHeader.Get<std::string>("version"), GameBridge::GameVersion());
    EXPECT_THAT(Node.Heard, IsEmpty());
}

TEST_F(RoutingTest, RequestsLeftOverFromThisVersionGoOutUnderItAndNotUnderTheServersNewest)
{
    Connect();
    Send();
    // The request is still unanswered when the bridge stops, so the full start sends it again. The
    // server named 2.0 as its newest version, which must not end up in the header.
    Bridge.Stop();
    StartSession(false);
    EXPECT_EQ(Socket->Sent.back().RequestType, RequestType::DuelEnded);
    EXPECT_EQ(Socket->LastHeader.Get<std::string>("version"), GameBridge::GameVersion());
}

TEST_F(RoutingTest, RejectionsCountFromTheLastFullStart)
{
    auto reject = [&](int times) {
        for (int index = 0; index < times; ++index) {
            Send();
            Answer(ResponseType::Rejected, {}, StatusType::Failed);
        }
    };
    Connect();
    // Nineteen rejections stay below the limit. The soft start keeps the count, so the next two
    // are the 20th and 21st, and each raises the event. The full start in the last Connect clears
    // it.
    reject(19);
    EXPECT_EQ(Seen("rejected"), 0);
    StartSession(true);
    reject(2);
    EXPECT_EQ(Seen("rejected"), 2);
    Connect();
    EXPECT_FALSE(Bridge.IsTooManyRejected());
}

TEST_F(RoutingTest, ARetriedRequestTimesOutAfterThreeAttempts)
{
    Connect();
    Socket->Sent.clear();
    const Request request = Request::CreateRequest(RequestType::DuelEnded);
    Bridge.Connection().SendRequestWithRetry(request);
    // Seventy steps of 1.1 seconds make 77, enough for all three attempts and the time-out after
    // the last. The nodes then hear an answer under the request's identifier, though the server
    // sent none.
    for (int second = 0; second < 70; ++second) {
        Clock::Skip(1.1);
        Socket->OnMessage(WorkerResponse(ResponseType::WSPong, "", StatusType::OK));
        Bridge.Update();
    }
    AppTicker::Tick();
    EXPECT_THAT(Socket->Sent, SizeIs(3));
    EXPECT_THAT(Node.Heard, ElementsAre(request.Identifier));
}

TEST_F(RoutingTest, AChangedDeviceValueIsKeptOnlyOnceTheServerConfirmsIt)
{
    // The stored value differs from what the device reports, which is why Connect ends with an
    // update request.
    GameBridge::SetTimeZoneOffset(5);
    Connect();
    ASSERT_EQ(Socket->Sent.back().RequestType, RequestType::UpdateTimeZoneOffset);
    // A failed answer carries the new value too, but must leave the stored one alone.
    Answer(ResponseType::TimeZoneOffsetUpdated, {{"timeZoneOffset", 0}}, StatusType::Failed);
    EXPECT_EQ(GameBridge::TimeZoneOffset(), 5);
    Answer(ResponseType::TimeZoneOffsetUpdated, {{"timeZoneOffset", 0}});
    EXPECT_EQ(GameBridge::TimeZoneOffset(), 0);

    Answer(ResponseType::UDIDUpdated, {{"udid", "moved"}});
    Socket->OnClose();
    Socket->OnOpen();
    EXPECT_EQ(Socket->LastHeader.Get<std::string>("udid"), "moved");
    // The script answers nothing after the socket reopens, so the connection is Active again
    // through OnOpen alone.
    EXPECT_EQ(Bridge.Connection().State(), ConnectionController::ConnectionState::Active);
}

} // namespace
} // namespace Quorvel::Game
