#include "host/draw/pixels/PixelOps.h"

#include <algorithm>

namespace Quorvel::Host {

namespace {

// The row from `index` on, four pixels and one at a time: the whole of the narrower form, and what the wider one
// leaves. `SkipClear` passes over samples of nothing, which a turned or stretched row has many of.
template <bool SkipClear>
[[gnu::always_inline]] inline void BlendFrom(std::int64_t index, std::uint32_t* pixels, const std::uint32_t* samples,
                                             std::int64_t count, std::uint32_t alpha)
{
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i factor = _mm_set1_epi16(static_cast<short>(alpha));
    for (; index + 4 <= count; index += 4) {
        const __m128i sample = _mm_loadu_si128(reinterpret_cast<const __m128i*>(samples + index));
        if (SkipClear && _mm_movemask_epi8(_mm_cmpeq_epi32(sample, zero)) == 0xffff)
            continue;
        auto* at = reinterpret_cast<__m128i*>(pixels + index);
        _mm_storeu_si128(at, alpha == 255 ? Over4(sample, _mm_loadu_si128(at))
                                          : InOver4(sample, {factor, factor}, _mm_loadu_si128(at)));
    }
#endif
    for (; index < count; ++index) {
        std::uint32_t sample = samples[index];
        if (SkipClear && sample == 0)
            continue;
        if (alpha != 255)
            sample = Times(sample, alpha);
        pixels[index] = sample >> 24 == 255 ? sample : Over(sample, pixels[index]);
    }
}

[[gnu::always_inline]] inline void OverAllFrom(int x, std::uint32_t* pixels, std::uint32_t color, int count)
{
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

template <bool SkipClear>
void BlendNarrow(std::uint32_t* pixels, const std::uint32_t* samples, std::int64_t count, std::uint32_t alpha)
{
    BlendFrom<SkipClear>(0, pixels, samples, count, alpha);
}

// An opaque colour leaves nothing of what is beneath: it is stored, not read and blended.
void OverAllNarrow(std::uint32_t* pixels, std::uint32_t color, int count)
{
    if (color >> 24 == 255)
        std::fill_n(pixels, count, color);
    else
        OverAllFrom(0, pixels, color, count);
}

// The row is still in the cache for the colour's pass.
void PutOnThenOverNarrow(std::uint32_t* pixels, const std::uint32_t* samples, int count, std::uint32_t alpha,
                         bool opaque, std::uint32_t color)
{
    if (alpha == 255 && opaque)
        std::copy(samples, samples + count, pixels);
    else
        BlendFrom<false>(0, pixels, samples, count, alpha);
    OverAllFrom(0, pixels, color, count);
}

#if defined(__x86_64__)
// Eight pixels at a time, as far as it can; returns how many it did. Faded or whole is settled once for the row, not
// at every eight: a blend's rows across the screen come this way.
template <bool Faded, bool SkipClear>
[[gnu::target("avx2")]] std::int64_t BlendEights(std::uint32_t* pixels, const std::uint32_t* samples,
                                                 std::int64_t count, std::uint32_t alpha)
{
    const __m256i factor = _mm256_set1_epi16(static_cast<short>(alpha));
    std::int64_t index = 0;
    for (; index + 8 <= count; index += 8) {
        const __m256i sample = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(samples + index));
        if (!SkipClear || !_mm256_testz_si256(sample, sample))
            OverWide(pixels + index, sample, Faded ? alpha : 255, factor);
    }
    return index;
}

template <bool SkipClear>
[[gnu::target("avx2")]] void BlendWide(std::uint32_t* pixels, const std::uint32_t* samples, std::int64_t count,
                                       std::uint32_t alpha)
{
    const std::int64_t index = alpha == 255 ? BlendEights<false, SkipClear>(pixels, samples, count, alpha)
                                            : BlendEights<true, SkipClear>(pixels, samples, count, alpha);
    BlendFrom<SkipClear>(index, pixels, samples, count, alpha);
}

// A dimming shade over the whole screen is a third of the time eight pixels at a time.
[[gnu::target("avx2")]] void OverAllWide(std::uint32_t* pixels, std::uint32_t color, int count)
{
    const __m256i source = _mm256_set1_epi32(static_cast<int>(color));
    int x = 0;
    // An opaque blend's rows (the welcome slideshow's backdrop over the whole screen) leave nothing beneath to read.
    if (color >> 24 == 255) {
        for (; x + 8 <= count; x += 8)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels + x), source);
        std::fill_n(pixels + x, count - x, color);
        return;
    }
    // What the colour leaves of what is beneath is the same for every pixel.
    const __m256i clear = ClearWide(_mm256_unpacklo_epi8(source, _mm256_setzero_si256()));
    for (; x + 8 <= count; x += 8)
        OverClearWide(pixels + x, source, clear, clear);
    OverAllFrom(x, pixels, color, count);
}

