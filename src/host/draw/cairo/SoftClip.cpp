/*
 * Works out how much of each pixel an outline lets through, together with the clips it lies
 * inside, and puts a scratch layer on a target through the result. The constructor settles only
 * the bounds and the value outside them; the first request for a row has Cairo trace the coverage,
 * which is then kept. The layer is shared by all calls on a thread, so the boxes painted on it
 * must be cleared after they are put on.
 */
#include "host/draw/cairo/SoftClip.h"

#include "host/draw/cairo/Placed.h"
#include "host/draw/pixels/Coverage.h"

#include <algorithm>
#include <cmath>

namespace Quorvel::Host {

namespace {

PixelRect Extents(cairo_path_t* outline, const PixelRect& page)
{
    // One pixel is enough, since Cairo measures a path without regard to the surface's size.
    const CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    const CairoContext cairo(cairo_create(surface.get()));
    cairo_append_path(cairo.get(), outline);
    double left, top, right, bottom;
    cairo_path_extents(cairo.get(), &left, &top, &right, &bottom);
    return PixelsTouched(left, top, right, bottom).Intersection(page);
}

} // namespace

SoftClip::SoftClip(cairo_path_t* outline, bool hole, std::shared_ptr<SoftClip> beneath, PixelRect page)
    : _outline(outline), _page(page), _hole(hole), _beneath(std::move(beneath)), _reach(Extents(outline, page))
{
    // A mask lets nothing through outside its outline; holes alone let everything through outside theirs.
    _outside = hole ? (_beneath ? _beneath->Outside() : 255) : 0;
    // Beneath a mask, two reaches intersect: columns 10 to 50 over 30 to 80 leave 30 to 50. Over
    // holes alone, a mask's own reach bounds it, while a further hole widens the area to the
    // union.
    if (!_beneath)
        _area = _reach;
    else if (!hole)
        _area = _beneath->Outside() == 0 ? _reach.Intersection(_beneath->Area()) : _reach;
    else
        _area = _beneath->Outside() == 0 ? _beneath->Area() : _beneath->Area().Union(_reach);
}

SoftClip::~SoftClip()
{
    cairo_path_destroy(_outline);
}

const std::uint8_t* SoftClip::Row(int y)
{
    if (!_traced)
        Trace();
    // The row must lie within the area; nothing here checks it.
    return _through.data() + static_cast<std::ptrdiff_t>(y - _area.Top) * _stride;
}

void SoftClip::ClipOn(cairo_t* cairo) const
{
    if (_beneath)
        _beneath->ClipOn(cairo);
    const cairo_fill_rule_t rule = cairo_get_fill_rule(cairo);
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
    // Under the even-odd rule the page's rectangle turns the outline inside out: what lies in both
    // is crossed twice and left out.
    if (_hole)
        cairo_rectangle(cairo, _page.Left, _page.Top, _page.Width(), _page.Height());
    cairo_append_path(cairo, _outline);
    cairo_clip(cairo);
    cairo_set_fill_rule(cairo, rule);
}

void SoftClip::Trace()
{
    _traced = true;
    _stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, std::max(_area.Width(), 1));
    _through.assign(static_cast<std::size_t>(_stride) * std::max(_area.Height(), 0), 0);
    if (_area.IsEmpty())
        return;
    // As Cairo has what its own clip lets through, nested clips and all, over the whole area.
    const CairoSurface surface(
        cairo_image_surface_create_for_data(_through.data(), CAIRO_FORMAT_A8, _area.Width(), _area.Height(), _stride));
    const CairoContext cairo(cairo_create(surface.get()));
    // Brings the area's corner to the buffer's first pixel, as the outlines are in the target's
    // pixels.
    cairo_translate(cairo.get(), -_area.Left, -_area.Top);
    ClipOn(cairo.get());
    cairo_paint(cairo.get());
    cairo_surface_flush(surface.get());
    // A clip Cairo cannot trace lets nothing through.
    if (cairo_status(cairo.get()) != CAIRO_STATUS_SUCCESS)
        std::ranges::fill(_through, std::uint8_t{0});
}

ClearLayer& LayerFor(int width, int height)
{
    // Any layer as large serves, since what is painted on it lies where it lies on the target.
    static thread_local ClearLayer layer;
    if (layer.Pixels.Width() < width || layer.Pixels.Height() < height || !layer.Context) {
        // The context goes first, as it draws into the pixels about to be replaced.
        layer.Context.reset();
        layer.Pixels = Bitmap(std::max(width, layer.Pixels.Width()), std::max(height, layer.Pixels.Height()));
        layer.Context = ContextOn(layer.Pixels);
        cairo_set_fill_rule(layer.Context.get(), CAIRO_FILL_RULE_EVEN_ODD);
    }
    return layer;
}

void PutLayerOn(Bitmap& target, const ClearLayer& layer, std::span<const PixelRect> boxes, SoftClip& through)
{
    static thread_local std::vector<std::uint8_t> whole;
    if (whole.size() < static_cast<std::size_t>(target.Width()))
        whole.assign(static_cast<std::size_t>(target.Width()), 255);
    const auto put = [&](int y, int left, int right, const std::uint8_t* coverage) {
        if (left < right)
            OverThrough(target.Row(y) + left, coverage, layer.Pixels.Row(y) + left, false, right - left);
    };
    // Boxes must not overlap, or translucent pixels would be put on twice.
    for (const PixelRect& box : boxes)
        for (int y = box.Top; y < box.Bottom; ++y) {
            const PixelRect& area = through.Area();
            const bool rows = y >= area.Top && y < area.Bottom;
            // For a box from 0 to 100 and an area from 20 to 60, the middle goes through the
            // traced row and the sides go on whole if the outside is 255. On rows beyond the area
            // both edges are 100, so the first side takes the whole box.
            const int left = rows ? std::clamp(area.Left, box.Left, box.Right) : box.Right;
            const int right = rows ? std::clamp(area.Right, left, box.Right) : box.Right;
            if (through.Outside() == 255) {
                put(y, box.Left, left, whole.data());
                put(y, right, box.Right, whole.data());
            }
            if (left < right)
                put(y, left, right, through.Row(y) + (left - area.Left));
        }
}

void Clear(ClearLayer& layer, std::span<const PixelRect> boxes)
{
    for (const PixelRect& box : boxes)
        for (int y = box.Top; y < box.Bottom; ++y)
            std::fill_n(layer.Pixels.Row(y) + box.Left, box.Width(), 0u);
}

} // namespace Quorvel::Host
