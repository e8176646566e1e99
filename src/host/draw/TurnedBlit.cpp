#include "host/draw/TurnedBlit.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Quorvel::Host {

namespace {

// Sample positions are kept as Cairo hands them over: 16 bits of fraction, in wider integers so that nothing wraps.
using Fixed = std::int64_t;
constexpr Fixed One = 1 << 16;
constexpr Fixed Half = One / 2;

Fixed ToFixed(double value)
{
    return static_cast<Fixed>(std::nearbyint(std::clamp(value, -32767.0, 32767.0) * One));
}

cairo_matrix_t ToCairo(const PixelMap& map)
{
    return {map.xx, map.yx, map.xy, map.yy, map.x0, map.y0};
}

// The transform the pixels are sampled through: a point (x, y) lands at m[0] x + m[1] y + m[2], each in fixed point.
struct FixedMap
{
    Fixed X[3];
    Fixed Y[3];
    // Added to a device pixel before it is mapped; it keeps the numbers in the map small.
    int OffsetX = 0;
    int OffsetY = 0;

    // At the middle of a pixel, rounded as the sampler rounds it.
    std::pair<Fixed, Fixed> AtMiddle(Fixed x, Fixed y) const
    {
        const auto row = [&](const Fixed(&m)[3]) {
            return m[0] * x + m[1] * y + m[2] + (((m[0] + m[1]) * Half + Half) >> 16);
        };
        return {row(X), row(Y)};
    }

    // At the exact point given in fixed point.
    std::pair<Fixed, Fixed> At(Fixed x, Fixed y) const
    {
        const auto row = [&](const Fixed(&m)[3]) {
            const Fixed whole = m[0] * (x >> 16) + m[1] * (y >> 16) + m[2];
            return whole + ((m[0] * (x & 0xffff) + m[1] * (y & 0xffff) + Half) >> 16);
        };
        return {row(X), row(Y)};
    }
};

// The map in fixed point as Cairo makes it for the sampler: the whole part of the offset taken out, then the
// translation corrected so that the middle of what is drawn lands where the exact map puts it.
FixedMap ToFixedMap(const cairo_matrix_t& exact, double middleX, double middleY)
{
    cairo_matrix_t map = exact;
    FixedMap fixed;
    if (map.x0 != 0 || map.y0 != 0) {
        // Of the offsets that leave either coordinate where it is, the smallest.
        double tx = map.x0, ty = map.y0;
        double norm = std::max(std::abs(tx), std::abs(ty));
        for (int i = -1; i < 2; i += 2)
            for (int j = -1; j < 2; j += 2) {
                double det = (map.xx + i) * (map.yy + j) - map.xy * map.yx;
                if (std::abs(det) < std::numeric_limits<double>::epsilon())
                    continue;
                double x = map.y0 * map.xy - map.x0 * (map.yy + j);
                double y = map.x0 * map.yx - map.y0 * (map.xx + i);
                det = 1 / det;
                x *= det;
                y *= det;
                if (const double candidate = std::max(std::abs(x), std::abs(y)); norm > candidate) {
                    norm = candidate;
                    tx = x;
                    ty = y;
                }
            }
        tx = std::floor(tx);
        ty = std::floor(ty);
        fixed.OffsetX = static_cast<int>(-tx);
        fixed.OffsetY = static_cast<int>(-ty);
        cairo_matrix_translate(&map, tx, ty);
    }

    fixed.X[0] = ToFixed(map.xx);
    fixed.X[1] = ToFixed(map.xy);
    fixed.X[2] = ToFixed(map.x0);
    fixed.Y[0] = ToFixed(map.yx);
    fixed.Y[1] = ToFixed(map.yy);
    fixed.Y[2] = ToFixed(map.y0);
    cairo_matrix_t inverse = map;
    if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS)
        return fixed;
    for (int round = 0; round < 5; ++round) {
        const auto [fx, fy] = fixed.At(ToFixed(middleX), ToFixed(middleY));
        double x = static_cast<double>(fx) / One, y = static_cast<double>(fy) / One;
        cairo_matrix_transform_point(&inverse, &x, &y);
        x -= middleX;
        y -= middleY;
        cairo_matrix_transform_distance(&map, &x, &y);
        const Fixed dx = ToFixed(x), dy = ToFixed(y);
        fixed.X[2] -= dx;
        fixed.Y[2] -= dy;
        if (dx == 0 && dy == 0)
            break;
    }
    return fixed;
}

