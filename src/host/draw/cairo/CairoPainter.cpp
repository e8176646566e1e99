#include "host/draw/Painter.h"
#include "host/draw/cairo/CairoSupport.h"
#include "host/draw/cairo/PaintPaths.h"
#include "host/draw/cairo/Placed.h"
#include "host/draw/frame/CoveredPixels.h"
#include "host/draw/pixels/Coverage.h"
#include "host/draw/pixels/PixelEffects.h"
#include "host/draw/pixels/SmoothedBlit.h"
#include "host/draw/pixels/StretchedBlit.h"
#include "host/draw/pixels/TurnedBlit.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>

namespace Quorvel::Host {

namespace {

constexpr float LargestShadow = 4096;
// The rows by which what a turned shape covers is taken.
constexpr int TurnedBand = 8;
// Repeating one pixel is slow; repeating a block this wide is a copy.
constexpr int ColumnWidth = 64;

CairoPattern Blend(Vec2 start, Vec2 end, const Paint& paint)
{
    CairoPattern blend(cairo_pattern_create_linear(start.x, start.y, end.x, end.y));
    cairo_pattern_add_color_stop_rgba(blend.get(), 0, paint.From.R, paint.From.G, paint.From.B, paint.From.A);
    cairo_pattern_add_color_stop_rgba(blend.get(), 1, paint.To.R, paint.To.G, paint.To.B, paint.To.A);
    return blend;
}

// Unless its rows are all of one colour, Cairo works a blend out pixel by pixel. Looking them up is much quicker.
CairoPattern BlendFromStrip(Vec2 start, Vec2 end, const Paint& paint)
{
    constexpr int Shades = 256;
    const CairoSurface strip(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Shades, 1));
    const CairoContext cairo(cairo_create(strip.get()));
    cairo_set_source(cairo.get(), Blend({0, 0}, {Shades, 0}, paint).get());
    cairo_paint(cairo.get());

    const Vec2 step = (end - start) * (Shades / glm::dot(end - start, end - start));
    const Vec2 across{-step.y, step.x};
    const cairo_matrix_t toStrip{step.x, across.x, step.y, across.y, -glm::dot(start, step), -glm::dot(start, across)};
    CairoPattern blend(cairo_pattern_create_for_surface(strip.get()));
    cairo_pattern_set_matrix(blend.get(), &toStrip);
    cairo_pattern_set_extend(blend.get(), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(blend.get(), CAIRO_FILTER_NEAREST);
    return blend;
}

class CairoPainter final : public Painter
{
public:
    explicit CairoPainter(Bitmap& target) : _target(target), _context(ContextOn(target)), _cairo(_context.get())
    {
        _clips.push_back({{0, 0, target.Width(), target.Height()}, {}});
        cairo_set_fill_rule(_cairo, CAIRO_FILL_RULE_EVEN_ODD);
    }

    void Fill(const RoundedRect& shape, const Affine& toDevice, const Paint& paint) override
    {
        const auto placed = Place(shape, toDevice);
        if (!placed || paint.IsInvisible())
            return;
        const auto [from, placing] = FillKind(Operation::Fill, *placed, paint);
        const PaintPath path = ChoosePath(Operation::Fill, from, placing).Path;
        if (path == PaintPath::Rectangle && FillOver(placed->Pixels(), paint.From))
            return;
        Enter(*placed);
        Trace(placed->Box, placed->Radii);
        FillPath(path, placed->Box, paint);
    }

    void Stroke(const RoundedRect& shape, float width, const Affine& toDevice, const Paint& paint) override
    {
        const auto placed = Place(shape, toDevice);
        if (!placed || paint.IsInvisible() || !(width > 0))
            return;
        Enter(*placed);
        Trace(placed->Box, placed->Radii);
        const auto inner = RoundedRect{placed->Box, placed->Radii}.Grown(-std::max(Snap(width * placed->Scale), 1.0f));
        if (!inner.Bounds.IsEmpty())
            Trace(inner.Bounds, inner.Radii);
        const auto [from, placing] = FillKind(Operation::Stroke, *placed, paint);
        FillPath(ChoosePath(Operation::Stroke, from, placing).Path, placed->Box, paint);
    }

    void Shadow(const RoundedRect& shape, float blur, const Affine& toDevice, Color color) override
    {
        const auto placed = Place(shape, toDevice);
        if (!placed || color.A <= 0 || !(blur * placed->Scale < LargestShadow) ||
            std::max(placed->Box.Width(), placed->Box.Height()) > LargestShadow)
            return;
        const float margin = std::max(Snap(blur * placed->Scale), 1.0f);
        // Its alpha is left out, so that a fade needs no new shadow.
        const int width = ToPixel(placed->Box.Width()), height = ToPixel(placed->Box.Height());
        auto shadow = SoftShape(width, height, placed->Radii, ToPixel(margin), color.WithAlpha(1));
        const float alpha = std::min(color.A, 1.0f);
        const Shadowed shadowed{std::move(shadow), placed->Box.Min - margin, alpha, placed->Turn,
                                SoftShapeMiddle(width, height, placed->Radii, ToPixel(margin))};
        cairo_save(_cairo);
        cairo_identity_matrix(_cairo);
        // Its middle, in one colour, is put on here the quicker way, and Cairo or the turned blit draws the rest.
        if (const auto parts = Parted(shadowed)) {
            FillPlain(shadowed, parts->Plain);
            if (parts->Drawn.empty()) {
                cairo_restore(_cairo);
                return;
            }
            for (const PixelRect& part : parts->Drawn)
                cairo_rectangle(_cairo, part.Left, part.Top, part.Width(), part.Height());
            cairo_clip(_cairo);
        }
        if (shadowed.Turn)
            cairo_set_matrix(_cairo, &*shadowed.Turn);
        Blit(*shadowed.Shadow, shadowed.Corner, shadowed.Alpha, CAIRO_FILTER_NEAREST);
        cairo_restore(_cairo);
    }

