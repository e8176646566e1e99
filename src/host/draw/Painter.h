#pragma once

#include "host/draw/Bitmap.h"
#include "host/draw/Shapes.h"

namespace Quorvel::Host {

/// All that the toolkit asks of a graphics backend. Shapes are given in a local space with y up, together with the
/// transform from there to device pixels, y down. Whatever is upright is snapped to whole pixels.
class Painter
{
public:
    /// The software backend. The bitmap must outlive it.
    static std::unique_ptr<Painter> On(Bitmap& target);
    virtual ~Painter() = default;

    virtual void Fill(const RoundedRect& shape, const Affine& toDevice, const Paint& paint) = 0;
    /// A band of this width inside the shape's edge, never thinner than a pixel.
    virtual void Stroke(const RoundedRect& shape, float width, const Affine& toDevice, const Paint& paint) = 0;
    /// The shape with its edge fading out over `blur` to either side.
    virtual void Shadow(const RoundedRect& shape, float blur, const Affine& toDevice, Color color) = 0;
    /// Stretches the raster over the frame, multiplied by the tint. Fast and crisp when it has the size it is shown at.
    virtual void Draw(const Raster& raster, Rect frame, const Affine& toDevice, const Paint& tint) = 0;

    /// Where it can, `Draw` and then `Fill` in one pass, the fill lying on the picture: a shade over a pasted screen, a
    /// veil over a fading backdrop. False, with nothing drawn, where it cannot.
    virtual bool DrawThenFill(const Raster& /*raster*/, Rect /*frame*/, const Affine& /*toDevice*/,
                              const Paint& /*tint*/, const RoundedRect& /*shape*/, const Affine& /*fillToDevice*/,
                              const Paint& /*paint*/)
    {
        return false;
    }

    /// Until the matching PopClip, draws only inside the shape, or only outside it.
    virtual void PushClip(const RoundedRect& shape, const Affine& toDevice) = 0;
    virtual void PushHole(const RoundedRect& shape, const Affine& toDevice) = 0;
    virtual void PopClip() = 0;
    /// False when nothing drawn in this rectangle would show.
    virtual bool CanShow(Rect rect, const Affine& toDevice) const = 0;
    /// Finishes what it has put on the bitmap, so that the bitmap can be read.
    virtual void Flush() = 0;
};

} // namespace Quorvel::Host
