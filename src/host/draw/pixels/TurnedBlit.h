#pragma once

/// Private to host/draw: pictures turned without smoothing, sampled as Cairo samples them, but only where they show.

#include "host/draw/Bitmap.h"
#include "host/draw/pixels/PixelEffects.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace Quorvel::Host {

/// An affine map as Cairo's matrices hold one: x' = xx x + xy y + x0, y' = yx x + yy y + y0.
struct PixelMap
{
    double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;
};

/// A picture of one colour, each pixel a function of its alpha alone, kept as those alphas: a quarter of what a turned
/// row reads of the whole picture.
struct AlphaPlane
{
    /// One for each pixel of the stored part, row by row.
    std::vector<std::uint8_t> Alphas;
    /// The premultiplied pixel that each alpha stands for.
    std::array<std::uint32_t, 256> Shades{};
    /// For each square of `1 << Shift` pixels, row by row, whether it and the eight around it hold nothing: a short run
    /// of samples that starts in one of them reads only nothing.
    struct Blocks
    {
        int Shift = 0;
        int Across = 0;
        std::vector<std::uint8_t> Empty;
    };
    /// Squares of 8 pixels, then of 16 for samples further apart.
    std::array<Blocks, 2> EmptyBlocks;
};

/// The raster's alphas, if every pixel of it is the one its alpha stands for and it was asked for before: a picture
/// turned only once is not worth the pass over it. Made once, and kept while the raster lives, within a budget.
std::shared_ptr<const AlphaPlane> AlphaPlaneOf(const Raster& raster);

/// Puts the picture's stored part over the target within the boxes, which must not overlap, multiplied by alpha.
/// `toPicture` takes device pixels to those of the stored part. Each pixel comes out as Cairo paints it with that
/// source matrix and alpha, unsmoothed, painted whole, and what samples only transparent pixels is never touched: the
/// samples are placed by where the picture lands on the whole target, a hair off upright and mirrored too. False,
/// with nothing drawn, when the map is degenerate.
bool BlitTurned(Bitmap& target, std::span<const PixelRect> clip, const Raster& picture, const PixelMap& toPicture,
                double alpha);

/// `BlitTurned` for the picture as `Tinted` makes it with a paint of one colour (`TintOf`), where the picture is of one
/// colour itself: read through its own alphas, whose shades take the colour, with the same pixels and no tinted copy.
/// The halo's rays, tinted each time a reward is shown, so turn from the start without a copy of millions of pixels.
/// False, with nothing drawn, for a picture of many colours or a degenerate map.
bool BlitTurnedTinted(Bitmap& target, std::span<const PixelRect> clip, const Raster& picture, std::uint32_t tint,
                      const PixelMap& toPicture, double alpha);

/// A picture larger than the raster that holds its parts: its corners as they are, and between them the stored column
/// and row `Middle`, each standing for every column or row the whole has there, as a soft shape's parts are kept.
struct RepeatedMiddle
{
    int Width = 0;
    int Height = 0;
    int Middle = 0;
};

/// `BlitTurned` for the whole picture that `parts` is kept as, with the same pixels: a tilted card's shadow, whose
/// size changes each frame as it is dealt, needs no raster of its own.
bool BlitTurnedParts(Bitmap& target, std::span<const PixelRect> clip, const Raster& parts, const RepeatedMiddle& whole,
                     const PixelMap& toPicture, double alpha);

} // namespace Quorvel::Host
