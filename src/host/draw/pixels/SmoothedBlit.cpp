#include "host/draw/pixels/SmoothedBlit.h"

#include "host/draw/pixels/PixelSampling.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Quorvel::Host {

namespace {

// The sampler weighs the four pixels by the top 7 bits of the fraction.
constexpr std::uint32_t Steps = 128;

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

bool BlitSmoothed(Bitmap& target, std::span<const PixelRect> clip, const Raster& raster, const PixelMap& toPicture,
                  double alpha)
{
    const auto invertible = InvertibleMap(toPicture);
    if (!invertible)
        return false;
    const cairo_matrix_t& exact = *invertible;
    const Bitmap& picture = raster.Ink;
    // Upright, Cairo stretches quicker than this, and a quarter turn onto whole pixels it copies.
    const bool whole = exact.x0 == std::floor(exact.x0) && exact.y0 == std::floor(exact.y0);
    const bool quarter = std::abs(exact.xy) == 1 && std::abs(exact.yx) == 1 && exact.xx == 0 && exact.yy == 0;
    if ((exact.xy == 0 && exact.yx == 0) || (whole && quarter))
        return false;
    // Smoothing reaches half a pixel beyond the picture.
    const auto landing = LandingOf(target, clip, exact, picture.Width(), picture.Height(), alpha,
                                   {.Margin = 0.5, .CorrectMiddle = !KeepsScale(exact)});
    if (!landing)
        return true;

    const Source source{picture.Pixels().data(), picture.Width(), picture.Height(), raster.Opaque ? 0xff000000u : 0u};
    // Where a sample still takes in a pixel of the picture: its top left one at -1 to the last. Samples are taken half
    // a pixel up and left of where the middle of a device pixel lands.
    const SampleBounds bounds{-FixedOne, source.Width * FixedOne - 1, -FixedOne, source.Height * FixedOne - 1};
    // Row by row, each whole: the pictures smoothed are small, and bands have not been tried for them.
    WalkRows<1>(target, clip, *landing, FixedHalf, bounds, 0,
                [source, stepX = landing->Map.X[0], stepY = landing->Map.Y[0],
                 alpha8 = landing->Alpha](std::uint32_t* row, Fixed first, Fixed last, Fixed x, Fixed y) {
                    SmoothedRow(row, source, first, last, x, y, stepX, stepY, alpha8);
                });
    return true;
}

} // namespace Quorvel::Host