// The pixels of the device, whole, that anything of the picture can reach.
PixelBox Reach(const cairo_matrix_t& toPicture, int width, int height)
{
    cairo_matrix_t toDevice = toPicture;
    cairo_matrix_invert(&toDevice);
    double left = std::numeric_limits<double>::max(), top = left;
    double right = std::numeric_limits<double>::lowest(), bottom = right;
    for (const auto& [cornerX, cornerY] : {std::pair{0, 0}, {width, 0}, {0, height}, {width, height}}) {
        double x = cornerX, y = cornerY;
        cairo_matrix_transform_point(&toDevice, &x, &y);
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    static constexpr double Far = 1 << 30;
    const auto whole = [](double value) { return static_cast<int>(std::clamp(value, -Far, Far)); };
    // Rounded to the nearest pixel, not outwards: Cairo leaves out a sliver of less than half a pixel.
    const auto near = [&](double value) { return whole(std::floor(value + 0.5)); };
    return {near(left), near(top), near(right), near(bottom)};
}

PixelBox Around(const PixelBox& a, const PixelBox& b)
{
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

Fixed FloorDivide(Fixed a, Fixed b)
{
    const Fixed quotient = a / b;
    return quotient - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

Fixed CeilDivide(Fixed a, Fixed b)
{
    return -FloorDivide(-a, b);
}

// Narrows [first, last] to the x for which low <= start + step x <= high.
void Narrow(Fixed start, Fixed step, Fixed low, Fixed high, Fixed& first, Fixed& last)
{
    if (step == 0) {
        if (start < low || start > high)
            last = first - 1;
        return;
    }
    if (step > 0) {
        first = std::max(first, CeilDivide(low - start, step));
        last = std::min(last, FloorDivide(high - start, step));
    } else {
        first = std::max(first, CeilDivide(start - high, -step));
        last = std::min(last, FloorDivide(start - low, -step));
    }
}

// Each channel times a factor out of 255, rounded as the compositor rounds it.
[[gnu::always_inline]] inline std::uint32_t Times(std::uint32_t pixel, std::uint32_t factor)
{
    std::uint32_t blueRed = (pixel & 0x00ff00ffu) * factor + 0x00800080u;
    blueRed = ((blueRed + ((blueRed >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    std::uint32_t greenAlpha = ((pixel >> 8) & 0x00ff00ffu) * factor + 0x00800080u;
    greenAlpha = (greenAlpha + ((greenAlpha >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
    return blueRed | greenAlpha;
}

// Each channel added, stopping at 255.
[[gnu::always_inline]] inline std::uint32_t AddClamped(std::uint32_t a, std::uint32_t b)
{
    std::uint32_t low = (a & 0x00ff00ffu) + (b & 0x00ff00ffu);
    low |= 0x01000100u - ((low >> 8) & 0x00ff00ffu);
    std::uint32_t high = ((a >> 8) & 0x00ff00ffu) + ((b >> 8) & 0x00ff00ffu);
    high |= 0x01000100u - ((high >> 8) & 0x00ff00ffu);
    return (low & 0x00ff00ffu) | (high & 0x00ff00ffu) << 8;
}

[[gnu::always_inline]] inline void Over(std::uint32_t& pixel, std::uint32_t source, std::uint32_t alpha)
{
    if (alpha != 255)
        source = Times(source, alpha);
    if (source == 0)
        return;
    const std::uint32_t cover = source >> 24;
    pixel = cover == 255 ? source : AddClamped(source, Times(pixel, 255 - cover));
}

struct Source
{
    const std::uint32_t* Pixels;
    Fixed Width;
    Fixed Height;
    std::uint32_t Fill;

    std::uint32_t At(Fixed x, Fixed y) const { return Pixels[y * Width + x] | Fill; }
};

// Four pixels at a time, with the same rounding as one at a time.
void OverAll(std::uint32_t* pixels, const std::uint32_t* sources, Fixed count, std::uint32_t alpha)
{
    Fixed index = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i spread = _mm_set1_epi16(0x0101);
    const __m128i factor = _mm_set1_epi16(static_cast<short>(alpha));
    const __m128i full = _mm_set1_epi16(0xff);
    const auto times = [&](__m128i value, __m128i by) {
        return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(value, by), half), spread);
    };
    const auto alphaOf = [](__m128i value) {
        return _mm_shufflehi_epi16(_mm_shufflelo_epi16(value, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    };
    for (; index + 4 <= count; index += 4) {
        const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sources + index));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(source, zero)) == 0xffff)
            continue;
        __m128i low = _mm_unpacklo_epi8(source, zero), high = _mm_unpackhi_epi8(source, zero);
        if (alpha != 255) {
            low = times(low, factor);
            high = times(high, factor);
        }
        auto* at = reinterpret_cast<__m128i*>(pixels + index);
        const __m128i under = _mm_loadu_si128(at);
        const __m128i kept =
            _mm_packus_epi16(times(_mm_unpacklo_epi8(under, zero), _mm_sub_epi16(full, alphaOf(low))),
                             times(_mm_unpackhi_epi8(under, zero), _mm_sub_epi16(full, alphaOf(high))));
        _mm_storeu_si128(at, _mm_adds_epu8(_mm_packus_epi16(low, high), kept));
    }
#endif
    for (; index < count; ++index)
        if (sources[index] != 0)
            Over(pixels[index], sources[index], alpha);
}

// Gathered first and blended after: the reads of a turned row wait on memory, and a tight loop keeps more of them
// going at once.
void NearestRow(std::uint32_t* row, const Source& source, Fixed first, Fixed last, Fixed x, Fixed y, Fixed stepX,
                Fixed stepY, std::uint32_t alpha)
{
    constexpr Fixed Chunk = 256;
    std::uint32_t gathered[Chunk];
    for (Fixed start = first; start <= last; start += Chunk) {
        const Fixed count = std::min(Chunk, last - start + 1);
        for (Fixed index = 0; index < count; ++index, x += stepX, y += stepY)
            gathered[index] = source.At((x - 1) >> 16, (y - 1) >> 16);
        OverAll(row + start, gathered, count, alpha);
    }
}

} // namespace

bool BlitTurned(Bitmap& target, std::span<const PixelBox> clip, const Raster& raster, const PixelMap& toPicture,
                double alpha)
{
    const Bitmap& picture = raster.Ink;
    const cairo_matrix_t exact = ToCairo(toPicture);
    if (cairo_matrix_t check = exact; cairo_matrix_invert(&check) != CAIRO_STATUS_SUCCESS)
        return false;
    // Within a degree of upright or of a quarter turn, Cairo takes other paths, which place samples a little apart.
    const double along = std::max(std::abs(exact.xx), std::abs(exact.xy));
    if (std::min(std::abs(exact.xx), std::abs(exact.xy)) < along / 64)
        return false;
    // Cairo's own thresholds for a paint that is opaque or that shows nothing.
    if (alpha <= double{0x00ff} / 0xffff || picture.Width() == 0 || picture.Height() == 0)
        return true;
    const std::uint32_t alpha8 =
        alpha >= double{0xff00} / 0xffff ? 255 : static_cast<std::uint32_t>(std::lround(alpha * 65535.0)) >> 8;

    // What is drawn: the bitmap, the clip and what the picture can reach.
    if (clip.empty())
        return true;
    PixelBox clipBounds = clip.front();
    for (const PixelBox& box : clip)
        clipBounds = Around(clipBounds, box);
    const PixelBox bounded = PixelBox{0, 0, target.Width(), target.Height()}
                                 .Within(clipBounds)
                                 .Within(Reach(exact, picture.Width(), picture.Height()));
    // The map is made exact at the middle of what the clip's boxes let through there.
    PixelBox reached;
    for (const PixelBox& box : clip)
        if (const PixelBox part = box.Within(bounded); !part.IsEmpty())
            reached = reached.IsEmpty() ? part : Around(reached, part);
    if (reached.IsEmpty())
        return true;
    const FixedMap map = ToFixedMap(exact, reached.Left + reached.Width() / 2.0, reached.Top + reached.Height() / 2.0);

    const Source source{picture.Pixels().data(), picture.Width(), picture.Height(), raster.Opaque ? 0xff000000u : 0u};
    // Where a sample still reads a pixel of the picture.
    const Fixed lowX = 1, highX = source.Width * One, lowY = 1, highY = source.Height * One;
    // The rows are walked in bands, and each band in blocks, so that what a block reads of a large picture is
    // still in the cache for the next row: a turned row reads across many rows of the picture.
    constexpr int BandHeight = 64;
    constexpr Fixed BlockWidth = 64;
    struct Span
    {
        Fixed First, Last, X, Y;
    };
    Span spans[BandHeight];
    for (const PixelBox& part : clip) {
        const PixelBox box = part.Within(bounded);
        for (int top = box.Top; top < box.Bottom; top += BandHeight) {
            const int rows = std::min(BandHeight, box.Bottom - top);
            Fixed left = box.Width(), right = -1;
            for (int row = 0; row < rows; ++row) {
                // The row's first pixel, and where its samples can read the picture.
                Span& span = spans[row];
                std::tie(span.X, span.Y) = map.AtMiddle(Fixed{box.Left} + map.OffsetX, Fixed{top + row} + map.OffsetY);
                span.First = 0;
                span.Last = box.Width() - 1;
                Narrow(span.X, map.X[0], lowX, highX, span.First, span.Last);
                Narrow(span.Y, map.Y[0], lowY, highY, span.First, span.Last);
                if (span.First <= span.Last) {
                    left = std::min(left, span.First);
                    right = std::max(right, span.Last);
                }
            }
            for (Fixed block = left; block <= right; block += BlockWidth)
                for (int row = 0; row < rows; ++row) {
                    const Span& span = spans[row];
                    const Fixed first = std::max(span.First, block), last = std::min(span.Last, block + BlockWidth - 1);
                    if (first > last)
                        continue;
                    const Fixed x = span.X + first * map.X[0], y = span.Y + first * map.Y[0];
                    std::uint32_t* pixels = target.Row(top + row) + box.Left;
                    NearestRow(pixels, source, first, last, x, y, map.X[0], map.Y[0], alpha8);
                }
        }
    }
    return true;
}

} // namespace Quorvel::Host
