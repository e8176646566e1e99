#include "host/draw/TurnedBlit.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <mutex>
#include <tuple>

#if defined(__x86_64__)
#include <immintrin.h>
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

// The full picture: each sample is its pixel, to be multiplied by the paint's alpha.
struct Source
{
    const std::uint32_t* Pixels;
    Fixed Width;
    std::uint32_t Fill;

    std::uint32_t Read(Fixed index) const { return Pixels[index] | Fill; }
    static std::uint32_t Shade(std::uint32_t read) { return read; }
    std::uint32_t At(Fixed index) const { return Shade(Read(index)); }
};

// A picture of one colour read through its alphas, each standing for its pixel already multiplied by the paint's
// alpha: a quarter of the memory to read, and no multiply for the sample.
struct CoverageSource
{
    const std::uint8_t* Alphas;
    Fixed Width;
    const std::uint32_t* Shades;

    // What is read is 0 only where the pixel is nothing.
    std::uint32_t Read(Fixed index) const { return Alphas[index]; }
    std::uint32_t Shade(std::uint32_t read) const { return Shades[read]; }
    std::uint32_t At(Fixed index) const { return Shade(Read(index)); }
};

// The samples of `count` pixels along a row, the first at (x, y), each a step on from the last.
template <typename Picture>
void Gather(std::uint32_t* samples, const Picture& picture, Fixed count, Fixed x, Fixed y, Fixed stepX, Fixed stepY,
            bool narrow)
{
    Fixed index = 0;
#if defined(__SSE2__)
    // In a picture under 32768 pixels a side, the whole parts of four positions at a time are made into indexes by
    // one multiply-add: a column in the low half of each lane, its row in the high half, times 1 and the width.
    if (narrow && count >= 4) {
        const auto lanes = [](Fixed start, Fixed step) {
            return _mm_setr_epi32(static_cast<int>(start - 1), static_cast<int>(start - 1 + step),
                                  static_cast<int>(start - 1 + 2 * step), static_cast<int>(start - 1 + 3 * step));
        };
        __m128i xs = lanes(x, stepX), ys = lanes(y, stepY);
        const __m128i stepXs = _mm_set1_epi32(static_cast<int>(4 * stepX));
        const __m128i stepYs = _mm_set1_epi32(static_cast<int>(4 * stepY));
        const __m128i rows = _mm_set1_epi32(static_cast<int>(0xffff0000u));
        const __m128i by = _mm_set1_epi32(static_cast<int>(picture.Width << 16 | 1));
        alignas(16) std::int32_t at[4];
        for (; index + 4 <= count; index += 4) {
            const __m128i whole = _mm_or_si128(_mm_srli_epi32(xs, 16), _mm_and_si128(ys, rows));
            _mm_store_si128(reinterpret_cast<__m128i*>(at), _mm_madd_epi16(whole, by));
            samples[index] = picture.At(at[0]);
            samples[index + 1] = picture.At(at[1]);
            samples[index + 2] = picture.At(at[2]);
            samples[index + 3] = picture.At(at[3]);
            xs = _mm_add_epi32(xs, stepXs);
            ys = _mm_add_epi32(ys, stepYs);
        }
        x += index * stepX;
        y += index * stepY;
    }
#endif
    for (; index < count; ++index, x += stepX, y += stepY)
        samples[index] = picture.At(((y - 1) >> 16) * picture.Width + ((x - 1) >> 16));
}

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
template <typename Picture>
void NearestRow(std::uint32_t* row, const Picture& source, Fixed count, Fixed x, Fixed y, Fixed stepX, Fixed stepY,
                bool narrow, std::uint32_t alpha)
{
    constexpr Fixed Chunk = 256;
    std::uint32_t gathered[Chunk];
    for (Fixed start = 0; start < count; start += Chunk) {
        const Fixed part = std::min(Chunk, count - start);
        Gather(gathered, source, part, x + start * stepX, y + start * stepY, stepX, stepY, narrow);
        OverAll(row + start, gathered, part, alpha);
    }
}

