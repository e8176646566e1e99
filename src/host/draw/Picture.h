#pragma once

#include "host/base/Geometry.h"
#include "host/draw/Bitmap.h"

namespace Quorvel::Host {

/// Something that can be rasterised at any size. It costs no pixels until it is shown, and then only those shown.
class Picture
{
public:
    Picture() = default;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    virtual ~Picture();

    /// Its natural size; never zero.
    virtual Vec2 Size() const = 0;
    /// The size is rounded up to whole pixels. Cached.
    std::shared_ptr<const Raster> RasterAt(Vec2 pixels) const;
    /// The same if it is cached or quick to make. Otherwise null: it is being made in the background, for as long as
    /// it is asked for in every frame.
    std::shared_ptr<const Raster> RasterIfReady(Vec2 pixels) const;
    /// Has that raster made in the background if it is slow to make and not there yet, so that RasterAt finds it
    /// made or in hand. It is dropped unless it is asked for by the next frame.
    void PrepareAt(Vec2 pixels) const;
    /// Whether RasterAt would find it made.
    bool IsCached(Vec2 pixels) const;
    /// A rough likeness to stretch over that size in the meantime, or null if it has none that is quick to make.
    virtual std::shared_ptr<const Raster> DraftFor(Vec2 /*pixels*/) const { return nullptr; }

protected:
    virtual std::shared_ptr<const Raster> Rasterise(int width, int height) const = 0;
    /// Hands what is slow about that size to the RasterWorkers. True once nothing slow is left.
    virtual bool Prepare(int /*width*/, int /*height*/) const { return true; }
    std::uint64_t Id() const { return _id; }
    /// What a length in pixels is rounded up to.
    static std::uint32_t WholePixels(float length);
    /// The rasters made so far no longer show it.
    void Changed();

private:
    std::uint64_t _id = NewPictureId();
};

} // namespace Quorvel::Host
