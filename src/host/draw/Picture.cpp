/*
 * Rounds each requested size to whole pixels and looks it up with the picture's id in the shared
 * cache, so sizes that round alike share one raster. On a miss, RasterAt rasterises before it
 * returns, while RasterIfReady first asks Prepare.
 */
#include "host/draw/Picture.h"

#include "host/draw/RasterCache.h"

#include <algorithm>
#include <cmath>

namespace Quorvel::Host {

std::uint32_t Picture::WholePixels(float length)
{
    // Anything larger is stretched.
    constexpr float Largest = 4096;
    // The 0.05 absorbs float error: 100.04 stays 100, while 100.06 becomes 101. Zero, negative and
    // NaN lengths give 1.
    return length > 1 ? static_cast<std::uint32_t>(std::ceil(std::min(length, Largest) - 0.05f)) : 1;
}

Picture::~Picture()
{
    RasterCache::Shared().Forget(_id);
}

std::shared_ptr<const Raster> Picture::RasterAt(Vec2 pixels) const
{
    const std::uint32_t width = WholePixels(pixels.x);
    const std::uint32_t height = WholePixels(pixels.y);
    return RasterCache::Shared().Get({_id, {width, height}},
                                     [&] { return Rasterise(static_cast<int>(width), static_cast<int>(height)); });
}

std::shared_ptr<const Raster> Picture::RasterIfReady(Vec2 pixels) const
{
    const std::uint32_t width = WholePixels(pixels.x);
    const std::uint32_t height = WholePixels(pixels.y);
    // A cached raster skips Prepare, which may start background work.
    const bool ready = RasterCache::Shared().Contains({_id, {width, height}}) ||
                       Prepare(static_cast<int>(width), static_cast<int>(height));
    return ready ? RasterAt(pixels) : nullptr;
}

void Picture::PrepareAt(Vec2 pixels) const
{
    if (!IsCached(pixels))
        Prepare(static_cast<int>(WholePixels(pixels.x)), static_cast<int>(WholePixels(pixels.y)));
}

bool Picture::IsCached(Vec2 pixels) const
{
    return RasterCache::Shared().Contains({_id, {WholePixels(pixels.x), WholePixels(pixels.y)}});
}

void Picture::Changed()
{
    // The id stays the same, so stale rasters would otherwise still be found.
    RasterCache::Shared().Forget(_id);
}

} // namespace Quorvel::Host
