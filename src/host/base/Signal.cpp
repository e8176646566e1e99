/*
 * Keeps a signal's listeners in one shared list that is copied only when it must be. A run walks a
 * Snapshot, which is a second reference to that list. A change made meanwhile finds that reference
 * in Edit and works on a copy, so the run's list stays as it was.
 */
#include "host/base/Signal.h"

#include <algorithm>

namespace Quorvel::Host::Detail {

SignalCore::SignalCore() = default;
SignalCore::~SignalCore() = default;

SignalCore::SignalCore(const SignalCore&) : SignalCore() {}

SignalCore& SignalCore::operator=(const SignalCore&)
{
    return *this;
}

// With one reference the list is changed in place; with two, this signal moves to a copy. Take
// iterators only afterwards, since earlier ones may point into the list left behind.
SignalCore::List& SignalCore::Edit()
{
    if (!_list)
        _list = std::make_shared<List>();
    else if (_list.use_count() > 1)
        _list = std::make_shared<List>(*_list);
    return *_list;
}

void SignalCore::Add(const DelegateCore& listener)
{
    if (!listener)
        return;
    List& list = Edit();
    // Sweeping only when the list is about to grow keeps attaching cheap and the dead listeners few.
    if (list.size() == list.capacity())
        std::erase_if(list, [](const DelegateCore& each) { return !each; });
    list.push_back(listener);
}

void SignalCore::Remove(const DelegateCore& listener)
{
    if (!Has(listener))
        return;
    List& list = Edit();
    const auto newest = std::find_if(list.rbegin(), list.rend(), [&](auto& each) { return each.Equals(listener); });
    // Released only once the list is whole again: it may be the last reference to an object that detaches others.
    const DelegateCore removed = std::move(*newest);
    // A reverse iterator's base lies one past its element: for a match at index 1 it is index 2,
    // hence the step.
    list.erase(std::next(newest).base());
}

bool SignalCore::Has(const DelegateCore& listener) const
{
    return _list && std::ranges::any_of(*_list, [&](auto& each) { return each.Equals(listener); });
}

void SignalCore::RemoveAll(const Object* owner)
{
    // This extra reference makes Edit copy, so the erased listeners live on in the old list until
    // the method returns, and nothing they release runs during the sweep.
    const Snapshot keptUntilDone(*this);
    if (_list)
        std::erase_if(Edit(), [&](const DelegateCore& each) { return !each || each.Owner() == owner; });
}

void SignalCore::Clear()
{
    _list.reset();
}

size_t SignalCore::Count() const
{
    return _list ? std::ranges::count_if(*_list, [](auto& each) { return static_cast<bool>(each); }) : 0;
}

SignalCore::Snapshot::Snapshot(const SignalCore& signal) : _list(signal._list) {}

SignalCore::Snapshot::~Snapshot() = default;

const DelegateCore* SignalCore::Snapshot::begin() const
{
    return _list ? _list->data() : nullptr;
}

const DelegateCore* SignalCore::Snapshot::end() const
{
    return _list ? _list->data() + _list->size() : nullptr;
}

} // namespace Quorvel::Host::Detail