    void Draw(const Raster& raster, Rect frame, const Affine& toDevice, const Paint& tint) override
    {
        const auto placed = Place({frame}, toDevice);
        if (!placed || tint.IsInvisible() || raster.Ink.Pixels().empty())
            return;

        // Fading is left out of the tint, so that a fade needs no new copy.
        const float alpha = std::max(tint.From.A, tint.To.A);
        Paint colors = tint;
        colors.From.A /= alpha;
        colors.To.A /= alpha;
        const bool plain = colors.IsSolid() && colors.From == Color{1, 1, 1, 1};
        const auto tinted = plain ? nullptr : Tinted(raster, colors);
        const Raster& shown = plain ? raster : *tinted;

        const auto [from, placing] = PictureKind(&raster, tint, *placed, frame, toDevice);
        const cairo_filter_t filter = from == Source::Faint ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR;

        Enter(*placed);
        if (!Stretches(raster, frame, toDevice)) {
            Blit(shown, placed->Box.Min, alpha, filter);
            return;
        }
        const Vec2 own{static_cast<float>(raster.Width), static_cast<float>(raster.Height)};
        cairo_translate(_cairo, placed->Box.Min.x, placed->Box.Min.y);
        cairo_scale(_cairo, placed->Box.Width() / own.x, placed->Box.Height() / own.y);
        const bool keepEdges = !placed->Turn && shown.Opaque;
        if (ChoosePath(Operation::Picture, from, placing).Path == PaintPath::Stretched &&
            BlitStretched(shown, alpha, keepEdges ? KeptEdges(*placed, shown) : std::nullopt))
            return;
        Blit(shown, {0, 0}, alpha, filter, keepEdges);
    }

    void PushClip(const RoundedRect& shape, const Affine& toDevice) override
    {
        cairo_save(_cairo);
        const PixelRect outer = _clips.back().Bounds;
        Clip& clip = _clips.emplace_back();
        auto placed = Place(shape, toDevice);
        if (placed && placed->Turn)
            placed = Straightened(*placed).value_or(*placed);
        if (placed) {
            Enter(*placed);
            Trace(placed->Box, placed->Turn ? placed->Radii : CornerRadii{0});
            clip.Bounds = placed->Turn ? outer : placed->Pixels().Intersection(outer);
            if (!placed->Turn)
                KeepCorners(*placed, clip);
        }
        cairo_clip(_cairo);
    }

    void PushHole(const RoundedRect& shape, const Affine& toDevice) override
    {
        cairo_save(_cairo);
        _clips.push_back({_clips.back().Bounds, {}});
        const auto placed = Place(shape, toDevice);
        if (!placed || !CanShow(shape.Bounds, toDevice))
            return;
        cairo_identity_matrix(_cairo);
        cairo_rectangle(_cairo, 0, 0, _target.Width(), _target.Height());
        Enter(*placed);
        Trace(placed->Box, placed->Radii);
        cairo_clip(_cairo);
    }

    void Flush() override { cairo_surface_flush(cairo_get_target(_cairo)); }

    void PopClip() override
    {
        cairo_restore(_cairo);
        cairo_surface_flush(cairo_get_target(_cairo));
        for (const CornerPatch& corner : _clips.back().Corners)
            corner.Restore(_target);
        cairo_surface_mark_dirty(cairo_get_target(_cairo));
        _clips.pop_back();
    }

    bool CanShow(Rect rect, const Affine& toDevice) const override
    {
        const PixelRect& clip = _clips.back().Bounds;
        return !clip.IsEmpty() && toDevice.Bounds(rect).Overlaps({{clip.Left, clip.Top}, {clip.Right, clip.Bottom}});
    }

private:
    struct Clip
    {
        PixelRect Bounds;
        std::vector<CornerPatch> Corners;
    };

    struct Shadowed
    {
        std::shared_ptr<const Raster> Shadow;
        Vec2 Corner;
        float Alpha = 1;
        std::optional<cairo_matrix_t> Turn;
        // The part of its raster in one colour.
        PixelRect Middle;
    };

    // How a waiting shadow is drawn: by Cairo or the turned blit under a clip of the boxes `Drawn`, and in the boxes
    // `Plain`, inside its middle, in the one colour that it has there.
    struct ShadowParts
    {
        std::vector<PixelRect> Drawn;
        std::vector<PixelRect> Plain;
    };

