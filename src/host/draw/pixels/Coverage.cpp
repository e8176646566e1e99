#include "host/draw/pixels/Coverage.h"

#include "host/draw/pixels/PixelOps.h"

#include <algorithm>
#include <cstring>

namespace Quorvel::Host {

namespace {

// How far from x on the coverage stays at this value, sixteen pixels at a time where it can.
int RunOf(const std::uint8_t* coverage, int x, int count, std::uint8_t value)
{
#if defined(__SSE2__)
    const __m128i same = _mm_set1_epi8(static_cast<char>(value));
    while (x + 16 <= count && _mm_movemask_epi8(_mm_cmpeq_epi8(
                                  _mm_loadu_si128(reinterpret_cast<const __m128i*>(coverage + x)), same)) == 0xffff)
        x += 16;
#endif
    while (x < count && coverage[x] == value)
        ++x;
    return x;
}

#if defined(__x86_64__)
// Eight pixels at a time, on processors that can: a dimming shade over the whole screen is a third of the time.
[[gnu::target("avx2")]] int OverAllWide(std::uint32_t* pixels, std::uint32_t color, int count)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i source = _mm256_set1_epi32(static_cast<int>(color));
    const __m256i clear = _mm256_set1_epi16(static_cast<short>(255 - (color >> 24)));
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        auto* to = reinterpret_cast<__m256i*>(pixels + x);
        const __m256i below = _mm256_loadu_si256(to);
        const __m256i low = TimesWide(_mm256_unpacklo_epi8(below, zero), clear);
        const __m256i high = TimesWide(_mm256_unpackhi_epi8(below, zero), clear);
        _mm256_storeu_si256(to, _mm256_adds_epu8(_mm256_packus_epi16(low, high), source));
    }
    return x;
}

[[gnu::target("avx2")]] int OverWholeWide(std::uint32_t* pixels, const std::uint32_t* source, int count)
{
    const __m256i zero = _mm256_setzero_si256();
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        auto* to = reinterpret_cast<__m256i*>(pixels + x);
        const __m256i from = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + x));
        const __m256i below = _mm256_loadu_si256(to);
        const __m256i low = KeptWide(_mm256_unpacklo_epi8(below, zero), _mm256_unpacklo_epi8(from, zero));
        const __m256i high = KeptWide(_mm256_unpackhi_epi8(below, zero), _mm256_unpackhi_epi8(from, zero));
        _mm256_storeu_si256(to, _mm256_adds_epu8(_mm256_packus_epi16(low, high), from));
    }
    return x;
}

// Eight pixels at a time, each faded by the same fraction of 255 first.
[[gnu::target("avx2")]] int OverFadedWide(std::uint32_t* pixels, const std::uint32_t* source, std::uint32_t alpha,
                                          int count)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i by = _mm256_set1_epi16(static_cast<short>(alpha));
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        auto* to = reinterpret_cast<__m256i*>(pixels + x);
        const __m256i from = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + x));
        const __m256i below = _mm256_loadu_si256(to);
        const __m256i lowFaded = TimesWide(_mm256_unpacklo_epi8(from, zero), by);
        const __m256i highFaded = TimesWide(_mm256_unpackhi_epi8(from, zero), by);
        const __m256i low = KeptWide(_mm256_unpacklo_epi8(below, zero), lowFaded);
        const __m256i high = KeptWide(_mm256_unpackhi_epi8(below, zero), highFaded);
        _mm256_storeu_si256(to,
                            _mm256_adds_epu8(_mm256_packus_epi16(low, high), _mm256_packus_epi16(lowFaded, highFaded)));
    }
    return x;
}
#endif

// Pixels faded by a fraction of 255 over those beneath.
void OverFaded(std::uint32_t* pixels, const std::uint32_t* source, std::uint32_t alpha, int count)
{
    int x = 0;
#if defined(__x86_64__)
    if (HasWide())
        x = OverFadedWide(pixels, source, alpha, count);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i by = _mm_set1_epi16(static_cast<short>(alpha));
    for (; x + 4 <= count; x += 4) {
        auto* to = reinterpret_cast<__m128i*>(pixels + x);
        const __m128i from = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
        _mm_storeu_si128(to, OverLanes(TimesLanes(_mm_unpacklo_epi8(from, zero), by),
                                       TimesLanes(_mm_unpackhi_epi8(from, zero), by), _mm_loadu_si128(to)));
    }
#endif
    for (; x < count; ++x)
        pixels[x] = InOver(source[x], alpha, pixels[x]);
}

