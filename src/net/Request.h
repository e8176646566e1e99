#pragma once

#include "net/Payload.h"
#include "net/Protocol.h"

namespace Quorvel::Game {

/// One thing the server is asked to do. Its answer carries the identifier back.
struct Request
{
    Game::RequestType RequestType{};
    std::string Identifier;
    /// When it was made, on the server's clock.
    double Timestamp = 0;
    PayloadMap Data;

    /// By default with a fresh identifier and the current time.
    static Request CreateRequest(Game::RequestType type, std::optional<std::string> identifier = {},
                                 std::optional<double> timestamp = {});
    static Request CreateRequest(Game::RequestType type, PayloadMap data);

    static Request CreateSessionInitRequest();
    static Request CreateFirstCommunicationRequest(const std::string& gameServicesId,
                                                   const std::string& socialNetworkId,
                                                   const std::string& storeAccountId, PayloadMap hashes);
    static Request CreateChangeUdidRequest(const std::string& udid);
    static Request CreateChangeAdvertisingIdRequest(const std::string& advertisingId);
    static Request CreateChangeCountryCodeRequest(const std::string& countryCode);
    static Request CreateChangeTimeZoneOffsetRequest(int hours);
    static Request CreateChangeLanguageCodeRequest(const std::string& languageCode);
    static Request CreateSessionEndRequest(std::string identifier);
    static Request CreatePushTokenRequest(const std::string& token);
    static Request CreateGetSaveGameRequest(const std::string& uuid);
    static Request CreateGetServerTimeRequest();
    static Request CreateVisitSaveGameRequest(const std::string& username);

    /// The form it has on the wire and in the cache files.
    PayloadMap ToRecord() const;
    static Request FromRecord(const PayloadMap& record);

    std::string ToString() const;
};

} // namespace Quorvel::Game