    // What of a shadow to draw around its middle, or nothing to draw it whole. The turned blit places its samples by
    // where the shadow lands on the whole bitmap, so it can be cut anywhere.
    std::optional<ShadowParts> Parted(const Shadowed& shadowed)
    {
        const auto clip = ClipBoxes();
        if (!clip || cairo_status(_cairo) != CAIRO_STATUS_SUCCESS)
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
            parts.Drawn = Outside({ToPixel(ink.x), ToPixel(ink.y), ToPixel(ink.x) + shadow.Ink.Width(),
                                   ToPixel(ink.y) + shadow.Ink.Height()},
                                  left);
            return parts;
        }
        // Near upright Cairo draws it, and its own way.
        const cairo_matrix_t& turn = *shadowed.Turn;
        cairo_matrix_t back = turn;
        if (cairo_matrix_invert(&back) != CAIRO_STATUS_SUCCESS ||
            std::min(std::abs(back.xx), std::abs(back.xy)) < std::max(std::abs(back.xx), std::abs(back.xy)) / 64)
            return std::nullopt;
        double leftmost = FarAway, top = FarAway, right = -FarAway, bottom = -FarAway;
        for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
            double deviceX = ink.x + x * shadow.Ink.Width(), deviceY = ink.y + y * shadow.Ink.Height();
            cairo_matrix_transform_point(&turn, &deviceX, &deviceY);
            leftmost = std::min(leftmost, deviceX);
            right = std::max(right, deviceX);
            top = std::min(top, deviceY);
            bottom = std::max(bottom, deviceY);
        }
        const auto pixel = [](double coordinate) { return ToPixel(static_cast<float>(coordinate)); };
        const PixelRect screen{0, 0, _target.Width(), _target.Height()};
        const PixelRect reach = PixelRect{pixel(std::floor(leftmost)) - 1, pixel(std::floor(top)) - 1,
                                          pixel(std::ceil(right)) + 1, pixel(std::ceil(bottom)) + 1}
                                    .Intersection(screen);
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
        left = inside;
        if (left.empty())
            return std::nullopt;
        parts.Drawn = Outside(reach, left);
        return parts;
    }

    // The plain part of a shadow, as Cairo would put it on, all in the one colour that it has there.
    void FillPlain(const Shadowed& shadowed, const std::vector<PixelRect>& plain)
    {
        if (plain.empty())
            return;
        const Raster& shadow = *shadowed.Shadow;
        const PixelRect& middle = shadowed.Middle;
        const std::uint32_t pixel =
            Faded(shadow.Ink.Row(middle.Top - shadow.Top)[middle.Left - shadow.Left], shadowed.Alpha);
        cairo_surface_t* screen = cairo_get_target(_cairo);
        cairo_surface_flush(screen);
        for (const PixelRect& box : plain)
            for (int y = box.Top; y < box.Bottom; ++y)
                OverAll(_target.Row(y) + box.Left, pixel, box.Width());
        cairo_surface_mark_dirty(screen);
    }

