#include "host/draw/pixels/StretchedBlit.h"

#include "host/draw/pixels/Coverage.h"
#include "host/draw/pixels/PixelEffects.h"
#include "host/draw/pixels/PixelOps.h"
#include "host/draw/pixels/PixelSampling.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace Quorvel::Host {

namespace {

// The sampler weighs neighbours by the top 7 bits of the fraction.
constexpr std::uint32_t Steps = 128;

// The two pixels of the picture that a sample lies between along one axis, and their weights out of 128. A pixel
// beyond a fading edge is read as any pixel inside, with no weight, so that no read needs a test.
struct Between
{
    Fixed First, Second;
    std::uint32_t Weights; // The first's in the low half, the second's in the high.
};

Between Neighbours(Fixed position, Fixed size, PictureEdges edges)
{
    const Fixed first = position >> 16;
    const auto toward = static_cast<std::uint32_t>(position >> 9) & (Steps - 1);
    std::uint32_t firstWeight = Steps - toward, secondWeight = toward;
    const auto inside = [&](Fixed index, std::uint32_t& weight) {
        if (index >= 0 && index < size)
            return index;
        if (edges == PictureEdges::Fading)
            weight = 0;
        return std::clamp<Fixed>(index, 0, size - 1);
    };
    const Fixed a = inside(first, firstWeight), b = inside(first + 1, secondWeight);
    return {a, b, secondWeight << 16 | firstWeight};
}

// One column of a row stretched: each channel weighed between the column's two pixels.
void StretchColumn(std::uint16_t* across, const std::uint32_t* row, std::uint32_t fill, const Between& at)
{
    const std::uint32_t first = row[at.First] | fill, second = row[at.Second] | fill;
    for (int channel = 0; channel < 4; ++channel)
        across[channel] = static_cast<std::uint16_t>((first >> (8 * channel) & 255) * (at.Weights & 0xffff) +
                                                     (second >> (8 * channel) & 255) * (at.Weights >> 16));
}

#if defined(__x86_64__)
// Two columns at a time, on processors that can: one shuffle puts each channel of a pixel beside the same of the next.
[[gnu::target("avx2")]] std::size_t StretchRowWide(std::uint16_t* across, const std::uint32_t* row, std::uint32_t fill,
                                                   const Between* columns, std::size_t count)
{
    const __m128i beside = _mm_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15);
    const __m128i filled = _mm_set1_epi32(static_cast<int>(fill));
    std::size_t index = 0;
    for (; index + 2 <= count; index += 2) {
        const Between& first = columns[index];
        const Between& second = columns[index + 1];
        // At an edge, the two pixels of a column need not lie side by side.
        if (first.Second != first.First + 1 || second.Second != second.First + 1)
            break;
        const __m128i pairs = _mm_castpd_si128(
            _mm_loadh_pd(_mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + first.First))),
                         reinterpret_cast<const double*>(row + second.First)));
        const __m256i lanes = _mm256_cvtepu8_epi16(_mm_shuffle_epi8(_mm_or_si128(pairs, filled), beside));
        const __m256i weights =
            _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_set1_epi32(static_cast<int>(first.Weights))),
                                    _mm_set1_epi32(static_cast<int>(second.Weights)), 1);
        const __m256i sums = _mm256_madd_epi16(lanes, weights);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(across + 4 * index),
                         _mm_packs_epi32(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1)));
    }
    return index;
}
#endif

// One row of the picture stretched across the columns: each channel weighed between its two pixels, in 16 bits, not
// yet cut down, so that the rows weighed after come out as the four-pixel sum the sampler cuts down once.
void StretchRow(std::uint16_t* across, const std::uint32_t* row, std::uint32_t fill, const Between* columns,
                std::size_t count)
{
    std::size_t index = 0;
#if defined(__x86_64__)
    // The first column or two lie at the picture's edge, where the wider loop stops; it starts after them.
    for (; index < count && index < 2; ++index) {
        StretchColumn(across + 4 * index, row, fill, columns[index]);
    }
    if (Rows.Wide)
        index += StretchRowWide(across + 4 * index, row, fill, columns + index, count - index);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i filled = _mm_set1_epi32(static_cast<int>(fill));
    const auto column = [&](const Between& at) {
        // The two side by side in one read, but at an edge.
        __m128i pair;
        if (at.Second == at.First + 1)
            pair = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + at.First));
        else
            pair = _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(row[at.First])),
                                      _mm_cvtsi32_si128(static_cast<int>(row[at.Second])));
        pair = _mm_or_si128(pair, filled);
        // Each channel of the first beside the same of the second, so that one multiply-add weighs both.
        const __m128i paired = _mm_unpacklo_epi8(_mm_unpacklo_epi8(pair, _mm_srli_epi64(pair, 32)), zero);
        return _mm_madd_epi16(paired, _mm_set1_epi32(static_cast<int>(at.Weights)));
    };
    for (; index + 2 <= count; index += 2)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(across + 4 * index),
                         _mm_packs_epi32(column(columns[index]), column(columns[index + 1])));
