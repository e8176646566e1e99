#pragma once

/// Private to host/draw: a fill of the path traced on the target, by the path the painter's table chose for it.

#include "host/draw/Shapes.h"
#include "host/draw/cairo/PaintPaths.h"
#include "host/draw/cairo/PaintTarget.h"
#include "host/draw/frame/PixelRect.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Quorvel::Host {

/// The path the table chose for a fill of the path traced, over the shape's box; `plainBox` when the path is that box
/// alone, square-cornered and upright, so on whole pixels.
void FillPath(const PaintTarget& target, PaintPath path, Rect box, const Paint& paint, bool plainBox);

/// What a fill over a square box on whole pixels puts on, where it is one colour to a row: the pixels it covers inside
/// the target, and the colour of each of their rows from the top.
struct RowShades
{
    PixelRect Box;
    std::vector<std::uint32_t> Colors;
};

/// The rows a translucent colour by `Rectangle`, or a blend straight down by `Along`, puts on over a square box on
/// whole pixels. Nothing for any other fill, or under a clip not made of boxes.
std::optional<RowShades> RowColors(const PaintTarget& target, PaintPath path, Rect box, const Paint& paint);

/// An upright rounded shape over the box of whole pixels in a colour, its path traced, with the hole its edge leaves
/// for a stroke: the same pixels as Cairo's fill, under any clip of boxes. False, with the path left, under a clip not
/// made of boxes or past a side of the target.
bool FillRounded(const PaintTarget& target, const PixelRect& box, const CornerRadii& radii, Color color,
                 const RoundedRect* hole = nullptr);

/// A rectangle of whole pixels in a translucent colour, as the dimming shades over the whole screen are, put on here
/// as Cairo puts it on, but more pixels at a time. False, with nothing drawn, under a clip not made of boxes.
bool FillOver(const PaintTarget& target, const PixelRect& box, Color color);

} // namespace Quorvel::Host
