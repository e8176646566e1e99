/*
 * Keeps distinct elements in insertion order by handing them to a keyed collection in which each
 * element is its own key. Both constructors and AddRange go through Add, which drops repeats, so
 * the other methods can rely on there being none. Elements are exposed as const only, since
 * changing one in place would change its key.
 */
#pragma once

#include "core/containers/KeyedCollection2.h"

#include <initializer_list>

namespace Quorvel::Core {

/// A set that keeps its elements in the order in which they were added.
template <class T, class TComparer = KeyComparer<T>>
class OrderedSet
{
    using Storage = KeyedCollection2<T, T, std::identity, TComparer>;

public:
    using Lookup = typename TComparer::Lookup;
    using value_type = T;
    using const_iterator = typename Storage::const_iterator;
    using iterator = const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> elements) { AddRange(elements); }
    explicit OrderedSet(const std::vector<T>& elements) { AddRange(elements); }

    int Count() const { return _elements.Count(); }
    bool IsEmpty() const { return Count() == 0; }
    bool Contains(Lookup element) const { return _elements.Contains(element); }
    int IndexOf(Lookup element) const { return _elements.IndexOf(element); }
    const T& At(int index) const { return _elements.At(index); }
    const std::vector<T>& Items() const { return _elements.GetItems(); }

    /// False when the element was there already; it then keeps its place.
    bool Add(T element)
    {
        if (Contains(element))
            return false;
        // The check above has already ruled out a duplicate. Adding 2, 1, 2 to a set holding 1
        // gives 1, 2.
        _elements.AddUnchecked(std::move(element));
        return true;
    }

    void AddRange(const auto& elements)
    {
        for (const auto& element : elements)
            Add(element);
    }

    bool Remove(Lookup element) { return _elements.Remove(element); }
    int RemoveWhere(auto matches) { return _elements.RemoveWhere(matches); }
    void Clear() { _elements.Clear(); }

    void RemoveRange(const auto& elements)
    {
        // Collecting the elements in a set first gives each test a keyed lookup, and lets a set be
        // passed to itself, since the removal then reads from a copy.
        OrderedSet unwanted;
        unwanted.AddRange(elements);
        RemoveWhere([&](const T& element) { return unwanted.Contains(element); });
    }

    bool ContainsAll(const auto& elements) const
    {
        // True for an empty range. Equality builds on this: with equal counts and no duplicates,
        // containing all of the other's elements leaves no room for an extra one.
        return std::all_of(elements.begin(), elements.end(), [this](const auto& element) { return Contains(element); });
    }

    bool Overlaps(const auto& elements) const
    {
        return std::any_of(elements.begin(), elements.end(), [this](const auto& element) { return Contains(element); });
    }

    /// The same elements, in any order.
    bool operator==(const OrderedSet& other) const { return Count() == other.Count() && ContainsAll(other); }

    std::size_t size() const { return Items().size(); }
    bool empty() const { return IsEmpty(); }
    const_iterator begin() const { return _elements.begin(); }
    const_iterator end() const { return _elements.end(); }

private:
    Storage _elements;
};

} // namespace Quorvel::Core
