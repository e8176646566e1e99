#include "host/draw/MemoryBudget.h"

namespace Quorvel::Host {

namespace {

// About what the rasters and the alpha planes held together at the end of a long game at the large size, when each
// had a budget of its own (80 and 8 MB): 79.6 and some 2.5 MB.
constexpr std::size_t SharedLimit = 82 << 20;

} // namespace

MemoryBudget& MemoryBudget::Shared()
{
    // Never destroyed: the caches that register with it may outlive any other.
    static auto* budget = new MemoryBudget(SharedLimit);
    return *budget;
}

MemoryBudget::Ticket MemoryBudget::Add(std::size_t bytes, std::function<void()> release)
{
    std::unique_lock lock(_mutex);
    const Ticket ticket = ++_last;
    _newestFirst.push_front({ticket, bytes, std::move(release)});
    _index.emplace(ticket, _newestFirst.begin());
    _bytes += bytes;
    while (_bytes > _limit && _newestFirst.back().Name != ticket) {
        Entry oldest = std::move(_newestFirst.back());
        _newestFirst.pop_back();
        _index.erase(oldest.Name);
        _bytes -= oldest.Bytes;
        // The cache may free a picture, and take a lock of its own, while doing so.
        lock.unlock();
        oldest.Release();
        lock.lock();
    }
    return ticket;
}

void MemoryBudget::Use(Ticket ticket)
{
    const std::scoped_lock lock(_mutex);
    if (const auto found = _index.find(ticket); found != _index.end())
        _newestFirst.splice(_newestFirst.begin(), _newestFirst, found->second);
}

void MemoryBudget::Remove(Ticket ticket)
{
    const std::scoped_lock lock(_mutex);
    if (const auto found = _index.find(ticket); found != _index.end()) {
        _bytes -= found->second->Bytes;
        _newestFirst.erase(found->second);
        _index.erase(found);
    }
}

std::size_t MemoryBudget::Bytes() const
{
    const std::scoped_lock lock(_mutex);
    return _bytes;
}

} // namespace Quorvel::Host
