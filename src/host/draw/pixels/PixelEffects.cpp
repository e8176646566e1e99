#include "host/draw/pixels/PixelEffects.h"

#include "host/draw/MemoryBudget.h"
#include "host/draw/RasterCache.h"
#include "host/draw/RasterWorkers.h"
#include "host/draw/pixels/PixelOps.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Quorvel::Host {

namespace {

std::uint32_t ToByte(float fraction)
{
    return static_cast<std::uint32_t>(std::floor(std::clamp(fraction, 0.0f, 1.0f) * 255 + 0.5f));
}

std::uint32_t Premultiplied(Color color)
{
    const float alpha = std::clamp(color.A, 0.0f, 1.0f);
    const auto channel = [alpha](float value) { return ToByte(std::min(value, 1.0f) * alpha); };
    return ToByte(alpha) << 24 | channel(color.R) << 16 | channel(color.G) << 8 | channel(color.B);
}

// Two channels at a time.
std::uint32_t Mix(std::uint32_t from, std::uint32_t to, float amount)
{
    constexpr std::uint32_t Even = 0x00FF00FF;
    constexpr std::uint32_t Half = 0x00800080;
    const auto t = static_cast<std::uint32_t>(std::floor(std::clamp(amount, 0.0f, 1.0f) * 256 + 0.5f));
    const std::uint32_t low = ((from & Even) * (256 - t) + (to & Even) * t + Half) >> 8 & Even;
    const std::uint32_t high = ((from >> 8 & Even) * (256 - t) + (to >> 8 & Even) * t + Half) & ~Even;
    return low | high;
}

RasterCache::Key TintedKey(const Raster& raster, const Paint& paint)
{
    return {raster.Id, {Premultiplied(paint.From), Premultiplied(paint.To), std::bit_cast<std::uint32_t>(paint.Angle)}};
}

std::shared_ptr<const Raster> MakeTinted(const Raster& source, const Paint& paint)
{
    auto raster = std::make_shared<Raster>();
    raster->Width = source.Width;
    raster->Height = source.Height;
    raster->Left = source.Left;
    raster->Top = source.Top;
    raster->Opaque = source.Opaque && paint.From.A >= 1 && paint.To.A >= 1;
    raster->Ink = Bitmap::ForOverwrite(source.Ink.Width(), source.Ink.Height());

    if (const auto color = TintOf(paint)) {
        TintPixels(raster->Ink.Pixels(), source.Ink.Pixels(), *color);
        return raster;
    }
    const std::uint32_t from = Premultiplied(paint.From);
    const std::uint32_t to = Premultiplied(paint.To);
    const auto [start, end] = paint.Axis({static_cast<float>(source.Width), static_cast<float>(source.Height)});
    const Vec2 axis = end - start;
    const Vec2 step = axis / glm::dot(axis, axis);
    for (int y = 0; y < raster->Ink.Height(); ++y) {
        const std::uint32_t* pixels = source.Ink.Row(y);
        std::uint32_t* row = raster->Ink.Row(y);
        const float rowStart = (static_cast<float>(source.Top + y) + 0.5f - start.y) * step.y +
                               (static_cast<float>(source.Left) + 0.5f - start.x) * step.x;
        for (int x = 0; x < raster->Ink.Width(); ++x)
            row[x] =
                pixels[x] == 0 ? 0 : TimesEach(pixels[x], Mix(from, to, rowStart + static_cast<float>(x) * step.x));
    }
    return raster;
}

// How far a soft shape's corners reach in from its raster's edges.
int CornerOf(const CornerRadii& radii, int blur)
{
    return static_cast<int>(std::max({radii.x, radii.y, radii.z, radii.w, static_cast<float>(blur)})) + blur + 1;
}

std::shared_ptr<const Raster> MakeSoftShape(int width, int height, const CornerRadii& radii, int blur,
                                            std::uint32_t color)
{
    auto raster = std::make_shared<Raster>();
    raster->Width = width + 2 * blur;
    raster->Height = height + 2 * blur;
    // Every pixel is written below.
    Bitmap& ink = raster->Ink = Bitmap::ForOverwrite(raster->Width, raster->Height);

    const auto softness = static_cast<float>(blur);
    const Vec2 half{static_cast<float>(width) / 2, static_cast<float>(height) / 2};
    const auto shade = [&](int x, int y) {
        const Vec2 point{static_cast<float>(x - blur) + 0.5f - half.x, static_cast<float>(y - blur) + 0.5f - half.y};
        const float corner = point.y < 0 ? (point.x < 0 ? radii.x : radii.y) : (point.x < 0 ? radii.w : radii.z);
        // Blurring rounds off even a square corner.
        const float radius = std::min({std::max(corner, softness), half.x, half.y});
        const float dx = std::abs(point.x) - half.x + radius;
        const float dy = std::abs(point.y) - half.y + radius;
        const float outside = (dx > 0 && dy > 0 ? std::sqrt(dx * dx + dy * dy) : std::max(dx, dy)) - radius;
        const float t = std::clamp(0.5f - outside / (2 * softness), 0.0f, 1.0f);
        return Mix(0, color, t * t * t * (t * (t * 6 - 15) + 10));
    };

    // Between the corners, a row is one colour and every row is the same. With its corners alike, the shape is its
    // own mirror image both ways, to the bit, since each pixel is worked out from its distances to the nearest edges:
    // one corner is worked out and mirrored, for the tilted cards make a new shadow every frame as they are dealt.
    const bool alike = radii.x == radii.y && radii.x == radii.z && radii.x == radii.w;
    const int corner = CornerOf(radii, blur);
    const int wide = ink.Width(), tall = ink.Height();
    for (int y = 0; y < tall; ++y) {
        std::uint32_t* row = ink.Row(y);
        if (y > corner && y < tall - corner) {
            std::copy_n(ink.Row(corner), wide, row);
            continue;
        }
        if (alike && tall - 1 - y < y) {
            std::copy_n(ink.Row(tall - 1 - y), wide, row);
            continue;
        }
        for (int x = 0; x < wide; ++x)
            row[x] = x > corner && x < wide - corner ? row[corner]
                     : alike && wide - 1 - x < x     ? row[wide - 1 - x]
                                                     : shade(x, y);
    }
    return raster;
}

// A picture at least this large, whatever its rows held.
void MakeRoom(Bitmap& picture, PixelRect area)
{
    if (picture.Width() < area.Width() || picture.Height() < area.Height())
        picture = Bitmap(std::max(picture.Width(), area.Width()), std::max(picture.Height(), area.Height()));
}

// Positions are worked out as Cairo has them worked out: in 1/65536 of a pixel, from the centre of the row's first
// pixel and then a fixed step to the next, so that a pixel on the line between two comes down on the same side.
std::int64_t Fixed(double value)
{
    return std::llround(value * 65536);
}

// Where the centre of pixel (x, y) falls along one of the transform's axes.
std::int64_t AtCentre(std::int64_t alongX, std::int64_t alongY, std::int64_t offset, int x, int y)
{
    return alongX * x + alongY * y + offset + ((alongX * 0x8000 + alongY * 0x8000 + 0x8000) >> 16);
}

// The whole part, a point exactly on a line counting to the one before.
int Whole(std::int64_t fixed)
{
    return static_cast<int>((fixed - 1) >> 16);
}

// The first of the steps from 0 on at which start + step x reaches the bound, for a step above 0.
std::int64_t FirstReaching(std::int64_t start, std::int64_t step, std::int64_t bound)
{
    return start >= bound ? 0 : (bound - start + step - 1) / step;
}

// A run of one colour, four pixels to a store: a run of a blend is a few dozen pixels long.
void FillRun(std::uint32_t* pixels, int count, std::uint32_t color)
{
    int x = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(color));
    for (; x + 4 <= count; x += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + x), four);
