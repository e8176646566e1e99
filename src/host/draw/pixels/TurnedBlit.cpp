#include "host/draw/pixels/TurnedBlit.h"

#include "host/draw/MemoryBudget.h"
#include "host/draw/pixels/PixelSampling.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace Quorvel::Host {

namespace {

// The full picture: each sample is its pixel, to be multiplied by the paint's alpha.
struct Source
{
    static constexpr bool Repeats = false;
    const std::uint32_t* Pixels;
    Fixed Width;
    std::uint32_t Fill;

    std::uint32_t Read(Fixed index) const { return Pixels[index] | Fill; }
    static std::uint32_t Shade(std::uint32_t read) { return read; }
    std::uint32_t At(Fixed index) const { return Shade(Read(index)); }
    Fixed Index(Fixed x, Fixed y) const { return ((y - 1) >> 16) * Width + ((x - 1) >> 16); }
};

// A picture of one colour read through its alphas, each standing for its pixel already multiplied by the paint's
// alpha: a quarter of the memory to read, and no multiply for the sample.
struct PlaneSource
{
    static constexpr bool Repeats = false;
    const std::uint8_t* Alphas;
    Fixed Width;
    const std::uint32_t* Shades;
    // The plane's empty blocks, where eight samples in a row cannot reach past the blocks around the first; else null.
    const std::uint8_t* Empty = nullptr;
    Fixed BlocksAcross = 0;
    int BlockShift = 0;

    // What is read is 0 only where the pixel is nothing.
    std::uint32_t Read(Fixed index) const { return Alphas[index]; }
    std::uint32_t Shade(std::uint32_t read) const { return Shades[read]; }
    std::uint32_t At(Fixed index) const { return Shade(Read(index)); }
    Fixed Index(Fixed x, Fixed y) const { return ((y - 1) >> 16) * Width + ((x - 1) >> 16); }
};

// A picture kept as its parts, read as `Picture` reads them: the stored column and row `Middle` each stand for
// `SkipX` or `SkipY` more, so that a sample beyond them reads back that many pixels. `Width` is the stored part's.
template <typename Picture>
struct Repeated : Picture
{
    static constexpr bool Repeats = true;
    Fixed Middle;
    Fixed SkipX;
    Fixed SkipY;