#if defined(__x86_64__)
// Eight pixels at a time, on processors that have the wider registers, with the same rounding.
bool HasWide()
{
    static const bool wide = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
    return wide;
}

[[gnu::target("avx2")]] inline __m256i TimesWide(__m256i value, __m256i by)
{
    return _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(value, by), _mm256_set1_epi16(0x80)),
                              _mm256_set1_epi16(0x0101));
}

// What is left of the pixels below under those above, in channels of 16 bits.
[[gnu::target("avx2")]] inline __m256i KeptWide(__m256i below, __m256i above)
{
    const __m256i alpha =
        _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(above, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    return TimesWide(below, _mm256_sub_epi16(_mm256_set1_epi16(0xff), alpha));
}

// Reads, multiplies and blends in one go: the indexes stay in registers, and the samples are never stored. Returns
// how many pixels it did, a multiple of eight; the picture must be narrow.
template <typename Picture>
[[gnu::target("avx2")]] Fixed NearestRowWide(std::uint32_t* row, const Picture& picture, Fixed count, Fixed x, Fixed y,
                                             Fixed stepX, Fixed stepY, std::uint32_t alpha)
{
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i xs = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(x - 1)),
                                  _mm256_mullo_epi32(lane, _mm256_set1_epi32(static_cast<int>(stepX))));
    __m256i ys = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(y - 1)),
                                  _mm256_mullo_epi32(lane, _mm256_set1_epi32(static_cast<int>(stepY))));
    const __m256i stepXs = _mm256_set1_epi32(static_cast<int>(8 * stepX));
    const __m256i stepYs = _mm256_set1_epi32(static_cast<int>(8 * stepY));
    const __m256i rows = _mm256_set1_epi32(static_cast<int>(0xffff0000u));
    const __m256i by = _mm256_set1_epi32(static_cast<int>(picture.Width << 16 | 1));
    const __m256i zero = _mm256_setzero_si256();
    const __m256i factor = _mm256_set1_epi16(static_cast<short>(alpha));
    Fixed index = 0;
    for (; index + 8 <= count; index += 8) {
        const __m256i at =
            _mm256_madd_epi16(_mm256_or_si256(_mm256_srli_epi32(xs, 16), _mm256_and_si256(ys, rows)), by);
        xs = _mm256_add_epi32(xs, stepXs);
        ys = _mm256_add_epi32(ys, stepYs);
        const __m128i low = _mm256_castsi256_si128(at), high = _mm256_extracti128_si256(at, 1);
        const std::uint32_t s0 = picture.Read(_mm_cvtsi128_si32(low)), s1 = picture.Read(_mm_extract_epi32(low, 1));
        const std::uint32_t s2 = picture.Read(_mm_extract_epi32(low, 2)), s3 = picture.Read(_mm_extract_epi32(low, 3));
        const std::uint32_t s4 = picture.Read(_mm_cvtsi128_si32(high)), s5 = picture.Read(_mm_extract_epi32(high, 1));
        const std::uint32_t s6 = picture.Read(_mm_extract_epi32(high, 2)),
                            s7 = picture.Read(_mm_extract_epi32(high, 3));
        if ((s0 | s1 | s2 | s3 | s4 | s5 | s6 | s7) == 0)
            continue;
        const auto wide = [&](std::uint32_t read) { return static_cast<int>(picture.Shade(read)); };
        const __m256i source =
            _mm256_setr_epi32(wide(s0), wide(s1), wide(s2), wide(s3), wide(s4), wide(s5), wide(s6), wide(s7));
        __m256i sourceLow = _mm256_unpacklo_epi8(source, zero), sourceHigh = _mm256_unpackhi_epi8(source, zero);
        if (alpha != 255) {
            sourceLow = TimesWide(sourceLow, factor);
            sourceHigh = TimesWide(sourceHigh, factor);
        }
        auto* pixels = reinterpret_cast<__m256i*>(row + index);
        const __m256i under = _mm256_loadu_si256(pixels);
        const __m256i kept = _mm256_packus_epi16(KeptWide(_mm256_unpacklo_epi8(under, zero), sourceLow),
                                                 KeptWide(_mm256_unpackhi_epi8(under, zero), sourceHigh));
        _mm256_storeu_si256(pixels, _mm256_adds_epu8(_mm256_packus_epi16(sourceLow, sourceHigh), kept));
    }
    return index;
}
#endif

