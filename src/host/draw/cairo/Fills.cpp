#include "host/draw/cairo/Fills.h"

#include "host/draw/cairo/CairoSupport.h"
#include "host/draw/cairo/Outlines.h"
#include "host/draw/cairo/Placed.h"
#include "host/draw/pixels/Coverage.h"
#include "host/draw/pixels/PixelEffects.h"
#include "host/draw/pixels/PixelOps.h"
#include "host/draw/pixels/PixelSampling.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>
#include <vector>

namespace Quorvel::Host {

namespace {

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

// The colour as Cairo puts it on, premultiplied and rounded its way.
std::uint32_t PixelOf(Color color)
{
    // Shades and fades come in runs of the same colour.
    static thread_local std::pair<Color, std::uint32_t> last{Color{0, 0, 0, 0}, 0};
    if (last.first == color)
        return last.second;
    std::uint32_t pixel = 0;
    const CairoSurface surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(&pixel), CAIRO_FORMAT_ARGB32, 1, 1, 4));
    const CairoContext cairo(cairo_create(surface.get()));
    cairo_set_operator(cairo.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cairo.get(), color.R, color.G, color.B, color.A);
    cairo_paint(cairo.get());
    cairo_surface_flush(surface.get());
    last = {color, pixel};
    return pixel;
}

// Kept from one picture to the next, so that no frame clears a new one: as large as the largest turned blend.
Bitmap& Scratch()
{
    static thread_local Bitmap picture;
    return picture;
}

// Where what is drawn now can reach: the path's device pixels inside the clip and the bitmap.
PixelRect Reachable(const PaintTarget& target)
{
    cairo_save(target.Cairo);
    cairo_identity_matrix(target.Cairo);
    double left, top, right, bottom;
    cairo_fill_extents(target.Cairo, &left, &top, &right, &bottom);
    double clipLeft, clipTop, clipRight, clipBottom;
    cairo_clip_extents(target.Cairo, &clipLeft, &clipTop, &clipRight, &clipBottom);
    cairo_restore(target.Cairo);
    return PixelsTouched(std::max(left, clipLeft), std::max(top, clipTop), std::min(right, clipRight),
                         std::min(bottom, clipBottom))
        .Intersection({0, 0, target.Pixels.Width(), target.Pixels.Height()});
}

// Whether Cairo stores the colour as it is, under a clip that its own boxes make.
bool OpaqueOverBoxes(const PaintTarget& target, Color color)
{
    return PixelOf(color) >> 24 == 255 && !target.Soft && ClipBoxes(target).has_value();
}

// A shape in a colour, through its coverage. False, with the path left, where Cairo is to fill it: where the
// clip is not made of boxes, and an opaque colour or a small upright shape, which cost Cairo little, where the clip
// cuts the outline only above and below, which leaves the pixels as they are filled whole.
bool FillCovered(const PaintTarget& target, Color color)
{
    constexpr int Small = 64 * 64;
    const std::uint32_t pixel = PixelOf(color);
    cairo_matrix_t toDevice;
    cairo_get_matrix(target.Cairo, &toDevice);
    const bool upright = toDevice.xy == 0 && toDevice.yx == 0;
    if (const auto reach = UncutAtSides(target); reach && (pixel >> 24 == 255 || (upright && reach->Area() < Small)))
        return false;
    const auto outline = TraceOutline(target);
    if (!outline)
        return false;
    // Cairo takes a colour within a hair of opaque for opaque, and fills with one in a way of its own.
    using Through = void (*)(std::uint32_t*, const std::uint8_t*, std::uint32_t, int);
    const Through through = pixel >> 24 == 255 ? Through{BetweenThrough} : Through{OverThrough};
    EachRowThrough(target, *outline, [&](int y, int left, int right) {
        through(target.Pixels.Row(y) + left, outline->At(left, y), pixel, right - left);
    });
    return true;
}

