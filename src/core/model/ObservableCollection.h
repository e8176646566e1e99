/*
 * Wraps a vector so that each change raises CollectionChanged once the items are in their new
 * state. The signal does not say what changed, so a listener has to read the list again. Indices
 * are checked before the vector is touched, so a bad one throws with the list unchanged and
 * nothing announced. The macro gives a model such a list, and its setter relays the list's signal
 * as a change of the model's property.
 */
#pragma once

#include "host/base/Signal.h"

#include <algorithm>
#include <vector>

// The field's name and type cannot be parenthesised.
// NOLINTBEGIN(bugprone-macro-parentheses)
/// Like QUORVEL_PROPERTY, for a shared ObservableCollection that starts empty. The model announces the changes of one
/// that came through the setter.
#define QUORVEL_COLLECTION_PROPERTY(CollectionType, Name, field)                                                       \
private:                                                                                                               \
    std::shared_ptr<CollectionType> field = std::make_shared<CollectionType>();                                        \
                                                                                                                       \
public:                                                                                                                \
    const std::shared_ptr<CollectionType>& Name() const                                                                \
    {                                                                                                                  \
        return field;                                                                                                  \
    }                                                                                                                  \
    void Set##Name(std::shared_ptr<CollectionType> value)                                                              \
    {                                                                                                                  \
        this->SetCollectionProperty(field, std::move(value), #Name);                                                   \
    }                                                                                                                  \
    static_assert(true)
// NOLINTEND(bugprone-macro-parentheses)

namespace Quorvel::Core {

/// A list that announces each change. A bad index throws std::out_of_range.
template <class T>
class ObservableCollection : public Object
{
public:
    ObservableCollection() = default;
    explicit ObservableCollection(std::vector<T> items) : _items(std::move(items)) {}

    Signal<> CollectionChanged;

    // This reference and the iterators below look straight into the vector, so a loop over them
    // must not add or remove items, not even through a listener.
    const std::vector<T>& Items() const { return _items; }
    int Count() const { return static_cast<int>(_items.size()); }
    const T& operator[](int index) const { return _items.at(index); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    void Add(T item) { Insert(Count(), std::move(item)); }
    void Insert(int index, T item)
    {
        // Position accepts only existing items, so the end is a case of its own. With three items,
        // index 3 appends and index 4 throws.
        _items.insert(index == Count() ? _items.end() : Position(index), std::move(item));
        CollectionChanged();
    }
    void Set(int index, T item)
    {
        *Position(index) = std::move(item);
        CollectionChanged();
    }
    // The target is the item's index in the result: on a, b, c, d, Move(0, 2) gives b, c, a, d and
    // Move(3, 1) gives a, d, b, c. Equal indices move nothing but are still announced.
    void Move(int from, int to)
    {
        const auto source = Position(from);
        const auto target = Position(to);
        if (from < to)
            std::rotate(source, source + 1, target + 1);
        else
            std::rotate(target, source, source + 1);
        CollectionChanged();
    }
    void RemoveAt(int index)
    {
        _items.erase(Position(index));
        CollectionChanged();
    }
    // Takes out the first equal item only, and announces nothing when there is none. The argument
    // may refer to an item of this list, as it is not read after the search.
    bool Remove(const T& item)
    {
        const auto found = std::find(_items.begin(), _items.end(), item);
        if (found == _items.end())
            return false;
        RemoveAt(static_cast<int>(found - _items.begin()));
        return true;
    }
    void Clear()
    {
        // Announced even when the list was already empty.
        _items.clear();
        CollectionChanged();
    }

private:
    // The call to at() does the range check. A negative index turns into a huge unsigned one and
    // throws as well.
    auto Position(int index) { return _items.begin() + (&_items.at(index) - _items.data()); }

    std::vector<T> _items;
};

} // namespace Quorvel::Core