#endif
    for (; index < count; ++index) {
        StretchColumn(across + 4 * index, row, fill, columns[index]);
    }
}

#if defined(__x86_64__)
// Four columns weighed between the rows, two to each half of the register.
[[gnu::target("avx2")]] inline __m256i WeighFour(const std::uint16_t* top, const std::uint16_t* bottom, __m256i by)
{
    const __m256i above = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(top));
    const __m256i below = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bottom));
    return _mm256_packs_epi32(_mm256_srli_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(above, below), by), 14),
                              _mm256_srli_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(above, below), by), 14));
}

// Eight columns at a time, on processors that can.
[[gnu::target("avx2")]] std::size_t WeighRowsWide(std::uint32_t* samples, const std::uint16_t* top,
                                                  const std::uint16_t* bottom, std::uint32_t weights, std::size_t count)
{
    const __m256i by = _mm256_set1_epi32(static_cast<int>(weights));
    std::size_t index = 0;
    for (; index + 8 <= count; index += 8) {
        // Packed half by half, the columns come out as 0 1 4 5 2 3 6 7.
        const __m256i bytes = _mm256_packus_epi16(WeighFour(top + 4 * index, bottom + 4 * index, by),
                                                  WeighFour(top + 4 * index + 16, bottom + 4 * index + 16, by));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(samples + index),
                            _mm256_permute4x64_epi64(bytes, _MM_SHUFFLE(3, 1, 2, 0)));
    }
    return index;
}
#endif

// Between two stretched rows, weighed out of 128, each channel's sum cut down to a byte as the sampler cuts it.
void WeighRows(std::uint32_t* samples, const std::uint16_t* top, const std::uint16_t* bottom, std::uint32_t weights,
               std::size_t count)
{
    std::size_t index = 0;
#if defined(__x86_64__)
    if (Rows.Wide)
        index = WeighRowsWide(samples, top, bottom, weights, count);
#endif
#if defined(__SSE2__)
    const __m128i by = _mm_set1_epi32(static_cast<int>(weights));
    const auto two = [&](std::size_t at) {
        const __m128i above = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + 4 * at));
        const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + 4 * at));
        return _mm_packs_epi32(_mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(above, below), by), 14),
                               _mm_srli_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(above, below), by), 14));
    };
    for (; index + 4 <= count; index += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(samples + index), _mm_packus_epi16(two(index), two(index + 2)));
#endif
    for (; index < count; ++index) {
        std::uint32_t sample = 0;
        for (int channel = 0; channel < 4; ++channel) {
            const std::uint32_t sum =
                top[4 * index + channel] * (weights & 0xffff) + bottom[4 * index + channel] * (weights >> 16);
            sample |= (sum >> 14) << (8 * channel);
        }
        samples[index] = sample;
    }
}

} // namespace