// Cairo looks a turned or slanted blend up in its strip through the turn, one pixel at a time, which cost several
// times an upright fill. Looked up here along each row of the screen, it is put on through the path's coverage, or
// filled through the path as an upright picture. A rare pixel whose centre falls within a hair of the line between
// two shades may take the other one, since Cairo rounds the turn to 1/65536 of a shade.
void FillTurned(const PaintTarget& target, const cairo_matrix_t& toDevice, Vec2 start, Vec2 end, const Paint& paint)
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
    if (const auto outline = TraceOutline(target)) {
        const bool opaque = paint.From.A >= 1 && paint.To.A >= 1;
        // A row at a time, straight onto the screen. Each shade is worked out from the transform alone.
        Bitmap& row = Scratch();
        if (row.Width() < outline->Area.Width())
            row = Bitmap(std::max(row.Width(), outline->Area.Width()), std::max(row.Height(), 1));
        EachRowThrough(target, *outline, [&](int y, int left, int right) {
            ShadeRow(row.Row(0), left, right, y, line, toStrip);
            OverThrough(target.Pixels.Row(y) + left, outline->At(left, y), row.Row(0), opaque, right - left);
        });
        return;
    }
    const PixelRect area = Reachable(target);
    if (area.IsEmpty()) {
        cairo_new_path(target.Cairo);
        return;
    }
    Bitmap& picture = Scratch();
    LookUpShades(picture, area, line, toStrip);

    const CairoSurface surface = SurfaceOver(picture);
    cairo_save(target.Cairo);
    cairo_identity_matrix(target.Cairo);
    cairo_set_source_surface(target.Cairo, surface.get(), area.Left, area.Top);
    cairo_pattern_set_filter(cairo_get_source(target.Cairo), CAIRO_FILTER_NEAREST);
    cairo_fill(target.Cairo);
    cairo_restore(target.Cairo);
}

// What Cairo composites a fill of the path over on the whole target: the box of its outline cut into straight lines,
// as Cairo fills it, out to whole pixels.
PixelRect FlattenedReach(const PaintTarget& target)
{
    cairo_save(target.Cairo);
    cairo_identity_matrix(target.Cairo);
    cairo_path_t* path = cairo_copy_path_flat(target.Cairo);
    cairo_restore(target.Cairo);
    double left = FarAway, top = FarAway, right = -FarAway, bottom = -FarAway;
    for (int index = 0; path->status == CAIRO_STATUS_SUCCESS && index < path->num_data;
         index += path->data[index].header.length)
        for (int point = 1; point < path->data[index].header.length; ++point) {
            const auto& [x, y] = path->data[index + point].point;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    cairo_path_destroy(path);
    if (!(left <= right && top <= bottom))
        return {};
    return PixelsTouched(left, top, right, bottom).Intersection({0, 0, target.Pixels.Width(), target.Pixels.Height()});
}

// Cairo works a short blend out pixel by pixel as quickly as a lookup would, but from where each row it composites
// begins and, turned, from the middle of all it composites: both the clip's. Here Cairo works it out over every column
// the shape reaches on the whole target, and every row too where the turn has it correct its map at the middle, and
// the painter puts it on through the coverage: cut by any clip of boxes, the call keeps the pixels it has whole. Where
// no box cuts it at a side and nothing is corrected, Cairo's own fill gives those pixels, more cheaply.
void FillWorkedOut(const PaintTarget& target, cairo_pattern_t* blend, const Paint& paint)
{
    cairo_matrix_t toDevice;
    cairo_get_matrix(target.Cairo, &toDevice);
    const bool corrected = !KeepsScale(toDevice);
    const auto reach = UncutAtSides(target);
    if (reach && !corrected) {
        cairo_set_source(target.Cairo, blend);
        cairo_fill(target.Cairo);
        return;
    }
    const PixelRect whole = FlattenedReach(target);
    const auto outline = TraceOutline(target);
    if (!outline) {
        cairo_set_source(target.Cairo, blend);
        cairo_fill(target.Cairo);
        return;
    }
    PixelRect area = whole.Intersection(outline->Area);
    if (area.IsEmpty())
        return;
    if (corrected)
        area = whole;
    Bitmap& shades = Scratch();
    if (shades.Width() < area.Width() || shades.Height() < area.Height())
        shades = Bitmap(std::max(shades.Width(), area.Width()), std::max(shades.Height(), area.Height()));
    {
        const CairoSurface surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(shades.Row(0)),
                                                                       CAIRO_FORMAT_ARGB32, area.Width(), area.Height(),
                                                                       shades.Width() * 4));
        const CairoContext cairo(cairo_create(surface.get()));
        cairo_translate(cairo.get(), -area.Left, -area.Top);
        cairo_transform(cairo.get(), &toDevice);
        cairo_set_operator(cairo.get(), CAIRO_OPERATOR_SOURCE);
        cairo_set_source(cairo.get(), blend);
        cairo_paint(cairo.get());
        cairo_surface_flush(surface.get());
    }
    const bool opaque = paint.From.A >= 1 && paint.To.A >= 1;
    EachRowThrough(target, *outline, [&](int y, int left, int right) {
        // Beyond the flattened outline nothing is covered.
        left = std::max(left, area.Left);
        right = std::min(right, area.Right);
        if (left < right && y >= area.Top && y < area.Bottom)
            OverThrough(target.Pixels.Row(y) + left, outline->At(left, y),
                        shades.Row(y - area.Top) + (left - area.Left), opaque, right - left);
    });
}

