#pragma once

/// Private to host/draw: each operation on premultiplied pixels, written once and rounded as the compositor rounds it:
/// a pixel at a time, four at a time with SSE2, and eight at a time with AVX2 where the processor has it, and the rows
/// made of them.

#include <cmath>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <cstring>
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace Quorvel::Host {

/// A byte times a fraction of 255, to the nearest: (x a + 128) 257 >> 16, which is (x a + 127) / 255.
constexpr std::uint32_t TimesByte(std::uint32_t x, std::uint32_t a)
{
    const std::uint32_t t = x * a + 0x80;
    return (t + (t >> 8)) >> 8;
}

/// Each channel times a factor out of 255, two channels at a time, `bias` added to each product before it is divided.
template <std::uint32_t Bias>
[[gnu::always_inline]] inline std::uint32_t TimesWith(std::uint32_t pixel, std::uint32_t factor)
{
    constexpr std::uint32_t Biases = Bias << 16 | Bias;
    std::uint32_t blueRed = (pixel & 0x00ff00ffu) * factor + Biases;
    blueRed = ((blueRed + ((blueRed >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    std::uint32_t greenAlpha = ((pixel >> 8) & 0x00ff00ffu) * factor + Biases;
    greenAlpha = (greenAlpha + ((greenAlpha >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
    return blueRed | greenAlpha;
}

/// Each channel times a factor out of 255, to the nearest.
[[gnu::always_inline]] inline std::uint32_t Times(std::uint32_t pixel, std::uint32_t factor)
{
    return TimesWith<0x80>(pixel, factor);
}

/// Each channel times the same channel of another pixel.
inline std::uint32_t TimesEach(std::uint32_t a, std::uint32_t b)
{
    std::uint32_t product = 0;
    for (int shift = 0; shift < 32; shift += 8)
        product |= TimesByte(a >> shift & 255, b >> shift & 255) << shift;
    return product;
}

/// Each channel added, stopping at 255.
[[gnu::always_inline]] inline std::uint32_t AddClamped(std::uint32_t a, std::uint32_t b)
{
    std::uint32_t low = (a & 0x00ff00ffu) + (b & 0x00ff00ffu);
    low |= 0x01000100u - ((low >> 8) & 0x00ff00ffu);
    std::uint32_t high = ((a >> 8) & 0x00ff00ffu) + ((b >> 8) & 0x00ff00ffu);
    high |= 0x01000100u - ((high >> 8) & 0x00ff00ffu);
    return (low & 0x00ff00ffu) | (high & 0x00ff00ffu) << 8;
}

/// Each channel times a factor out of 255, rounded as Cairo rounds when it fills with an opaque colour: a hair below
/// the nearest, (x a + 127) 257 >> 16.
[[gnu::always_inline]] inline std::uint32_t TimesDown(std::uint32_t pixel, std::uint32_t factor)
{
    return TimesWith<0x7f>(pixel, factor);
}

/// An opaque colour through how much of the pixel a shape covers, out of 255, in place of the one beneath: as Cairo
/// fills an outline with an opaque colour, between the two by the coverage.
[[gnu::always_inline]] inline std::uint32_t Lerp(std::uint32_t color, std::uint32_t coverage, std::uint32_t below)
{
    return AddClamped(TimesDown(color, coverage), TimesDown(below, 255 - coverage));
}

/// A pixel over the one beneath.
[[gnu::always_inline]] inline std::uint32_t Over(std::uint32_t source, std::uint32_t below)
{
    return AddClamped(source, Times(below, 255 - (source >> 24)));
}

/// A pixel through how much of it a shape covers, out of 255, over the one beneath.
inline std::uint32_t InOver(std::uint32_t source, std::uint32_t coverage, std::uint32_t below)
{
    return Over(Times(source, coverage), below);
}

/// A paint's alpha as the compositor takes it, out of 255: whole from a hair below 1, and none at or below its least
/// step, where nothing shows.
inline std::uint32_t AlphaByte(double alpha)
{
    if (alpha <= double{0x00ff} / 0xffff)
        return 0;
    return alpha >= double{0xff00} / 0xffff ? 255 : static_cast<std::uint32_t>(std::lround(alpha * 65535.0)) >> 8;
}

/// The four pixels from `four` averaged, each channel rounded down: what a text drawn four times as wide gives a pixel.
[[gnu::always_inline]] inline std::uint32_t AverageOfFour(const std::uint32_t* four)
{
    constexpr std::uint32_t Even = 0x00ff00ffu;
    std::uint32_t low = 0, high = 0;
    for (int sample = 0; sample < 4; ++sample) {
        low += four[sample] & Even;
        high += four[sample] >> 8 & Even;
    }
    return (low >> 2 & Even) | (high >> 2 & Even) << 8;
}

#if defined(__SSE2__)
/// Channels of 16 bits times fractions of 255, rounded as `Times` rounds them.
[[gnu::always_inline]] inline __m128i TimesLanes(__m128i value, __m128i by)
{
    return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(value, by), _mm_set1_epi16(0x80)), _mm_set1_epi16(0x0101));
}

/// The same rounded as `TimesDown`.
[[gnu::always_inline]] inline __m128i TimesDownLanes(__m128i value, __m128i by)
{
    return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(value, by), _mm_set1_epi16(0x7f)), _mm_set1_epi16(0x0101));
}

/// 255 less each pixel's alpha, in every one of its channels of 16 bits.
[[gnu::always_inline]] inline __m128i ClearLanes(__m128i value)
{
    const __m128i alpha =
        _mm_shufflehi_epi16(_mm_shufflelo_epi16(value, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    return _mm_sub_epi16(_mm_set1_epi16(0xff), alpha);
}

/// Four pixels, their channels of 16 bits in two halves, over the four beneath.
[[gnu::always_inline]] inline __m128i OverLanes(__m128i low, __m128i high, __m128i below)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i kept = _mm_packus_epi16(TimesLanes(_mm_unpacklo_epi8(below, zero), ClearLanes(low)),
                                          TimesLanes(_mm_unpackhi_epi8(below, zero), ClearLanes(high)));
    return _mm_adds_epu8(_mm_packus_epi16(low, high), kept);
}

/// Four pixels over the four beneath.
[[gnu::always_inline]] inline __m128i Over4(__m128i source, __m128i below)
{
    const __m128i zero = _mm_setzero_si128();
    return OverLanes(_mm_unpacklo_epi8(source, zero), _mm_unpackhi_epi8(source, zero), below);
}

/// Fractions of 255 for the channels of 16 bits of four pixels: the first two pixels' and the last two's.
struct LaneFactors
{
    __m128i Low, High;
};

/// How much of each of four pixels a shape covers, from `coverage`, in every channel of each.
[[gnu::always_inline]] inline LaneFactors CoverageLanes(const std::uint8_t* coverage)
{
    std::int32_t four = 0;
    std::memcpy(&four, coverage, sizeof four);
    const __m128i each = _mm_unpacklo_epi8(_mm_cvtsi32_si128(four), _mm_setzero_si128());
    const __m128i doubled = _mm_unpacklo_epi16(each, each);
    return {_mm_unpacklo_epi32(doubled, doubled), _mm_unpackhi_epi32(doubled, doubled)};
}

/// `InOver` for four pixels, each channel of 16 bits of the two halves times its fraction of 255 in `by`.
[[gnu::always_inline]] inline __m128i InOver4(__m128i source, LaneFactors by, __m128i below)
{
    const __m128i zero = _mm_setzero_si128();
    return OverLanes(TimesLanes(_mm_unpacklo_epi8(source, zero), by.Low),
                     TimesLanes(_mm_unpackhi_epi8(source, zero), by.High), below);
}

/// `Lerp` for four pixels of the colour, their coverages given as `CoverageLanes` gives them.
[[gnu::always_inline]] inline __m128i Lerp4(__m128i color, LaneFactors coverage, __m128i below)
{
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(0xff);
    const __m128i low = _mm_unpacklo_epi8(color, zero), high = _mm_unpackhi_epi8(color, zero);
    const __m128i shown = _mm_packus_epi16(TimesDownLanes(low, coverage.Low), TimesDownLanes(high, coverage.High));
    const __m128i kept =
        _mm_packus_epi16(TimesDownLanes(_mm_unpacklo_epi8(below, zero), _mm_sub_epi16(full, coverage.Low)),
                         TimesDownLanes(_mm_unpackhi_epi8(below, zero), _mm_sub_epi16(full, coverage.High)));
    return _mm_adds_epu8(shown, kept);
}

/// Four pixels, each the average of four of the sixteen from `sixteen`, as `AverageOfFour` gives them: each group
/// summed by channel in 16 bits, and the four sums packed.
[[gnu::always_inline]] inline __m128i AverageOfFours(const std::uint32_t* sixteen)
{
    const __m128i zero = _mm_setzero_si128();
    const auto quarter = [zero](const std::uint32_t* group) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(group));
        const __m128i pairs = _mm_add_epi16(_mm_unpacklo_epi8(four, zero), _mm_unpackhi_epi8(four, zero));
        return _mm_srli_epi16(_mm_add_epi16(pairs, _mm_unpackhi_epi64(pairs, pairs)), 2);
    };
    return _mm_packus_epi16(_mm_unpacklo_epi64(quarter(sixteen), quarter(sixteen + 4)),
                            _mm_unpacklo_epi64(quarter(sixteen + 8), quarter(sixteen + 12)));
}
#endif

#if defined(__x86_64__)
/// Channels of 16 bits times fractions of 255, eight pixels' worth, rounded as `Times` rounds them.
[[gnu::target("avx2")]] inline __m256i TimesWide(__m256i value, __m256i by)
{
    return _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(value, by), _mm256_set1_epi16(0x80)),
                              _mm256_set1_epi16(0x0101));
}

/// Eight pixels' channels of 16 bits, in the two halves that unpacking their bytes gives.
struct WideHalves
{
    __m256i Low, High;
};

[[gnu::target("avx2")]] inline WideHalves HalvesOf(__m256i pixels)
{
    const __m256i zero = _mm256_setzero_si256();
    return {_mm256_unpacklo_epi8(pixels, zero), _mm256_unpackhi_epi8(pixels, zero)};
}

[[gnu::target("avx2")]] inline __m256i Packed(WideHalves halves)
{
    return _mm256_packus_epi16(halves.Low, halves.High);
}

/// 255 less each pixel's alpha, in every one of its channels of 16 bits, eight pixels' worth.
[[gnu::target("avx2")]] inline __m256i ClearWide(__m256i value)
{
    const __m256i alpha =
        _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(value, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    return _mm256_sub_epi16(_mm256_set1_epi16(0xff), alpha);
}

/// `ClearWide` of both halves of eight pixels, taken from them packed: their alphas spread over their channels with
/// one shuffle, and 255 less each byte is its complement, so nothing is unpacked but the result.
[[gnu::target("avx2")]] inline WideHalves ClearsOf(__m256i pixels)
{
    const __m256i alphas =
        _mm256_shuffle_epi8(pixels, _mm256_set_epi8(15, 15, 15, 15, 11, 11, 11, 11, 7, 7, 7, 7, 3, 3, 3, 3, 15, 15, 15,
                                                    15, 11, 11, 11, 11, 7, 7, 7, 7, 3, 3, 3, 3));
    return HalvesOf(_mm256_xor_si256(alphas, _mm256_set1_epi8(-1)));
}

/// Eight pixels, `shown`, over the eight `under`, what the two halves of them leave of those beneath given as
/// `ClearWide` gives it.
[[gnu::target("avx2")]] inline __m256i OverClearOf(__m256i shown, __m256i lowClear, __m256i highClear, __m256i under)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i kept = _mm256_packus_epi16(TimesWide(_mm256_unpacklo_epi8(under, zero), lowClear),
                                             TimesWide(_mm256_unpackhi_epi8(under, zero), highClear));
    return _mm256_adds_epu8(shown, kept);
}

/// `OverClearOf` the eight at `pixels`, stored there.
[[gnu::target("avx2")]] inline void OverClearWide(std::uint32_t* pixels, __m256i shown, __m256i lowClear,
                                                  __m256i highClear)
{
    auto* at = reinterpret_cast<__m256i*>(pixels);
    _mm256_storeu_si256(at, OverClearOf(shown, lowClear, highClear, _mm256_loadu_si256(at)));
}

/// Eight samples, each channel times `alpha` (a fraction of 255 in every lane of `factor`), over the eight pixels
/// `under`: `InOver` eight at a time.
[[gnu::target("avx2")]] inline __m256i OverOf(__m256i samples, std::uint32_t alpha, __m256i factor, __m256i under)
{
    __m256i shown = samples;
    if (alpha != 255) {
        const WideHalves halves = HalvesOf(samples);
        shown = Packed({TimesWide(halves.Low, factor), TimesWide(halves.High, factor)});
    }
    const WideHalves clear = ClearsOf(shown);
    return OverClearOf(shown, clear.Low, clear.High, under);
}

/// `OverClearOf` left unpacked, its channels not held to 255: for a sum packed at once, which packing holds there as
/// the packed bytes' sum is, or one that cannot pass 255 (an opaque picture faded, and what its fade leaves beneath).
[[gnu::target("avx2")]] inline WideHalves OverClearSums(WideHalves shown, __m256i lowClear, __m256i highClear,
                                                        WideHalves under)
{
    return {_mm256_add_epi16(shown.Low, TimesWide(under.Low, lowClear)),
            _mm256_add_epi16(shown.High, TimesWide(under.High, highClear))};
}

/// `OverClearOf` left unpacked, for a row that puts one operation after another on the same pixels: each channel is
/// held to 255 as the packed bytes' sum is, so packing it gives what `OverClearOf` gives.
[[gnu::target("avx2")]] inline WideHalves OverClearHalves(WideHalves shown, __m256i lowClear, __m256i highClear,
                                                          WideHalves under)
{
    const __m256i most = _mm256_set1_epi16(0xff);
    const WideHalves sums = OverClearSums(shown, lowClear, highClear, under);
    return {_mm256_min_epu16(sums.Low, most), _mm256_min_epu16(sums.High, most)};
}

/// `OverOf` the eight at `pixels`, stored there.
[[gnu::target("avx2")]] inline void OverWide(std::uint32_t* pixels, __m256i samples, std::uint32_t alpha,
                                             __m256i factor)
{
    auto* at = reinterpret_cast<__m256i*>(pixels);
    _mm256_storeu_si256(at, OverOf(samples, alpha, factor, _mm256_loadu_si256(at)));
}
#endif

/// The operations along a row, each written once and compiled for every instruction set the processor may have; `Rows`
/// holds those for this one, chosen once at start.
struct RowOps
{
    /// Whether they take eight pixels at a time, which the blits' own loops follow.
    bool Wide = false;
    /// Each sample times alpha, out of 255, over what is there, whole at 255: a row a blit has sampled. A sample of
    /// nothing leaves its pixel alone, and is passed over.
    void (*BlendAll)(std::uint32_t* pixels, const std::uint32_t* samples, std::int64_t count, std::uint32_t alpha);
    /// The same for a row of a picture or a fill, which has few samples of nothing: none is looked for.
    void (*PutOver)(std::uint32_t* pixels, const std::uint32_t* samples, std::int64_t count, std::uint32_t alpha);
    /// One colour over every pixel, whole: as a translucent colour fills a rectangle of whole pixels.
    void (*OverAll)(std::uint32_t* pixels, std::uint32_t color, int count);
    /// A row of a picture put on, copied where it is opaque and whole, else as `PutOver` puts it, with one colour over
    /// each pixel after: a shade over a pasted screen, a veil over a fading backdrop, in one pass, not two.
    void (*PutOnThenOver)(std::uint32_t* pixels, const std::uint32_t* samples, int count, std::uint32_t alpha,
                          bool opaque, std::uint32_t color);
};

/// This processor's. Until they are chosen, as for an object made at start, the narrower ones, with the same pixels.
extern RowOps Rows;

/// Whether this processor runs the forms compiled for its wide registers, eight pixels at a time.
bool HasWideRegisters();

/// Every form of the rows this processor can run, the narrowest first: each must give the pixels of the others.
std::vector<RowOps> RowForms();

/// `RowOps::BlendAll`.
inline void BlendAll(std::uint32_t* pixels, const std::uint32_t* samples, std::int64_t count, std::uint32_t alpha)
{
    Rows.BlendAll(pixels, samples, count, alpha);
}

/// `RowOps::PutOver`.
inline void PutOver(std::uint32_t* pixels, const std::uint32_t* samples, std::int64_t count, std::uint32_t alpha)
{
    Rows.PutOver(pixels, samples, count, alpha);
}

/// `RowOps::OverAll`.
inline void OverAll(std::uint32_t* pixels, std::uint32_t color, int count)
{
    Rows.OverAll(pixels, color, count);
}

/// `RowOps::PutOnThenOver`.
inline void PutOnThenOver(std::uint32_t* pixels, const std::uint32_t* samples, int count, std::uint32_t alpha,
                          bool opaque, std::uint32_t color)
{
    Rows.PutOnThenOver(pixels, samples, count, alpha, opaque, color);
}

} // namespace Quorvel::Host