#endif
    for (; x < count; ++x)
        pixels[x] = color;
}

} // namespace

// The shade changes every few pixels along a row at most, so it is filled in runs. Where it changes by less than one
// shade a pixel, the runs from one shade to the next are a whole number of pixels or one more: after the first, each
// is stepped from what the last one overshot its shade by, since a division for each cost as much as filling them.
void ShadeRow(std::uint32_t* pixels, int left, int right, int y, std::span<const std::uint32_t> shades,
              const StripMap& toStrip)
{
    constexpr std::int64_t Shade = 65536;
    const std::int64_t a = Fixed(toStrip.A), b = Fixed(toStrip.B), c = Fixed(toStrip.C);
    const int last = static_cast<int>(shades.size()) - 1;
    const int width = right - left;
    const std::int64_t start = AtCentre(a, b, c, left, y);
    const std::int64_t step = std::abs(a);
    const bool even = step > 0 && step < Shade;
    const std::int64_t whole = even ? Shade / step : 0, over = even ? Shade % step : 0;
    const int direction = a > 0 ? 1 : -1, end = a > 0 ? last : 0;
    for (int x = 0; x < width;) {
        const std::int64_t at = start + a * x;
        int shade = std::clamp(Whole(at), 0, last);
        if (!even || shade == end) {
            // Up to where the next shade begins: its first point counts to it.
            std::int64_t run = width - x;
            if (a > 0 && shade < last)
                run = FirstReaching(at, a, std::int64_t{shade + 1} * Shade + 1);
            else if (a < 0 && shade > 0)
                run = FirstReaching(-at, -a, -std::int64_t{shade} * Shade);
            const int next = static_cast<int>(std::clamp<std::int64_t>(x + run, x + 1, width));
            FillRun(pixels + x, next - x, shades[static_cast<std::size_t>(shade)]);
            x = next;
            continue;
        }
        // Measured the way the row goes, so that it always rises.
        const std::int64_t from = a > 0 ? at : -at;
        const std::int64_t bound = a > 0 ? std::int64_t{shade + 1} * Shade + 1 : -std::int64_t{shade} * Shade;
        std::int64_t run = FirstReaching(from, step, bound);
        std::int64_t beyond = from + step * run - bound;
        while (true) {
            const int next = static_cast<int>(std::min<std::int64_t>(x + run, width));
            FillRun(pixels + x, next - x, shades[static_cast<std::size_t>(shade)]);
            x = next;
            shade += direction;
            if (x >= width || shade == end)
                break;
            run = whole + (over > beyond ? 1 : 0);
            beyond += step * (run - whole) - over;
        }
    }
}