// The part of the target a blend along an axis covers, clipped to it.
struct BlendSpan
{
    double Left, Top, Right, Bottom;

    BlendSpan(const PaintTarget& target, Rect box)
        : Left(std::max(static_cast<double>(box.Min.x), 0.0)), Top(std::max(static_cast<double>(box.Min.y), 0.0)),
          Right(std::min(static_cast<double>(box.Max.x), static_cast<double>(target.Pixels.Width()))),
          Bottom(std::min(static_cast<double>(box.Max.y), static_cast<double>(target.Pixels.Height())))
    {
    }
};

// The blend's colours along the row (`across`) or down the first column of a line as long as the target, worked out
// by Cairo over the span.
Bitmap& LineOf(const PaintTarget& target, const BlendSpan& span, cairo_pattern_t* blend, bool across)
{
    // Kept from one picture to the next, so that no frame clears a new one.
    static thread_local Bitmap row, column;
    Bitmap& line = across ? row : column;
    const int width = across ? target.Pixels.Width() : ColumnWidth;
    const int height = across ? 1 : target.Pixels.Height();
    if (line.Width() < width || line.Height() < height)
        line = Bitmap(std::max(line.Width(), width), std::max(line.Height(), height));
    const CairoSurface surface = SurfaceOver(line);
    {
        const CairoContext cairo(cairo_create(surface.get()));
        cairo_set_operator(cairo.get(), CAIRO_OPERATOR_SOURCE);
        if (across)
            cairo_rectangle(cairo.get(), span.Left, 0, span.Right - span.Left, 1);
        else
            cairo_rectangle(cairo.get(), 0, span.Top, 1, span.Bottom - span.Top);
        cairo_set_source(cairo.get(), blend);
        cairo_fill(cairo.get());
    }
    cairo_surface_flush(surface.get());
    return line;
}

