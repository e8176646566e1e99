/*
 * Builds the frames that go to the server. A header takes its values from GameBridge when it is
 * made, and Serialize packs whatever record the message's own ToRecord gives: the header alone for
 * a control frame, the header and the requests for a game frame. The ToString methods give a
 * readable form of the same frame, with the identifiers in the header masked.
 */
#include "net/Message.h"

#include "core/utility/Format.h"
#include "host/base/Log.h"
#include "net/GameBridge.h"
#include "net/MsgPackContext.h"
#include "net/PayloadText.h"

namespace Quorvel::Game {

Header::Header(Game::MessageType messageType, std::optional<std::string> sessionIdentifier)
    : ConnectionIdentifier(std::move(sessionIdentifier)), MessageType(messageType), Udid(GameBridge::UDID()),
      Version(GameBridge::GameVersion()), Platform(GameBridge::GetPlatform()),
      BuildType(static_cast<int>(GameBridge::GetBuildType())), Idfv(GameBridge::Idfv())
{
    // An empty identifier leaves the member unset, so that the record has no such key instead of
    // an empty text.
    if (std::string id = GameBridge::AdvertisingId(); !id.empty())
        AdvertisingId = std::move(id);
}

PayloadMap Header::ToRecord() const
{
    const PayloadMap members{{"connection", ConnectionIdentifier},
                             {"messageType", MessageType},
                             {"udid", Udid},
                             {"game", GameBridge::GameIdentifier},
                             {"version", Version},
                             {"platform", Platform},
                             {"advertisingId", AdvertisingId},
                             {"buildType", BuildType},
                             {"requestType", Type},
                             {"idfv", Idfv}};
    PayloadMap record;
    // Optional members without a value are dropped here. A game frame with neither session nor
    // advertising identifier also has no request type, so 7 of the 10 keys remain.
    for (const auto& [key, value] : members) {
        if (!value.IsNil())
            record[key] = value;
    }
    return record;
}

std::string Header::ToString() const
{
    // The placeholders go by argument number, not by position: {2} after "Conn=" takes the third
    // argument, the masked connection. Keep the numbers in step when the arguments change.
    std::string text =
        Format("[Header Conn={2} MessageType={0} Version={3} Udid={1} Platform={4}]", NameOf(MessageType),
               PayloadText::Mask(Udid), PayloadText::Mask(ConnectionIdentifier.value_or("")), Version,
               static_cast<int>(Platform));
    return Type ? Format("[ControlHeader RequestType={0} {1}]", NameOf(*Type), text) : text;
}

std::optional<PayloadBytes> Message::Serialize() const
{
    // Only a PayloadError turns into an empty result; any other exception reaches the caller.
    try {
        return MsgPackContext::Pack(ToRecord());
    } catch (const PayloadError& error) {
        Log::Error(error.what());
        return std::nullopt;
    }
}

PayloadMap Message::ToRecord() const
{
    return {{"header", Header.ToRecord()}};
}

GameMessage::GameMessage(std::vector<Request> requests, std::optional<std::string> sessionIdentifier)
    : Message({MessageType::Game, std::move(sessionIdentifier)}), Requests(std::move(requests))
{
}

PayloadMap GameMessage::ToRecord() const
{
    PayloadList requests;
    for (const Request& request : Requests)
        requests.push_back(request.ToRecord());
    // The base record brings the header, so both kinds of frame carry it under the same key.
    PayloadMap record = Message::ToRecord();
    record["requests"] = std::move(requests);
    return record;
}

std::string GameMessage::ToString() const
{
    std::string requests;
    // The line break goes before every request but the first, so the list has none at either end.
    for (const Request& request : Requests)
        requests += (requests.empty() ? "" : "\n") + request.ToString();
    return Format("---- GameMessage ----\nRequests={0}\nHeader={1}]", requests, Header);
}

ControlMessage::ControlMessage(RequestType type, std::optional<std::string> sessionIdentifier)
    : Message({MessageType::Control, std::move(sessionIdentifier)})
{
    // Set after the base is built, as the header's constructor takes no request type. It adds
    // "requestType" to the record and makes Header::ToString choose the ControlHeader form.
    Header.Type = type;
}

std::string ControlMessage::ToString() const
{
    return Format("---- ControlMessage ----\nHeader={0}]", Header);
}

} // namespace Quorvel::Game
