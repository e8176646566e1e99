/*
 * Reads typed values by key and hands back the caller's fallback when the key gives none. Plain
 * shapes go straight to the decoder's GetOr. Dictionaries that need their names parsed or their
 * entries filtered go through GetDict, which opens the value as a nested decoder and walks its
 * fields. The two pair readers have no fallback: the date intervals are built from the text pairs,
 * and both return an optional.
 */
#include "data/DecoderUtility.h"

#include "core/codec/GeometryCodec.h"

namespace Quorvel::Game::DecoderUtility {

int GetInt(IDecoder& coder, std::string_view key, int fallback)
{
    return coder.GetOr(key, fallback);
}

std::int64_t GetLong(IDecoder& coder, std::string_view key, std::int64_t fallback)
{
    return coder.GetOr(key, fallback);
}

float GetFloat(IDecoder& coder, std::string_view key, float fallback)
{
    return coder.GetOr(key, fallback);
}

double GetDouble(IDecoder& coder, std::string_view key, double fallback)
{
    return coder.GetOr(key, fallback);
}

bool GetBool(IDecoder& coder, std::string_view key, bool fallback)
{
    return coder.GetOr(key, fallback);
}

std::string GetString(IDecoder& coder, std::string_view key, std::string fallback)
{
    return coder.GetOr(key, std::move(fallback));
}

std::vector<int> GetIntList(IDecoder& coder, std::string_view key, std::vector<int> fallback)
{
    return coder.GetOr(key, std::move(fallback));
}

Strings GetStringList(IDecoder& coder, std::string_view key, Strings fallback)
{
    return coder.GetOr(key, std::move(fallback));
}

std::vector<Color> GetColorList(IDecoder& coder, std::string_view key, std::vector<Color> fallback)
{
    return coder.GetOr(key, std::move(fallback));
}

OrderedDictionary<int, int> GetDictIntInt(IDecoder& coder, std::string_view key, OrderedDictionary<int, int> fallback)
{
    return coder.GetOr(key, std::move(fallback));
}

// Field names are text, so each one is parsed into its number. A name that does not parse, or a
// value that is no int, drops that field alone; the fallback serves only when the key itself
// cannot be opened as fields.
OrderedDictionary<double, int> GetDictDoubleInt(IDecoder& coder, std::string_view key,
                                                OrderedDictionary<double, int> fallback)
{
    return GetDict(coder, key, std::move(fallback), NumberText::ParseDouble);
}

ByName<int> GetDictStringInt(IDecoder& coder, std::string_view key, ByName<int> fallback)
{
    return coder.GetOr(key, std::move(fallback));
}

ByName<float> GetDictStringFloat(IDecoder& coder, std::string_view key, ByName<float> fallback)
{
    return coder.GetOr(key, std::move(fallback));
}

ByName<std::string> GetDictStringString(IDecoder& coder, std::string_view key, ByName<std::string> fallback)
{
    return coder.GetOr(key, std::move(fallback));
}

// std::identity accepts every name, so only the values are filtered. If all of them fail, the
// result is an empty dictionary and not the fallback.
ByName<Strings> GetDictStringListString(IDecoder& coder, std::string_view key, ByName<Strings> fallback)
{
    return GetDict(coder, key, std::move(fallback), std::identity{});
}

// The field by field filter covers the outer level only. Each inner dictionary is read by a single
// Get, whose result decides whether that entry is kept.
ByName<ByName<double>> GetDictStringDictStringDouble(IDecoder& coder, std::string_view key,
                                                     ByName<ByName<double>> fallback)
{
    return GetDict(coder, key, std::move(fallback), std::identity{});
}

std::vector<ByName<std::string>> GetListDict(IDecoder& coder, std::string_view key,
                                             std::vector<ByName<std::string>> fallback)
{
    return coder.GetOr(key, std::move(fallback));
}

std::optional<std::vector<std::pair<std::string, std::string>>> GetStringPairList(IDecoder& coder, std::string_view key)
{
    // Read as lists of any length, so that a short one can be skipped without losing the rest.
    // ["a"] is dropped, and ["a", "b", "c"] gives the pair a and b.
    std::vector<Strings> lists;
    // Nothing here differs from an empty list, which means that the key was read but held no
    // usable pair.
    if (!coder.Get(key, lists))
        return std::nullopt;
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const Strings& texts : lists)
        if (texts.size() >= 2)
            pairs.emplace_back(texts[0], texts[1]);
    return pairs;
}

std::optional<std::vector<RecurringDateInterval>> GetRecurringDateIntervalList(IDecoder& coder, std::string_view key)
{
    const auto pairs = GetStringPairList(coder, key);
    if (!pairs)
        return std::nullopt;
    std::vector<RecurringDateInterval> intervals;
    // Parse writes a date even when it fails, so its return value alone decides whether the
    // interval is kept.
    for (const auto& pair : *pairs)
        if (RecurringDateInterval interval; RecurringDateInterval::Parse(pair, interval))
            intervals.push_back(interval);
    return intervals;
}

} // namespace Quorvel::Game::DecoderUtility
