#pragma once

#include "core/codec/JSONDecoder.h"
#include "core/containers/OrderedDictionary.h"
#include "data/RecurringDateInterval.h"

#include <vector>

namespace Quorvel::Host {
struct Color;
}

/// Getters that return the value under a key, or the fallback when it is absent or of another shape. In the templates,
/// T is a record or a shared_ptr to one. For the plain shapes, IDecoder::GetOr does the same for any type.
namespace Quorvel::Game::DecoderUtility {

using Strings = std::vector<std::string>;
template <class T>
using ByName = OrderedDictionary<std::string, T>;

int GetInt(IDecoder& coder, std::string_view key, int fallback = 0);
std::int64_t GetLong(IDecoder& coder, std::string_view key, std::int64_t fallback = 0);
float GetFloat(IDecoder& coder, std::string_view key, float fallback = 0);
double GetDouble(IDecoder& coder, std::string_view key, double fallback = 0);
bool GetBool(IDecoder& coder, std::string_view key, bool fallback = false);
std::string GetString(IDecoder& coder, std::string_view key, std::string fallback = {});
std::vector<int> GetIntList(IDecoder& coder, std::string_view key, std::vector<int> fallback = {});
Strings GetStringList(IDecoder& coder, std::string_view key, Strings fallback = {});
std::vector<Color> GetColorList(IDecoder& coder, std::string_view key, std::vector<Color> fallback);
OrderedDictionary<int, int> GetDictIntInt(IDecoder& coder, std::string_view key,
                                          OrderedDictionary<int, int> fallback = {});
OrderedDictionary<double, int> GetDictDoubleInt(IDecoder& coder, std::string_view key,
                                                OrderedDictionary<double, int> fallback = {});
ByName<int> GetDictStringInt(IDecoder& coder, std::string_view key, ByName<int> fallback = {});
ByName<float> GetDictStringFloat(IDecoder& coder, std::string_view key, ByName<float> fallback = {});
ByName<std::string> GetDictStringString(IDecoder& coder, std::string_view key, ByName<std::string> fallback = {});
ByName<Strings> GetDictStringListString(IDecoder& coder, std::string_view key, ByName<Strings> fallback = {});
ByName<ByName<double>> GetDictStringDictStringDouble(IDecoder& coder, std::string_view key,
                                                     ByName<ByName<double>> fallback = {});
std::vector<ByName<std::string>> GetListDict(IDecoder& coder, std::string_view key,
                                             std::vector<ByName<std::string>> fallback = {});

/// Unlike the decoder's own read, this skips a pair that lacks its two texts. Nothing for an absent key.
std::optional<std::vector<std::pair<std::string, std::string>>> GetStringPairList(IDecoder& coder,
                                                                                  std::string_view key);
/// Skips the pairs that are no dates. Nothing for an absent key.
std::optional<std::vector<RecurringDateInterval>> GetRecurringDateIntervalList(IDecoder& coder, std::string_view key);

template <class T>
T GetObject(IDecoder& coder, std::string_view key, T fallback = {})
{
    return coder.GetOr(key, std::move(fallback));
}

template <class T>
std::vector<T> GetObjectList(IDecoder& coder, std::string_view key, std::vector<T> fallback = {})
{
    return coder.GetOr(key, std::move(fallback));
}

/// The fields whose name `parseKey` accepts and whose value reads as a T.
template <class TKey, class T>
OrderedDictionary<TKey, T> GetDict(IDecoder& coder, std::string_view key, OrderedDictionary<TKey, T> fallback,
                                   auto parseKey)
{
    JSONDecoder fields;
    if (!coder.Get(key, fields))
        return fallback;
    OrderedDictionary<TKey, T> map;
    std::string name;
    for (int i = 0; i < fields.Count() && fields.GetKey(i, name); ++i) {
        const std::optional<TKey> parsed = parseKey(name);
        if (T value{}; parsed && fields.Get(name, value))
            map.SetValue(*parsed, std::move(value));
    }
    return map;
}

template <class T>
OrderedDictionary<double, T> GetDictDoubleObject(IDecoder& coder, std::string_view key,
                                                 OrderedDictionary<double, T> fallback = {})
{
    return GetDict(coder, key, std::move(fallback), NumberText::ParseDouble);
}

template <class T>
OrderedDictionary<int, T> GetDictIntObject(IDecoder& coder, std::string_view key,
                                           OrderedDictionary<int, T> fallback = {})
{
    return GetDict(coder, key, std::move(fallback), NumberText::ParseInt);
}

template <class T>
ByName<T> GetDictStringObject(IDecoder& coder, std::string_view key, ByName<T> fallback = {})
{
    return GetDict(coder, key, std::move(fallback), std::identity{});
}

} // namespace Quorvel::Game::DecoderUtility
