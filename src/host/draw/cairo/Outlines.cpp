#include "host/draw/cairo/Outlines.h"

#include "host/draw/cairo/CairoSupport.h"
#include "host/draw/cairo/Placed.h"
#include "host/draw/cairo/SoftClip.h"

#include <algorithm>
#include <cmath>

namespace Quorvel::Host {

namespace {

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

MaskCanvas& MaskFor(int width, int height)
{
    static thread_local MaskCanvas canvas;
    if (canvas.Width != width || canvas.Height != height || !canvas.Context) {
        canvas.Context.reset();
        canvas.Surface.reset();
        canvas.Width = width;
        canvas.Height = height;
        canvas.Stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, width);
        canvas.Bytes.assign(static_cast<std::size_t>(canvas.Stride) * height, 0);
        canvas.Surface = CairoSurface(
            cairo_image_surface_create_for_data(canvas.Bytes.data(), CAIRO_FORMAT_A8, width, height, canvas.Stride));
        canvas.Context = CairoContext(cairo_create(canvas.Surface.get()));
        cairo_set_source_rgb(canvas.Context.get(), 1, 1, 1);
    }
    return canvas;
}

} // namespace

std::optional<TracedOutline> TraceOutline(const PaintTarget& target)
{
    auto clip = ClipBoxes(target);
    if (!clip || cairo_status(target.Cairo) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    TracedOutline outline;
    outline.Clip = std::move(*clip);
    PixelRect rows;
    for (const PixelRect& box : outline.Clip)
        rows = rows.Union(box);
    cairo_save(target.Cairo);
    cairo_identity_matrix(target.Cairo);
    double left, top, right, bottom;
    cairo_path_extents(target.Cairo, &left, &top, &right, &bottom);
    cairo_path_t* path = cairo_copy_path(target.Cairo);
    cairo_restore(target.Cairo);
    outline.Area =
        PixelsTouched(left, top, right, bottom).Intersection({0, rows.Top, target.Pixels.Width(), rows.Bottom});
    cairo_new_path(target.Cairo);
    if (outline.Area.IsEmpty()) {
        cairo_path_destroy(path);
        return outline;
    }

    MaskCanvas& mask = MaskFor(target.Pixels.Width(), target.Pixels.Height());
    outline.Stride = mask.Stride;
    outline.Mask = mask.Bytes.data();
    // Cleared only where it is traced.
    const PixelRect& area = outline.Area;
    for (int y = area.Top; y < area.Bottom; ++y)
        std::fill_n(mask.Bytes.data() + std::ptrdiff_t{y} * mask.Stride + area.Left, area.Width(), std::uint8_t{0});
    cairo_t* cairo = mask.Context.get();
    cairo_save(cairo);
    cairo_rectangle(cairo, 0, area.Top, target.Pixels.Width(), area.Height());
    cairo_clip(cairo);
    if (target.Soft)
        target.Soft->ClipOn(cairo);
    cairo_append_path(cairo, path);
    cairo_path_destroy(path);
    cairo_set_fill_rule(cairo, cairo_get_fill_rule(target.Cairo));
    cairo_fill(cairo);
    cairo_restore(cairo);
    cairo_surface_flush(mask.Surface.get());
    if (cairo_status(cairo) != CAIRO_STATUS_SUCCESS) {
        mask = MaskCanvas{};
        outline.Area = {};
    }
    return outline;
}

PixelRect PathReach(const PaintTarget& target)
{
    cairo_save(target.Cairo);
    cairo_identity_matrix(target.Cairo);
    double left, top, right, bottom;
    // The path's own bounds: a fill's exact ones Cairo works out by tracing it.
    cairo_path_extents(target.Cairo, &left, &top, &right, &bottom);
    cairo_restore(target.Cairo);
    return PixelsTouched(left, top, right, bottom).Intersection({0, 0, target.Pixels.Width(), target.Pixels.Height()});
}

std::optional<PixelRect> UncutAtSides(const PaintTarget& target)
{
    const auto clip = ClipBoxes(target);
    if (!clip || target.Soft || cairo_status(target.Cairo) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    const PixelRect reach = PathReach(target);
    for (const PixelRect& box : *clip)
        if (box.Overlaps(reach) && (box.Left > reach.Left || box.Right < reach.Right))
            return std::nullopt;
    return reach;
}

} // namespace Quorvel::Host
