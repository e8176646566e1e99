#pragma once

#include "host/draw/Painter.h"

namespace Quorvel::Host {

class Picture;

/// One picture of the screen, while it is being drawn.
struct DrawContext
{
    Painter& Brush;
    /// Pixels to a screen unit.
    float PixelScale = 1;
    /// Whether an earlier raster may stand in, for one that is changing size or is not ready yet.
    bool MayStretch = true;
    /// Set by whoever did so: the picture has to be drawn once more, sharp, when things have settled.
    bool Provisional = false;
};

/// Chooses how many pixels to rasterise something with. While the size it is shown at keeps changing, it holds on to
/// one raster, so that an animation costs a stretch per frame instead of a rasterisation.
class SteadyResolution
{
public:
    /// `resting` is the size it would have if nothing were scaled, where most animations end.
    Vec2 Choose(Vec2 shown, Vec2 resting, DrawContext& context);
    /// The picture at the size chosen. While a slow one is being made: the raster shown last, a draft, or null.
    std::shared_ptr<const Raster> RasterOf(const Picture& picture, Vec2 shown, Vec2 resting, DrawContext& context);
    /// Whether a picture shown at that size stands in as a draft until it is made: a backdrop or a cover that came late
    /// would be seen as a flash.
    static bool IsDrafted(Vec2 shown, float pixelScale);
    /// What RasterOf gave out last.
    const std::shared_ptr<const Raster>& Last() const { return _last; }

private:
    std::shared_ptr<const Raster> _last;
    Vec2 _shown{0, 0};
    Vec2 _resting{0, 0};
    Vec2 _held{0, 0};
};

} // namespace Quorvel::Host