#if defined(__SSE2__)
// Four pixels over four through their coverage, each its own.
__m128i InOver(__m128i source, const std::uint8_t* coverage, __m128i below)
{
    const __m128i zero = _mm_setzero_si128();
    std::int32_t four = 0;
    std::memcpy(&four, coverage, sizeof four);
    const __m128i each = _mm_unpacklo_epi8(_mm_cvtsi32_si128(four), zero);
    const __m128i doubled = _mm_unpacklo_epi16(each, each);
    return OverLanes(TimesLanes(_mm_unpacklo_epi8(source, zero), _mm_unpacklo_epi32(doubled, doubled)),
                     TimesLanes(_mm_unpackhi_epi8(source, zero), _mm_unpackhi_epi32(doubled, doubled)), below);
}
#endif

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
            const int end = std::min(x + 4, count);
            part(x, end);
            x = end;
        }
    }
}

} // namespace

void OverWhole(std::uint32_t* pixels, const std::uint32_t* source, int count)
{
    int x = 0;
#if defined(__x86_64__)
    if (HasWide())
        x = OverWholeWide(pixels, source, count);
#endif
#if defined(__SSE2__)
    for (; x + 4 <= count; x += 4) {
        auto* to = reinterpret_cast<__m128i*>(pixels + x);
        _mm_storeu_si128(to, Over4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x)), _mm_loadu_si128(to)));
    }
#endif
    for (; x < count; ++x)
        pixels[x] = Over(source[x], pixels[x]);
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
            if (end - x == 4) {
                auto* to = reinterpret_cast<__m128i*>(pixels + x);
                _mm_storeu_si128(to, InOver(_mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x)), coverage + x,
                                            _mm_loadu_si128(to)));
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
                _mm_storeu_si128(to,
                                 InOver(_mm_set1_epi32(static_cast<int>(color)), coverage + x, _mm_loadu_si128(to)));
                return;
            }
#endif
            for (; x < end; ++x)
                pixels[x] = InOver(color, coverage[x], pixels[x]);
        });
}

void BetweenThrough(std::uint32_t* pixels, const std::uint8_t* coverage, std::uint32_t color, int count)
{
    Through(
        coverage, count, [&](int x, int end) { std::fill(pixels + x, pixels + end, color); },
        [&](int x, int end) {
#if defined(__SSE2__)
            if (end - x == 4) {
                const __m128i zero = _mm_setzero_si128();
                std::int32_t four = 0;
                std::memcpy(&four, coverage + x, sizeof four);
                const __m128i each = _mm_unpacklo_epi8(_mm_cvtsi32_si128(four), zero);
                const __m128i doubled = _mm_unpacklo_epi16(each, each);
                const __m128i low = _mm_unpacklo_epi32(doubled, doubled), high = _mm_unpackhi_epi32(doubled, doubled);
                const __m128i full = _mm_set1_epi16(0xff);
                const __m128i source = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color)), zero);
                auto* to = reinterpret_cast<__m128i*>(pixels + x);
                const __m128i below = _mm_loadu_si128(to);
                const __m128i lows = _mm_adds_epu8(
                    _mm_packus_epi16(TimesDownLanes(source, low), TimesDownLanes(source, high)),
                    _mm_packus_epi16(TimesDownLanes(_mm_unpacklo_epi8(below, zero), _mm_sub_epi16(full, low)),
                                     TimesDownLanes(_mm_unpackhi_epi8(below, zero), _mm_sub_epi16(full, high))));
                _mm_storeu_si128(to, lows);
                return;
            }
#endif
            for (; x < end; ++x)
                pixels[x] = Lerp(color, coverage[x], pixels[x]);
        });
}

void PutOn(std::uint32_t* pixels, const std::uint32_t* source, std::uint32_t alpha, bool opaque, int count)
{
    if (alpha < 255)
        OverFaded(pixels, source, alpha, count);
    else if (opaque)
        std::copy(source, source + count, pixels);
    else
        OverWhole(pixels, source, count);
}

void OverAll(std::uint32_t* pixels, std::uint32_t color, int count)
{
    int x = 0;
#if defined(__x86_64__)
    if (HasWide())
        x = OverAllWide(pixels, color, count);
#endif
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(color));
    for (; x + 4 <= count; x += 4) {
        auto* to = reinterpret_cast<__m128i*>(pixels + x);
        _mm_storeu_si128(to, Over4(four, _mm_loadu_si128(to)));
    }
#endif
    for (; x < count; ++x)
        pixels[x] = Over(color, pixels[x]);
}

} // namespace Quorvel::Host
