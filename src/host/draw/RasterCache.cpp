#include "host/draw/RasterCache.h"

namespace Quorvel::Host {

namespace {

constexpr std::size_t SharedBudget = 80 << 20;
// About a second of frames that drew it.
constexpr std::uint32_t OftenAsked = 30;

std::size_t CostOf(const Raster& raster)
{
    constexpr std::size_t Bookkeeping = 256;
    return raster.Ink.Pixels().size_bytes() + Bookkeeping;
}

} // namespace

RasterCache& RasterCache::Shared()
{
    // Never destroyed: pictures call on it as they go, whenever that is.
    static auto* cache = new RasterCache(SharedBudget);
    return *cache;
}

std::shared_ptr<const Raster> RasterCache::Get(const Key& key,
                                               const std::function<std::shared_ptr<const Raster>()>& make, Made made)
{
    if (const auto found = _index.find(key); found != _index.end()) {
        Entry& entry = *found->second;
        _newestFirst.splice(_newestFirst.begin(), _newestFirst, found->second);
        entry.Asked += entry.Asked < OftenAsked ? 1 : 0;
        if (entry.Rounds > 0)
            _spared -= CostOf(*entry.Value);
        entry.Rounds = 0;
        return entry.Value;
    }

    auto raster = make();
    // Nothing is kept of what could not be made yet.
    if (!raster || Contains(key))
        return raster;
    ++_misses;
    _newestFirst.push_front({key, raster});
    _index.emplace(key, _newestFirst.begin());
    _bytes += CostOf(*raster);
    if (made == Made::InFrame) {
        _newestFirst.front().Dear = true;
        for (Entry& entry : _newestFirst)
            entry.Dear = entry.Dear || entry.Value->Id == key.Source;
    }
    while (_bytes > _budget && _newestFirst.size() > 1) {
        Entry& oldest = _newestFirst.back();
        if (!Spares(oldest)) {
            Drop(_index.find(oldest.Name));
            continue;
        }
        _spared += oldest.Rounds == 0 ? CostOf(*oldest.Value) : 0;
        ++oldest.Rounds;
        _newestFirst.splice(_newestFirst.begin(), _newestFirst, std::prev(_newestFirst.end()));
    }
    return raster;
}

bool RasterCache::Spares(const Entry& oldest) const
{
    // A tint shown for a while, and what it was made from, as the halo behind the rewards after each duel, tends to be
    // shown again; made again, it costs the very frames in which it comes back, and the turned blit's alphas go with
    // it. Sent round again up to three times, it outlives what the game makes in between. Only a third of the budget
    // is spared so, and within the budget, so that the rest still turns over.
    constexpr std::size_t SparedShare = 3;
    constexpr std::uint8_t MostRounds = 3;
    return oldest.Dear && oldest.Asked >= OftenAsked && oldest.Rounds < MostRounds &&
           (oldest.Rounds > 0 || _spared + CostOf(*oldest.Value) <= _budget / SparedShare);
}

void RasterCache::Forget(std::uint64_t source)
{
    auto found = _index.lower_bound({source, {}});
    while (found != _index.end() && found->first.Source == source)
        found = Drop(found);
}

RasterCache::Index::iterator RasterCache::Drop(Index::iterator found)
{
    _bytes -= CostOf(*found->second->Value);
    if (found->second->Rounds > 0)
        _spared -= CostOf(*found->second->Value);
    _newestFirst.erase(found->second);
    return _index.erase(found);
}

} // namespace Quorvel::Host
