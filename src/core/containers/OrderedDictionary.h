#pragma once

#include "core/containers/KeyedCollection2.h"

#include <initializer_list>

namespace Quorvel::Core {

/// A map that keeps its entries in the order in which they were added. Walk it with `for (auto& [key, value] : map)`.
/// Adding or removing an entry invalidates references to values; removal costs time in proportion to the count.
template <class TKey, class TValue, class TComparer = KeyComparer<TKey>,
          class TAllocator = std::allocator<std::pair<TKey, TValue>>>
class OrderedDictionary
{
public:
    using Entry = std::pair<TKey, TValue>;
    using Lookup = typename TComparer::Lookup;
    using key_type = TKey;
    using mapped_type = TValue;
    using value_type = Entry;

private:
    struct KeyOf
    {
        const TKey& operator()(const Entry& entry) const { return entry.first; }
    };
    using Storage = KeyedCollection2<TKey, Entry, KeyOf, TComparer, TAllocator>;

public:
    using iterator = typename Storage::iterator;
    using const_iterator = typename Storage::const_iterator;

    OrderedDictionary() = default;
    OrderedDictionary(std::initializer_list<Entry> entries)
    {
        for (const Entry& entry : entries)
            _entries.Add(entry);
    }

    using Entries = typename Storage::Items;

    /// Entries whose keys are known to differ, in their order.
    static OrderedDictionary FromUnique(Entries entries)
    {
        OrderedDictionary map;
        map._entries = Storage(std::move(entries));
        return map;
    }

    int Count() const { return _entries.Count(); }
    bool IsEmpty() const { return Count() == 0; }
    void Reserve(int count) { _entries.Reserve(count); }

    bool ContainsKey(Lookup key) const { return _entries.Contains(key); }
    int IndexOf(Lookup key) const { return _entries.IndexOf(key); }

    template <class TEquals = std::equal_to<>>
    bool ContainsValue(const TValue& value, TEquals equals = {}) const
    {
        return std::any_of(begin(), end(), [&](const Entry& entry) { return equals(entry.second, value); });
    }

    /// The key's value, or null.
    TValue* Find(Lookup key) { return const_cast<TValue*>(std::as_const(*this).Find(key)); }
    const TValue* Find(Lookup key) const
    {
        const int index = IndexOf(key);
        return index < 0 ? nullptr : &_entries.GetItems()[index].second;
    }

    /// Throws for an absent key.
    TValue& GetValue(Lookup key) { return _entries.At(_entries.PositionOf(key)).second; }
    const TValue& GetValue(Lookup key) const { return _entries.Get(key).second; }

    TValue GetOrDefault(Lookup key, TValue fallback = {}) const
    {
        if (const TValue* value = Find(key))
            return *value;
        return fallback;
    }

    bool TryGetValue(Lookup key, TValue& value) const
    {
        const TValue* found = Find(key);
        value = found ? *found : TValue{};
        return found != nullptr;
    }

    /// The key's value; an absent key is appended with an empty one.
    TValue& operator[](Lookup key)
    {
        if (TValue* value = Find(key))
            return *value;
        return _entries.AddUnchecked({TKey(key), TValue{}}).second;
    }

    /// Replaces the key's value where it stands, or appends the entry.
    void SetValue(Lookup key, TValue value)
    {
        if (TValue* existing = Find(key))
            *existing = std::move(value);
        else
            _entries.AddUnchecked({TKey(key), std::move(value)});
    }

    /// Add and Insert throw for a key that is present.
    void Add(TKey key, TValue value) { _entries.Add({std::move(key), std::move(value)}); }
    void Insert(int index, TKey key, TValue value) { _entries.Insert(index, {std::move(key), std::move(value)}); }

    const Entry& GetItem(int index) const { return _entries.At(index); }
    void SetItem(int index, TValue value)
    {
        if (index < 0 || index >= Count())
            ContainerErrors::BadPositionToSet(index);
        _entries.At(index).second = std::move(value);
    }

    bool Remove(Lookup key) { return _entries.Remove(key); }
    void RemoveAt(int index) { _entries.RemoveAt(index); }
    /// Removes the entries for which `matches(key, value)` holds; returns how many.
    int RemoveWhere(auto matches)
    {
        return _entries.RemoveWhere([&](const Entry& entry) { return matches(entry.first, entry.second); });
    }
    void Clear() { _entries.Clear(); }

    /// Keys and Values are copies, safe to walk while the dictionary changes.
    std::vector<TKey> Keys() const { return Column(&Entry::first); }
    std::vector<TValue> Values() const { return Column(&Entry::second); }

    /// The sorts are stable and take a three-way comparison.
    template <class TComparison = std::compare_three_way>
    void SortKeys(TComparison compare = {})
    {
        _entries.SortByKeys(compare);
    }

    template <class TComparison = std::compare_three_way>
    void SortValues(TComparison compare = {})
    {
        _entries.Sort([&](const Entry& a, const Entry& b) { return compare(a.second, b.second); });
    }

    /// Equal entries in the same order.
    bool operator==(const OrderedDictionary& other) const { return _entries.GetItems() == other._entries.GetItems(); }

    std::size_t size() const { return _entries.GetItems().size(); }
    bool empty() const { return IsEmpty(); }
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

private:
    template <class T>
    std::vector<T> Column(T Entry::*member) const
    {
        std::vector<T> column;
        column.reserve(size());
        for (const Entry& entry : _entries.GetItems())
            column.push_back(entry.*member);
        return column;
    }

    Storage _entries;
};

} // namespace Quorvel::Core
