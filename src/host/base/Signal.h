#pragma once

#include "host/base/Delegate.h"

#include <vector>

namespace Quorvel::Host {

namespace Detail {

/// The part of a signal that does not depend on its signature.
class SignalCore
{
public:
    SignalCore();
    /// Listeners stay with the object they attached to: a copy starts empty, and assignment keeps the old ones.
    SignalCore(const SignalCore&);
    SignalCore& operator=(const SignalCore&);
    ~SignalCore();

    void RemoveAll(const Object* owner);
    void Clear();
    /// Listeners whose owner has gone do not count.
    size_t Count() const;
    bool IsEmpty() const { return Count() == 0; }

protected:
    using List = std::vector<DelegateCore>;

    /// The listeners as they were when a run began.
    class Snapshot
    {
    public:
        explicit Snapshot(const SignalCore& signal);
        ~Snapshot();
        const DelegateCore* begin() const;
        const DelegateCore* end() const;

    private:
        std::shared_ptr<const List> _list;
    };

    void Add(const DelegateCore& listener);
    void Remove(const DelegateCore& listener);
    bool Has(const DelegateCore& listener) const;

private:
    List& Edit();

    std::shared_ptr<List> _list;
};

} // namespace Detail

/// Calls its listeners in the order they were attached. A listener may attach, detach, raise the signal again or
/// destroy it: each run goes over the list as it was when the run began.
template <class... Args>
class Signal : public Detail::SignalCore
{
public:
    void operator+=(const Action<Args...>& listener) { Add(listener); }
    /// Removes the newest listener that equals this one.
    void operator-=(const Action<Args...>& listener) { Remove(listener); }
    bool Contains(const Action<Args...>& listener) const { return Has(listener); }
    /// Attaches the listener unless an equal one is there.
    void AddOnce(const Action<Args...>& listener)
    {
        if (!Has(listener))
            Add(listener);
    }

    void operator()(Args... args) const
    {
        for (const Detail::DelegateCore& listener : Snapshot(*this))
            Action<Args...>::InvokeErased(listener, args...);
    }
};

} // namespace Quorvel::Host
