#pragma once

/// Private to host/draw: what a traced path covers of each pixel, as Cairo would fill it, for the painter to put
/// pixels on through.

#include "host/draw/cairo/PaintTarget.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Quorvel::Host {

/// What a path covers of each pixel, as Cairo fills it, and the boxes of the clip to put pixels on in.
struct TracedOutline
{
    /// The coverage of the pixel at `x`, `y` of the target, inside `Area`.
    const std::uint8_t* At(int x, int y) const { return Mask + std::ptrdiff_t{y - MaskTop} * Stride + (x - MaskLeft); }

    const std::uint8_t* Mask = nullptr;
    int Stride = 0;
    // The pixel of the target that the mask's first byte stands for.
    int MaskLeft = 0;
    int MaskTop = 0;
    // Where the mask holds the coverage: what the path reaches, in the rows of the clip.
    PixelRect Area;
    std::vector<PixelRect> Clip;
    // Holds a kept trace's mask for as long as the outline is used.
    std::shared_ptr<const std::vector<std::uint8_t>> Kept;
};

/// A turned or rounded shape costs Cairo about as much for each row it fills as for a row of a hundred pixels, most
/// of it in setting up pixman to composite the row. What it covers of each pixel Cairo works out far quicker into a
/// mask of its own, through which the painter then puts the pixels on as Cairo would have: so they come out the
/// same. Cairo traces it over whole rows of the target, from the clip's top to its bottom: cut at a side, an outline
/// comes out a shade different, but rows do not change it, so the call keeps the pixels it has whole under any clip
/// of boxes. Under a clip that is not made of boxes it is traced through that clip, as Cairo fills through it. None,
/// leaving the path, where Cairo's clip is not made of boxes; otherwise the path is used up. A path traced again on a
/// target of the same size, as a shape that only fades or whose neighbours change is each frame, is traced whole once
/// and its coverage kept, within the shared memory budget.
std::optional<TracedOutline> TraceOutline(const PaintTarget& target);

/// Where the path reaches on the target, if no box of the clip cuts it at a side: Cairo then traces it as it does
/// whole. None under a clip not made of boxes.
std::optional<PixelRect> UncutAtSides(const PaintTarget& target);

/// Where the path reaches on the whole target, whatever the clip.
PixelRect PathReach(const PaintTarget& target);

/// Each row of each of the outline's clip boxes where it has a coverage: `row(y, left, right)`, with Cairo's target
/// flushed before and marked as changed after.
template <class Row>
void EachRowThrough(const PaintTarget& target, const TracedOutline& outline, Row&& row)
{
    cairo_surface_t* screen = cairo_get_target(target.Cairo);
    cairo_surface_flush(screen);
    for (const PixelRect& box : outline.Clip)
        if (const PixelRect part = box.Intersection(outline.Area); !part.IsEmpty())
            for (int y = part.Top; y < part.Bottom; ++y)
                row(y, part.Left, part.Right);
    cairo_surface_mark_dirty(screen);
}

} // namespace Quorvel::Host