// Eight at a time the picture's pixels stay in registers for the colour, and unpacked between the two, so that they
// are unpacked and packed once, not three times. An opaque picture's samples faded all have the fade for their alpha,
// so what each leaves of the pixel beneath is the same along the row, and a channel of the two together is at most
// the fade and what it leaves, 255: only a translucent picture's sums are held to 255, and the colour's sums are held
// there by packing them. What is left goes as the narrower form does.
template <bool Copied, bool Faded, bool Opaque>
[[gnu::target("avx2")]] int PutOnThenOverEights(std::uint32_t* pixels, const std::uint32_t* samples, int count,
                                                std::uint32_t alpha, std::uint32_t color)
{
    const __m256i factor = _mm256_set1_epi16(static_cast<short>(alpha));
    const WideHalves source = HalvesOf(_mm256_set1_epi32(static_cast<int>(color)));
    const __m256i clear = ClearWide(source.Low);
    const __m256i left = _mm256_set1_epi16(static_cast<short>(255 - alpha));
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        auto* at = reinterpret_cast<__m256i*>(pixels + x);
        WideHalves put = HalvesOf(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(samples + x)));
        if (!Copied) {
            if (Faded)
                put = {TimesWide(put.Low, factor), TimesWide(put.High, factor)};
            const WideHalves under = HalvesOf(_mm256_loadu_si256(at));
            put = Opaque ? OverClearSums(put, left, left, under)
                         : OverClearHalves(put, ClearWide(put.Low), ClearWide(put.High), under);
        }
        _mm256_storeu_si256(at, Packed(OverClearSums(source, clear, clear, put)));
    }
    return x;
}

[[gnu::target("avx2")]] void PutOnThenOverWide(std::uint32_t* pixels, const std::uint32_t* samples, int count,
                                               std::uint32_t alpha, bool opaque, std::uint32_t color)
{
    int done = 0;
    if (alpha == 255 && opaque)
        done = PutOnThenOverEights<true, false, false>(pixels, samples, count, alpha, color);
    else if (alpha == 255)
        done = PutOnThenOverEights<false, false, false>(pixels, samples, count, alpha, color);
    else if (opaque)
        done = PutOnThenOverEights<false, true, true>(pixels, samples, count, alpha, color);
    else
        done = PutOnThenOverEights<false, true, false>(pixels, samples, count, alpha, color);
    PutOnThenOverNarrow(pixels + done, samples + done, count - done, alpha, opaque, color);
}
#endif

} // namespace

bool HasWideRegisters()
{
#if defined(__x86_64__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
#else
    return false;
#endif
}

std::vector<RowOps> RowForms()
{
    std::vector<RowOps> forms{{false, BlendNarrow<true>, BlendNarrow<false>, OverAllNarrow, PutOnThenOverNarrow}};
#if defined(__x86_64__)
    if (HasWideRegisters())
        forms.push_back({true, BlendWide<true>, BlendWide<false>, OverAllWide, PutOnThenOverWide});
#endif
    return forms;
}

constinit RowOps Rows{false, BlendNarrow<true>, BlendNarrow<false>, OverAllNarrow, PutOnThenOverNarrow};

namespace {

// The widest the processor can run.
[[maybe_unused]] const bool ChosenAtStart = (Rows = RowForms().back(), true);

} // namespace

} // namespace Quorvel::Host
