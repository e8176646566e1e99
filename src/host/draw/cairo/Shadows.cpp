#include "host/draw/cairo/Shadows.h"

#include "host/draw/cairo/CairoSupport.h"
#include "host/draw/cairo/CoveredPixels.h"
#include "host/draw/cairo/Pictures.h"
#include "host/draw/cairo/Placed.h"
#include "host/draw/frame/PixelRegion.h"
#include "host/draw/pixels/Coverage.h"
#include "host/draw/pixels/PixelOps.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Quorvel::Host {

namespace {

// The rows by which what a turned shape covers is taken.
constexpr int TurnedBand = 8;

// How a shadow is drawn: by Cairo or the turned blit under a clip of the boxes `Drawn`, and in the boxes
// `Plain`, inside its middle, in the one colour that it has there.
struct ShadowParts
{
    std::vector<PixelRect> Drawn;
    std::vector<PixelRect> Plain;
};

// A pixel as Cairo puts it on, faded, over nothing.
std::uint32_t Faded(std::uint32_t pixel, float alpha)
{
    std::uint32_t faded = 0;
    const CairoSurface source(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(&pixel), CAIRO_FORMAT_ARGB32, 1, 1, 4));
    const CairoSurface target(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(&faded), CAIRO_FORMAT_ARGB32, 1, 1, 4));
    const CairoContext cairo(cairo_create(target.get()));
    cairo_set_source_surface(cairo.get(), source.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo.get()), CAIRO_FILTER_NEAREST);
    cairo_paint_with_alpha(cairo.get(), alpha);
    cairo_surface_flush(target.get());
    return faded;
}

// What of a shadow to draw around its middle, or nothing to draw it whole. The turned blit places its samples by
// where the shadow lands on the whole bitmap, so it can be cut anywhere.
std::optional<ShadowParts> Parted(const PaintTarget& target, const Shadowed& shadowed)
{
    const auto clip = ClipBoxes(target);
    if (!clip || cairo_status(target.Cairo) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    const Raster& shadow = *shadowed.Shadow;
    const Vec2 ink{shadowed.Corner.x + static_cast<float>(shadow.Left),
                   shadowed.Corner.y + static_cast<float>(shadow.Top)};
    const PixelRect& middle = shadowed.Middle;
    ShadowParts parts;
    std::vector<PixelRect> left;
    // What lies in the middle, inside the clip.
    const auto plain = [&](const std::vector<PixelRect>& inside) {
        for (const PixelRect& box : inside)
            for (const PixelRect& part : *clip)
                if (const PixelRect shown = box.Intersection(part); !shown.IsEmpty())
                    parts.Plain.push_back(shown);
    };
    if (!shadowed.Turn) {
        const int x = ToPixel(shadowed.Corner.x), y = ToPixel(shadowed.Corner.y);
        const PixelRect shown{x + middle.Left, y + middle.Top, x + middle.Right, y + middle.Bottom};
        if (!shown.IsEmpty()) {
            plain({shown});
            left.push_back(shown);
        }
        parts.Drawn = PiecesOutside(
            shadowed.Whole.value_or(PixelRect{ToPixel(ink.x), ToPixel(ink.y), ToPixel(ink.x) + shadow.Ink.Width(),
                                              ToPixel(ink.y) + shadow.Ink.Height()}),
            left);
        return parts;
    }
    const cairo_matrix_t& turn = *shadowed.Turn;
    const int width = shadowed.Repeated ? shadowed.Repeated->Width : shadow.Ink.Width();
    const int height = shadowed.Repeated ? shadowed.Repeated->Height : shadow.Ink.Height();
    double leftmost = FarAway, top = FarAway, right = -FarAway, bottom = -FarAway;
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        double deviceX = ink.x + x * width, deviceY = ink.y + y * height;
        cairo_matrix_transform_point(&turn, &deviceX, &deviceY);
        leftmost = std::min(leftmost, deviceX);
        right = std::max(right, deviceX);
        top = std::min(top, deviceY);
        bottom = std::max(bottom, deviceY);
    }
    const PixelRect screen{0, 0, target.Pixels.Width(), target.Pixels.Height()};
    const PixelRect reach = PixelsTouched(leftmost - 1, top - 1, right + 1, bottom + 1).Intersection(screen);
    // The pixels whose samples fall in the middle, by a pixel to spare.
    std::vector<PixelRect> inside;
    if (middle.Width() > 2 && middle.Height() > 2) {
        const double x = shadowed.Corner.x + middle.Left + 1, y = shadowed.Corner.y + middle.Top + 1;
        const PixelMap toDevice{turn.xx,
                                turn.yx,
                                turn.xy,
                                turn.yy,
                                turn.x0 + turn.xx * x + turn.xy * y,
                                turn.y0 + turn.yx * x + turn.yy * y};
        inside = CoveredWhole({static_cast<float>(middle.Width() - 2), static_cast<float>(middle.Height() - 2)},
                              CornerRadii{0}, toDevice, screen, TurnedBand);
        plain(inside);
    }
    if (inside.empty())
        return std::nullopt;
    parts.Drawn = PiecesAround(reach, inside);
    return parts;
}