void LookUpShades(Bitmap& picture, PixelRect area, std::span<const std::uint32_t> shades, const StripMap& toStrip)
{
    MakeRoom(picture, area);
    for (int y = 0; y < area.Height(); ++y)
        ShadeRow(picture.Row(y), area.Left, area.Right, area.Top + y, shades, toStrip);
}

// The halo's rays and glow are tinted anew each time a reward is shown, and at 1080x1920 they hold millions of pixels:
// read once and written once, with no copy first, four at a time and rounded as one at a time.
void TintPixels(std::span<std::uint32_t> to, std::span<const std::uint32_t> from, std::uint32_t color)
{
    std::size_t index = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i by = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color)), zero);
    const auto times = [&](__m128i value) { return TimesLanes(value, by); };
    for (; index + 4 <= from.size(); index += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from.data() + index));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to.data() + index),
                         _mm_packus_epi16(times(_mm_unpacklo_epi8(four, zero)), times(_mm_unpackhi_epi8(four, zero))));
    }
#endif
    for (; index < from.size(); ++index)
        to[index] = TimesEach(from[index], color);
}

std::shared_ptr<const Raster> Tinted(const Raster& raster, const Paint& paint)
{
    return RasterCache::Shared().Get(TintedKey(raster, paint), [&] { return MakeTinted(raster, paint); });
}

std::shared_ptr<const Raster> TintedOrAsked(const Raster& raster, const Paint& paint)
{
    // A small copy costs less than the job.
    constexpr std::size_t SmallestAsked = 1 << 16;
    const RasterCache::Key key = TintedKey(raster, paint);
    std::shared_ptr<const Raster> source = raster.weak_from_this().lock();
    if (RasterCache::Shared().Contains(key) || !source || raster.Ink.Pixels().size() < SmallestAsked ||
        RasterWorkers::OnWorker())
        return Tinted(raster, paint);
    RasterWorkers::Shared().Prepare(key, [source = std::move(source), paint] { return MakeTinted(*source, paint); });
    return nullptr;
}

std::optional<std::uint32_t> TintOf(const Paint& paint)
{
    const std::uint32_t from = Premultiplied(paint.From);
    if (from != Premultiplied(paint.To))
        return std::nullopt;
    return from;
}

