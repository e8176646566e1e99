#pragma once

#include "net/Payload.h"
#include "net/Protocol.h"

#include <memory>
#include <span>

namespace Quorvel::Game {

class WorkerResponse;

/// A frame that came from the server.
class Response
{
public:
    Game::ResponseType ResponseType{};
    PayloadMap Data;

    virtual ~Response() = default;

    /// Null, with an error logged, for a message type that the server does not send. A malformed frame is logged and
    /// throws PayloadError. Safe on any thread.
    static std::unique_ptr<Response> Deserialize(std::span<const std::uint8_t> bytes);
    static WorkerResponse CreateTimeoutResponse(std::string identifier);

    virtual Game::MessageType MessageType() const = 0;
    virtual std::string ToString() const = 0;

    StatusType Status() const;

    /// The fallback when the key is missing; an empty text, list or map when it holds nil.
    /// Throws PayloadError for a value of another kind (Data.GetOrDefault does not).
    template <class T>
    T GetOrDefault(std::string_view key, T fallback = {}) const
    {
        const PayloadValue* value = Data.Find(key);
        if (!value)
            return fallback;
        return value->IsNil() && !std::is_arithmetic_v<T> ? T{} : value->As<T>();
    }

protected:
    Response() = default;
    Response(const Response&) = default;
    Response& operator=(const Response&) = default;
};

/// The answer of a game-logic worker, usually to one request.
class WorkerResponse final : public Response
{
public:
    /// The request it answers; empty when it names none.
    std::string Identifier;
    /// The same for all, so that parked answers stay in their order of arrival.
    static constexpr double Timestamp = 0;

    WorkerResponse() = default;
    /// An answer made on this device.
    WorkerResponse(Game::ResponseType type, std::string identifier, StatusType status, const PayloadMap& data = {});

    /// The form it has in the cache files.
    PayloadMap ToRecord() const;
    static WorkerResponse FromRecord(const PayloadMap& record);

    Game::MessageType MessageType() const override { return Game::MessageType::WorkerResponse; }
    std::string ToString() const override;
};

/// An answer of the socket server about the session itself.
class WebserverResponse final : public Response
{
public:
    /// The requests it answers.
    std::vector<std::string> Identifiers;

    Game::MessageType MessageType() const override { return Game::MessageType::WebserverResponse; }
    std::string ToString() const override;
};

} // namespace Quorvel::Game
