#pragma once

#include "net/Payload.h"
#include "net/Protocol.h"

#include <span>

/// The mapping between payload values and MessagePack. It keeps no state, so any thread may use it.
/// The readers take the first value of their input, ignore what follows, and throw PayloadError on anything else.
namespace Quorvel::Game::MsgPackContext {

constexpr int MaxNesting = 64;
constexpr int MaxValues = 1'000'000;

/// An incoming frame, before its message type has been looked at.
struct Frame
{
    Game::ResponseType ResponseType{};
    Game::MessageType MessageType{};
    std::optional<std::string> Identifier;
    PayloadMap Data;
};

/// Throws PayloadError when the value is nested too deeply to be read back.
PayloadBytes Pack(const PayloadValue& value);

/// Reads what Pack wrote, whatever its kinds: packing the result gives the same bytes.
PayloadValue UnpackStored(std::span<const std::uint8_t> bytes);

/// Reads a frame of the server. Numbers in its data become ints or doubles; a boolean, an integer beyond 32 bits,
/// an extension value or a key that is not text refuses the whole frame.
Frame UnpackFrame(std::span<const std::uint8_t> bytes);

} // namespace Quorvel::Game::MsgPackContext
