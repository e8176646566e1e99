#pragma once

#include "host/base/Namespaces.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quorvel::Core {

/// The errors of the keyed containers, kept out of line so that the templates stay small.
namespace ContainerErrors {
[[noreturn]] void DuplicateKey(std::string_view key);
[[noreturn]] void MissingKey(std::string_view key);
[[noreturn]] void BadPosition(int index);
[[noreturn]] void BadPositionToSet(int index);
[[noreturn]] void ChangedWhileWalked();

template <class TKey>
std::string KeyText(const TKey& key)
{
    if constexpr (std::is_convertible_v<const TKey&, std::string_view>)
        return std::string(key);
    else if constexpr (std::is_arithmetic_v<TKey>)
        return std::to_string(key);
    else if constexpr (std::is_enum_v<TKey>)
        return std::to_string(static_cast<long long>(key));
    else
        return "(object)";
}
} // namespace ContainerErrors

/// Key equality by the key type's own rules. A replacement offers the same three members.
template <class TKey>
struct KeyComparer
{
    /// How a key is passed to a lookup: texts go as views, so that a literal costs no allocation.
    using Lookup = std::conditional_t<std::is_same_v<TKey, std::string>, std::string_view, const TKey&>;

    static std::size_t Hash(Lookup key) { return std::hash<std::remove_cvref_t<Lookup>>{}(key); }
    static bool Equals(Lookup a, Lookup b) { return a == b; }
};

/// Turns a three-way comparison (negative, zero, positive) into the "less" that sorts take.
template <class TComparison>
struct Comparer2
{
    TComparison Compare;

    bool operator()(const auto& a, const auto& b) const
    {
        static_assert(!std::is_same_v<decltype(Compare(a, b)), bool>, "Expected a three-way comparison, not a less");
        return Compare(a, b) < 0;
    }
};

/// A list whose items carry unique keys and are found by key in constant time. As with a vector, adding or removing
/// an item invalidates references; a walk that is under way then throws at its next step.
template <class TKey, class TItem, class TKeyOf, class TComparer = KeyComparer<TKey>,
          class TAllocator = std::allocator<TItem>>
class KeyedCollection2
{
public:
    using Lookup = typename TComparer::Lookup;
    using Items = std::vector<TItem, TAllocator>;

    template <class TOwner, class TValue>
    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TItem;
        using difference_type = std::ptrdiff_t;
        using pointer = TValue*;
        using reference = TValue&;

        Iterator() = default;
        Iterator(TOwner* owner, int index) : _owner(owner), _index(index), _count(owner->Count()) {}

        TValue& operator*() const { return _owner->_items[_index]; }
        TValue* operator->() const { return &**this; }
        bool operator==(const Iterator& other) const { return _index == other._index; }