// The plain part of a shadow, as Cairo would put it on, all in the one colour that it has there.
void FillPlain(const PaintTarget& target, const Shadowed& shadowed, const std::vector<PixelRect>& plain)
{
    if (plain.empty())
        return;
    const Raster& shadow = *shadowed.Shadow;
    const PixelRect& middle = shadowed.Middle;
    const std::uint32_t pixel =
        Faded(shadow.Ink.Row(middle.Top - shadow.Top)[middle.Left - shadow.Left], shadowed.Alpha);
    cairo_surface_t* screen = cairo_get_target(target.Cairo);
    cairo_surface_flush(screen);
    for (const PixelRect& box : plain)
        for (int y = box.Top; y < box.Bottom; ++y)
            OverAll(target.Pixels.Row(y) + box.Left, pixel, box.Width());
    cairo_surface_mark_dirty(screen);
}

// The parts as Cairo fades a picture it puts on, so that each goes over what lies beneath as Cairo would put it.
Bitmap FadedParts(const Bitmap& parts, float alpha)
{
    Bitmap faded(parts.Width(), parts.Height());
    const CairoSurface source = SurfaceOver(parts);
    const CairoContext cairo = ContextOn(faded);
    cairo_set_source_surface(cairo.get(), source.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo.get()), CAIRO_FILTER_NEAREST);
    cairo_paint_with_alpha(cairo.get(), alpha);
    cairo_surface_flush(cairo_get_target(cairo.get()));
    return faded;
}

// What lies around the middle of a shadow drawn from its parts: the corners as they are, and between them one column
// or row of the parts repeated, which gives every pixel what the whole shadow has there. Cairo would take as long as
// the whole shadow takes to make if asked to repeat them.
void DrawAroundFromParts(const PaintTarget& target, const Shadowed& shadowed)
{
    const auto clip = ClipBoxes(target);
    if (!clip)
        return;
    const Bitmap faded = FadedParts(shadowed.Shadow->Ink, shadowed.Alpha);
    const PixelRect& whole = *shadowed.Whole;
    const int corner = shadowed.Middle.Left;
    // Along each axis, a piece: where it lies on the device, where the parts' first pixel lands, and whether one of
    // them, at `corner`, stands for all.
    struct Span
    {
        int From, To, Placed;
        bool Repeated;
    };
    const auto spans = [corner](int from, int to, int own) {
        // Where the corners overlap, the parts hold that side whole, as one piece.
        if (to - from < 2 * corner)
            return std::array<Span, 3>{Span{from, to, from, false}, {to, to, from, false}, {to, to, from, false}};
        return std::array<Span, 3>{Span{from, from + corner, from, false},
                                   {from + corner, to - corner, from, true},
                                   {to - corner, to, to - own, false}};
    };
    const auto across = spans(whole.Left, whole.Right, faded.Width());
    const auto down = spans(whole.Top, whole.Bottom, faded.Height());
    cairo_surface_t* screen = cairo_get_target(target.Cairo);
    cairo_surface_flush(screen);
    for (const Span& row : down)
        for (const Span& column : across) {
            if (row.Repeated && column.Repeated)
                continue;
            for (const PixelRect& box : *clip) {
                const PixelRect shown = PixelRect{column.From, row.From, column.To, row.To}.Intersection(box);
                if (shown.IsEmpty())
                    continue;
                for (int y = shown.Top; y < shown.Bottom; ++y) {
                    const std::uint32_t* from = faded.Row(row.Repeated ? corner : y - row.Placed);
                    std::uint32_t* to = target.Pixels.Row(y) + shown.Left;
                    if (column.Repeated)
                        OverAll(to, from[corner], shown.Width());
                    else
                        OverWhole(to, from + (shown.Left - column.Placed), shown.Width());
                }
            }
        }
    cairo_surface_mark_dirty(screen);
}

} // namespace

void DrawShadow(const PaintTarget& target, const Shadowed& shadowed)
{
    cairo_save(target.Cairo);
    cairo_identity_matrix(target.Cairo);
    if (shadowed.Whole) {
        if (const auto parts = Parted(target, shadowed))
            FillPlain(target, shadowed, parts->Plain);
        DrawAroundFromParts(target, shadowed);
        cairo_restore(target.Cairo);
        return;
    }
    // Its middle, in one colour, is put on here the quicker way, and Cairo or the turned blit draws the rest.
    if (const auto parts = Parted(target, shadowed)) {
        FillPlain(target, shadowed, parts->Plain);
        if (parts->Drawn.empty()) {
            cairo_restore(target.Cairo);
            return;
        }
        for (const PixelRect& part : parts->Drawn)
            cairo_rectangle(target.Cairo, part.Left, part.Top, part.Width(), part.Height());
        cairo_clip(target.Cairo);
    }
    if (shadowed.Turn)
        cairo_set_matrix(target.Cairo, &*shadowed.Turn);
    if (!shadowed.Repeated ||
        !DrawTurnedParts(target, *shadowed.Shadow, *shadowed.Repeated, shadowed.Corner, shadowed.Alpha)) {
        const auto whole = shadowed.Repeated ? shadowed.MakeWhole() : shadowed.Shadow;
        // Upright, the painter puts it on where it lies on whole pixels; turned or mirrored, the turned blit takes it.
        const PaintPath path = shadowed.Placing == Transform::Upright ? PaintPath::OnPixels : PaintPath::Turned;
        DrawPicture(target, path, *whole, shadowed.Corner, shadowed.Alpha, CAIRO_FILTER_NEAREST);
    }
    cairo_restore(target.Cairo);
}

} // namespace Quorvel::Host
