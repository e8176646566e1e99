#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <unordered_map>

namespace Quorvel::Host {

/// One limit on the bytes that the drawing's caches hold between them. Each cache registers what it keeps, by its size,
/// and says when it uses it; past the limit the entry used longest ago, in whichever cache, is let go, and that cache
/// is told so that it drops it.
class MemoryBudget
{
public:
    /// Names one entry to the budget. Never 0.
    using Ticket = std::uint64_t;

    explicit MemoryBudget(std::size_t limit) : _limit(limit) {}
    static MemoryBudget& Shared();

    /// The entry counts as just used, so it is never the one let go for its own room. `release` is called, outside the
    /// budget's lock, when the entry goes for room; it must not call back into the budget for that entry.
    Ticket Add(std::size_t bytes, std::function<void()> release);
    void Use(Ticket ticket);
    /// For what its cache dropped by itself: `release` is not called.
    void Remove(Ticket ticket);

    std::size_t Bytes() const;
    std::size_t Limit() const { return _limit; }

private:
    struct Entry
    {
        Ticket Name;
        std::size_t Bytes;
        std::function<void()> Release;
    };

    const std::size_t _limit;
    mutable std::mutex _mutex;
    std::size_t _bytes = 0;
    Ticket _last = 0;
    std::list<Entry> _newestFirst;
    std::unordered_map<Ticket, std::list<Entry>::iterator> _index;
};

} // namespace Quorvel::Host
