#pragma once

#include "core/codec/JSONDecoder.h"
#include "net/Payload.h"

namespace Quorvel::Game {

class PlayerLook;

/// Reads what the server passes on from other players, which may be missing or damaged. Nothing here throws.
namespace AnswerFields {

/// The server writes a number as an integer, as a floating value or as a text.
std::optional<double> NumberAt(const PayloadMap& data, std::string_view key);
int IntAt(const PayloadMap& data, std::string_view key, int fallback = 0);

/// Nothing unless the value is a JSON text.
std::optional<JSONDecoder> JsonOf(const PayloadValue& value);
std::optional<JSONDecoder> JsonAt(const PayloadMap& data, std::string_view key);
std::shared_ptr<PlayerLook> LookAt(const PayloadMap& data, std::string_view key,
                                   std::shared_ptr<PlayerLook> fallback = nullptr);

} // namespace AnswerFields
} // namespace Quorvel::Game
