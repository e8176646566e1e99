/*
 * Checks how bytes become values and back, without a bridge or a socket. Frames are packed by hand
 * and given to Response::Deserialize, zlib streams to QGSUtility, and requests to a
 * CacheController over a temporary folder. The cache tests build a second controller on the same
 * folder to stand for a restart, so they see what reached the files. Tests that depend on the time
 * make the clock virtual first.
 */
#include "core/time/GameTime.h"
#include "host/base/Clock.h"
#include "host/base/Files.h"
#include "net/CacheController.h"
#include "net/PayloadText.h"
#include "net/QGSUtility.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Quorvel::Game {
namespace {

using namespace testing;

// Message type 4 is the one that Deserialize accepts here. The tests pass other numbers to have a
// frame refused.
PayloadBytes Frame(PayloadValue data, int messageType = 4)
{
    return MsgPackContext::Pack(
        PayloadMap{{"header", PayloadMap{{"responseType", 200}, {"messageType", messageType}}}, {"data", data}});
}

// The number becomes the identifier, so that Order can show a batch as a row of digits.
Request Stamped(int number, double timestamp)
{
    return Request::CreateRequest(RequestType::DuelEnded, std::to_string(number), timestamp);
}

/// A zlib stream of stored blocks, so that the test needs no compressor of its own.
PayloadBytes Deflated(std::string_view text, std::size_t blockSize)
{
    PayloadBytes stream{0x78, 0x01};
    std::uint32_t a = 1, b = 0;
    for (std::size_t at = 0; at < text.size(); at += blockSize) {
        const std::string_view block = text.substr(at, blockSize);
        const auto length = static_cast<std::uint16_t>(block.size());
        // Marks the last block. Ten letters in blocks of 4 start at 0, 4 and 8, and the flag is
        // set at 8, since 8 + 4 reaches past the end.
        stream.push_back(at + blockSize >= text.size() ? 1 : 0);
        // Each block begins with its length and the complement of it, low byte first. Two bytes
        // hold no more than 65535, which limits blockSize.
        for (std::uint16_t half : {length, static_cast<std::uint16_t>(~length)})
            stream.insert(stream.end(), {static_cast<std::uint8_t>(half), static_cast<std::uint8_t>(half >> 8)});
        for (unsigned char letter : block) {
            stream.push_back(letter);
            a = (a + letter) % 65521;
            b = (b + a) % 65521;
        }
    }
    // The Adler-32 checksum ends the stream, high byte first, unlike the lengths above.
    for (int shift = 24; shift >= 0; shift -= 8)
        stream.push_back(static_cast<std::uint8_t>((b << 16 | a) >> shift));
    return stream;
}

std::string Order(const std::vector<Request>& batch)
{
    std::string order;
    for (const Request& request : batch)
        order += request.Identifier;
    return order;
}

TEST(Wire, IncomingNumbersBecomeIntsOrDoubles)
{
    const auto response = Response::Deserialize(
        Frame(PayloadMap{{"max", std::int64_t{2147483647}}, {"half", 0.5f}, {"whole", 3.0}, {"nothing", nullptr}}));
    // A 64-bit number that fits becomes an int and a float becomes a double, but 3.0 stays a
    // double even though it is whole.
    EXPECT_EQ(response->Data, (PayloadMap{{"max", 2147483647}, {"half", 0.5}, {"whole", 3.0}, {"nothing", nullptr}}));
    EXPECT_EQ(response->Status(), StatusType::NoStatus);
    // The key is there and holds null, which reads as an empty text. The fallback is for a missing
    // key.
    EXPECT_EQ(response->GetOrDefault<std::string>("nothing", "fallback"), "");
    EXPECT_THROW(response->GetOrDefault<int>("whole"), PayloadError);
    // The same mismatch throws when asked of the response, but gives the fallback when asked of
    // its data.
    EXPECT_EQ(response->Data.GetOrDefault("whole", -1), -1);
}

TEST(Wire, MalformedFramesAreRefused)
{
    PayloadBytes cut = Frame(PayloadMap{{"a", 1}});
    cut.pop_back();
    // The two large numbers lie one beyond either end of an int, and the last frame lacks its
    // final byte.
    const PayloadBytes frames[] = {
        Frame(PayloadMap{{"list", PayloadList{true}}}),
        Frame(PayloadMap{{"big", std::int64_t{2147483648}}}),
        Frame(PayloadMap{{"small", std::int64_t{-2147483649}}}),
        Frame(PayloadMap{{"map", PayloadIntMap{{1, 2}}}}),
        Frame(PayloadMap::FromEntries({{"twice", 1}, {"twice", 2}})),
        Frame(PayloadList{}),
        Frame(PayloadMap{}, 3),
        Frame(PayloadMap{}, 70000),
        cut,
    };
    LogCapture log;
    for (const PayloadBytes& frame : frames)
        EXPECT_THROW(Response::Deserialize(frame), PayloadError) << PayloadText::HexDump(frame);
    // Each refused frame leaves exactly one line in the log.
    EXPECT_THAT(log.Lines, SizeIs(std::size(frames)));
}

TEST(Wire, TheLogShowsNoIdentifiers)
{
    const PayloadMap data{
        {"a", std::vector{1, 2}}, {"b", nullptr}, {"udid", "ZZ"}, {"connection", std::string(40, 'Z')}};
    EXPECT_EQ(PayloadText::GetString(data), "{a: [1, 2, ], b: null, udid: ***, connection: ***, }");
    // 5A is the letter Z in hex. The hidden values consist of nothing else and the rest of the
    // frame has none, so a single 5A would be a leak.
    EXPECT_THAT(PayloadText::HexDump(Frame(data)), Not(HasSubstr("5A")));
}

TEST(Wire, RequestIdentifiersDifferWithinASecond)
{
    // The virtual clock stands still between the two calls, so the time alone cannot make the
    // identifiers differ.
    Clock::MakeVirtual(0);
    const std::string first = QGSUtility::GenerateRequestIdentifier();
    EXPECT_THAT(first, MatchesRegex("[0-9a-f]{16}"));
    EXPECT_NE(first, QGSUtility::GenerateRequestIdentifier());
}

TEST(Wire, ACutZlibStreamIsNoText)
{
    const PayloadBytes hi{0x78, 0x9C, 0xCB, 0xC8, 0x04, 0x00, 0x01, 0x3B, 0x00, 0xD2};
    EXPECT_EQ(QGSUtility::DecompressAndDecode(hi), "hi");
    // Each shorter length must fail, from no bytes at all to all but the last one.
    for (std::size_t length = 0; length < hi.size(); ++length)
        EXPECT_THROW(QGSUtility::DecompressAndDecode(std::span(hi).first(length)), PayloadError);
}

TEST(Wire, ATextLongerThanOneReadInflatesWhole)
{
    std::string text;
    for (int line = 0; text.size() < 10'000; ++line)
        text += "{\"line\": " + std::to_string(line) + "}\n";
    EXPECT_EQ(QGSUtility::DecompressAndDecode(Deflated(text, 3000)), text);
    // The limit is inclusive: a text of exactly that size passes, and one byte less is too little.
    EXPECT_EQ(QGSUtility::DecompressAndDecode(Deflated(text, 4096), text.size()), text);
    EXPECT_THROW(QGSUtility::DecompressAndDecode(Deflated(text, 4096), text.size() - 1), PayloadError);
}

TEST(Wire, TheTimeZoneIsReportedInWholeHours)
{
    Clock::MakeVirtual(1'000'000);
    // Halves go to the even hour, so 5.5 gives 6 and 2.5 gives 2. Differences beyond a day lose 24
    // hours: 26 gives 2 and -30 gives -6. The 20 is held at 14.
    for (auto [hours, reported] : {std::pair{5.5, 6}, {2.5, 2}, {-3.5, -4}, {26.0, 2}, {-30.0, -6}, {20.0, 14}}) {
        // The server's time is set back from the local time by the wanted hours, so the difference
        // between them is the offset.
        Time::SetCurrentTimeServer(Time::CurrentTimeLocal() - hours * 3600);
        EXPECT_EQ(QGSUtility::GetTimeZoneOffsetInHours(), reported) << hours;
    }
}

TEST(RequestCache, BatchesTakeTheUnansweredFirstAndThenTheOldest)
{
    TemporaryFolder folder;
    CacheController cache(folder.Path());
    for (const Request& request : {Stamped(1, 5), Stamped(2, 3), Stamped(3, 4), Stamped(4, 4)})
        cache.AddToQueue(request);
    EXPECT_FALSE(cache.AddToQueue(Stamped(1, 9)));
    EXPECT_FALSE(cache.AddToQueue(Request::CreateRequest(RequestType::NoRequestType)));

    // Request 2 has the lowest time, 3. Requests 3 and 4 share time 4, and the one added first
    // wins.
    EXPECT_EQ(Order(cache.GetCachedAndQueued(2)), "23");
    cache.AddToQueue(Stamped(5, 1));
    // Request 5 is older than both, but the batch already taken is unanswered and goes first.
    EXPECT_EQ(Order(cache.GetCachedAndQueued(2)), "23");
    cache.RemoveMessage("2");
    // Request 3 is still unanswered and leads. The queue follows by time: 5 at 1, 4 at 4 and 1 at
    // 5.
    EXPECT_EQ(Order(CacheController(folder.Path()).GetCachedAndQueued(9)), "3541");
}

TEST(RequestCache, EveryKindOfValueSurvivesARestart)
{
    TemporaryFolder folder;
    Request request = Stamped(1, 2);
    request.Data = {{"flag", true},
                    {"long", std::int64_t{1} << 40},
                    {"float", 1.0f},
                    {"double", 1.0},
                    {"bytes", PayloadBytes{1, 2}},
                    {"nil", std::optional<int>()},
                    {"texts", std::set<std::string>{"a"}},
                    {"byName", std::map<std::string, bool>{{"a", false}}},
                    {"byId", std::map<int, std::map<int, int>>{{1, {{2, 3}}}}}};
    // This controller is gone at the end of the line, so the next one has nothing but the files to
    // read.
    CacheController(folder.Path()).AddToQueue(request);
    EXPECT_EQ(CacheController(folder.Path()).GetCachedAndQueued(1).at(0).ToRecord(), request.ToRecord());
}

TEST(RequestCache, ADamagedFileCostsOnlyItsOwnLists)
{
    TemporaryFolder folder;
    Cache<Request> queue;
    queue.AddMessageData(Stamped(1, 0));
    // The file holds the queue but not the list that should follow it. The queue has to be kept
    // all the same.
    const PayloadBytes withoutInQueue = MsgPackContext::Pack(PayloadList{queue.Serialize()});
    Files::WriteAtomically(folder.Path() / "queue.qgs", std::string(withoutInQueue.begin(), withoutInQueue.end()));
    Files::WriteAtomically(folder.Path() / "cache.qgs", "\x91\xC4\x7F");

    LogCapture log;
    EXPECT_EQ(CacheController(folder.Path()).OutgoingCount(), 1);
    // One problem for each of the two files.
    EXPECT_THAT(log.Problems, SizeIs(2));
}

TEST(RequestCache, AFileThatCannotBeReadIsReported)
{
    TemporaryFolder folder;
    // A folder in the file's place exists but cannot be read as a file. That must be reported and
    // not pass for a first run without files.
    std::filesystem::create_directory(folder.Path() / "cache.qgs");
    LogCapture log;
    EXPECT_EQ(CacheController(folder.Path()).OutgoingCount(), 0);
    EXPECT_THAT(log.Problems, ElementsAre(HasSubstr("cache.qgs")));
}

} // namespace
} // namespace Quorvel::Game
