#include "host/draw/RasterCache.h"

namespace Quorvel::Host {

namespace {

std::size_t CostOf(const Raster& raster)
{
    constexpr std::size_t Bookkeeping = 256;
    return raster.Ink.Pixels().size_bytes() + Bookkeeping;
}

} // namespace

RasterCache& RasterCache::Shared()
{
    // Never destroyed: pictures call on it as they go, whenever that is.
    static auto* cache = new RasterCache();
    return *cache;
}

std::shared_ptr<const Raster> RasterCache::Get(const Key& key,
                                               const std::function<std::shared_ptr<const Raster>()>& make)
{
    if (const auto found = _index.find(key); found != _index.end()) {
        _budget.Use(found->second.Ticket);
        return found->second.Value;
    }

    auto raster = make();
    // Nothing is kept of what could not be made yet.
    if (!raster || Contains(key))
        return raster;
    ++_misses;
    Entry& added = _index.emplace(key, Entry{raster}).first->second;
    _bytes += CostOf(*raster);
    // Let go for room, the budget has already forgotten it.
    added.Ticket = _budget.Add(CostOf(*raster), [this, key] {
        const auto found = _index.find(key);
        found->second.Ticket = 0;
        Drop(found);
    });
    return raster;
}

RasterCache::~RasterCache()
{
    for (const auto& [key, entry] : _index)
        _budget.Remove(entry.Ticket);
}

void RasterCache::Forget(std::uint64_t source)
{
    auto found = _index.lower_bound({source, {}});
    while (found != _index.end() && found->first.Source == source)
        found = Drop(found);
}

RasterCache::Index::iterator RasterCache::Drop(Index::iterator found)
{
    _bytes -= CostOf(*found->second.Value);
    _budget.Remove(found->second.Ticket);
    return _index.erase(found);
}

} // namespace Quorvel::Host
