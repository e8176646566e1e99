#pragma once

/// Private to host/draw: a soft shadow put on, its plain middle by the painter and the rest as a picture.

#include "host/draw/cairo/PaintPaths.h"
#include "host/draw/cairo/PaintTarget.h"
#include "host/draw/pixels/TurnedBlit.h"

#include <functional>
#include <memory>
#include <optional>

namespace Quorvel::Host {

/// A shadow's raster and where it goes.
struct Shadowed
{
    std::shared_ptr<const Raster> Shadow;
    Vec2 Corner;
    float Alpha = 1;
    std::optional<cairo_matrix_t> Turn;
    // How the table has it placed, which chooses the path that puts on what is not plain.
    Transform Placing = Transform::Upright;
    // The part of the whole shadow in one colour.
    PixelRect Middle;
    // Where the whole shadow lies on the device, when `Shadow` holds only its parts (`SoftShapeParts`); it is upright
    // then, on whole pixels.
    std::optional<PixelRect> Whole;
    // The whole shadow's size, when `Shadow` holds only the parts of a turned one, and the whole made for where the
    // painter's blit cannot turn them.
    std::optional<RepeatedMiddle> Repeated;
    std::function<std::shared_ptr<const Raster>()> MakeWhole;
};

/// The shadow through the context's clip, with its raster's corner at `Corner` on the device, or in the space `Turn`
/// takes to the device.
void DrawShadow(const PaintTarget& target, const Shadowed& shadowed);

} // namespace Quorvel::Host
