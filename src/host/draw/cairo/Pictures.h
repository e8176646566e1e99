#pragma once

/// Private to host/draw: a picture put on by the painter's own blits where they apply, and by Cairo where not.

#include "host/draw/cairo/PaintTarget.h"

#include <optional>

namespace Quorvel::Host {

/// The picture with its stored part's corner at `corner` in user space, through the context's transform and clip.
/// Stretching fades a raster's outermost pixels into nothing, which shows as a seam around an opaque one:
/// `keepEdges` keeps them.
void DrawPicture(const PaintTarget& target, const Raster& raster, Vec2 corner, float alpha, cairo_filter_t filter,
                 bool keepEdges = false);

/// Cairo stretches an upright picture with its samples placed from the middle of what the clip lets through. Ours
/// places them by the transform alone, so that the picture can be cut anywhere, and stretches each row of it once.
/// An opaque picture keeps its edges to the pixels it lands on (`kept`); false where they fall between pixels.
bool DrawStretched(const PaintTarget& target, const Raster& raster, float alpha, std::optional<PixelRect> kept);

} // namespace Quorvel::Host
