#include "host/draw/SmoothedBlit.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Quorvel::Host {

namespace {

// Positions in 1/65536 of a pixel, as Cairo hands them to the sampler, in wider integers so that nothing wraps.
using Fixed = std::int64_t;
constexpr Fixed One = 1 << 16;
constexpr Fixed Half = One / 2;
// The sampler weighs the four pixels by the top 7 bits of the fraction.
constexpr std::uint32_t Steps = 128;

Fixed ToFixed(double value)
{
    return static_cast<Fixed>(std::nearbyint(std::clamp(value, -32767.0, 32767.0) * One));
}

// The transform in fixed point: a point (x, y) lands at m[0] x + m[1] y + m[2].
struct FixedMap
{
    Fixed X[3];
    Fixed Y[3];
    // Added to a device pixel before it is mapped, which keeps the numbers in the map small.
    int OffsetX = 0;
    int OffsetY = 0;

    // Where the middle of pixel (x, y) lands, rounded as the sampler rounds it.
    std::pair<Fixed, Fixed> AtMiddle(Fixed x, Fixed y) const
    {
        const auto row = [&](const Fixed(&m)[3]) {
            return m[0] * x + m[1] * y + m[2] + (((m[0] + m[1]) * Half + Half) >> 16);
        };
        return {row(X), row(Y)};
    }

    std::pair<Fixed, Fixed> At(Fixed x, Fixed y) const
    {
        const auto row = [&](const Fixed(&m)[3]) {
            const Fixed whole = m[0] * (x >> 16) + m[1] * (y >> 16) + m[2];
            return whole + ((m[0] * (x & 0xffff) + m[1] * (y & 0xffff) + Half) >> 16);
        };
        return {row(X), row(Y)};
    }
};

// Cairo leaves a map that neither stretches nor turns as it is rounded: it keeps pixels on pixels then.
bool KeepsScale(const cairo_matrix_t& map)
{
    constexpr double Epsilon = 1.0 / 256;
    const double determinant = map.xx * map.yy - map.xy * map.yx;
    if (std::abs(determinant * determinant - 1) >= Epsilon)
        return false;
    return (std::abs(map.xy) < Epsilon && std::abs(map.yx) < Epsilon) ||
           (std::abs(map.xx) < Epsilon && std::abs(map.yy) < Epsilon);
}

// The map in fixed point as Cairo makes it for the sampler: the whole part of the offset taken out, then, unless it
// keeps the scale, the translation corrected so that the middle of what is drawn lands where the exact map puts it.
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
    if (KeepsScale(map) || cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS)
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

// The device pixels whose middles lie in the picture grown by half a pixel of its own all round: as far as smoothing
// reaches, rounded to the nearest pixel as Cairo rounds it.
PixelBox Reach(const cairo_matrix_t& toPicture, int width, int height)
{
    cairo_matrix_t toDevice = toPicture;
    cairo_matrix_invert(&toDevice);
    double left = std::numeric_limits<double>::max(), top = left;
    double right = std::numeric_limits<double>::lowest(), bottom = right;
    for (const auto& [cornerX, cornerY] :
         {std::pair{-0.5, -0.5}, {width + 0.5, -0.5}, {-0.5, height + 0.5}, {width + 0.5, height + 0.5}}) {
        double x = cornerX, y = cornerY;
        cairo_matrix_transform_point(&toDevice, &x, &y);
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    static constexpr double Far = 1 << 30;
    const auto near = [](double value) { return static_cast<int>(std::clamp(std::floor(value + 0.5), -Far, Far)); };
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

// Four pixels at a time where it can, each rounded as one at a time: the sample times alpha, over what is there.
void BlendAll(std::uint32_t* pixels, const std::uint32_t* samples, Fixed count, std::uint32_t alpha)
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
        const __m128i sample = _mm_loadu_si128(reinterpret_cast<const __m128i*>(samples + index));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sample, zero)) == 0xffff)
            continue;
        __m128i low = _mm_unpacklo_epi8(sample, zero), high = _mm_unpackhi_epi8(sample, zero);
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
    for (; index < count; ++index) {
        std::uint32_t sample = samples[index];
        if (sample == 0)
            continue;
        if (alpha != 255)
            sample = Times(sample, alpha);
        const std::uint32_t cover = sample >> 24;
        pixels[index] = cover == 255 ? sample : AddClamped(sample, Times(pixels[index], 255 - cover));
    }
}

// The picture's pixels, and nothing beyond its edges.
struct Source
{
    const std::uint32_t* Pixels;
    Fixed Width;
    Fixed Height;
    // Set on every pixel read from a picture stored without alpha.
    std::uint32_t Fill;

    std::uint32_t At(Fixed x, Fixed y) const
    {
        if (x < 0 || y < 0 || x >= Width || y >= Height)
            return 0;
        return Pixels[y * Width + x] | Fill;
    }
};

// The four pixels around a sample, weighed by how near each is in steps of 1/128, each channel's sum cut down to a
// byte as the sampler cuts it. Two of them lie side by side in each row of the picture.
[[gnu::always_inline]] inline std::uint32_t Smoothed(std::uint64_t top, std::uint64_t bottom, std::uint32_t across,
                                                     std::uint32_t down)
{
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i above = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(top)), zero);
    const __m128i below = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(bottom)), zero);
    const __m128i column = _mm_add_epi16(_mm_mullo_epi16(above, _mm_set1_epi16(static_cast<short>(Steps - down))),
                                         _mm_mullo_epi16(below, _mm_set1_epi16(static_cast<short>(down))));
    const __m128i pairs = _mm_unpacklo_epi16(column, _mm_unpackhi_epi64(column, column));
    const __m128i sums = _mm_madd_epi16(pairs, _mm_set1_epi32(static_cast<int>(across << 16 | (Steps - across))));
    const __m128i bytes = _mm_srli_epi32(sums, 14);
    const __m128i words = _mm_packs_epi32(bytes, bytes);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
