#pragma once

/// Private to host/draw: the pixels that a turned or rounded box covers whole, every sample of them inside it,
/// so that a turned shadow's plain middle can be filled with its one colour there and not blitted.

#include "host/draw/pixels/PixelEffects.h"
#include "host/draw/pixels/TurnedBlit.h"

#include <vector>

namespace Quorvel::Host {

/// The pixels of `within` that a rounded box of `size`, from (0, 0) in a space that `toDevice` takes to the device,
/// covers whole: one box for each band of `rows` rows from the top, holding only what every row of the band has, and
/// none for a band without any. A pixel counts only if it lies inside by more than Cairo's rounding of the outline.
std::vector<PixelRect> CoveredWhole(Vec2 size, const CornerRadii& radii, const PixelMap& toDevice, PixelRect within,
                                    int rows);

} // namespace Quorvel::Host
