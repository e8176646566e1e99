#pragma once

#include "host/base/Global.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace Quorvel::Core {

/// A list that equal copies share. A catalogue of thousands of items holds the same few lists of tags, colours and
/// slots over and over, each of them a handful of short texts, and copies of them took more room than anything else
/// in it. It is never changed in place, only replaced as a whole; an empty one holds nothing at all.
template <class T>
class SharedValue
{
public:
    using value_type = typename T::value_type;
    using const_iterator = typename T::const_iterator;

    SharedValue() = default;
    SharedValue(T value) : _value(Share(std::move(value))) {}
    SharedValue(std::initializer_list<value_type> values) : SharedValue(T(values)) {}

    const T& Get() const { return _value ? *_value : Empty(); }
    operator const T&() const { return Get(); }
    const T& operator*() const { return Get(); }
    const T* operator->() const { return &Get(); }

    const_iterator begin() const { return Get().begin(); }
    const_iterator end() const { return Get().end(); }
    bool empty() const { return !_value; }
    auto size() const { return Get().size(); }
    const value_type& operator[](std::size_t index) const { return Get()[index]; }

    bool operator==(const SharedValue& other) const { return Get() == other.Get(); }
    bool operator==(const T& other) const { return Get() == other; }

private:
    /// Lists in use, by a hash of what they hold. Those that nothing uses any more are swept out now and then. Two
    /// share only when they hold the same in the same order, which the equality of a set does not ask.
    struct Pool
    {
        std::mutex Lock;
        std::unordered_multimap<std::size_t, std::weak_ptr<const T>> Lists;
        std::size_t SweepAt = 64;
    };

    static const T& Empty()
    {
        static const T empty;
        return empty;
    }

    static std::size_t HashOf(const T& value)
    {
        std::size_t hash = value.size();
        for (const value_type& element : value)
            hash = hash * 31 + std::hash<value_type>()(element);
        return hash;
    }

    static std::shared_ptr<const T> Share(T value)
    {
        if (value.empty())
            return nullptr;
        Pool& pool = Host::Global<Pool>();
        const std::lock_guard lock(pool.Lock);
        const std::size_t hash = HashOf(value);
        for (auto [at, end] = pool.Lists.equal_range(hash); at != end; ++at)
            if (std::shared_ptr<const T> held = at->second.lock(); held && std::ranges::equal(*held, value))
                return held;
        if (pool.Lists.size() >= pool.SweepAt) {
            std::erase_if(pool.Lists, [](const auto& entry) { return entry.second.expired(); });
            pool.SweepAt = std::max<std::size_t>(64, 2 * pool.Lists.size());
        }
        auto shared = std::make_shared<const T>(std::move(value));
        pool.Lists.emplace(hash, shared);
        return shared;
    }

    std::shared_ptr<const T> _value;
};

} // namespace Quorvel::Core
