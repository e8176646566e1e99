/*
 * Puts one row of source pixels or one colour onto the row beneath, in place. The masked functions
 * hand their coverage to a shared walk, which splits the row into runs and calls back with
 * half-open index ranges: one callback for whole coverage, another for mixed pixels. Pixels under
 * no coverage are mostly skipped without being read or written. The unmasked functions take the
 * row in one go. The arithmetic itself lives in PixelOps.h.
 */
#include "host/draw/pixels/Coverage.h"

#include "host/draw/pixels/PixelOps.h"

#include <algorithm>

namespace Quorvel::Host {

namespace {

// How far from x on the coverage stays at this value, sixteen pixels at a time where it can.
int RunOf(const std::uint8_t* coverage, int x, int count, std::uint8_t value)
{
#if defined(__SSE2__)
    const __m128i same = _mm_set1_epi8(static_cast<char>(value));
    // All sixteen mask bits must be set to go on, and a block is loaded only if it ends within
    // `count`, so nothing is read past the mask.
    while (x + 16 <= count && _mm_movemask_epi8(_mm_cmpeq_epi8(
                                  _mm_loadu_si128(reinterpret_cast<const __m128i*>(coverage + x)), same)) == 0xffff)
        x += 16;
#endif
    // Finds the exact end: a run of 20 takes one block of sixteen and four single steps.
    while (x < count && coverage[x] == value)
        ++x;
    // Equal to the `x` passed in when the first byte differs, which the caller reads as no run.
    return x;
}

// Runs of whole coverage go at once, runs of none are passed over, and the rest goes four pixels at a time.
template <class Whole, class Part>
void Through(const std::uint8_t* coverage, int count, Whole whole, Part part)
{
    for (int x = 0; x < count;) {
        if (const int end = RunOf(coverage, x, count, 255); end > x) {
            whole(x, end);
            x = end;
        } else if (const int clear = RunOf(coverage, x, count, 0); clear > x) {
            x = clear;
        } else {
            // Only the first pixel is known to be partial; the rest may hold 0 or 255, so `part`
            // must handle every coverage. With 255 255 0 90 255 255, `whole` gets 0 to 2, index 2
            // is skipped, and `part` gets 3 to 6.
            const int end = std::min(x + 4, count);
            part(x, end);
            x = end;
        }
    }
}

} // namespace

void OverWhole(std::uint32_t* pixels, const std::uint32_t* source, int count)
{
    PutOver(pixels, source, count, 255);
}

void OverThrough(std::uint32_t* pixels, const std::uint8_t* coverage, const std::uint32_t* source, bool opaque,
                 int count)
{
    Through(
        coverage, count,
        [&](int x, int end) {
            if (opaque)
                std::copy(source + x, source + end, pixels + x);
            else
                OverWhole(pixels + x, source + x, end - x);
        },
        [&](int x, int end) {
#if defined(__SSE2__)
            // A shorter group, possible only at the row's end, goes one by one, since four-pixel
            // loads and stores would overrun it.
            if (end - x == 4) {
                auto* to = reinterpret_cast<__m128i*>(pixels + x);
                _mm_storeu_si128(to, InOver4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x)),
                                             CoverageLanes(coverage + x), _mm_loadu_si128(to)));
                return;
            }
#endif
            for (; x < end; ++x)
                pixels[x] = InOver(source[x], coverage[x], pixels[x]);
        });
}

void OverThrough(std::uint32_t* pixels, const std::uint8_t* coverage, std::uint32_t color, int count)
{
    Through(
        coverage, count, [&](int x, int end) { OverAll(pixels + x, color, end - x); },
        [&](int x, int end) {
#if defined(__SSE2__)
            if (end - x == 4) {
                auto* to = reinterpret_cast<__m128i*>(pixels + x);
                _mm_storeu_si128(to, InOver4(_mm_set1_epi32(static_cast<int>(color)), CoverageLanes(coverage + x),
                                             _mm_loadu_si128(to)));
                return;
            }
#endif
            for (; x < end; ++x)
                pixels[x] = InOver(color, coverage[x], pixels[x]);
        });
}

void BetweenThrough(std::uint32_t* pixels, const std::uint8_t* coverage, std::uint32_t color, int count)
{
    // Whole coverage replaces the pixel outright, alpha included, so `color` must be opaque.
    Through(
        coverage, count, [&](int x, int end) { std::fill(pixels + x, pixels + end, color); },
        [&](int x, int end) {
#if defined(__SSE2__)
            if (end - x == 4) {
                auto* to = reinterpret_cast<__m128i*>(pixels + x);
                _mm_storeu_si128(to, Lerp4(_mm_set1_epi32(static_cast<int>(color)), CoverageLanes(coverage + x),
                                           _mm_loadu_si128(to)));
                return;
            }
#endif
            for (; x < end; ++x)
                pixels[x] = Lerp(color, coverage[x], pixels[x]);
        });
}

void PutOn(std::uint32_t* pixels, const std::uint32_t* source, std::uint32_t alpha, bool opaque, int count)
{
    // Copying needs both conditions: with either missing, what is beneath can still show through.
    if (alpha == 255 && opaque)
        std::copy(source, source + count, pixels);
    else if (opaque)
        PutOver(pixels, source, count, alpha);
    else
        // A picture that is not opaque may be mostly clear, as the loading logo's type: those eights are passed over.
        BlendAll(pixels, source, count, alpha);
}

} // namespace Quorvel::Host
