#pragma once

#include "net/Request.h"

namespace Quorvel::Game {

/// Says who is sending a frame. Its values are taken when it is made.
struct Header
{
    Header(Game::MessageType messageType, std::optional<std::string> sessionIdentifier);

    std::optional<std::string> ConnectionIdentifier;
    Game::MessageType MessageType;
    std::string Udid;
    std::string Version;
    PlatformType Platform;
    std::optional<std::string> AdvertisingId;
    int BuildType;
    /// Control frames only.
    std::optional<RequestType> Type;
    std::string Idfv;

    PayloadMap ToRecord() const;
    std::string ToString() const;
};

/// A frame on its way to the server.
class Message
{
public:
    Game::Header Header;

    virtual ~Message() = default;

    /// Nothing, with the reason logged, when it cannot be packed.
    std::optional<PayloadBytes> Serialize() const;
    virtual std::string ToString() const = 0;

protected:
    explicit Message(Game::Header header) : Header(std::move(header)) {}
    virtual PayloadMap ToRecord() const;
};

/// A batch of requests.
class GameMessage final : public Message
{
public:
    std::vector<Request> Requests;

    GameMessage(std::vector<Request> requests, std::optional<std::string> sessionIdentifier);
    std::string ToString() const override;

private:
    PayloadMap ToRecord() const override;
};

/// A header alone, which attaches to the session's queues or keeps the connection alive.
class ControlMessage final : public Message
{
public:
    ControlMessage(RequestType type, std::optional<std::string> sessionIdentifier);
    std::string ToString() const override;
};

} // namespace Quorvel::Game