// The row's pixels from `first` to `last`.
template <typename Picture>
void Turned(std::uint32_t* row, const Picture& picture, Fixed first, Fixed last, Fixed x, Fixed y, Fixed stepX,
            Fixed stepY, bool narrow, bool wide, std::uint32_t alpha)
{
    Fixed done = 0;
#if defined(__x86_64__)
    if (wide)
        done = NearestRowWide(row + first, picture, last - first + 1, x, y, stepX, stepY, alpha);
#endif
    if (first + done <= last)
        NearestRow(row + first + done, picture, last - first + 1 - done, x + done * stepX, y + done * stepY, stepX,
                   stepY, narrow, alpha);
}

// What a turned row reads of a small picture stays in the cache anyway.
constexpr std::size_t SmallestCovered = 1 << 16;
// The halo at its largest is 2.7 MB, a tilted card's shadow about half a megabyte. A raster whose alphas were let go
// of for room is read whole from then on, so that none is made twice.
constexpr std::size_t CoverageBudget = 8 << 20;
constexpr std::size_t MostRemembered = 256;

// Null unless every pixel is the one that its alpha stands for. A picture of many colours fails within its first few
// visible pixels.
std::shared_ptr<const Coverage> MakeCoverage(const Bitmap& picture)
{
    auto coverage = std::make_shared<Coverage>();
    // Each starts as a pixel of another alpha than its own, to tell it has not been met.
    for (std::uint32_t alpha = 0; alpha < 256; ++alpha)
        coverage->Shades[alpha] = (alpha ^ 0xffu) << 24;
    coverage->Alphas.resize(picture.Pixels().size());
    std::uint8_t* alphas = coverage->Alphas.data();
    for (const std::uint32_t pixel : picture.Pixels()) {
        const std::uint32_t alpha = pixel >> 24;
        std::uint32_t& shade = coverage->Shades[alpha];
        if (shade != pixel) {
            if (shade >> 24 == alpha)
                return nullptr;
            shade = pixel;
        }
        *alphas++ = static_cast<std::uint8_t>(alpha);
    }
    // A transparent pixel that adds light is left to the full picture, so that an alpha of 0 can be skipped.
    if (coverage->Shades[0] != 0 && coverage->Shades[0] != 0xff000000u)
        return nullptr;
    for (std::uint32_t alpha = 0; alpha < 256; ++alpha)
        if (coverage->Shades[alpha] >> 24 != alpha)
            coverage->Shades[alpha] = 0;
    return coverage;
}

