#pragma once

#include "core/containers/KeyedCollection2.h"
#include "core/utility/Format.h"
#include "host/base/Random.h"

/// Operations on lists and on tables keyed by number.
namespace Quorvel::Core::CollectionUtility {

template <class T>
std::vector<T>& ExtendInPlace(std::vector<T>& list, const auto& more)
{
    // Through a copy, so that a list may be extended by itself.
    std::vector<T> added(more.begin(), more.end());
    list.insert(list.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    return list;
}

template <class T>
std::vector<T> Extend(std::vector<T> list, const auto& more)
{
    ExtendInPlace(list, more);
    return list;
}

/// An empty value for an empty list.
template <class TList>
typename TList::value_type RandomElement(const TList& list)
{
    if (list.empty())
        return {};
    return *std::next(list.begin(), Random::Range(0, static_cast<int>(list.size())));
}

template <class T>
void Shuffle(std::vector<T>& list)
{
    const int count = static_cast<int>(list.size());
    for (int i = 0; i + 1 < count; ++i)
        std::iter_swap(list.begin() + i, list.begin() + Random::Range(i, count));
}

/// Throws std::out_of_range when the list has fewer than `count` elements.
template <class T>
std::vector<T> RandomElements(std::vector<T> list, int count)
{
    if (count < 0 || count > std::ssize(list))
        throw std::out_of_range(Format("Cannot pick {0} of {1} elements.", count, list.size()));
    Shuffle(list);
    list.erase(list.begin() + count, list.end());
    return list;
}

/// Sorts by a three-way comparison. Equal elements keep their order.
template <class T, class TComparison>
void StableSort(std::vector<T>& list, TComparison compare)
{
    std::stable_sort(list.begin(), list.end(), Comparer2<TComparison>{compare});
}

bool Contains(const auto& collection, auto match)
{
    return std::any_of(collection.begin(), collection.end(), match);
}

/// For a collection with RemoveAt, such as an observable one. Every element is tested before any is removed.
void RemoveWhere(auto& collection, auto match)
{
    std::vector<bool> matches;
    for (const auto& element : std::as_const(collection))
        matches.push_back(match(element));
    for (int i = static_cast<int>(matches.size()) - 1; i >= 0; --i)
        if (matches[i])
            collection.RemoveAt(i);
}

/// The elements' texts with the separator between them.
template <class TSequence>
std::string ListToString(const TSequence& sequence, std::string_view separator = {})
{
    std::string text;
    std::string_view between;
    for (const auto& element : sequence)
        text.append(std::exchange(between, separator)).append(ToText(element));
    return text;
}

template <class TMap>
std::vector<typename TMap::key_type> KeysOf(const TMap& map)
{
    std::vector<typename TMap::key_type> keys;
    for (const auto& entry : map)
        keys.push_back(entry.first);
    return keys;
}

/// The smallest key above the threshold; when there is none, the largest key, but at least 0. An integer key that
/// equals the threshold counts as above it, a double key does not. Text keys are integers, else a FormatError.
double GetLowestKeyOverThreshold(const std::vector<double>& keys, double threshold);
int GetLowestKeyOverThreshold(const std::vector<int>& keys, int threshold);
std::string GetLowestKeyOverThreshold(const std::vector<std::string>& keys, int threshold);

template <class TMap, class = typename TMap::mapped_type>
typename TMap::key_type GetLowestKeyOverThreshold(const TMap& map, auto threshold)
{
    return GetLowestKeyOverThreshold(KeysOf(map), threshold);
}

/// For any ordinary table, the threshold rounded and at least 1, whether or not that is a key; 1 for an empty table.
double GetClosestRoundedKey(std::vector<double> keys, double threshold);

template <class TMap, class = typename TMap::mapped_type>
double GetClosestRoundedKey(const TMap& map, double threshold)
{
    return GetClosestRoundedKey(KeysOf(map), threshold);
}

} // namespace Quorvel::Core::CollectionUtility
