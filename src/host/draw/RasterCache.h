#pragma once

#include "host/draw/Bitmap.h"
#include "host/draw/MemoryBudget.h"

#include <array>
#include <functional>
#include <map>

namespace Quorvel::Host {

/// Keeps the rasters used most recently, within the shared memory budget.
class RasterCache
{
public:
    struct Key
    {
        /// The id of the picture it was made from, and whatever else tells it from that picture's other rasters.
        std::uint64_t Source = 0;
        std::array<std::uint32_t, 8> Variant{};

        auto operator<=>(const Key&) const = default;
    };

    explicit RasterCache(MemoryBudget& budget = MemoryBudget::Shared()) : _budget(budget) {}
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;
    ~RasterCache();
    static RasterCache& Shared();

    /// `make` runs only when the raster is not there, and may use the cache itself, even for the same key. What it
    /// gives as null is not kept.
    std::shared_ptr<const Raster> Get(const Key& key, const std::function<std::shared_ptr<const Raster>()>& make);
    bool Contains(const Key& key) const { return _index.contains(key); }
    /// Drops everything made from one picture.
    void Forget(std::uint64_t source);

    std::size_t Bytes() const { return _bytes; }
    /// How many rasters it has had to make.
    std::size_t Misses() const { return _misses; }

private:
    // Which entry goes for room is the budget's to say, so the cache keeps no order of its own.
    struct Entry
    {
        std::shared_ptr<const Raster> Value;
        MemoryBudget::Ticket Ticket = 0;
    };
    using Index = std::map<Key, Entry>;

    Index::iterator Drop(Index::iterator found);

    MemoryBudget& _budget;
    std::size_t _bytes = 0;
    std::size_t _misses = 0;
    Index _index;
};

} // namespace Quorvel::Host
