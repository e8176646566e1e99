#include "host/draw/pixels/TurnedBlit.h"

#include "host/draw/MemoryBudget.h"
#include "host/draw/pixels/PixelSampling.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace Quorvel::Host {

namespace {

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
struct PlaneSource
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
        BlendAll(row + start, gathered, part, alpha);
    }
}

#if defined(__x86_64__)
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
constexpr std::size_t SmallestPlane = 1 << 16;
constexpr std::size_t MostRemembered = 256;

// Null unless every pixel is the one that its alpha stands for. A picture of many colours fails within its first few
// visible pixels.
std::shared_ptr<const AlphaPlane> MakeAlphaPlane(const Bitmap& picture)
{
    auto plane = std::make_shared<AlphaPlane>();
    // Each starts as a pixel of another alpha than its own, to tell it has not been met.
    for (std::uint32_t alpha = 0; alpha < 256; ++alpha)
        plane->Shades[alpha] = (alpha ^ 0xffu) << 24;
    plane->Alphas.resize(picture.Pixels().size());
    std::uint8_t* alphas = plane->Alphas.data();
    for (const std::uint32_t pixel : picture.Pixels()) {
        const std::uint32_t alpha = pixel >> 24;
        std::uint32_t& shade = plane->Shades[alpha];
        if (shade != pixel) {
            if (shade >> 24 == alpha)
                return nullptr;
            shade = pixel;
        }
        *alphas++ = static_cast<std::uint8_t>(alpha);
    }
    // A transparent pixel that adds light is left to the full picture, so that an alpha of 0 can be skipped.
    if (plane->Shades[0] != 0 && plane->Shades[0] != 0xff000000u)
        return nullptr;
    for (std::uint32_t alpha = 0; alpha < 256; ++alpha)
        if (plane->Shades[alpha] >> 24 != alpha)
            plane->Shades[alpha] = 0;
    return plane;
}

// The rasters asked about, by id: those seen once, those found to be of many colours, and the planes made.
// The planes are held within the shared memory budget. A raster whose alphas were let go of for room is read whole from
// then on, so that none is made twice.
class AlphaPlanes
{
public:
    AlphaPlanes() = default;
    AlphaPlanes(const AlphaPlanes&) = delete;
    AlphaPlanes& operator=(const AlphaPlanes&) = delete;
    ~AlphaPlanes()
    {
        for (const Entry& entry : _entries)
            MemoryBudget::Shared().Remove(entry.Ticket);
    }

    std::shared_ptr<const AlphaPlane> Of(const Raster& raster)
    {
        std::weak_ptr<const Raster> owner = raster.weak_from_this();
        if (owner.expired() || raster.Opaque || raster.Ink.Pixels().size() < SmallestPlane)
            return nullptr;
        {
            const std::scoped_lock lock(_mutex);
            std::erase_if(_entries, [](const Entry& entry) {
                if (!entry.Owner.expired())
                    return false;
                MemoryBudget::Shared().Remove(entry.Ticket);
                return true;
            });
            const auto found = std::ranges::find(_entries, raster.Id, &Entry::Id);
            if (found == _entries.end()) {
                if (_entries.size() >= MostRemembered) {
                    const auto oldest = std::ranges::min_element(_entries, {}, &Entry::Used);
                    MemoryBudget::Shared().Remove(oldest->Ticket);
                    _entries.erase(oldest);
                }
                _entries.push_back({raster.Id, std::move(owner), nullptr, false, ++_uses, 0});
                return nullptr;
            }
            // An id stands for one raster; a copy that kept it is not trusted to hold the same pixels.
            if (found->Owner.lock().get() != &raster)
                return nullptr;
            found->Used = ++_uses;
            if (found->Checked) {
                MemoryBudget::Shared().Use(found->Ticket);
                return found->Plane;
            }
            // Seen before: made now, outside the lock. Another thread asking meanwhile goes without.
            found->Checked = true;
        }
        auto plane = MakeAlphaPlane(raster.Ink);
        if (!plane)
            return plane;
        // Outside the lock: what the budget lets go of for room may be another plane.
        const MemoryBudget::Ticket ticket =
            MemoryBudget::Shared().Add(plane->Alphas.size(), [this, id = raster.Id] { Release(id); });
        const std::scoped_lock lock(_mutex);
        const auto found = std::ranges::find(_entries, raster.Id, &Entry::Id);
        if (found == _entries.end()) {
            MemoryBudget::Shared().Remove(ticket);
            return plane;
        }
        found->Plane = plane;
        found->Ticket = ticket;
        return plane;
    }

private:
    struct Entry
    {
        std::uint64_t Id;
        std::weak_ptr<const Raster> Owner;
        std::shared_ptr<const AlphaPlane> Plane;
        bool Checked;
        std::uint64_t Used;
        MemoryBudget::Ticket Ticket;
    };

    void Release(std::uint64_t id)
    {
        const std::scoped_lock lock(_mutex);
        if (const auto found = std::ranges::find(_entries, id, &Entry::Id); found != _entries.end()) {
            found->Plane = nullptr;
            found->Ticket = 0;
        }
    }

    std::mutex _mutex;
    std::vector<Entry> _entries;
    std::uint64_t _uses = 0;
};

} // namespace

std::shared_ptr<const AlphaPlane> AlphaPlaneOf(const Raster& raster)
{
    static AlphaPlanes planes;
    return planes.Of(raster);
}

bool BlitTurned(Bitmap& target, std::span<const PixelRect> clip, const Raster& raster, const PixelMap& toPicture,
                double alpha)
{
    const Bitmap& picture = raster.Ink;
    const auto invertible = InvertibleMap(toPicture);
    if (!invertible)
        return false;
    const cairo_matrix_t& exact = *invertible;
    const auto landing = LandingOf(target, clip, exact, picture, alpha, {.CorrectMiddle = !KeepsScale(exact)});
    if (!landing)
        return true;
    const FixedMap& map = landing->Map;
    const std::uint32_t alpha8 = landing->Alpha;

    const Source source{picture.Pixels().data(), picture.Width(), raster.Opaque ? 0xff000000u : 0u};
    const std::shared_ptr<const AlphaPlane> plane = AlphaPlaneOf(raster);
    // Each alpha's pixel multiplied by the paint's alpha once, rounded as the blend rounds it.
    std::array<std::uint32_t, 256> shades{};
    if (plane)
        for (std::size_t index = 0; index < shades.size(); ++index)
            shades[index] = alpha8 == 255 ? plane->Shades[index] : Times(plane->Shades[index], alpha8);
    const PlaneSource read{plane ? plane->Alphas.data() : nullptr, picture.Width(), shades.data()};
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
    const SampleBounds bounds{1, Fixed{picture.Width()} * FixedOne, 1, Fixed{picture.Height()} * FixedOne};
    // A turned row reads across many rows of the picture: walked in bands of 64. Blocks of alphas, a quarter of the
    // size, can be wider, which spares the work of starting each row again.
    const Fixed blockWidth = plane ? 256 : 64;
    WalkRows<64>(target, clip, *landing, 0, bounds, blockWidth,
                 [&](std::uint32_t* pixels, Fixed first, Fixed last, Fixed x, Fixed y) {
                     if (plane)
                         Turned(pixels, read, first, last, x, y, map.X[0], map.Y[0], narrow, wide, 255);
                     else
                         Turned(pixels, source, first, last, x, y, map.X[0], map.Y[0], narrow, wide, alpha8);
                 });
    return true;
}

} // namespace Quorvel::Host