// A blend along an axis has one colour to a row or column. Those are worked out once, along a line that is then
// repeated across the shape: a copy for each pixel instead of a lookup, which Cairo does at the speed of a fill.
void FillAlong(const PaintTarget& target, Rect box, cairo_pattern_t* blend, bool across, const Paint& paint,
               bool plainBox)
{
    // Cairo places a strip's pixels by the middle of what it draws, so the line reaches as far as the shape does on
    // the whole target, whatever the clip: a column at a shade's edge keeps its shade.
    const BlendSpan span(target, box);
    const double left = span.Left, top = span.Top, right = span.Right, bottom = span.Bottom;
    if (!(left < right && top < bottom)) {
        cairo_new_path(target.Cairo);
        return;
    }
    Bitmap& line = LineOf(target, span, blend, across);
    const CairoSurface surface = SurfaceOver(line);
    const bool opaque = paint.From.A >= 1 && paint.To.A >= 1;
    // A square box on whole pixels covers each of its pixels whole and nothing else: no outline to trace, as over the
    // whole screen a veil's would be two megabytes a frame.
    if (const auto clip = plainBox && !target.Soft ? ClipBoxes(target) : std::nullopt;
        clip && cairo_status(target.Cairo) == CAIRO_STATUS_SUCCESS) {
        cairo_new_path(target.Cairo);
        const PixelRect pixels{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                               static_cast<int>(bottom)};
        cairo_surface_t* screen = cairo_get_target(target.Cairo);
        cairo_surface_flush(screen);
        for (const PixelRect& part : *clip)
            if (const PixelRect shown = part.Intersection(pixels); !shown.IsEmpty())
                for (int y = shown.Top; y < shown.Bottom; ++y) {
                    std::uint32_t* row = target.Pixels.Row(y) + shown.Left;
                    if (across)
                        PutOn(row, line.Row(0) + shown.Left, 255, opaque, shown.Width());
                    else
                        OverAll(row, line.Row(y)[0], shown.Width());
                }
        cairo_surface_mark_dirty(screen);
        return;
    }
    // Put on through its coverage, many pixels at a time, where Cairo would composite a translucent one a pixel at
    // a step.
    if (const auto outline = TraceOutline(target)) {
        EachRowThrough(target, *outline, [&](int y, int from, int to) {
            std::uint32_t* pixels = target.Pixels.Row(y) + from;
            const std::uint8_t* coverage = outline->At(from, y);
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
    cairo_set_source_surface(target.Cairo, surface.get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(target.Cairo), CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(cairo_get_source(target.Cairo), CAIRO_FILTER_NEAREST);
    cairo_fill(target.Cairo);
}

// The rows of a rounded shape's corners as Cairo fills its path: a band at the top and one at the bottom, each as wide
// as the box and a pixel to spare at each side, so that nothing of the path lies at the mask's edge. Moved by whole
// pixels, each of the path's points lands on the same fraction of a pixel, and a cut at a band's top and bottom does
// not change a trace: so these are the rows of the whole path's coverage wherever the box lies.
struct CornerRows
{
    int Width = 0;
    int TopRows = 0;
    int BottomRows = 0;
    std::vector<std::uint8_t> Mask;

    // The coverage of the pixel `x` pixels right of the box's left, in the band's row `row`.
    const std::uint8_t* At(int x, int row, bool bottom) const
    {
        return Mask.data() + std::ptrdiff_t{bottom ? TopRows + row : row} * Width + (x + 1);
    }
};

CornerRows TraceCorners(const cairo_path_t& path, cairo_fill_rule_t rule, const PixelRect& box, int topRows,
                        int bottomRows)
{
    CornerRows rows{box.Width() + 2, topRows, bottomRows, {}};
    rows.Mask.assign(static_cast<std::size_t>(rows.Width) * (topRows + bottomRows), 0);
    const auto trace = [&](int top, int height, std::uint8_t* into) {
        if (height <= 0)
            return;
        const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, rows.Width);
        std::vector<std::uint8_t> band(static_cast<std::size_t>(stride) * height, 0);
        const CairoSurface surface(
            cairo_image_surface_create_for_data(band.data(), CAIRO_FORMAT_A8, rows.Width, height, stride));
        const CairoContext cairo(cairo_create(surface.get()));
        cairo_translate(cairo.get(), 1 - box.Left, -top);
        cairo_append_path(cairo.get(), &path);
        cairo_set_fill_rule(cairo.get(), rule);
        cairo_set_source_rgb(cairo.get(), 1, 1, 1);
        cairo_fill(cairo.get());
        cairo_surface_flush(surface.get());
        for (int y = 0; y < height; ++y)
            std::copy_n(band.data() + std::ptrdiff_t{y} * stride, rows.Width, into + std::ptrdiff_t{y} * rows.Width);
    };
    trace(box.Top, topRows, rows.Mask.data());
    trace(box.Bottom - bottomRows, bottomRows, rows.Mask.data() + std::ptrdiff_t{topRows} * rows.Width);
    return rows;
}

// A page's cards, tags and buttons are filled with the same few shapes frame after frame, wherever they lie: their
// corners are traced once and kept, by the path as it lies in its box, on each thread that paints.
class KeptCorners
{
public:
    const CornerRows& Find(const cairo_path_t& path, cairo_fill_rule_t rule, const PixelRect& box, int topRows,
                           int bottomRows)
    {
        _key.clear();
        _key.push_back(rule);
        for (int i = 0; i < path.num_data; i += path.data[i].header.length) {
            _key.push_back(path.data[i].header.type);
            for (int point = 1; point < path.data[i].header.length; ++point) {
                _key.push_back(path.data[i + point].point.x - box.Left);
                _key.push_back(path.data[i + point].point.y - box.Top);
            }
        }
        std::size_t hash = 0xcbf29ce484222325ull;
        for (const double value : _key)
            hash = (hash ^ std::bit_cast<std::uint64_t>(value)) * 0x100000001b3ull;
        ++_uses;
        for (Entry& entry : _entries)
            if (entry.Hash == hash && entry.Key == _key) {
                entry.Used = _uses;
                return entry.Rows;
            }
        CornerRows rows = TraceCorners(path, rule, box, topRows, bottomRows);
        _bytes += rows.Mask.size();
        while (!_entries.empty() && (_entries.size() >= MostKept || _bytes > MostBytes)) {
            const auto oldest = std::ranges::min_element(_entries, {}, &Entry::Used);
            _bytes -= oldest->Rows.Mask.size();
            _entries.erase(oldest);
        }
        _entries.push_back({hash, _key, std::move(rows), _uses});
        return _entries.back().Rows;
    }

private:
    static constexpr std::size_t MostKept = 64;
    static constexpr std::size_t MostBytes = 512 * 1024;

    struct Entry
    {
        std::size_t Hash;
        std::vector<double> Key;
        CornerRows Rows;
        std::uint64_t Used;
    };

    std::vector<Entry> _entries;
    std::vector<double> _key;
    std::size_t _bytes = 0;
    std::uint64_t _uses = 0;
};

} // namespace

// Cairo fills a rounded shape row by row, setting pixman up for each. Upright, its box lies on whole pixels, so only
// its corners cover pixels in part: the rows of the corners are traced, a band at the top and one at the bottom, and
// put on through their coverage where the corners lie; the rest is whole pixels, which Cairo stores fastest as boxes.
bool FillRounded(const PaintTarget& target, const PixelRect& box, const CornerRadii& radii, Color color,
                 const RoundedRect* hole)
{
    const PixelRect screen{0, 0, target.Pixels.Width(), target.Pixels.Height()};
    // Past a side of the target, Cairo's trace is cut there.
    if (target.Soft || box.Left < 0 || box.Right > screen.Right || cairo_status(target.Cairo) != CAIRO_STATUS_SUCCESS)
        return false;
    const auto clip = ClipBoxes(target);
    if (!clip)
        return false;
    PixelRect shown;
    for (const PixelRect& part : *clip)
        shown = shown.Union(part.Intersection(box));
    shown = shown.Intersection(screen);
    if (shown.IsEmpty()) {
        cairo_new_path(target.Cairo);
        return true;
    }
    const auto whole = [](float radius) { return static_cast<int>(std::ceil(radius)); };
    int cornersEnd = box.Top + whole(std::max(radii.x, radii.y));
    int cornersBegin = box.Bottom - whole(std::max(radii.z, radii.w));
    int inner = std::min(box.Left + whole(std::max(radii.x, radii.w)), box.Right);
    int innerEnd = std::max(box.Right - whole(std::max(radii.y, radii.z)), inner);
    // An edge's hole, on whole pixels too, leaves the sides between its corners' rows and the outline's.
    PixelRect inside;
    if (hole) {
        inside = {ToPixel(hole->Bounds.Min.x), ToPixel(hole->Bounds.Min.y), ToPixel(hole->Bounds.Max.x),
                  ToPixel(hole->Bounds.Max.y)};
        cornersEnd = std::max(cornersEnd, inside.Top + whole(std::max(hole->Radii.x, hole->Radii.y)));
        cornersBegin = std::min(cornersBegin, inside.Bottom - whole(std::max(hole->Radii.z, hole->Radii.w)));
    }
    cornersEnd = std::min(cornersEnd, box.Bottom);
    cornersBegin = std::max(cornersBegin, cornersEnd);
    // Corners that meet leave no whole column between them, and the rows of an edge's corners are put on whole.
    if (inner == innerEnd || hole)
        inner = innerEnd = box.Right;

    cairo_save(target.Cairo);
    cairo_identity_matrix(target.Cairo);
    cairo_path_t* path = cairo_copy_path(target.Cairo);
    cairo_new_path(target.Cairo);
    const std::uint32_t pixel = PixelOf(color);
    const bool opaque = pixel >> 24 == 255;
    const PixelRect wholes[] = {hole ? PixelRect{box.Left, cornersEnd, inside.Left, cornersBegin}
                                     : PixelRect{box.Left, cornersEnd, box.Right, cornersBegin},
                                hole ? PixelRect{inside.Right, cornersEnd, box.Right, cornersBegin}
                                     : PixelRect{inner, box.Top, innerEnd, cornersEnd},
                                {inner, cornersBegin, innerEnd, box.Bottom}};
    if (opaque) {
        for (const PixelRect& part : wholes)
            if (!part.IsEmpty())
                cairo_rectangle(target.Cairo, part.Left, part.Top, part.Width(), part.Height());
        cairo_set_source_rgba(target.Cairo, color.R, color.G, color.B, color.A);
        cairo_fill(target.Cairo);
    }
    cairo_restore(target.Cairo);
    if (path->status != CAIRO_STATUS_SUCCESS) {
        cairo_path_destroy(path);
        return true;
    }
    const cairo_fill_rule_t rule = cairo_get_fill_rule(target.Cairo);
    static thread_local KeptCorners kept;
    const CornerRows& rows = kept.Find(*path, rule, box, cornersEnd - box.Top, box.Bottom - cornersBegin);
    cairo_surface_t* surface = cairo_get_target(target.Cairo);
    cairo_surface_flush(surface);
    if (!opaque)
        for (const PixelRect& part : *clip)
            for (const PixelRect& area : wholes)
                if (const PixelRect in = part.Intersection(area).Intersection(screen); !in.IsEmpty())
                    for (int y = in.Top; y < in.Bottom; ++y)
                        OverAll(target.Pixels.Row(y) + in.Left, pixel, in.Width());
    const auto corners = [&](int top, int bottom, bool lower) {
        for (const PixelRect& part : *clip)
            for (const PixelRect& area :
                 {PixelRect{box.Left, top, inner, bottom}, PixelRect{innerEnd, top, box.Right, bottom}})
                if (const PixelRect in = part.Intersection(area).Intersection(screen); !in.IsEmpty())
                    for (int y = in.Top; y < in.Bottom; ++y) {
                        std::uint32_t* row = target.Pixels.Row(y) + in.Left;
                        const std::uint8_t* coverage = rows.At(in.Left - box.Left, y - top, lower);
                        if (opaque)
                            BetweenThrough(row, coverage, pixel, in.Width());
                        else
                            OverThrough(row, coverage, pixel, in.Width());
                    }
    };
    corners(box.Top, cornersEnd, false);
    corners(cornersBegin, box.Bottom, true);
    cairo_surface_mark_dirty(surface);
    cairo_path_destroy(path);
    return true;
}

void FillPath(const PaintTarget& target, PaintPath path, Rect box, const Paint& paint, bool plainBox)
{
    const auto [start, end] = paint.Axis(box.Size());
    switch (path) {
    case PaintPath::Along:
        if (start.x == end.x)
            FillAlong(target, box, Blend(box.Min + start, box.Min + end, paint).get(), /*across=*/false, paint,
                      plainBox);
        else
            FillAlong(target, box, BlendFromStrip(box.Min + start, box.Min + end, paint).get(), /*across=*/true, paint,
                      plainBox);
        return;
    case PaintPath::Shades: {
        cairo_matrix_t toDevice;
        cairo_get_matrix(target.Cairo, &toDevice);
        FillTurned(target, toDevice, box.Min + start, box.Min + end, paint);
        return;
    }
    case PaintPath::WorkedOut:
        FillWorkedOut(target, Blend(box.Min + start, box.Min + end, paint).get(), paint);
        return;
    default:
        // Whole pixels of an opaque colour come out the same from Cairo under any clip of boxes, and it stores them
        // quicker than they go through a coverage.
        if (!(path == PaintPath::Rectangle && plainBox && OpaqueOverBoxes(target, paint.From)) &&
            FillCovered(target, paint.From))
            return;
        cairo_set_source_rgba(target.Cairo, paint.From.R, paint.From.G, paint.From.B, paint.From.A);
        cairo_fill(target.Cairo);
        return;
    }
}

std::optional<RowShades> RowColors(const PaintTarget& target, PaintPath path, Rect box, const Paint& paint)
{
    const BlendSpan span(target, box);
    const PixelRect pixels{static_cast<int>(span.Left), static_cast<int>(span.Top), static_cast<int>(span.Right),
                           static_cast<int>(span.Bottom)};
    if (target.Soft || pixels.IsEmpty())
        return std::nullopt;
    std::vector<std::uint32_t> colors(static_cast<std::size_t>(pixels.Height()));
    if (path == PaintPath::Rectangle && paint.From.A < 1) {
        std::ranges::fill(colors, PixelOf(paint.From));
        return RowShades{pixels, std::move(colors)};
    }
    const auto [start, end] = paint.Axis(box.Size());
    if (path != PaintPath::Along || start.x != end.x)
        return std::nullopt;
    // As FillAlong works them out.
    const Bitmap& line = LineOf(target, span, Blend(box.Min + start, box.Min + end, paint).get(), /*across=*/false);
    for (int y = pixels.Top; y < pixels.Bottom; ++y)
        colors[static_cast<std::size_t>(y - pixels.Top)] = line.Row(y)[0];
    return RowShades{pixels, std::move(colors)};
}

bool FillOver(const PaintTarget& target, const PixelRect& box, Color color)
{
    if (color.A >= 1 || target.Soft)
        return false;
    const auto clip = ClipBoxes(target);
    if (!clip || cairo_status(target.Cairo) != CAIRO_STATUS_SUCCESS)
        return false;
    const std::uint32_t pixel = PixelOf(color);
    cairo_surface_t* screen = cairo_get_target(target.Cairo);
    cairo_surface_flush(screen);
    for (const PixelRect& part : *clip)
        if (const PixelRect shown = part.Intersection(box); !shown.IsEmpty())
            for (int y = shown.Top; y < shown.Bottom; ++y)
                OverAll(target.Pixels.Row(y) + shown.Left, pixel, shown.Width());
    cairo_surface_mark_dirty(screen);
    return true;
}

} // namespace Quorvel::Host