#else
    const std::uint32_t weights[4] = {(Steps - across) * (Steps - down), across * (Steps - down),
                                      (Steps - across) * down, across * down};
    const std::uint32_t pixels[4] = {static_cast<std::uint32_t>(top), static_cast<std::uint32_t>(top >> 32),
                                     static_cast<std::uint32_t>(bottom), static_cast<std::uint32_t>(bottom >> 32)};
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        std::uint32_t sum = 0;
        for (int corner = 0; corner < 4; ++corner)
            sum += (pixels[corner] >> shift & 255) * weights[corner];
        result |= (sum >> 14) << shift;
    }
    return result;
#endif
}

// The sample whose top left pixel is at the whole part of (x, y), as the sampler takes it half a pixel up and left of
// where the middle of a device pixel lands.
[[gnu::always_inline]] inline std::uint32_t Sample(const Source& source, Fixed x, Fixed y)
{
    const Fixed left = x >> 16, up = y >> 16;
    const auto across = static_cast<std::uint32_t>(x >> 9) & (Steps - 1);
    const auto down = static_cast<std::uint32_t>(y >> 9) & (Steps - 1);
    std::uint64_t top, bottom;
    if (left >= 0 && up >= 0 && left + 1 < source.Width && up + 1 < source.Height) {
        const std::uint32_t* at = source.Pixels + up * source.Width + left;
        const std::uint64_t fill = std::uint64_t{source.Fill} << 32 | source.Fill;
        std::memcpy(&top, at, sizeof top);
        std::memcpy(&bottom, at + source.Width, sizeof bottom);
        top |= fill;
        bottom |= fill;
    } else {
        top = std::uint64_t{source.At(left + 1, up)} << 32 | source.At(left, up);
        bottom = std::uint64_t{source.At(left + 1, up + 1)} << 32 | source.At(left, up + 1);
    }
    if ((top | bottom) == 0)
        return 0;
    return Smoothed(top, bottom, across, down);
}

// Gathered first and blended after, in chunks: the loop that samples keeps to itself.
void SmoothedRow(std::uint32_t* row, const Source& source, Fixed first, Fixed last, Fixed x, Fixed y, Fixed stepX,
                 Fixed stepY, std::uint32_t alpha)
{
    constexpr Fixed Chunk = 256;
    std::uint32_t gathered[Chunk];
    for (Fixed start = first; start <= last; start += Chunk) {
        const Fixed count = std::min(Chunk, last - start + 1);
        for (Fixed index = 0; index < count; ++index, x += stepX, y += stepY)
            gathered[index] = Sample(source, x, y);
        BlendAll(row + start, gathered, count, alpha);
    }
}

} // namespace

bool BlitSmoothed(Bitmap& target, std::span<const PixelBox> clip, const Raster& raster, const PixelMap& toPicture,
                  double alpha)
{
    const Bitmap& picture = raster.Ink;
    const cairo_matrix_t exact{toPicture.xx, toPicture.yx, toPicture.xy, toPicture.yy, toPicture.x0, toPicture.y0};
    if (cairo_matrix_t check = exact; cairo_matrix_invert(&check) != CAIRO_STATUS_SUCCESS)
        return false;
    // Upright, Cairo stretches quicker than this, and a quarter turn onto whole pixels it copies.
    const bool whole = exact.x0 == std::floor(exact.x0) && exact.y0 == std::floor(exact.y0);
    const bool quarter = std::abs(exact.xy) == 1 && std::abs(exact.yx) == 1 && exact.xx == 0 && exact.yy == 0;
    if ((exact.xy == 0 && exact.yx == 0) || (whole && quarter))
        return false;
    // Cairo's own thresholds for a paint that is opaque or that shows nothing.
    if (alpha <= double{0x00ff} / 0xffff || picture.Width() == 0 || picture.Height() == 0 || clip.empty())
        return true;
    const std::uint32_t alpha8 =
        alpha >= double{0xff00} / 0xffff ? 255 : static_cast<std::uint32_t>(std::lround(alpha * 65535.0)) >> 8;

    // What is drawn: the bitmap, the clip and what smoothing can reach.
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
    // Where a sample still takes in a pixel of the picture: its top left one at -1 to the last.
    const Fixed lowX = -One, highX = source.Width * One - 1, lowY = -One, highY = source.Height * One - 1;
    for (const PixelBox& part : clip) {
        const PixelBox box = part.Within(bounded);
        for (int y = box.Top; y < box.Bottom; ++y) {
            auto [x0, y0] = map.AtMiddle(Fixed{box.Left} + map.OffsetX, Fixed{y} + map.OffsetY);
            x0 -= Half;
            y0 -= Half;
            Fixed first = 0, last = box.Width() - 1;
            Narrow(x0, map.X[0], lowX, highX, first, last);
            Narrow(y0, map.Y[0], lowY, highY, first, last);
            if (first > last)
                continue;
            SmoothedRow(target.Row(y) + box.Left, source, first, last, x0 + first * map.X[0], y0 + first * map.Y[0],
                        map.X[0], map.Y[0], alpha8);
        }
    }
    return true;
}

} // namespace Quorvel::Host