        Iterator& operator++()
        {
            if (_count != _owner->Count())
                ContainerErrors::ChangedWhileWalked();
            ++_index;
            return *this;
        }

        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }

    private:
        TOwner* _owner = nullptr;
        int _index = 0;
        int _count = 0;
    };

    using iterator = Iterator<KeyedCollection2, TItem>;
    using const_iterator = Iterator<const KeyedCollection2, const TItem>;

    static decltype(auto) GetKeyForItem(const TItem& item) { return TKeyOf{}(item); }

    KeyedCollection2() = default;
    /// Takes items whose keys are known to differ: one index is built, where adding them one by one builds several.
    explicit KeyedCollection2(Items items) : _items(std::move(items)), _slots(_items.get_allocator()) { Reindex(); }

    int Count() const { return static_cast<int>(_items.size()); }
    void Reserve(int count) { _items.reserve(count); }
    bool Contains(Lookup key) const { return IndexOf(key) >= 0; }

    /// The position of the key's item, or -1.
    int IndexOf(Lookup key) const
    {
        if (_slots.empty()) {
            for (int i = 0; i < Count(); ++i)
                if (TComparer::Equals(GetKeyForItem(_items[i]), key))
                    return i;
            return -1;
        }
        std::size_t slot = FirstSlot(key);
        while (_slots[slot] >= 0 && !TComparer::Equals(GetKeyForItem(_items[_slots[slot]]), key))
            slot = NextSlot(slot);
        return _slots[slot];
    }

    /// The item at a position. Its key must not be changed through the reference.
    TItem& At(int index) { return _items[Checked(index)]; }
    const TItem& At(int index) const { return _items[Checked(index)]; }

    const TItem& Get(Lookup key) const { return _items[PositionOf(key)]; }

    /// IndexOf for a key that has to be there.
    int PositionOf(Lookup key) const
    {
        const int index = IndexOf(key);
        if (index < 0)
            ContainerErrors::MissingKey(ContainerErrors::KeyText(key));
        return index;
    }

    void Add(TItem item)
    {
        RefuseDuplicate(item, -1);
        AddUnchecked(std::move(item));
    }

    /// Appends an item whose key is known to be new.
    TItem& AddUnchecked(TItem item)
    {
        _items.push_back(std::move(item));
        if (_items.size() * 2 > _slots.size())
            Reindex();
        else
            Enter(Count() - 1);
        return _items.back();
    }

    void Insert(int index, TItem item)
    {
        if (index != Count())
            Checked(index);
        RefuseDuplicate(item, -1);
        _items.insert(_items.begin() + index, std::move(item));
        Reindex();
    }

    void SetItem(int index, TItem item)
    {
        RefuseDuplicate(item, Checked(index));
        _items[index] = std::move(item);
        Reindex();
    }

    bool Remove(Lookup key)
    {
        const int index = IndexOf(key);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }

    void RemoveAt(int index)
    {
        // The item dies last, so that its destructor finds the collection whole.
        [[maybe_unused]] const TItem removed = std::move(At(index));
        _items.erase(_items.begin() + index);
        Reindex();
    }

    int RemoveWhere(auto matches)
    {
        const auto removed = std::erase_if(_items, matches);
        Reindex();
        return static_cast<int>(removed);
    }

    void Clear()
    {
        _slots.clear();
        Items(_items.get_allocator()).swap(_items);
    }

    /// Sorts stably by a three-way comparison.
    template <class TComparison = std::compare_three_way>
    void Sort(TComparison compare = {})
    {
        const Comparer2<TComparison> less{compare};
        if (std::is_sorted(_items.begin(), _items.end(), less))
            return;
        std::stable_sort(_items.begin(), _items.end(), less);
        Reindex();
    }

    template <class TComparison = std::compare_three_way>
    void SortByKeys(TComparison compare = {})
    {
        Sort([&](const TItem& a, const TItem& b) { return compare(GetKeyForItem(a), GetKeyForItem(b)); });
    }

    const Items& GetItems() const { return _items; }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, Count()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, Count()}; }

private:
    /// Up to this many items a scan beats hashing, and no index is kept.
    static constexpr int ScanLimit = 12;

    int Checked(int index) const
    {
        if (index < 0 || index >= Count())
            ContainerErrors::BadPosition(index);
        return index;
    }

    void RefuseDuplicate(const TItem& item, int exceptAt) const
    {
        const int index = IndexOf(GetKeyForItem(item));
        if (index >= 0 && index != exceptAt)
            ContainerErrors::DuplicateKey(ContainerErrors::KeyText(GetKeyForItem(item)));
    }

    // Numbers and pointers hash to themselves; the multiplication spreads them over the slots.
    std::size_t FirstSlot(Lookup key) const
    {
        return ((TComparer::Hash(key) * 0x9E3779B97F4A7C15ULL) >> 32) & (_slots.size() - 1);
    }

    std::size_t NextSlot(std::size_t slot) const { return (slot + 1) & (_slots.size() - 1); }

    void Enter(int index)
    {
        std::size_t slot = FirstSlot(GetKeyForItem(_items[index]));
        while (_slots[slot] >= 0)
            slot = NextSlot(slot);
        _slots[slot] = index;
    }

    void Reindex()
    {
        _slots.clear();
        if (Count() <= ScanLimit)
            return;
        _slots.resize(std::bit_ceil(_items.size() * 3), -1);
        for (int i = 0; i < Count(); ++i)
            Enter(i);
    }

    Items _items;
    std::vector<int, typename std::allocator_traits<TAllocator>::template rebind_alloc<int>>
        _slots; ///< Open addressing: positions in _items, -1 where free.
};

} // namespace Quorvel::Core
