#pragma once

/// Private to host/draw: a picture put on by the painter's own blits where they apply, and by Cairo where not.

#include "host/draw/cairo/PaintPaths.h"
#include "host/draw/cairo/PaintTarget.h"
#include "host/draw/pixels/TurnedBlit.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace Quorvel::Host {

/// The picture with its stored part's corner at `corner` in user space, through the context's transform and clip, by
/// the path the table chose: `Turned` by the turned blit if unsmoothed, else the smoothed one; `OnPixels` put on by
/// the painter, on whole pixels. Cairo composites it where the path is Cairo's or where the quicker one declines, as
/// under a clip not made of boxes. Returns the path that painted it.
PaintPath DrawPicture(const PaintTarget& target, PaintPath path, const Raster& raster, Vec2 corner, float alpha,
                      cairo_filter_t filter);

/// A picture on whole pixels, as `DrawPicture` puts it on by `OnPixels`, with a colour for each row of `shaded` put
/// over it after, in the same pass: `colors` from the top of `shaded`, which lies inside the picture's stored part.
/// False, with nothing drawn, where `OnPixels` would decline.
bool DrawPictureShaded(const PaintTarget& target, const Raster& raster, Vec2 corner, float alpha,
                       const PixelRect& shaded, std::span<const std::uint32_t> colors);

/// Cairo's compositing of the picture, as `DrawPicture` gives it. Stretching fades a raster's outermost pixels into
/// nothing, which shows as a seam around an opaque one: `keepEdges` keeps them.
void DrawByCairo(const PaintTarget& target, const Raster& raster, Vec2 corner, float alpha, cairo_filter_t filter,
                 bool keepEdges = false);

/// The picture as `Tinted` makes it with a paint of one colour (`TintOf`), turned and unsmoothed by the painter's own
/// blit straight from the picture's alphas, with the pixels the turned path gives the tinted copy. False, with nothing
/// drawn, where that copy is needed: a picture of many colours, one the blit would not turn, or a clip not made of
/// boxes.
bool DrawTurnedTinted(const PaintTarget& target, const Raster& raster, std::uint32_t tint, Vec2 corner, float alpha,
                      cairo_filter_t filter);

/// A picture kept as its parts (`RepeatedMiddle`), turned and unsmoothed, with the pixels `DrawPicture` gives the
/// whole. False, with nothing drawn, where the whole would not be turned by the painter's own blit: upright, or under a
/// clip not made of boxes.
bool DrawTurnedParts(const PaintTarget& target, const Raster& parts, const RepeatedMiddle& whole, Vec2 corner,
                     float alpha);

/// Cairo stretches a picture upright or mirrored with its samples placed from the middle of what the clip lets
/// through. Ours places them by the transform alone, so that the picture can be cut anywhere, and stretches each row
/// of it once. Its edges fade, or are kept to the pixels `kept` (where an opaque upright picture lands). With `tint`,
/// the picture as `Tinted` makes it with that one colour. False, with nothing drawn, under a clip not made of boxes.
bool DrawStretched(const PaintTarget& target, const Raster& raster, float alpha, std::optional<PixelRect> kept,
                   std::optional<std::uint32_t> tint = std::nullopt);

/// An opaque picture stretched upright whose stored part lands between pixels, at `edges` (left, top, right, bottom):
/// Cairo keeps its edges by clipping to where it lands, which a clip of boxes then cuts. Ours puts the pixels at the
/// edges on through what that clip covers of each, worked out over the whole picture, and places the samples by the
/// transform alone. False, with nothing drawn, under a clip not made of boxes.
bool DrawStretchedBetween(const PaintTarget& target, const Raster& raster, float alpha,
                          const std::array<double, 4>& edges);

} // namespace Quorvel::Host