// The rasters asked about, by id: those seen once, those found to be of many colours, and the coverages made.
class Coverages
{
public:
    std::shared_ptr<const Coverage> Of(const Raster& raster)
    {
        std::weak_ptr<const Raster> owner = raster.weak_from_this();
        if (owner.expired() || raster.Opaque || raster.Ink.Pixels().size() < SmallestCovered)
            return nullptr;
        {
            const std::scoped_lock lock(_mutex);
            std::erase_if(_entries, [](const Entry& entry) { return entry.Owner.expired(); });
            const auto found = std::ranges::find(_entries, raster.Id, &Entry::Id);
            if (found == _entries.end()) {
                if (_entries.size() >= MostRemembered)
                    _entries.erase(std::ranges::min_element(_entries, {}, &Entry::Used));
                _entries.push_back({raster.Id, std::move(owner), nullptr, false, ++_uses});
                return nullptr;
            }
            // An id stands for one raster; a copy that kept it is not trusted to hold the same pixels.
            if (found->Owner.lock().get() != &raster)
                return nullptr;
            found->Used = ++_uses;
            if (found->Checked)
                return found->Plane;
            // Seen before: made now, outside the lock. Another thread asking meanwhile goes without.
            found->Checked = true;
        }
        auto plane = MakeCoverage(raster.Ink);
        const std::scoped_lock lock(_mutex);
        const auto found = std::ranges::find(_entries, raster.Id, &Entry::Id);
        if (!plane || found == _entries.end())
            return plane;
        found->Plane = plane;
        // The least used go first, this one last.
        std::size_t held = 0;
        for (const Entry& entry : _entries)
            held += entry.Plane ? entry.Plane->Alphas.size() : 0;
        while (held > CoverageBudget) {
            auto oldest = _entries.end();
            for (auto entry = _entries.begin(); entry != _entries.end(); ++entry)
                if (entry->Plane && entry->Id != raster.Id && (oldest == _entries.end() || entry->Used < oldest->Used))
                    oldest = entry;
            if (oldest == _entries.end())
                break;
            held -= oldest->Plane->Alphas.size();
            oldest->Plane = nullptr;
        }
        return plane;
    }

private:
    struct Entry
    {
        std::uint64_t Id;
        std::weak_ptr<const Raster> Owner;
        std::shared_ptr<const Coverage> Plane;
        bool Checked;
        std::uint64_t Used;
    };

    std::mutex _mutex;
    std::vector<Entry> _entries;
    std::uint64_t _uses = 0;
};

} // namespace

std::shared_ptr<const Coverage> CoverageOf(const Raster& raster)
{
    static Coverages coverages;
    return coverages.Of(raster);
}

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

    const Source source{picture.Pixels().data(), picture.Width(), raster.Opaque ? 0xff000000u : 0u};
    const std::shared_ptr<const Coverage> coverage = CoverageOf(raster);
    // Each alpha's pixel multiplied by the paint's alpha once, rounded as the blend rounds it.
    std::array<std::uint32_t, 256> shades{};
    if (coverage)
        for (std::size_t index = 0; index < shades.size(); ++index)
            shades[index] = alpha8 == 255 ? coverage->Shades[index] : Times(coverage->Shades[index], alpha8);
    const CoverageSource covered{coverage ? coverage->Alphas.data() : nullptr, picture.Width(), shades.data()};
    // Where positions and their steps fit the lanes of the gather.
    constexpr Fixed Widest = 1 << 15, LongestStep = 1 << 28;
    const bool narrow = picture.Width() < Widest && picture.Height() < Widest && std::abs(map.X[0]) < LongestStep &&
                        std::abs(map.Y[0]) < LongestStep;
#if defined(__x86_64__)
    const bool wide = narrow && HasWide();
#else
    const bool wide = false;
#endif
    // Where a sample still reads a pixel of the picture.
    const Fixed lowX = 1, highX = Fixed{picture.Width()} * One, lowY = 1, highY = Fixed{picture.Height()} * One;
    // The rows are walked in bands, and each band in blocks, so that what a block reads of a large picture is
    // still in the cache for the next row: a turned row reads across many rows of the picture.
    constexpr int BandHeight = 64;
    // Blocks of alphas, a quarter of the size, can be wider, which spares the work of starting each row again.
    const Fixed BlockWidth = coverage ? 256 : 64;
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
                    if (coverage)
                        Turned(pixels, covered, first, last, x, y, map.X[0], map.Y[0], narrow, wide, 255);
                    else
                        Turned(pixels, source, first, last, x, y, map.X[0], map.Y[0], narrow, wide, alpha8);
                }
        }
    }
    return true;
}

} // namespace Quorvel::Host