    // A pixel as Cairo puts it on, faded, over nothing.
    static std::uint32_t Faded(std::uint32_t pixel, float alpha)
    {
        std::uint32_t faded = 0;
        const CairoSurface source(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(&pixel),
                                                                      CAIRO_FORMAT_ARGB32, 1, 1, 4));
        const CairoSurface target(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(&faded),
                                                                      CAIRO_FORMAT_ARGB32, 1, 1, 4));
        const CairoContext cairo(cairo_create(target.get()));
        cairo_set_source_surface(cairo.get(), source.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cairo.get()), CAIRO_FILTER_NEAREST);
        cairo_paint_with_alpha(cairo.get(), alpha);
        cairo_surface_flush(target.get());
        return faded;
    }

    // What of the area the boxes leave, in bands from the top that do not overlap.
    static std::vector<PixelRect> Outside(const PixelRect& area, const std::vector<PixelRect>& boxes)
    {
        std::vector<int> edges{area.Top, area.Bottom};
        for (const PixelRect& box : boxes)
            if (!box.IsEmpty())
                for (const int y : {box.Top, box.Bottom})
                    if (y > area.Top && y < area.Bottom)
                        edges.push_back(y);
        std::ranges::sort(edges);
        std::vector<PixelRect> parts;
        for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
            const int top = edges[band], bottom = edges[band + 1];
            if (top == bottom)
                continue;
            std::vector<std::pair<int, int>> taken;
            for (const PixelRect& box : boxes)
                if (!box.IsEmpty() && box.Top <= top && box.Bottom >= bottom)
                    taken.emplace_back(box.Left, box.Right);
            std::ranges::sort(taken);
            int left = area.Left;
            for (const auto& [from, to] : taken) {
                if (from > left)
                    parts.push_back({left, top, std::min(from, area.Right), bottom});
                left = std::max(left, to);
            }
            if (left < area.Right)
                parts.push_back({left, top, area.Right, bottom});
        }
        std::erase_if(parts, [](const PixelRect& part) { return part.IsEmpty(); });
        return parts;
    }

    void Enter(const Placed& placed)
    {
        if (placed.Turn)
            cairo_set_matrix(_cairo, &*placed.Turn);
        else
            cairo_identity_matrix(_cairo);
    }

    void Trace(Rect box, const CornerRadii& radii)
    {
        if (radii == CornerRadii{0}) {
            cairo_rectangle(_cairo, box.Min.x, box.Min.y, box.Width(), box.Height());
            return;
        }
        constexpr double Quarter = std::numbers::pi / 2;
        const float topLeft = radii.x, topRight = radii.y, bottomRight = radii.z, bottomLeft = radii.w;
        const float right = box.Max.x;
        const float bottom = box.Max.y;
        cairo_new_sub_path(_cairo);
        cairo_arc(_cairo, box.Min.x + topLeft, box.Min.y + topLeft, topLeft, 2 * Quarter, 3 * Quarter);
        cairo_arc(_cairo, right - topRight, box.Min.y + topRight, topRight, 3 * Quarter, 4 * Quarter);
        cairo_arc(_cairo, right - bottomRight, bottom - bottomRight, bottomRight, 0, Quarter);
        cairo_arc(_cairo, box.Min.x + bottomLeft, bottom - bottomLeft, bottomLeft, Quarter, 2 * Quarter);
        cairo_close_path(_cairo);
    }

    // The path the table chose for a fill of the path traced, over the shape's box.
    void FillPath(PaintPath path, Rect box, const Paint& paint)
    {
        const auto [start, end] = paint.Axis(box.Size());
        switch (path) {
        case PaintPath::Along:
            if (start.x == end.x)
                FillAlong(box, Blend(box.Min + start, box.Min + end, paint).get(), /*across=*/false, paint);
            else
                FillAlong(box, BlendFromStrip(box.Min + start, box.Min + end, paint).get(), /*across=*/true, paint);
            return;
        case PaintPath::Shades: {
            cairo_matrix_t toDevice;
            cairo_get_matrix(_cairo, &toDevice);
            FillTurned(toDevice, box.Min + start, box.Min + end, paint);
            return;
        }
        case PaintPath::CairoBlend:
            cairo_set_source(_cairo, Blend(box.Min + start, box.Min + end, paint).get());
            cairo_fill(_cairo);
            return;
        default:
            if (FillCovered(paint.From))
                return;
            cairo_set_source_rgba(_cairo, paint.From.R, paint.From.G, paint.From.B, paint.From.A);
            cairo_fill(_cairo);
            return;
        }
    }

    // What a path covers of each pixel, as Cairo fills it, and the boxes of the clip to put pixels on in.
    struct Outline
    {
        const std::uint8_t* Mask = nullptr;
        int Stride = 0;
        // Where the mask holds the coverage: what the path reaches, in the rows of the clip.
        PixelRect Area;
        std::vector<PixelRect> Clip;
    };

    // A turned or rounded shape costs Cairo about as much for each row it fills as for a row of a hundred pixels, most
    // of it in setting up pixman to composite the row. What it covers of each pixel Cairo works out far quicker into a
    // mask of its own, through which the painter then puts the pixels on as Cairo would have: so they come out the
    // same. Cairo traces it over whole rows of the target, from the clip's top to its bottom: cut at a side, an outline
    // comes out a shade different, but rows do not change it, so the call keeps the pixels it has whole under any clip
    // of boxes. None, leaving the path, where the clip is not made of boxes; otherwise the path is used up.
    std::optional<Outline> TraceOutline()
    {
        auto clip = ClipBoxes();
        if (!clip || cairo_status(_cairo) != CAIRO_STATUS_SUCCESS)
            return std::nullopt;
        Outline outline;
        outline.Clip = std::move(*clip);
        PixelRect rows;
        for (const PixelRect& box : outline.Clip)
            rows = rows.Union(box);
        cairo_save(_cairo);
        cairo_identity_matrix(_cairo);
        double left, top, right, bottom;
        cairo_path_extents(_cairo, &left, &top, &right, &bottom);
        cairo_path_t* path = cairo_copy_path(_cairo);
        cairo_restore(_cairo);
        const auto pixel = [](double coordinate) { return ToPixel(static_cast<float>(coordinate)); };
        outline.Area = PixelRect{pixel(std::floor(left)), pixel(std::floor(top)), pixel(std::ceil(right)),
                                 pixel(std::ceil(bottom))}
                           .Intersection({0, rows.Top, _target.Width(), rows.Bottom});
        cairo_new_path(_cairo);
        if (outline.Area.IsEmpty()) {
            cairo_path_destroy(path);
            return outline;
        }

        MaskCanvas& canvas = MaskFor(_target.Width(), _target.Height());
        outline.Stride = canvas.Stride;
        outline.Mask = canvas.Bytes.data();
        // Cleared only where it is traced.
        const PixelRect& area = outline.Area;
        for (int y = area.Top; y < area.Bottom; ++y)
            std::fill_n(canvas.Bytes.data() + std::ptrdiff_t{y} * canvas.Stride + area.Left, area.Width(),
                        std::uint8_t{0});
        cairo_t* cairo = canvas.Context.get();
        cairo_save(cairo);
        cairo_rectangle(cairo, 0, area.Top, _target.Width(), area.Height());
        cairo_clip(cairo);
        cairo_append_path(cairo, path);
        cairo_path_destroy(path);
        cairo_set_fill_rule(cairo, cairo_get_fill_rule(_cairo));
        cairo_fill(cairo);
        cairo_restore(cairo);
        cairo_surface_flush(canvas.Surface.get());
        if (cairo_status(cairo) != CAIRO_STATUS_SUCCESS) {
            canvas = MaskCanvas{};
            outline.Area = {};
        }
        return outline;
    }

    // Where the path reaches on the target, if no box of the clip cuts it at a side: Cairo then traces it as it does
    // whole. None under a clip not made of boxes.
    std::optional<PixelRect> UncutAtSides()
    {
        const auto clip = ClipBoxes();
        if (!clip || cairo_status(_cairo) != CAIRO_STATUS_SUCCESS)
            return std::nullopt;
        cairo_save(_cairo);
        cairo_identity_matrix(_cairo);
        double left, top, right, bottom;
        // The path's own bounds: a fill's exact ones Cairo works out by tracing it.
        cairo_path_extents(_cairo, &left, &top, &right, &bottom);
        cairo_restore(_cairo);
        const auto pixel = [](double coordinate) { return ToPixel(static_cast<float>(coordinate)); };
        const PixelRect reach = PixelRect{pixel(std::floor(left)), pixel(std::floor(top)), pixel(std::ceil(right)),
                                          pixel(std::ceil(bottom))}
                                    .Intersection({0, 0, _target.Width(), _target.Height()});
        for (const PixelRect& box : *clip)
            if (box.Overlaps(reach) && (box.Left > reach.Left || box.Right < reach.Right))
                return std::nullopt;
        return reach;
    }

    // Each row of each of the outline's clip boxes where it has a coverage: `row(y, left, right)`, with Cairo's target
    // flushed before and marked as changed after.
    template <class Row>
    void EachRowThrough(const Outline& outline, Row&& row)
    {
        cairo_surface_t* screen = cairo_get_target(_cairo);
        cairo_surface_flush(screen);
        for (const PixelRect& box : outline.Clip)
            if (const PixelRect part = box.Intersection(outline.Area); !part.IsEmpty())
                for (int y = part.Top; y < part.Bottom; ++y)
                    row(y, part.Left, part.Right);
        cairo_surface_mark_dirty(screen);
    }

    // An A8 surface the size of the target and a context on it, kept from one shape to the next.
    struct MaskCanvas
    {
        std::vector<std::uint8_t> Bytes;
        int Stride = 0;
        int Width = 0;
        int Height = 0;
        CairoSurface Surface;
        CairoContext Context;
    };

    static MaskCanvas& MaskFor(int width, int height)
    {
        static thread_local MaskCanvas canvas;
        if (canvas.Width != width || canvas.Height != height || !canvas.Context) {
            canvas.Context.reset();
            canvas.Surface.reset();
            canvas.Width = width;
            canvas.Height = height;
            canvas.Stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, width);
            canvas.Bytes.assign(static_cast<std::size_t>(canvas.Stride) * height, 0);
            canvas.Surface = CairoSurface(cairo_image_surface_create_for_data(canvas.Bytes.data(), CAIRO_FORMAT_A8,
                                                                              width, height, canvas.Stride));
            canvas.Context = CairoContext(cairo_create(canvas.Surface.get()));
            cairo_set_source_rgb(canvas.Context.get(), 1, 1, 1);
        }
        return canvas;
    }

    // A rectangle of whole pixels in a translucent colour, as the dimming shades over the whole screen are, put on here
    // as Cairo puts it on, but more pixels at a time. False, with nothing drawn, under a clip not made of boxes.
    bool FillOver(const PixelRect& box, Color color)
    {
        if (color.A >= 1)
            return false;
        const auto clip = ClipBoxes();
        if (!clip || cairo_status(_cairo) != CAIRO_STATUS_SUCCESS)
            return false;
        const std::uint32_t pixel = PixelOf(color);
        cairo_surface_t* screen = cairo_get_target(_cairo);
        cairo_surface_flush(screen);
        for (const PixelRect& part : *clip)
            if (const PixelRect shown = part.Intersection(box); !shown.IsEmpty())
                for (int y = shown.Top; y < shown.Bottom; ++y)
                    OverAll(_target.Row(y) + shown.Left, pixel, shown.Width());
        cairo_surface_mark_dirty(screen);
        return true;
    }

    // A shape in a colour, through its coverage. False, with the path left, where Cairo is to fill it: where the
    // clip is not made of boxes, and an opaque colour or a small upright shape, which cost Cairo little, where the clip
    // cuts the outline only above and below, which leaves the pixels as they are filled whole.
    bool FillCovered(Color color)
    {
        constexpr int Small = 64 * 64;
        const std::uint32_t pixel = PixelOf(color);
        cairo_matrix_t toDevice;
        cairo_get_matrix(_cairo, &toDevice);
        const bool upright = toDevice.xy == 0 && toDevice.yx == 0;
        if (const auto reach = UncutAtSides(); reach && (pixel >> 24 == 255 || (upright && reach->Area() < Small)))
            return false;
        const auto outline = TraceOutline();
        if (!outline)
            return false;
        // Cairo takes a colour within a hair of opaque for opaque, and fills with one in a way of its own.
        using Through = void (*)(std::uint32_t*, const std::uint8_t*, std::uint32_t, int);
        const Through through = pixel >> 24 == 255 ? Through{BetweenThrough} : Through{OverThrough};
        EachRowThrough(*outline, [&](int y, int left, int right) {
            through(_target.Row(y) + left, outline->Mask + std::ptrdiff_t{y} * outline->Stride + left, pixel,
                    right - left);
        });
        return true;
    }

    // The colour as Cairo puts it on, premultiplied and rounded its way.
    static std::uint32_t PixelOf(Color color)
    {
        // Shades and fades come in runs of the same colour.
        static thread_local std::pair<Color, std::uint32_t> last{Color{0, 0, 0, 0}, 0};
        if (last.first == color)
            return last.second;
        std::uint32_t pixel = 0;
        const CairoSurface surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(&pixel),
                                                                       CAIRO_FORMAT_ARGB32, 1, 1, 4));
        const CairoContext cairo(cairo_create(surface.get()));
        cairo_set_operator(cairo.get(), CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgba(cairo.get(), color.R, color.G, color.B, color.A);
        cairo_paint(cairo.get());
        cairo_surface_flush(surface.get());
        last = {color, pixel};
        return pixel;
    }

    // Kept from one picture to the next, so that no frame clears a new one: as large as the largest turned blend.
    static Bitmap& Scratch()
    {
        static thread_local Bitmap picture;
        return picture;
    }

    // Where what is drawn now can reach: the path's device pixels inside the clip and the bitmap.
    PixelRect Reachable()
    {
        cairo_save(_cairo);
        cairo_identity_matrix(_cairo);
        double left, top, right, bottom;
        cairo_fill_extents(_cairo, &left, &top, &right, &bottom);
        double clipLeft, clipTop, clipRight, clipBottom;
        cairo_clip_extents(_cairo, &clipLeft, &clipTop, &clipRight, &clipBottom);
        cairo_restore(_cairo);
        const auto pixel = [](double coordinate) { return ToPixel(static_cast<float>(coordinate)); };
        return PixelRect{pixel(std::floor(std::max(left, clipLeft))), pixel(std::floor(std::max(top, clipTop))),
                         pixel(std::ceil(std::min(right, clipRight))), pixel(std::ceil(std::min(bottom, clipBottom)))}
            .Intersection({0, 0, _target.Width(), _target.Height()});
    }

    // Cairo looks a turned or slanted blend up in its strip through the turn, one pixel at a time, which cost several
    // times an upright fill. Looked up here along each row of the screen, it is put on through the path's coverage, or
    // filled through the path as an upright picture. A rare pixel whose centre falls within a hair of the line between
    // two shades may take the other one, since Cairo rounds the turn to 1/65536 of a shade.
    void FillTurned(const cairo_matrix_t& toDevice, Vec2 start, Vec2 end, const Paint& paint)
    {
        const CairoPattern strip = BlendFromStrip(start, end, paint);
        cairo_surface_t* shades = nullptr;
        cairo_pattern_get_surface(strip.get(), &shades);
        cairo_surface_flush(shades);
        const std::span<const std::uint32_t> line(
            reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(shades)),
            static_cast<std::size_t>(cairo_image_surface_get_width(shades)));

        // The strip's x at a point of the screen.
        cairo_matrix_t toLocal = toDevice;
        cairo_matrix_invert(&toLocal);
        const Vec2 step = (end - start) * (static_cast<float>(line.size()) / glm::dot(end - start, end - start));
        const StripMap toStrip{step.x * toLocal.xx + step.y * toLocal.yx, step.x * toLocal.xy + step.y * toLocal.yy,
                               step.x * (toLocal.x0 - start.x) + step.y * (toLocal.y0 - start.y)};
        if (const auto outline = TraceOutline()) {
            const bool opaque = paint.From.A >= 1 && paint.To.A >= 1;
            // A row at a time, straight onto the screen. Each shade is worked out from the transform alone.
            Bitmap& row = Scratch();
            if (row.Width() < outline->Area.Width())
                row = Bitmap(std::max(row.Width(), outline->Area.Width()), std::max(row.Height(), 1));
            EachRowThrough(*outline, [&](int y, int left, int right) {
                ShadeRow(row.Row(0), left, right, y, line, toStrip);
                OverThrough(_target.Row(y) + left, outline->Mask + std::ptrdiff_t{y} * outline->Stride + left,
                            row.Row(0), opaque, right - left);
            });
            return;
        }
        const PixelRect area = Reachable();
        if (area.IsEmpty()) {
            cairo_new_path(_cairo);
            return;
        }
        Bitmap& picture = Scratch();
        LookUpShades(picture, area, line, toStrip);

        const CairoSurface surface = SurfaceOver(picture);
        cairo_save(_cairo);
        cairo_identity_matrix(_cairo);
        cairo_set_source_surface(_cairo, surface.get(), area.Left, area.Top);
        cairo_pattern_set_filter(cairo_get_source(_cairo), CAIRO_FILTER_NEAREST);
        cairo_fill(_cairo);
        cairo_restore(_cairo);
    }

    // A blend along an axis has one colour to a row or column. Those are worked out once, along a line that is then
    // repeated across the shape: a copy for each pixel instead of a lookup, which Cairo does at the speed of a fill.
    void FillAlong(Rect box, cairo_pattern_t* blend, bool across, const Paint& paint)
    {
        // Cairo places a strip's pixels by the middle of what it draws, so the line reaches as far as the shape does on
        // the whole target, whatever the clip: a column at a shade's edge keeps its shade.
        const double left = std::max(static_cast<double>(box.Min.x), 0.0);
        const double right = std::min(static_cast<double>(box.Max.x), static_cast<double>(_target.Width()));
        const double top = std::max(static_cast<double>(box.Min.y), 0.0);
        const double bottom = std::min(static_cast<double>(box.Max.y), static_cast<double>(_target.Height()));
        if (!(left < right && top < bottom)) {
            cairo_new_path(_cairo);
            return;
        }
        // Kept from one picture to the next, so that no frame clears a new one.
        static thread_local Bitmap row, column;
        Bitmap& line = across ? row : column;
        const int width = across ? _target.Width() : ColumnWidth;
        const int height = across ? 1 : _target.Height();
        if (line.Width() < width || line.Height() < height)
            line = Bitmap(std::max(line.Width(), width), std::max(line.Height(), height));
        const CairoSurface surface = SurfaceOver(line);
        {
            const CairoContext cairo(cairo_create(surface.get()));
            cairo_set_operator(cairo.get(), CAIRO_OPERATOR_SOURCE);
            if (across)
                cairo_rectangle(cairo.get(), left, 0, right - left, 1);
            else
                cairo_rectangle(cairo.get(), 0, top, 1, bottom - top);
            cairo_set_source(cairo.get(), blend);
            cairo_fill(cairo.get());
        }
        cairo_surface_flush(surface.get());
        // Put on through its coverage, many pixels at a time, where Cairo would composite a translucent one a pixel at
        // a step.
        if (const auto outline = TraceOutline()) {
            const bool opaque = paint.From.A >= 1 && paint.To.A >= 1;
            EachRowThrough(*outline, [&](int y, int from, int to) {
                std::uint32_t* pixels = _target.Row(y) + from;
                const std::uint8_t* coverage = outline->Mask + std::ptrdiff_t{y} * outline->Stride + from;
                if (across)
                    OverThrough(pixels, coverage, line.Row(0) + from, opaque, to - from);
                else
                    OverThrough(pixels, coverage, line.Row(y)[0], to - from);
            });
            return;
        }
        if (!across)
            for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y)
                std::fill_n(line.Row(y) + 1, line.Width() - 1, line.Row(y)[0]);
        cairo_set_source_surface(_cairo, surface.get(), 0, 0);
        cairo_pattern_set_extend(cairo_get_source(_cairo), CAIRO_EXTEND_REPEAT);
        cairo_pattern_set_filter(cairo_get_source(_cairo), CAIRO_FILTER_NEAREST);
        cairo_fill(_cairo);
    }

    // Stretching fades a raster's outermost pixels into nothing, which shows as a seam around an opaque one.
    void Blit(const Raster& raster, Vec2 corner, float alpha, cairo_filter_t filter, bool keepEdges = false)
    {
        const Vec2 ink{corner.x + static_cast<float>(raster.Left), corner.y + static_cast<float>(raster.Top)};
        if (!keepEdges && BlitTurned(raster, ink, alpha, filter))
            return;
        if (!keepEdges && filter == CAIRO_FILTER_BILINEAR && BlitSmoothed(raster, ink, alpha))
            return;
        const CairoSurface source = SurfaceOver(raster.Ink, raster.Opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32);
        cairo_save(_cairo);
        cairo_set_source_surface(_cairo, source.get(), ink.x, ink.y);
        cairo_pattern_set_filter(cairo_get_source(_cairo), filter);
        if (keepEdges) {
            cairo_pattern_set_extend(cairo_get_source(_cairo), CAIRO_EXTEND_PAD);
            cairo_rectangle(_cairo, ink.x, ink.y, raster.Ink.Width(), raster.Ink.Height());
            cairo_clip(_cairo);
        }
        cairo_paint_with_alpha(_cairo, alpha);
        cairo_restore(_cairo);
    }

    // Cairo turns a picture one pixel at a time over the whole upright box around it. Ours walks only the part of each
    // row that the picture covers, in blocks that keep what they read of it in the cache, and blends four pixels at
    // once, leaving alone what lies under a transparent part: the pixels come out the same.
    bool BlitTurned(const Raster& raster, Vec2 ink, float alpha, cairo_filter_t filter)
    {
        cairo_matrix_t toPicture;
        cairo_get_matrix(_cairo, &toPicture);
        if (filter != CAIRO_FILTER_NEAREST || !Turned(toPicture) ||
            cairo_matrix_invert(&toPicture) != CAIRO_STATUS_SUCCESS)
            return false;
        return BlitOurselves(raster, ink, alpha, toPicture, Host::BlitTurned);
    }

    // Cairo smooths a turned picture through a slow general path, one pixel at a time over the whole box around it.
    // Ours samples and rounds as Cairo does, and skips what lies beyond the picture: sparkles, card art and icons
    // turned on the reward cards.
    bool BlitSmoothed(const Raster& raster, Vec2 ink, float alpha)
    {
        cairo_matrix_t toDevice;
        cairo_get_matrix(_cairo, &toDevice);
        if (!Turned(toDevice))
            return false;
        return BlitOurselves(raster, ink, alpha, CairosInverse(), Host::BlitSmoothed);
    }

    // Cairo stretches an upright picture with its samples placed from the middle of what the clip lets through. Ours
    // places them by the transform alone, so that the picture can be cut anywhere, and stretches each row of it once.
    // An opaque picture keeps its edges to the pixels it lands on (`kept`); false where they fall between pixels.
    bool BlitStretched(const Raster& raster, float alpha, std::optional<PixelRect> kept)
    {
        auto clip = ClipBoxes();
        if (!clip || cairo_status(_cairo) != CAIRO_STATUS_SUCCESS || (raster.Opaque && !kept))
            return false;
        if (kept) {
            for (PixelRect& box : *clip)
                box = box.Intersection(*kept);
            std::erase_if(*clip, [](const PixelRect& box) { return box.IsEmpty(); });
        }
        const Vec2 ink{static_cast<float>(raster.Left), static_cast<float>(raster.Top)};
        return BlitInto(CairosInverse(), ink, [&](const PixelMap& map) {
            return Host::BlitStretched(_target, *clip, raster, map, alpha,
                                       kept ? PictureEdges::Kept : PictureEdges::Fading);
        });
    }

    // Has one of our blits draw the picture, its stored part's corner at `ink` in user space, with Cairo's target
    // flushed before and marked as changed after.
    template <class Blit>
    bool BlitInto(cairo_matrix_t toPicture, Vec2 ink, Blit&& blit)
    {
        cairo_matrix_t shift;
        cairo_matrix_init_translate(&shift, -ink.x, -ink.y);
        cairo_matrix_multiply(&toPicture, &toPicture, &shift);
        cairo_surface_t* surface = cairo_get_target(_cairo);
        cairo_surface_flush(surface);
        const bool drawn =
            blit(PixelMap{toPicture.xx, toPicture.yx, toPicture.xy, toPicture.yy, toPicture.x0, toPicture.y0});
        cairo_surface_mark_dirty(surface);
        return drawn;
    }

    // The inverse that Cairo keeps, built up step by step as the transform was, not the transform inverted: the two
    // can differ in their last bits, and so put a sample on the other side of a step.
    cairo_matrix_t CairosInverse() const
    {
        cairo_matrix_t toPicture{1, 0, 0, 1, 0, 0};
        cairo_device_to_user_distance(_cairo, &toPicture.xx, &toPicture.yx);
        cairo_device_to_user_distance(_cairo, &toPicture.xy, &toPicture.yy);
        cairo_device_to_user(_cairo, &toPicture.x0, &toPicture.y0);
        return toPicture;
    }

    // Whether the transform turns the picture, with Cairo in a state to draw.
    bool Turned(const cairo_matrix_t& toDevice) const
    {
        return (toDevice.xy != 0 || toDevice.yx != 0) && cairo_status(_cairo) == CAIRO_STATUS_SUCCESS;
    }

    // Has one of our turned blits draw the picture, its corner at `ink` in user space, within the clip's boxes, with
    // Cairo's target flushed before and marked as changed after. False, with nothing drawn, when the clip is not made
    // of boxes or the blit leaves the picture to Cairo.
    bool BlitOurselves(const Raster& raster, Vec2 ink, float alpha, cairo_matrix_t toPicture,
                       bool (*blit)(Bitmap&, std::span<const PixelRect>, const Raster&, const PixelMap&, double))
    {
        const auto clip = ClipBoxes();
        if (!clip)
            return false;
        return BlitInto(toPicture, ink, [&](const PixelMap& map) { return blit(_target, *clip, raster, map, alpha); });
    }

    // The clip as boxes of whole pixels, unless it has a curved or slanted edge.
    std::optional<std::vector<PixelRect>> ClipBoxes()
    {
        cairo_save(_cairo);
        cairo_identity_matrix(_cairo);
        cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(_cairo);
        cairo_restore(_cairo);
        std::optional<std::vector<PixelRect>> boxes;
        if (list->status == CAIRO_STATUS_SUCCESS) {
            boxes.emplace();
            const PixelRect whole{0, 0, _target.Width(), _target.Height()};
            for (const cairo_rectangle_t& rectangle : std::span(list->rectangles, list->num_rectangles)) {
                const PixelRect box =
                    PixelRect{ToPixel(static_cast<float>(rectangle.x)), ToPixel(static_cast<float>(rectangle.y)),
                              ToPixel(static_cast<float>(rectangle.x + rectangle.width)),
                              ToPixel(static_cast<float>(rectangle.y + rectangle.height))}
                        .Intersection(whole);
                if (!box.IsEmpty())
                    boxes->push_back(box);
            }
        }
        cairo_rectangle_list_destroy(list);
        return boxes;
    }

    void KeepCorners(const Placed& placed, Clip& clip)
    {
        cairo_surface_flush(cairo_get_target(_cairo));
        const auto keep = [&](float radius, bool right, bool bottom) {
            const Rect& box = placed.Box;
            const Vec2 centre{right ? box.Max.x - radius : box.Min.x + radius,
                              bottom ? box.Max.y - radius : box.Min.y + radius};
            PixelRect corner = placed.Pixels();
            (right ? corner.Left : corner.Right) = ToPixel(Snap(centre.x));
            (bottom ? corner.Top : corner.Bottom) = ToPixel(Snap(centre.y));
            if (corner = corner.Intersection(clip.Bounds); !corner.IsEmpty())
                clip.Corners.emplace_back(_target, corner, centre, radius);
        };
        keep(placed.Radii.x, false, false);
        keep(placed.Radii.y, true, false);
        keep(placed.Radii.z, true, true);
        keep(placed.Radii.w, false, true);
    }

    Bitmap& _target;
    CairoContext _context;
    cairo_t* _cairo;
    std::vector<Clip> _clips;
};

} // namespace

std::unique_ptr<Painter> Painter::On(Bitmap& target)
{
    return std::make_unique<CairoPainter>(target);
}

} // namespace Quorvel::Host