std::shared_ptr<const Raster> Silhouette(const Raster& raster)
{
    return RasterCache::Shared().Get({raster.Id, {}}, [&] {
        auto white = std::make_shared<Raster>(raster);
        white->Id = NewPictureId();
        for (std::uint32_t& pixel : white->Ink.Pixels())
            pixel = (pixel >> 24) * 0x01010101;
        return white;
    });
}

namespace {

// Radii in full: shapes whose corners differ by a fraction of a pixel must not share a shadow, or what is drawn would
// depend on which came first.
RasterCache::Key SoftShapeKey(int width, int height, const CornerRadii& radii, int blur, std::uint32_t pixel)
{
    const auto bits = [](float radius) { return std::bit_cast<std::uint32_t>(radius); };
    return {0,
            {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), static_cast<std::uint32_t>(blur),
             pixel, bits(radii.x), bits(radii.y), bits(radii.z), bits(radii.w)}};
}

} // namespace

std::shared_ptr<const Raster> SoftShape(int width, int height, const CornerRadii& radii, int blur, Color color)
{
    // A cache and a budget of their own: a popup that grows makes a new one every frame, and would fill whatever room
    // the art leaves.
    static MemoryBudget budget(12 << 20);
    static RasterCache cache(budget);
    const std::uint32_t pixel = Premultiplied(color);
    return cache.Get(SoftShapeKey(width, height, radii, blur, pixel),
                     [&] { return MakeSoftShape(width, height, radii, blur, pixel); });
}

std::shared_ptr<const Raster> SoftShapeSides(int width, int height, const CornerRadii& radii, int blur, Color color)
{
    // A side too short to be made of the parts is kept whole, to the same bits: each pixel is worked out from how far
    // it lies from the nearest edges, and the parts' other side is wide enough that no radius is cut down more than in
    // the whole. A pill-shaped button is no taller than its two corners, yet need not be made anew across its whole
    // width each frame as it grows.
    const int least = 2 * (CornerOf(radii, blur) - blur) + 2;
    if (width < least && height < least)
        return nullptr;
    return SoftShape(std::min(width, least), std::min(height, least), radii, blur, color);
}

PixelRect SoftShapeMiddle(int width, int height, const CornerRadii& radii, int blur)
{
    const int corner = CornerOf(radii, blur);
    return {corner, corner, width + 2 * blur - corner, height + 2 * blur - corner};
}

std::shared_ptr<const Raster> SoftShapeParts(int width, int height, const CornerRadii& radii, int blur, Color color)
{
    // Each pixel is worked out from how far it lies from the nearest edges, to the same bits in a shape of any size
    // whose halves are each more than a pixel wider than its largest corner and its blur: no radius is cut down to
    // fit, and no corner's pixels reach past the middle.
    const int least = 2 * (CornerOf(radii, blur) - blur) + 2;
    if (width < least || height < least)
        return nullptr;
    return SoftShape(least, least, radii, blur, color);
}

CornerPatch::CornerPatch(const Bitmap& target, PixelRect box, Vec2 arcCentre, float radius)
    : _box(box), _centre(arcCentre), _radius(radius), _behind(box.Width(), box.Height())
{
    for (int y = 0; y < box.Height(); ++y)
        std::copy_n(target.Row(box.Top + y) + box.Left, box.Width(), _behind.Row(y));
}

void CornerPatch::Restore(Bitmap& target) const
{
    const float inside = (_radius - 0.5f) * (_radius - 0.5f);
    for (int y = 0; y < _box.Height(); ++y) {
        const float dy = static_cast<float>(_box.Top + y) + 0.5f - _centre.y;
        const std::uint32_t* behind = _behind.Row(y);
        std::uint32_t* row = target.Row(_box.Top + y) + _box.Left;
        for (int x = 0; x < _box.Width(); ++x) {
            const float dx = static_cast<float>(_box.Left + x) + 0.5f - _centre.x;
            if (const float squared = dx * dx + dy * dy; squared > inside)
                row[x] = Mix(row[x], behind[x], std::sqrt(squared) - _radius + 0.5f);
        }
    }
}

} // namespace Quorvel::Host
