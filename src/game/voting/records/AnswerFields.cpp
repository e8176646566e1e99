/*
 * Turns loosely typed values of a server answer into numbers, JSON decoders and looks, with an
 * empty optional or the caller's fallback for what cannot be read. The readers build on each
 * other: IntAt on NumberAt, and LookAt on JsonAt, which leaves the parsing to JsonOf.
 */
#include "game/voting/records/AnswerFields.h"

#include "core/log/GameLog.h"
#include "data/player/PlayerLook.h"
#include "host/base/Numbers.h"

namespace Quorvel::Game::AnswerFields {

std::optional<double> NumberAt(const PayloadMap& data, std::string_view key)
{
    // The types are tried in turn, so 12, 12.0 and the text "12" give the same number.
    if (const int* whole = data.TryGetValue<int>(key))
        return *whole;
    const double* floating = data.TryGetValue<double>(key);
    const std::optional<double> number =
        floating ? *floating : NumberText::ParseDouble(data.GetOrDefault<std::string>(key));
    // Infinity and NaN count as unreadable, so the caller's fallback applies to them too.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

int IntAt(const PayloadMap& data, std::string_view key, int fallback)
{
    return ToInt(NumberAt(data, key).value_or(fallback));
}

std::optional<JSONDecoder> JsonOf(const PayloadValue& value)
{
    const auto* text = value.TryAs<std::string>();
    if (!text || text->empty())
        return std::nullopt;
    try {
        return JSONDecoder(*text);
    } catch (const FormatError& error) {
        // A damaged part is logged and then treated like a missing one, so the rest of the answer
        // can still be used.
        GameLog::WarningFormat("Cannot read a part of the server's answer: {0}", error.what());
        return std::nullopt;
    }
}

std::optional<JSONDecoder> JsonAt(const PayloadMap& data, std::string_view key)
{
    const PayloadValue* value = data.Find(key);
    return value ? JsonOf(*value) : std::nullopt;
}

std::shared_ptr<PlayerLook> LookAt(const PayloadMap& data, std::string_view key, std::shared_ptr<PlayerLook> fallback)
{
    std::optional<JSONDecoder> json = JsonAt(data, key);
    // Decoding fills a new look, so a failure halfway leaves the fallback untouched.
    const auto look = std::make_shared<PlayerLook>();
    return json && look->Decode(*json) ? look : fallback;
}

} // namespace Quorvel::Game::AnswerFields
