/*
 * Turns frames from the server into response objects, and worker responses into records and back.
 * Deserialize unpacks the bytes and hands the frame to Build, which picks the class by message
 * type and moves the data in. The status is no member of its own but lives in Data under "status",
 * so it travels with the data through records and logs.
 */
#include "net/Response.h"

#include "core/utility/Format.h"
#include "host/base/Log.h"
#include "net/MsgPackContext.h"
#include "net/PayloadText.h"

namespace Quorvel::Game {

namespace {

// Takes the frame by value so that its data can be moved out at the end. Whatever is needed from
// the data, such as the list under "requests", has to be read before that move; the list also
// stays in Data.
std::unique_ptr<Response> Build(MsgPackContext::Frame frame)
{
    std::unique_ptr<Response> response;
    if (frame.MessageType == MessageType::WebserverResponse) {
        auto webserver = std::make_unique<WebserverResponse>();
        for (const PayloadValue& identifier : frame.Data.Get<PayloadList>("requests"))
            webserver->Identifiers.push_back(identifier.As<std::string>());
        response = std::move(webserver);
    } else if (frame.MessageType == MessageType::WorkerResponse) {
        auto worker = std::make_unique<WorkerResponse>();
        // A frame without an identifier is accepted and gives an empty one.
        worker->Identifier = frame.Identifier.value_or("");
        response = std::move(worker);
    } else {
        Log::Error("Unknown message type: " + NameOf(frame.MessageType));
        return nullptr;
    }
    response->ResponseType = frame.ResponseType;
    response->Data = std::move(frame.Data);
    return response;
}

} // namespace

std::unique_ptr<Response> Response::Deserialize(std::span<const std::uint8_t> bytes)
{
    try {
        return Build(MsgPackContext::UnpackFrame(bytes));
    } catch (const std::exception&) {
        // The dump masks identifiers and is cut for long frames. The bare throw then passes on the
        // original exception with its own type, so callers can still catch PayloadError.
        Log::Info(PayloadText::HexDump(bytes));
        throw;
    }
}

WorkerResponse Response::CreateTimeoutResponse(std::string identifier)
{
    // The data of such an answer holds nothing but the status, Timeout.
    return {ResponseType::Rejected, std::move(identifier), StatusType::Timeout};
}

StatusType Response::Status() const
{
    // An answer that has no status reports NoStatus, not OK. A status of the wrong kind throws
    // here.
    return StatusType{GetOrDefault("status", static_cast<int>(StatusType::NoStatus))};
}

WorkerResponse::WorkerResponse(Game::ResponseType type, std::string identifier, StatusType status,
                               const PayloadMap& data)
    : Identifier(std::move(identifier))
{
    // ResponseType and Data belong to the base class, so they are assigned here and cannot stand
    // in the initializer list.
    ResponseType = type;
    Data["status"] = status;
    Data.Merge(data);
}

PayloadMap WorkerResponse::ToRecord() const
{
    PayloadMap header{{"responseType", ResponseType}, {"messageType", MessageType()}};
    // The key is omitted for an empty identifier, and FromRecord falls back to an empty text, so
    // such an answer survives the round trip.
    if (!Identifier.empty())
        header["requestId"] = Identifier;
    return {{"data", Data}, {"header", header}};
}

WorkerResponse WorkerResponse::FromRecord(const PayloadMap& record)
{
    const PayloadMap& header = record.Get<PayloadMap>("header");
    WorkerResponse response;
    response.ResponseType = Game::ResponseType{header.Get<int>("responseType")};
    response.Identifier = header.GetOrDefault<std::string>("requestId");
    response.Data = record.Get<PayloadMap>("data");
    return response;
}

std::string WorkerResponse::ToString() const
{
    // Asks Data directly instead of calling Status(), since this lookup does not throw for a value
    // of another kind and logging must not fail on an odd answer.
    const StatusType status{Data.GetOrDefault("status", static_cast<int>(StatusType::NoStatus))};
    return Format(
        "---- WorkerResponse ----\nResponseType: {0}, Status: {1}\nRequestID: {2}\nMessageType: {3}\nData: {4}\n",
        NameOf(ResponseType), NameOf(status), Identifier, NameOf(MessageType()), PayloadText::GetString(Data));
}

std::string WebserverResponse::ToString() const
{
    std::string identifiers;
    // The separator goes before each identifier except the first, giving "a, b".
    for (const std::string& identifier : Identifiers)
        identifiers += (identifiers.empty() ? "" : ", ") + identifier;
    std::string text =
        Format("---- WebserverResponse ----\nResponseType: {0}\nRequestIDs: {1}\nMessageType: {2}\nData: {3}",
               NameOf(ResponseType), identifiers, NameOf(MessageType()), PayloadText::GetString(Data));
    // A missing time counts as 0, and the line is then left out.
    if (double serverTime = Data.GetOrDefault("serverTime", 0.0); serverTime > 0)
        text += Format("\nServerTime: {0}", serverTime);
    return text + "\n";
}

} // namespace Quorvel::Game
