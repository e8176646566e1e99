/*
 * Builds the requests that are sent to the server and converts them to and from their record form.
 * The named factories all go through the two CreateRequest overloads, which supply identifier and
 * timestamp, and add only their type and data. ToRecord and FromRecord mirror each other, while
 * ToString is a one-way form for the log.
 */
#include "net/Request.h"

#include "core/time/GameTime.h"
#include "core/utility/Format.h"
#include "net/GameBridge.h"
#include "net/PayloadText.h"
#include "net/QGSUtility.h"

namespace Quorvel::Game {

Request Request::CreateRequest(Game::RequestType type, std::optional<std::string> identifier,
                               std::optional<double> timestamp)
{
    // Aggregate initialization, so the order must follow the members of Request. An identifier
    // that is given is used as it is, even an empty one; only an absent one is generated, which
    // also advances the chain in QGSUtility.
    return {type,
            identifier ? std::move(*identifier) : QGSUtility::GenerateRequestIdentifier(),
            timestamp.value_or(Time::CurrentTimeServer()),
            {}};
}

Request Request::CreateRequest(Game::RequestType type, PayloadMap data)
{
    // Goes through the other overload for a fresh identifier and the current time, then replaces
    // the empty data.
    Request request = CreateRequest(type);
    request.Data = std::move(data);
    return request;
}

Request Request::CreateSessionInitRequest()
{
    return CreateRequest(RequestType::SessionInit);
}

Request Request::CreateFirstCommunicationRequest(const std::string& gameServicesId, const std::string& socialNetworkId,
                                                 const std::string& storeAccountId, PayloadMap hashes)
{
    Request request = CreateRequest(RequestType::FirstCommunication);
    // An account that is not known is left out rather than sent as an empty text, whereas "hashes"
    // is sent even when the map is empty.
    if (!gameServicesId.empty())
        request.Data["gamecenterId"] = gameServicesId;
    if (!storeAccountId.empty())
        request.Data["googleplayId"] = storeAccountId;
    if (!socialNetworkId.empty())
        request.Data["facebookId"] = socialNetworkId;
    request.Data["hashes"] = std::move(hashes);
    return request;
}

Request Request::CreateChangeUdidRequest(const std::string& udid)
{
    return CreateRequest(RequestType::UpdateUDID, PayloadMap{{"newUdid", udid}});
}

Request Request::CreateChangeAdvertisingIdRequest(const std::string& advertisingId)
{
    return CreateRequest(RequestType::UpdateAdID, PayloadMap{{"newAdvertisingId", advertisingId}});
}

Request Request::CreateChangeCountryCodeRequest(const std::string& countryCode)
{
    // Model and operating system are read when the request is made, and travel along with each
    // change of country.
    return CreateRequest(RequestType::UpdateCountryCode,
                         PayloadMap{{"newCountryCode", countryCode},
                                    {"deviceModel", GameBridge::DeviceModel()},
                                    {"operatingSystem", GameBridge::OperatingSystem()}});
}

Request Request::CreateChangeTimeZoneOffsetRequest(int hours)
{
    return CreateRequest(RequestType::UpdateTimeZoneOffset, PayloadMap{{"newTimeZoneOffset", hours}});
}

Request Request::CreateChangeLanguageCodeRequest(const std::string& languageCode)
{
    return CreateRequest(RequestType::UpdateLanguageCode, PayloadMap{{"newLanguageCode", languageCode}});
}

Request Request::CreateSessionEndRequest(std::string identifier)
{
    // The caller chooses the identifier here, so it knows beforehand which one the answer will
    // name. A string selects the overload with the optional identifier, not the one taking data.
    return CreateRequest(RequestType::SessionEnd, std::move(identifier));
}

Request Request::CreatePushTokenRequest(const std::string& token)
{
    return CreateRequest(RequestType::PushNotificationToken, PayloadMap{{"token", token}});
}

Request Request::CreateGetSaveGameRequest(const std::string& uuid)
{
    return CreateRequest(RequestType::GetSaveGame, PayloadMap{{"uuid", uuid}});
}

Request Request::CreateGetServerTimeRequest()
{
    return CreateRequest(RequestType::GetServerTime);
}

Request Request::CreateVisitSaveGameRequest(const std::string& username)
{
    return CreateRequest(RequestType::GetVisitSaveGame, PayloadMap{{"username", username}});
}

PayloadMap Request::ToRecord() const
{
    // FromRecord reads these same four keys, so a key renamed here must be renamed there, and
    // cache files already written would still hold the old one.
    return {{"requestType", RequestType}, {"requestId", Identifier}, {"timestamp", Timestamp}, {"data", Data}};
}

Request Request::FromRecord(const PayloadMap& record)
{
    // The type is stored as its number, and one without a name is kept rather than refused.
    return {Game::RequestType{record.Get<int>("requestType")}, record.Get<std::string>("requestId"),
            record.Get<double>("timestamp"), record.Get<PayloadMap>("data")};
}

std::string Request::ToString() const
{
    // PayloadText masks the data, so a UDID change prints as {newUdid: ***, }, but the identifier
    // and the timestamp appear in full.
    return Format("[Request: RequestType={0}, Identifier={1}, Timestamp={2}, Data={3}]", NameOf(RequestType),
                  Identifier, Timestamp, PayloadText::GetString(Data));
}

} // namespace Quorvel::Game
