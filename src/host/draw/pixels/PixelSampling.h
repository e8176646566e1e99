#pragma once

/// Private to host/draw: what both turned blits share. Samples are placed in fixed point as Cairo places them, the
/// rows of the clip's boxes are walked only where they can read the picture, and samples are blended over what is
/// there with the compositor's rounding.

#include "host/draw/Bitmap.h"
#include "host/draw/pixels/PixelEffects.h"
#include "host/draw/pixels/PixelOps.h"
#include "host/draw/pixels/TurnedBlit.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

namespace Quorvel::Host {

/// Positions in 1/65536 of a pixel, as Cairo hands them to the sampler, in wider integers so that nothing wraps.
using Fixed = std::int64_t;
constexpr Fixed FixedOne = 1 << 16;
constexpr Fixed FixedHalf = FixedOne / 2;

/// The map as Cairo's matrix; none where it has no inverse, as when it squashes the picture flat.
inline std::optional<cairo_matrix_t> InvertibleMap(const PixelMap& map)
{
    const cairo_matrix_t matrix{map.xx, map.yx, map.xy, map.yy, map.x0, map.y0};
    if (cairo_matrix_t check = matrix; cairo_matrix_invert(&check) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    return matrix;
}

/// Cairo leaves a map that neither stretches nor turns as it is rounded: it keeps pixels on pixels then. Within a
/// hair of upright or of a quarter turn counts.
inline bool KeepsScale(const cairo_matrix_t& map)
{
    constexpr double Epsilon = 1.0 / 256;
    const double determinant = map.xx * map.yy - map.xy * map.yx;
    if (std::abs(determinant * determinant - 1) >= Epsilon)
        return false;
    return (std::abs(map.xy) < Epsilon && std::abs(map.yx) < Epsilon) ||
           (std::abs(map.xx) < Epsilon && std::abs(map.yy) < Epsilon);
}

/// The transform in fixed point: a point (x, y) lands at m[0] x + m[1] y + m[2].
struct FixedMap
{
    Fixed X[3];
    Fixed Y[3];
    /// Added to a device pixel before it is mapped, which keeps the numbers in the map small.
    int OffsetX = 0;
    int OffsetY = 0;

    /// Where the middle of pixel (x, y) lands, rounded as the sampler rounds it.
    std::pair<Fixed, Fixed> AtMiddle(Fixed x, Fixed y) const
    {
        const auto row = [&](const Fixed(&m)[3]) {
            return m[0] * x + m[1] * y + m[2] + (((m[0] + m[1]) * FixedHalf + FixedHalf) >> 16);
        };
        return {row(X), row(Y)};
    }

    /// Where the exact point given in fixed point lands.
    std::pair<Fixed, Fixed> At(Fixed x, Fixed y) const
    {
        const auto row = [&](const Fixed(&m)[3]) {
            const Fixed whole = m[0] * (x >> 16) + m[1] * (y >> 16) + m[2];
            return whole + ((m[0] * (x & 0xffff) + m[1] * (y & 0xffff) + FixedHalf) >> 16);
        };
        return {row(X), row(Y)};
    }
};

/// What a turned blit draws, once it is known to draw anything.
struct Landing
{
    /// The map as the sampler holds it.
    FixedMap Map;
    /// The target within the clip's bounds and within what the picture reaches.
    PixelRect Bounded;
    /// The paint's alpha out of 255, as the compositor takes it.
    std::uint32_t Alpha = 255;
};

/// How a blit's picture reaches the device and how its map is made fixed.
struct Placing
{
    /// How far beyond its edges, in its own pixels, the picture still shows: half a pixel where it is smoothed.
    double Margin = 0;
    /// False where Cairo leaves the map as it is rounded, uncorrected at the middle.
    bool CorrectMiddle = true;
};

/// Where the picture lands within the target and the clip, and the map rounded and corrected, as Cairo does it, at the
/// middle of where it lands on the whole target. None when nothing shows: the paint too faint, the picture empty or
/// beyond the clip.
std::optional<Landing> LandingOf(const Bitmap& target, std::span<const PixelRect> clip, const cairo_matrix_t& toPicture,
                                 int width, int height, double alpha, const Placing& placing);

/// Narrows [first, last] to the x for which low <= start + step x <= high.
void Narrow(Fixed start, Fixed step, Fixed low, Fixed high, Fixed& first, Fixed& last);

/// Where a sample still reads a pixel of the picture, in the positions the walk hands on.
struct SampleBounds
{
    Fixed LowX, HighX, LowY, HighY;
};

/// Walks each box of the clip within what is drawn in bands of rows, and each band in blocks of columns, so that what
/// a block reads of a large picture is still in the cache for the next row. `draw(row, first, last, x, y)` is given
/// the target's row at the box's left, the columns within it to draw, and where the first of them samples: the
/// middle of its pixel, less `back`. With bands of one row, blocks are not used.
template <int BandHeight, typename Draw>
void WalkRows(Bitmap& target, std::span<const PixelRect> clip, const Landing& landing, Fixed back,
              const SampleBounds& bounds, Fixed blockWidth, Draw&& draw)
{
    const FixedMap& map = landing.Map;
    struct Span
    {
        Fixed First, Last, X, Y;
    };
    Span spans[BandHeight];
    for (const PixelRect& part : clip) {
        const PixelRect box = part.Intersection(landing.Bounded);
        if constexpr (BandHeight == 1) {
            // Row by row, each drawn whole as soon as it is narrowed: short rows, as a sparkle's are, pay for no more.
            for (int y = box.Top; y < box.Bottom; ++y) {
                auto [x0, y0] = map.AtMiddle(Fixed{box.Left} + map.OffsetX, Fixed{y} + map.OffsetY);
                x0 -= back;
                y0 -= back;
                Fixed first = 0, last = box.Width() - 1;
                Narrow(x0, map.X[0], bounds.LowX, bounds.HighX, first, last);
                Narrow(y0, map.Y[0], bounds.LowY, bounds.HighY, first, last);
                if (first <= last)
                    draw(target.Row(y) + box.Left, first, last, x0 + first * map.X[0], y0 + first * map.Y[0]);
            }
            continue;
        }
        for (int top = box.Top; top < box.Bottom; top += BandHeight) {
            const int rows = std::min(BandHeight, box.Bottom - top);
            Fixed left = box.Width(), right = -1;
            for (int row = 0; row < rows; ++row) {
                // The row's first pixel, and where its samples can read the picture.
                Span& span = spans[row];
                const auto [x, y] = map.AtMiddle(Fixed{box.Left} + map.OffsetX, Fixed{top + row} + map.OffsetY);
                span.X = x - back;
                span.Y = y - back;
                span.First = 0;
                span.Last = box.Width() - 1;
                Narrow(span.X, map.X[0], bounds.LowX, bounds.HighX, span.First, span.Last);
                Narrow(span.Y, map.Y[0], bounds.LowY, bounds.HighY, span.First, span.Last);
                if (span.First <= span.Last) {
                    left = std::min(left, span.First);
                    right = std::max(right, span.Last);
                }
            }
            for (Fixed block = left; block <= right; block += blockWidth)
                for (int row = 0; row < rows; ++row) {
                    const Span& span = spans[row];
                    const Fixed first = std::max(span.First, block), last = std::min(span.Last, block + blockWidth - 1);
                    if (first <= last)
                        draw(target.Row(top + row) + box.Left, first, last, span.X + first * map.X[0],
                             span.Y + first * map.Y[0]);
                }
        }
    }
}

} // namespace Quorvel::Host
