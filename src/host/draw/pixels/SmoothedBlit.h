#pragma once

/// Private to host/draw: pictures turned with smoothing, sampled and rounded as Cairo does, but only where they show.

#include "host/draw/pixels/TurnedBlit.h"

namespace Quorvel::Host {

/// Puts the picture's stored part over the target within the boxes, which must not overlap, multiplied by alpha and
/// smoothed between its four nearest pixels; beyond the stored part it is transparent. `toPicture` takes device pixels
/// to those of the stored part. Each pixel comes out as Cairo paints it with that source matrix, alpha and a bilinear
/// filter, but for a rare one a shade apart (docs/performance.md). False, with nothing drawn, when the map is
/// degenerate, upright or a quarter turn onto whole pixels, which Cairo draws in ways of its own.
bool BlitSmoothed(Bitmap& target, std::span<const PixelRect> clip, const Raster& picture, const PixelMap& toPicture,
                  double alpha);

} // namespace Quorvel::Host