bool BlitStretched(Bitmap& target, std::span<const PixelRect> clip, const Raster& raster, const PixelMap& toPicture,
                   double alpha, PictureEdges edges, const PixelFractions* through, std::optional<std::uint32_t> tint)
{
    const auto invertible = InvertibleMap(toPicture);
    if (!invertible || toPicture.xy != 0 || toPicture.yx != 0)
        return false;
    const Bitmap& picture = raster.Ink;
    // Fading, smoothing reaches half a pixel beyond the picture; kept, the clip says where it ends, or where fractions
    // end it, half a device pixel beyond, out to the pixels it touches as Cairo has them.
    const double margin = edges == PictureEdges::Fading ? 0.5
                          : through                     ? std::max(std::abs(toPicture.xx), std::abs(toPicture.yy)) / 2
                                                        : 0;
    const auto landing = LandingOf(target, clip, *invertible, picture.Width(), picture.Height(), alpha,
                                   {.Margin = margin, .CorrectMiddle = !KeepsScale(*invertible)});
    if (!landing)
        return true;
    const FixedMap& map = landing->Map;
    const Fixed width = picture.Width(), height = picture.Height();
    const std::uint32_t fill = raster.Opaque ? 0xff000000u : 0u;
    // Where a fading picture still has a pixel to weigh: its nearest one at -1 to the last.
    const Fixed lowest = edges == PictureEdges::Fading ? -FixedOne : std::numeric_limits<std::int32_t>::min();
    const auto highest = [&](Fixed size) {
        return edges == PictureEdges::Fading ? size * FixedOne - 1 : std::numeric_limits<std::int32_t>::max();
    };

    // Kept from one picture to the next, so that no frame allocates.
    static thread_local std::vector<Between> columns;
    static thread_local std::vector<std::uint16_t> stretched[2];
    static thread_local std::vector<std::uint32_t> samples;
    static thread_local std::vector<std::uint32_t> tinted;
    if (tint)
        tinted.resize(static_cast<std::size_t>(width));
    for (const PixelRect& part : clip) {
        const PixelRect box = part.Intersection(landing->Bounded);
        if (box.IsEmpty())
            continue;
        // The map neither turns nor slants: a column samples the same x in every row, and a row the same y.
        const Fixed left = map.AtMiddle(Fixed{box.Left} + map.OffsetX, Fixed{box.Top} + map.OffsetY).first - FixedHalf;
        Fixed first = 0, last = box.Width() - 1;
        Narrow(left, map.X[0], lowest, highest(width), first, last);
        if (first > last)
            continue;
        const auto count = static_cast<std::size_t>(last - first + 1);
        columns.resize(count);
        for (std::size_t index = 0; index < count; ++index)
            columns[index] = Neighbours(left + (first + static_cast<Fixed>(index)) * map.X[0], width, edges);
        for (auto& row : stretched)
            row.resize(4 * count + 8);
        samples.resize(count);
        // The pixels of a row that the columns read, mirrored or not: all a tint need cover.
        Fixed readFrom = width, readTo = -1;
        for (const Between& column : tint ? std::span(columns) : std::span<Between>()) {
            readFrom = std::min({readFrom, column.First, column.Second});
            readTo = std::max({readTo, column.First, column.Second});
        }
        // Which row of the picture each stretched one holds.
        Fixed held[2] = {-1, -1};
        const auto slotOf = [&](Fixed index) { return held[0] == index ? 0 : held[1] == index ? 1 : -1; };
        const auto stretch = [&](int slot, Fixed index) {
            held[slot] = index;
            const std::uint32_t* row = picture.Row(static_cast<int>(index));
            if (tint) {
                const auto from = static_cast<std::size_t>(readFrom),
                           many = static_cast<std::size_t>(readTo - readFrom + 1);
                TintPixels(std::span(tinted).subspan(from, many), std::span(row + from, many), *tint);
                row = tinted.data();
            }
            StretchRow(stretched[slot].data(), row, fill, columns.data(), count);
        };
        for (int y = box.Top; y < box.Bottom; ++y) {
            const Fixed down = map.AtMiddle(Fixed{box.Left} + map.OffsetX, Fixed{y} + map.OffsetY).second - FixedHalf;
            if (down < lowest || down > highest(height))
                continue;
            const Between rows = Neighbours(down, height, edges);
            int top = slotOf(rows.First), bottom = slotOf(rows.Second);
            if (top < 0) {
                top = bottom == 0 ? 1 : 0;
                stretch(top, rows.First);
            }
            if (bottom < 0) {
                bottom = 1 - top;
                stretch(bottom, rows.Second);
            }
            WeighRows(samples.data(), stretched[top].data(), stretched[bottom].data(), rows.Weights, count);
            std::uint32_t* pixels = target.Row(y) + box.Left + first;
            if (through)
                OverThrough(pixels,
                            through->Bytes + std::ptrdiff_t{y - through->Area.Top} * through->Stride +
                                (box.Left + first - through->Area.Left),
                            samples.data(), false, static_cast<int>(count));
            else
                BlendAll(pixels, samples.data(), static_cast<Fixed>(count), landing->Alpha);
        }
    }
    return true;
}

} // namespace Quorvel::Host