    static Fixed Fold(Fixed at, Fixed middle, Fixed skip) { return at - std::clamp<Fixed>(at - middle, 0, skip); }
    Fixed Index(Fixed x, Fixed y) const
    {
        return Fold((y - 1) >> 16, Middle, SkipY) * this->Width + Fold((x - 1) >> 16, Middle, SkipX);
    }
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
    if (!Picture::Repeats && narrow && count >= 4) {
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
        samples[index] = picture.At(picture.Index(x, y));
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
// `RepeatedSource::Fold` for eight positions.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i FoldWide(__m256i at, __m256i middle, __m256i skip)
{
    const __m256i past = _mm256_max_epi32(_mm256_sub_epi32(at, middle), _mm256_setzero_si256());
    return _mm256_sub_epi32(at, _mm256_min_epi32(past, skip));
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
    __m256i middle = zero, skipX = zero, skipY = zero;
    if constexpr (Picture::Repeats) {
        // Folded in fixed point, which leaves the whole part as folding it would.
        middle = _mm256_set1_epi32(static_cast<int>(picture.Middle * FixedOne));
        skipX = _mm256_set1_epi32(static_cast<int>(picture.SkipX * FixedOne));
        skipY = _mm256_set1_epi32(static_cast<int>(picture.SkipY * FixedOne));
    }
    // The first lane's position, for the empty blocks.
    Fixed firstX = x - 1, firstY = y - 1;
    Fixed index = 0;
    for (; index + 8 <= count; index += 8, firstX += 8 * stepX, firstY += 8 * stepY) {
        if constexpr (!Picture::Repeats && requires { picture.Empty; }) {
            // Nothing to read: the rays' gaps and the corners around them, over half of what a turned row crosses.
            const int shift = 16 + picture.BlockShift;
            if (picture.Empty && picture.Empty[(firstY >> shift) * picture.BlocksAcross + (firstX >> shift)]) {
                xs = _mm256_add_epi32(xs, stepXs);
                ys = _mm256_add_epi32(ys, stepYs);
                continue;
            }
        }
        __m256i readX = xs, readY = ys;
        if constexpr (Picture::Repeats) {
            readX = FoldWide(xs, middle, skipX);
            readY = FoldWide(ys, middle, skipY);
        }
        const __m256i at =
            _mm256_madd_epi16(_mm256_or_si256(_mm256_srli_epi32(readX, 16), _mm256_and_si256(readY, rows)), by);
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
        OverWide(row + index, source, alpha, factor);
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

// For each block, whether it and the eight around it hold nothing: eight samples, each less than a seventh of a block
// on from the last, stay within the blocks around the first.
std::vector<std::uint8_t> EmptyAround(const std::vector<std::uint8_t>& held, int across, int down)
{
    const auto at = [across](int column, int row) { return static_cast<std::size_t>(row) * across + column; };
    std::vector<std::uint8_t> beside(held.size());
    for (int row = 0; row < down; ++row)
        for (int column = 0; column < across; ++column)
            beside[at(column, row)] = held[at(column, row)] | (column > 0 ? held[at(column - 1, row)] : 0) |
                                      (column + 1 < across ? held[at(column + 1, row)] : 0);
    std::vector<std::uint8_t> empty(held.size());
    for (int row = 0; row < down; ++row)
        for (int column = 0; column < across; ++column)
            empty[at(column, row)] = (beside[at(column, row)] | (row > 0 ? beside[at(column, row - 1)] : 0) |
                                      (row + 1 < down ? beside[at(column, row + 1)] : 0)) == 0;
    return empty;
}

// Null unless every pixel is the one that its alpha stands for. A picture of many colours fails within its first few
// visible pixels.
std::shared_ptr<const AlphaPlane> MakeAlphaPlane(const Bitmap& picture)
{
    auto plane = std::make_shared<AlphaPlane>();
    // Each starts as a pixel of another alpha than its own, to tell it has not been met.
    for (std::uint32_t alpha = 0; alpha < 256; ++alpha)
        plane->Shades[alpha] = (alpha ^ 0xffu) << 24;
    plane->Alphas.resize(picture.Pixels().size());
    // Whether the pixel is the one met before for its alpha, or the first; its alpha is kept.
    const auto take = [&shades = plane->Shades](std::uint32_t pixel, std::uint8_t& kept) {
        const std::uint32_t alpha = pixel >> 24;
        std::uint32_t& shade = shades[alpha];
        if (shade != pixel) {
            if (shade >> 24 == alpha)
                return false;
            shade = pixel;
        }
        kept = static_cast<std::uint8_t>(alpha);
        return true;
    };
    // Which squares of 8 pixels hold anything, found as the alphas are, eight at a time. Most of a halo is nothing
    // between its rays: eight pixels of nothing are taken at once, with no look-up of their shade.
    const auto blocks = [](int pixels, int shift) { return (pixels + (1 << shift) - 1) >> shift; };
    const int width = picture.Width(), across = blocks(width, 3), down = blocks(picture.Height(), 3);
    std::vector<std::uint8_t> held(static_cast<std::size_t>(across) * down);
    for (int y = 0; y < picture.Height(); ++y) {
        const std::uint32_t* pixels = picture.Pixels().data() + static_cast<std::ptrdiff_t>(y) * width;
        std::uint8_t* alphas = plane->Alphas.data() + static_cast<std::ptrdiff_t>(y) * width;
        std::uint8_t* heldRow = held.data() + static_cast<std::ptrdiff_t>(y >> 3) * across;
        int column = 0;
        for (; 8 * column + 8 <= width; ++column) {
            const std::uint32_t* eight = pixels + 8 * column;
            std::array<std::uint64_t, 4> pairs{};
            std::memcpy(pairs.data(), eight, sizeof pairs);
            // The alphas start as nothing.
            if ((pairs[0] | pairs[1] | pairs[2] | pairs[3]) == 0) {
                if (!take(0, alphas[8 * column]))
                    return nullptr;
                continue;
            }
            std::uint8_t any = 0;
            for (int x = 0; x < 8; ++x) {
                if (!take(eight[x], alphas[8 * column + x]))
                    return nullptr;
                any |= alphas[8 * column + x];
            }
            heldRow[column] |= any != 0 ? 1 : 0;
        }
        for (int x = 8 * column; x < width; ++x) {
            if (!take(pixels[x], alphas[x]))
                return nullptr;
            heldRow[column] |= alphas[x] != 0 ? 1 : 0;
        }
    }
    // A transparent pixel that adds light is left to the full picture, so that an alpha of 0 can be skipped.
    if (plane->Shades[0] != 0 && plane->Shades[0] != 0xff000000u)
        return nullptr;
    for (std::uint32_t alpha = 0; alpha < 256; ++alpha)
        if (plane->Shades[alpha] >> 24 != alpha)
            plane->Shades[alpha] = 0;
    plane->EmptyBlocks[0] = {3, across, EmptyAround(held, across, down)};
    // Squares of 16 from those of 8, two by two.
    const int acrossLarger = (across + 1) / 2, downLarger = (down + 1) / 2;
    std::vector<std::uint8_t> larger(static_cast<std::size_t>(acrossLarger) * downLarger);
    for (int row = 0; row < down; ++row)
        for (int column = 0; column < across; ++column)
            larger[static_cast<std::size_t>(row / 2) * acrossLarger + column / 2] |=
                held[static_cast<std::size_t>(row) * across + column];
    plane->EmptyBlocks[1] = {4, acrossLarger, EmptyAround(larger, acrossLarger, downLarger)};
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

    // `always` for a picture turned whenever it is drawn, however small and however few times.
    std::shared_ptr<const AlphaPlane> Of(const Raster& raster, bool always)
    {
        std::weak_ptr<const Raster> owner = raster.weak_from_this();
        if (owner.expired() || raster.Opaque || (!always && raster.Ink.Pixels().size() < SmallestPlane))
            return nullptr;
        {
            const std::scoped_lock lock(_mutex);
            auto found = std::ranges::find(_entries, raster.Id, &Entry::Id);
            if (found == _entries.end()) {
                // Those of rasters gone are let go of as another is met, not at every call: a frame turns many.
                std::erase_if(_entries, [](const Entry& entry) {
                    if (!entry.Owner.expired())
                        return false;
                    MemoryBudget::Shared().Remove(entry.Ticket);
                    return true;
                });
                if (_entries.size() >= MostRemembered) {
                    const auto oldest = std::ranges::min_element(_entries, {}, &Entry::Used);
                    MemoryBudget::Shared().Remove(oldest->Ticket);
                    _entries.erase(oldest);
                }
                _entries.push_back({raster.Id, std::move(owner), nullptr, false, ++_uses, 0});
                if (!always)
                    return nullptr;
                found = std::prev(_entries.end());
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

AlphaPlanes& Planes()
{
    static AlphaPlanes planes;
    return planes;
}

} // namespace

std::shared_ptr<const AlphaPlane> AlphaPlaneOf(const Raster& raster)
{
    return Planes().Of(raster, false);
}

namespace {

// Where positions and their steps fit the lanes of the gather, for a picture that size whole.
bool NarrowEnough(const FixedMap& map, int width, int height)
{
    constexpr Fixed Widest = 1 << 15, LongestStep = 1 << 28;
    return width < Widest && height < Widest && std::abs(map.X[0]) < LongestStep && std::abs(map.Y[0]) < LongestStep;
}

bool Wide(bool narrow)
{
#if defined(__x86_64__)
    return narrow && Rows.Wide;
#else
    return false;
#endif
}

// A tint that leaves each pixel as it is.
constexpr std::uint32_t NoTint = 0xffffffffu;

// Each alpha's pixel multiplied by the tint, as `Tinted` multiplies each pixel, and by the paint's alpha once, rounded
// as the blend rounds it.
std::array<std::uint32_t, 256> ShadesAt(const AlphaPlane& plane, std::uint32_t alpha, std::uint32_t tint = NoTint)
{
    std::array<std::uint32_t, 256> shades{};
    for (std::size_t index = 0; index < shades.size(); ++index) {
        const std::uint32_t shade = tint == NoTint ? plane.Shades[index] : TimesEach(plane.Shades[index], tint);
        shades[index] = alpha == 255 ? shade : Times(shade, alpha);
    }
    return shades;
}

// Where a sample still reads a pixel of a picture that size whole.
SampleBounds BoundsOf(int width, int height)
{
    return {1, Fixed{width} * FixedOne, 1, Fixed{height} * FixedOne};
}

// What the turned blit and its tinted form share: the picture read through the shades of its alphas, each times the
// tint, where `planeOf` gives a plane once the picture is known to land, else through its pixels.
template <typename PlaneOf>
bool BlitTurnedThrough(Bitmap& target, std::span<const PixelRect> clip, const Raster& raster, const PixelMap& toPicture,
                       double alpha, std::uint32_t tint, PlaneOf planeOf)
{
    const Bitmap& picture = raster.Ink;
    const auto invertible = InvertibleMap(toPicture);
    if (!invertible)
        return false;
    const cairo_matrix_t& exact = *invertible;
    const auto landing =
        LandingOf(target, clip, exact, picture.Width(), picture.Height(), alpha, {.CorrectMiddle = !KeepsScale(exact)});
    if (!landing)
        return true;
    const FixedMap& map = landing->Map;
    const std::uint32_t alpha8 = landing->Alpha;

    const Source source{picture.Pixels().data(), picture.Width(), raster.Opaque ? 0xff000000u : 0u};
    const std::shared_ptr<const AlphaPlane> plane = planeOf();
    const std::array<std::uint32_t, 256> shades =
        plane ? ShadesAt(*plane, alpha8, tint) : std::array<std::uint32_t, 256>{};
    PlaneSource read{plane ? plane->Alphas.data() : nullptr, picture.Width(), shades.data()};
    // The smallest blocks that seven steps from the first sample cannot leave the blocks around.
    for (std::size_t level = 0; plane && level < plane->EmptyBlocks.size(); ++level) {
        const AlphaPlane::Blocks& blocks = plane->EmptyBlocks[level];
        const Fixed reach = FixedOne << blocks.Shift;
        if (7 * std::abs(map.X[0]) >= reach || 7 * std::abs(map.Y[0]) >= reach)
            continue;
        read.Empty = blocks.Empty.data();
        read.BlocksAcross = blocks.Across;
        read.BlockShift = blocks.Shift;
        break;
    }
    const bool narrow = NarrowEnough(map, picture.Width(), picture.Height()), wide = Wide(narrow);
    // A turned row reads across many rows of the picture: walked in bands of 64. Blocks of alphas, a quarter of the
    // size, can be wider, which spares the work of starting each row again.
    const Fixed blockWidth = plane ? 256 : 64;
    WalkRows<64>(target, clip, *landing, 0, BoundsOf(picture.Width(), picture.Height()), blockWidth,
                 [&](std::uint32_t* pixels, Fixed first, Fixed last, Fixed x, Fixed y) {
                     if (plane)
                         Turned(pixels, read, first, last, x, y, map.X[0], map.Y[0], narrow, wide, 255);
                     else
                         Turned(pixels, source, first, last, x, y, map.X[0], map.Y[0], narrow, wide, alpha8);
                 });
    return true;
}

} // namespace

bool BlitTurned(Bitmap& target, std::span<const PixelRect> clip, const Raster& raster, const PixelMap& toPicture,
                double alpha)
{
    return BlitTurnedThrough(target, clip, raster, toPicture, alpha, NoTint, [&] { return AlphaPlaneOf(raster); });
}

bool BlitTurnedTinted(Bitmap& target, std::span<const PixelRect> clip, const Raster& raster, std::uint32_t tint,
                      const PixelMap& toPicture, double alpha)
{
    // Made at the first call: it costs less than the tinted copy it stands for, and serves every tint.
    const std::shared_ptr<const AlphaPlane> plane = Planes().Of(raster, true);
    return plane && BlitTurnedThrough(target, clip, raster, toPicture, alpha, tint, [&] { return plane; });
}

bool BlitTurnedParts(Bitmap& target, std::span<const PixelRect> clip, const Raster& parts, const RepeatedMiddle& whole,
                     const PixelMap& toPicture, double alpha)
{
    const Bitmap& picture = parts.Ink;
    const auto invertible = InvertibleMap(toPicture);
    if (!invertible)
        return false;
    const cairo_matrix_t& exact = *invertible;
    const auto landing =
        LandingOf(target, clip, exact, whole.Width, whole.Height, alpha, {.CorrectMiddle = !KeepsScale(exact)});
    if (!landing)
        return true;
    const FixedMap& map = landing->Map;
    const Fixed skipX = whole.Width - picture.Width(), skipY = whole.Height - picture.Height();
    const bool narrow = NarrowEnough(map, whole.Width, whole.Height), wide = Wide(narrow);
    // The parts are small enough to stay in the cache however a row crosses them, and to be read for their alphas
    // at once: a shadow's are made anew as its card is dealt.
    const auto walk = [&](const auto& source, std::uint32_t alpha8) {
        WalkRows<64>(target, clip, *landing, 0, BoundsOf(whole.Width, whole.Height), 256,
                     [&](std::uint32_t* pixels, Fixed first, Fixed last, Fixed x, Fixed y) {
                         Turned(pixels, source, first, last, x, y, map.X[0], map.Y[0], narrow, wide, alpha8);
                     });
    };
    if (const auto plane = Planes().Of(parts, true)) {
        const std::array<std::uint32_t, 256> shades = ShadesAt(*plane, landing->Alpha);
        walk(Repeated<PlaneSource>{{plane->Alphas.data(), picture.Width(), shades.data()}, whole.Middle, skipX, skipY},
             255);
    } else {
        walk(Repeated<Source>{{picture.Pixels().data(), picture.Width(), parts.Opaque ? 0xff000000u : 0u},
                              whole.Middle,
                              skipX,
                              skipY},
             landing->Alpha);
    }
    return true;
}

} // namespace Quorvel::Host
