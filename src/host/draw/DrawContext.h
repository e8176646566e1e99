#pragma once

#include "host/draw/Painter.h"

namespace Quorvel::Host {

/// One picture of the screen, while it is being drawn.
struct DrawContext
{
    Painter& Brush;
    /// Pixels to a screen unit.
    float PixelScale = 1;
    /// Whether an animation may be shown by stretching an earlier raster.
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

private:
    Vec2 _shown{0, 0};
    Vec2 _held{0, 0};
};

} // namespace Quorvel::Host
