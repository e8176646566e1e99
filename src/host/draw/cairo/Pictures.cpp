#include "host/draw/cairo/Pictures.h"

#include "host/draw/cairo/CairoSupport.h"
#include "host/draw/cairo/Placed.h"
#include "host/draw/pixels/Coverage.h"
#include "host/draw/pixels/PixelOps.h"
#include "host/draw/pixels/SmoothedBlit.h"
#include "host/draw/pixels/StretchedBlit.h"
#include "host/draw/pixels/TurnedBlit.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace Quorvel::Host {

namespace {

// Has one of our blits draw the picture, its stored part's corner at `ink` in user space, with Cairo's target
// flushed before and marked as changed after.
template <class Blit>
bool OnTarget(const PaintTarget& target, cairo_matrix_t toPicture, Vec2 ink, Blit&& blit)
{
    cairo_matrix_t shift;
    cairo_matrix_init_translate(&shift, -ink.x, -ink.y);
    cairo_matrix_multiply(&toPicture, &toPicture, &shift);
    cairo_surface_t* surface = cairo_get_target(target.Cairo);
    cairo_surface_flush(surface);
    const bool drawn =
        blit(PixelMap{toPicture.xx, toPicture.yx, toPicture.xy, toPicture.yy, toPicture.x0, toPicture.y0});
    cairo_surface_mark_dirty(surface);
    return drawn;
}

// Has one of our turned blits draw the picture, its corner at `ink` in user space, within the clip's boxes, with
// Cairo's target flushed before and marked as changed after. False, with nothing drawn, when the clip is not made
// of boxes or the blit leaves the picture to Cairo.
bool ByOurBlit(const PaintTarget& target, const Raster& raster, Vec2 ink, float alpha, cairo_matrix_t toPicture,
               bool (*blit)(Bitmap&, std::span<const PixelRect>, const Raster&, const PixelMap&, double))
{
    const auto clip = ClipBoxes(target);
    if (!clip)
        return false;
    return OnTarget(target, toPicture, ink,
                    [&](const PixelMap& map) { return blit(target.Pixels, *clip, raster, map, alpha); });
}

// Where our turned blit takes the picture: unsmoothed and not upright, with Cairo's inverse of its transform.
std::optional<cairo_matrix_t> TurnedMap(const PaintTarget& target, cairo_filter_t filter)
{
    cairo_matrix_t toPicture;
    cairo_get_matrix(target.Cairo, &toPicture);
    const bool upright = toPicture.xy == 0 && toPicture.yx == 0 && toPicture.xx > 0 && toPicture.yy > 0;
    if (filter != CAIRO_FILTER_NEAREST || upright || cairo_status(target.Cairo) != CAIRO_STATUS_SUCCESS ||
        cairo_matrix_invert(&toPicture) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    return toPicture;
}

// Cairo turns a picture one pixel at a time over the whole upright box around it. Ours walks only the part of each
// row that the picture covers, in blocks that keep what they read of it in the cache, and blends four pixels at
// once, leaving alone what lies under a transparent part: the pixels come out the same. Mirrored too, since Cairo
// places a mirror's samples by the middle of what the clip lets through where it stretches.
bool TryTurned(const PaintTarget& target, const Raster& raster, Vec2 ink, float alpha, cairo_filter_t filter)
{
    const auto toPicture = TurnedMap(target, filter);
    return toPicture && ByOurBlit(target, raster, ink, alpha, *toPicture, BlitTurned);
}

// Cairo smooths a turned picture through a slow general path, one pixel at a time over the whole box around it.
// Ours samples and rounds as Cairo does, and skips what lies beyond the picture: sparkles, card art and icons
// turned on the reward cards.
bool TrySmoothed(const PaintTarget& target, const Raster& raster, Vec2 ink, float alpha)
{
    cairo_matrix_t toDevice;
    cairo_get_matrix(target.Cairo, &toDevice);
    if (!Turned(target, toDevice))
        return false;
    return ByOurBlit(target, raster, ink, alpha, CairosInverse(target), BlitSmoothed);
}

// The pixels a picture's stored part covers where it lands on whole pixels at its own size; nothing elsewhere.
std::optional<PixelRect> StoredOnPixels(const PaintTarget& target, const Raster& raster, Vec2 ink)
{
    cairo_matrix_t toDevice;
    cairo_get_matrix(target.Cairo, &toDevice);
    const double left = ink.x + toDevice.x0, top = ink.y + toDevice.y0;
    if (toDevice.xx != 1 || toDevice.yy != 1 || toDevice.xy != 0 || toDevice.yx != 0 || left != std::floor(left) ||
        top != std::floor(top) || cairo_status(target.Cairo) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    const int x = static_cast<int>(left), y = static_cast<int>(top);
    return PixelRect{x, y, x + raster.Ink.Width(), y + raster.Ink.Height()};
}

// Each row of the stored part within the clip's boxes, by `put` (its row on the target, where it begins, the
// picture's pixels there and how many). False, with nothing drawn, under a clip not made of boxes.
template <class Put>
bool PutOnRows(const PaintTarget& target, const Raster& raster, const PixelRect& stored, Put&& put)
{
    const auto clip = ClipBoxes(target);
    if (!clip)
        return false;
    cairo_surface_t* surface = cairo_get_target(target.Cairo);
    cairo_surface_flush(surface);
    for (const PixelRect& box : *clip)
        if (const PixelRect part = box.Intersection(stored); !part.IsEmpty())
            for (int row = part.Top; row < part.Bottom; ++row)
                put(row, part.Left, raster.Ink.Row(row - stored.Top) + (part.Left - stored.Left), part.Width());
    cairo_surface_mark_dirty(surface);
    return true;
}

// Cairo sets up a composite for each box of the clip, and at an alpha takes its slowest fade; on whole pixels the
// painter puts the picture on itself, rounded as Cairo rounds it. False, with nothing drawn, for anything placed
// otherwise or under a clip that is not made of boxes.
bool TryOnPixels(const PaintTarget& target, const Raster& raster, Vec2 ink, float alpha)
{
    const auto stored = StoredOnPixels(target, raster, ink);
    if (!stored)
        return false;
    const std::uint32_t fade = AlphaByte(alpha);
    if (fade == 0)
        return true;
    return PutOnRows(target, raster, *stored, [&](int row, int left, const std::uint32_t* source, int count) {
        PutOn(target.Pixels.Row(row) + left, source, fade, raster.Opaque, count);
    });
}

} // namespace

bool DrawPictureShaded(const PaintTarget& target, const Raster& raster, Vec2 corner, float alpha,
                       const PixelRect& shaded, std::span<const std::uint32_t> colors)
{
    const Vec2 ink{corner.x + static_cast<float>(raster.Left), corner.y + static_cast<float>(raster.Top)};
    const auto stored = StoredOnPixels(target, raster, ink);
    if (!stored || shaded.Intersection(*stored) != shaded || colors.size() != static_cast<std::size_t>(shaded.Height()))
        return false;
    const std::uint32_t fade = AlphaByte(alpha);
    return PutOnRows(target, raster, *stored, [&](int row, int left, const std::uint32_t* source, int count) {
        std::uint32_t* pixels = target.Pixels.Row(row) + left;
        const int from =
            row < shaded.Top || row >= shaded.Bottom ? left + count : std::clamp(shaded.Left, left, left + count);
        const int to = std::clamp(shaded.Right, from, left + count);
        // A picture faded to nothing leaves the pixels beneath it, which the colour still goes over.
        const auto put = [&](int begin, int end) {
            if (fade > 0)
                PutOn(pixels + (begin - left), source + (begin - left), fade, raster.Opaque, end - begin);
        };
        put(left, from);
        if (from < to) {
            if (fade > 0)
                PutOnThenOver(pixels + (from - left), source + (from - left), to - from, fade, raster.Opaque,
                              colors[static_cast<std::size_t>(row - shaded.Top)]);
            else
                OverAll(pixels + (from - left), colors[static_cast<std::size_t>(row - shaded.Top)], to - from);
        }
        put(to, left + count);
    });
}

PaintPath DrawPicture(const PaintTarget& target, PaintPath path, const Raster& raster, Vec2 corner, float alpha,
                      cairo_filter_t filter)
{
    const Vec2 ink{corner.x + static_cast<float>(raster.Left), corner.y + static_cast<float>(raster.Top)};
    switch (path) {
    case PaintPath::Turned:
        if (filter == CAIRO_FILTER_NEAREST ? TryTurned(target, raster, ink, alpha, filter)
                                           : TrySmoothed(target, raster, ink, alpha))
            return path;
        break;
    case PaintPath::OnPixels:
        if (TryOnPixels(target, raster, ink, alpha))
            return path;
        break;
    default:
        break;
    }
    DrawByCairo(target, raster, corner, alpha, filter);
    return PaintPath::Cairo;
}

void DrawByCairo(const PaintTarget& target, const Raster& raster, Vec2 corner, float alpha, cairo_filter_t filter,
                 bool keepEdges)
{
    const Vec2 ink{corner.x + static_cast<float>(raster.Left), corner.y + static_cast<float>(raster.Top)};
    const CairoSurface source = SurfaceOver(raster.Ink, raster.Opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32);
    cairo_save(target.Cairo);
    cairo_set_source_surface(target.Cairo, source.get(), ink.x, ink.y);
    cairo_pattern_set_filter(cairo_get_source(target.Cairo), filter);
    if (keepEdges) {
        cairo_pattern_set_extend(cairo_get_source(target.Cairo), CAIRO_EXTEND_PAD);
        cairo_rectangle(target.Cairo, ink.x, ink.y, raster.Ink.Width(), raster.Ink.Height());
        cairo_clip(target.Cairo);
    }
    cairo_paint_with_alpha(target.Cairo, alpha);
    cairo_restore(target.Cairo);
}

bool DrawTurnedTinted(const PaintTarget& target, const Raster& raster, std::uint32_t tint, Vec2 corner, float alpha,
                      cairo_filter_t filter)
{
    const auto toPicture = TurnedMap(target, filter);
    const auto clip = ClipBoxes(target);
    if (!toPicture || !clip)
        return false;
    const Vec2 ink{corner.x + static_cast<float>(raster.Left), corner.y + static_cast<float>(raster.Top)};
    return OnTarget(target, *toPicture, ink, [&](const PixelMap& map) {
        return BlitTurnedTinted(target.Pixels, *clip, raster, tint, map, alpha);
    });
}

bool DrawTurnedParts(const PaintTarget& target, const Raster& parts, const RepeatedMiddle& whole, Vec2 corner,
                     float alpha)
{
    cairo_matrix_t toPicture;
    cairo_get_matrix(target.Cairo, &toPicture);
    const bool upright = toPicture.xy == 0 && toPicture.yx == 0 && toPicture.xx > 0 && toPicture.yy > 0;
    const auto clip = ClipBoxes(target);
    if (!clip || upright || cairo_status(target.Cairo) != CAIRO_STATUS_SUCCESS ||
        cairo_matrix_invert(&toPicture) != CAIRO_STATUS_SUCCESS)
        return false;
    const Vec2 ink{corner.x + static_cast<float>(parts.Left), corner.y + static_cast<float>(parts.Top)};
    return OnTarget(target, toPicture, ink, [&](const PixelMap& map) {
        return BlitTurnedParts(target.Pixels, *clip, parts, whole, map, alpha);
    });
}

bool DrawStretched(const PaintTarget& target, const Raster& raster, float alpha, std::optional<PixelRect> kept,
                   std::optional<std::uint32_t> tint)
{
    auto clip = ClipBoxes(target);
    if (!clip || cairo_status(target.Cairo) != CAIRO_STATUS_SUCCESS)
        return false;
    if (kept) {
        for (PixelRect& box : *clip)
            box = box.Intersection(*kept);
        std::erase_if(*clip, [](const PixelRect& box) { return box.IsEmpty(); });
    }
    const Vec2 ink{static_cast<float>(raster.Left), static_cast<float>(raster.Top)};
    return OnTarget(target, CairosInverse(target), ink, [&](const PixelMap& map) {
        return BlitStretched(target.Pixels, *clip, raster, map, alpha, kept ? PictureEdges::Kept : PictureEdges::Fading,
                             nullptr, tint);
    });
}

bool DrawStretchedBetween(const PaintTarget& target, const Raster& raster, float alpha,
                          const std::array<double, 4>& edges)
{
    auto clip = ClipBoxes(target);
    if (!clip || cairo_status(target.Cairo) != CAIRO_STATUS_SUCCESS)
        return false;
    const auto [left, top, right, bottom] = edges;
    const PixelRect outer =
        PixelsTouched(left, top, right, bottom).Intersection({0, 0, target.Pixels.Width(), target.Pixels.Height()});
    for (PixelRect& box : *clip)
        box = box.Intersection(outer);
    std::erase_if(*clip, [](const PixelRect& box) { return box.IsEmpty(); });
    if (clip->empty())
        return true;
    // Only the rows the clip lets through: what the part covers of a pixel does not depend on the others.
    PixelRect area = clip->front();
    for (const PixelRect& box : *clip)
        area = area.Union(box);
    area = {outer.Left, area.Top, outer.Right, area.Bottom};
    // Kept from one picture to the next.
    static thread_local std::vector<std::uint8_t> bytes;
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, area.Width());
    bytes.assign(static_cast<std::size_t>(stride) * area.Height(), 0);
    {
        const CairoSurface surface(
            cairo_image_surface_create_for_data(bytes.data(), CAIRO_FORMAT_A8, area.Width(), area.Height(), stride));
        const CairoContext cairo(cairo_create(surface.get()));
        cairo_rectangle(cairo.get(), left - area.Left, top - area.Top, right - left, bottom - top);
        cairo_clip(cairo.get());
        cairo_set_source_rgb(cairo.get(), 1, 1, 1);
        cairo_paint_with_alpha(cairo.get(), alpha);
        cairo_surface_flush(surface.get());
    }
    const PixelFractions through{bytes.data(), stride, area};
    const Vec2 ink{static_cast<float>(raster.Left), static_cast<float>(raster.Top)};
    return OnTarget(target, CairosInverse(target), ink, [&](const PixelMap& map) {
        return BlitStretched(target.Pixels, *clip, raster, map, alpha, PictureEdges::Kept, &through);
    });
}

} // namespace Quorvel::Host
