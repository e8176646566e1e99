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

protected:
    virtual void PaintOn(Bitmap& target) const = 0;
    std::uint64_t Id() const { return _id; }
    /// The rasters made so far no longer show it.
    void Changed();

private:
    std::uint64_t _id = NewPictureId();
};

} // namespace Quorvel::Host
