#include "PaintingCases.h"
#include "host/draw/cairo/PaintPaths.h"
#include "host/draw/pixels/PixelEffects.h"
#include "host/draw/pixels/TurnedBlit.h"

#include <cairo.h>
#include <cmath>
#include <functional>
#include <gmock/gmock.h>
#include <numbers>

namespace Quorvel::Host {
namespace {

using namespace PaintingCases;

float Snap(float coordinate)
{
    return std::floor(coordinate + 0.515625f);
}

// A rounded box filled with a blend the way the painter did before it repeated one line of a blend along an axis: every
// pixel looked up by Cairo, in a strip of shades unless the blend runs straight down or is short.
void FillLookedUp(Bitmap& target, Rect shown, float radius, const Paint& paint, const CairoClip& clip)
{
    const auto fill = [&](cairo_t* cairo) {
        const Vec2 min{Snap(shown.Min.x), Snap(Height - shown.Max.y)};
        const Vec2 max = glm::max(Vec2{Snap(shown.Max.x), Snap(Height - shown.Min.y)}, min + 1.0f);
        const Rect box{min, max};
        constexpr double Quarter = std::numbers::pi / 2;
        cairo_new_sub_path(cairo);
        cairo_arc(cairo, min.x + radius, min.y + radius, radius, 2 * Quarter, 3 * Quarter);
        cairo_arc(cairo, max.x - radius, min.y + radius, radius, 3 * Quarter, 4 * Quarter);
        cairo_arc(cairo, max.x - radius, max.y - radius, radius, 0, Quarter);
        cairo_arc(cairo, min.x + radius, max.y - radius, radius, Quarter, 2 * Quarter);
        cairo_close_path(cairo);

        const auto [from, to] = paint.Axis(box.Size());
        const Vec2 start = min + from, end = min + to;
        const auto linear = [&paint](Vec2 start, Vec2 end) {
            cairo_pattern_t* blend = cairo_pattern_create_linear(start.x, start.y, end.x, end.y);
            cairo_pattern_add_color_stop_rgba(blend, 0, paint.From.R, paint.From.G, paint.From.B, paint.From.A);
            cairo_pattern_add_color_stop_rgba(blend, 1, paint.To.R, paint.To.G, paint.To.B, paint.To.A);
            return blend;
        };
        cairo_pattern_t* source = nullptr;
        if (std::abs(start.x - end.x) < 1e-3f || glm::distance(start, end) < 64) {
            source = linear(start, end);
        } else {
            constexpr int Shades = 256;
            cairo_surface_t* strip = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Shades, 1);
            cairo_t* painting = cairo_create(strip);
            cairo_pattern_t* shades = linear({0, 0}, {Shades, 0});
            cairo_set_source(painting, shades);
            cairo_paint(painting);
            cairo_pattern_destroy(shades);
            cairo_destroy(painting);
            const Vec2 step = (end - start) * (Shades / glm::dot(end - start, end - start));
            const Vec2 across{-step.y, step.x};
            const cairo_matrix_t toStrip{
                step.x, across.x, step.y, across.y, -glm::dot(start, step), -glm::dot(start, across)};
            source = cairo_pattern_create_for_surface(strip);
            cairo_surface_destroy(strip);
            cairo_pattern_set_matrix(source, &toStrip);
            cairo_pattern_set_extend(source, CAIRO_EXTEND_PAD);
            cairo_pattern_set_filter(source, CAIRO_FILTER_NEAREST);
        }
        cairo_set_source(cairo, source);
        cairo_fill(cairo);
        cairo_pattern_destroy(source);
    };
    DrawWithCairo(target, fill, clip);
}

// The largest difference in any channel, and how many pixels differ at all.
std::pair<int, int> Distance(const Bitmap& a, const Bitmap& b)
{
    int largest = 0, count = 0;
    for (std::size_t index = 0; index < a.Pixels().size(); ++index) {
        const std::uint32_t x = a.Pixels()[index], y = b.Pixels()[index];
        count += x != y;
        for (int shift = 0; shift < 32; shift += 8)
            largest =
                std::max(largest, std::abs(static_cast<int>(x >> shift & 255) - static_cast<int>(y >> shift & 255)));
    }
    return {largest, count};
}

void TraceRounded(cairo_t* cairo, Rect box, const CornerRadii& radii);

// A hole of a rounded box of device pixels, as a popup's shade has one.
Clipping RoundedHole()
{
    const Rect box = Rect::FromSize({95, 60}, {110, 70});
    return {"a rounded hole",
            [=](Painter& painter) {
                painter.PushHole({FromDevice(box).Bounds, CornerRadii{20}}, ToDevice);
            },
            [=](cairo_t* cairo) {
                cairo_identity_matrix(cairo);
                cairo_rectangle(cairo, 0, 0, Width, Height);
                TraceRounded(cairo, box, CornerRadii{20});
                cairo_clip(cairo);
            }};
}

std::vector<Clipping> Clippings()
{
    return {
        NoClip(),
        WindowClip(),
        // As the renderer gives the rows it paints: in device pixels, which the painter sees mirrored.
        {"the rows to paint",
         [](Painter& painter) {
             painter.PushClip({{Window.Min, Window.Max}}, Affine{});
         },
         CairoRectangle(Window), true},
        HoleClip(),
        TurnedWindowClip(),
        RoundedHole(),
        // What clips that are not boxes let through together.
        {"a rounded hole in a turned window",
         [](Painter& painter) {
             TurnedWindowClip().Push(painter);
             RoundedHole().Push(painter);
         },
         [](cairo_t* cairo) {
             TurnedWindowClip().Same(cairo);
             RoundedHole().Same(cairo);
         }},
    };
}

TEST(Painter, AnUprightBlendComesOutAsWhenEveryPixelWasLookedUp)
{
    const Color plum{0.45f, 0.2f, 0.5f, 1}, night{0.1f, 0.05f, 0.15f, 1};
    const std::vector<std::pair<const char*, Paint>> paints{
        {"across", {plum, night, 0}},
        {"back", {plum, night, 180}},
        {"down", {plum, night, 90}},
        {"up", {plum, night, 270}},
        {"translucent, across", {night.WithAlpha(0), night.WithAlpha(0.85f), 0}},
        {"translucent, down", {night.WithAlpha(0.2f), night.WithAlpha(0.9f), 90}},
        {"slanted", {plum, night, 30}},
    };
    // In the space with y up. Fractions of a pixel are snapped, each edge on its own.
    const std::vector<std::pair<Rect, float>> shapes{
        {Rect::FromSize({20, 20}, {260, 160}), 24},
        {Rect::FromSize({-30.4f, 60.5f}, {400, 70}), 35},
        {Rect::FromSize({101.3f, 10.7f}, {97.6f, 171.2f}), 0},
        {Rect::FromSize({55.5f, 140.2f}, {187.1f, 40.6f}), 12},
        // Past the screen on every side, as a veil over it is.
        {Rect::FromSize({-30.4f, -20.5f}, {400, 260}), 0},
    };
    for (const Clipping& clipping : Clippings())
        for (const auto& [direction, paint] : paints)
            for (const auto& [shape, radius] : shapes) {
                Bitmap drawn = Backdrop();
                const auto painter = Painter::On(drawn);
                if (clipping.Push)
                    clipping.Push(*painter);
                painter->Fill({shape, CornerRadii{radius}}, ToDevice, paint);
                if (clipping.Push)
                    painter->PopClip();

                const Bitmap expected = ExpectedUnder(
                    clipping, true,
                    [&](Bitmap& target, const CairoClip& clip) { FillLookedUp(target, shape, radius, paint, clip); },
                    drawn);
                // A slanted blend is looked up along the rows of the screen, where Cairo looked it up through its map
                // in fixed point: a rare pixel that lies within a hair of the line between two shades takes the other.
                const auto [largest, count] = Distance(drawn, expected);
                const bool slanted = paint.Angle != 0 && paint.Angle != 90 && paint.Angle != 180 && paint.Angle != 270;
                EXPECT_LE(largest, slanted ? 1 : 0)
                    << direction << " in " << shape.Min.x << "," << shape.Min.y << " " << shape.Width() << "x"
                    << shape.Height() << ", clipped by " << clipping.Name;
                EXPECT_LE(count, slanted ? static_cast<int>(shape.Width() * shape.Height()) / 500 : 0)
                    << direction << " in " << shape.Min.x << "," << shape.Min.y << " " << shape.Width() << "x"
                    << shape.Height() << ", clipped by " << clipping.Name;
            }
}

void TraceRounded(cairo_t* cairo, Rect box, const CornerRadii& radii);

// A translucent colour over a rectangle of whole pixels, the dimming shades over the screen, the painter puts on
// itself, many pixels at a time, and an upright rounded one from its corners' rows alone: each must come out as Cairo
// blends it, at any width and with any corners.
TEST(Painter, ARectangleInOneColourComesOutAsCairoFilledIt)
{
    // Opaque too: a page's background, which the plan cuts with holes where cards hide it.
    const std::vector<Color> colors{{0.1f, 0.05f, 0.15f, 0.55f},
                                    {1, 1, 1, 0.004f},
                                    {0.8f, 0.3f, 0.2f, 0.999f},
                                    {0, 0, 0, 0.3f},
                                    {0.45f, 0.2f, 0.5f, 1}};
    // In device pixels, y down: the screen, larger, beyond it, and narrow ones that end in each kind of step.
    // Rounded: corners of fractions of pixels and of different sizes, a pill, corners that meet, corners of less than
    // a pixel, and shapes past the screen's top and bottom or its side.
    const std::vector<std::pair<Rect, CornerRadii>> boxes{
        {Rect::FromSize({0, 0}, {Width, Height}), CornerRadii{0}},
        {Rect::FromSize({-20, -10}, {Width + 40, Height + 30}), CornerRadii{0}},
        {Rect::FromSize({13.4f, 7.6f}, {201.2f, 90}), CornerRadii{0}},
        {Rect::FromSize({100, 40}, {1, 80}), CornerRadii{0}},
        {Rect::FromSize({101, 41}, {3, 5}), CornerRadii{0}},
        {Rect::FromSize({37, 150}, {13, 60}), CornerRadii{0}},
        {Rect::FromSize({13.4f, 7.6f}, {201.2f, 90}), CornerRadii{30}},
        {Rect::FromSize({-20, 60}, {Width + 40, 130}), CornerRadii{45}},
        {Rect::FromSize({120, 20}, {70, 150}), CornerRadii{35}},
        {Rect::FromSize({47, 33}, {113, 104}), CornerRadii{8.7f, 0, 17.25f, 3.4f}},
        {Rect::FromSize({60, 90}, {160, 24}), CornerRadii{12}},
        {Rect::FromSize({150, 40}, {31, 31}), CornerRadii{15.5f}},
        {Rect::FromSize({80, 120}, {70, 30}), CornerRadii{0.4f, 0.7f, 0.2f, 0.9f}},
        {Rect::FromSize({70, -15}, {90, 60}), CornerRadii{21.6f}},
        {Rect::FromSize({210, 150}, {60, 70}), CornerRadii{9, 26, 13, 5}},
        {Rect::FromSize({-12, 50}, {80, 60}), CornerRadii{14}},
    };
    for (const Clipping& clipping : Clippings())
        for (const Color& color : colors)
            for (const auto& [box, radii] : boxes) {
                Bitmap drawn = Backdrop();
                {
                    const auto painter = Painter::On(drawn);
                    if (clipping.Push)
                        clipping.Push(*painter);
                    painter->Fill({FromDevice(box).Bounds, radii}, ToDevice, Paint::Solid(color));
                    if (clipping.Push)
                        painter->PopClip();
                }
                const auto fill = [&](cairo_t* cairo) {
                    const Vec2 min{Snap(box.Min.x), Snap(box.Min.y)};
                    const Vec2 max = glm::max(Vec2{Snap(box.Max.x), Snap(box.Max.y)}, min + 1.0f);
                    TraceRounded(cairo, {min, max}, radii);
                    cairo_set_source_rgba(cairo, color.R, color.G, color.B, color.A);
                    cairo_fill(cairo);
                };
                const Bitmap expected = ExpectedUnder(
                    clipping, true, [&](Bitmap& target, const CairoClip& clip) { DrawWithCairo(target, fill, clip); },
                    drawn);
                EXPECT_EQ(Differences(drawn, expected), 0)
                    << "alpha " << color.A << " over " << box.Min.x << "," << box.Min.y << " " << box.Width() << "x"
                    << box.Height() << ", clipped by " << clipping.Name;
            }
}

// An upright rounded fill or edge keeps its corners' coverage from the first time its path is met, for the same shape
// anywhere else on whole pixels: on a screen as wide as the game's, far from where it was first traced, and under a cut
// through a corner, each must still come out as Cairo fills that shape there.
TEST(Painter, ARoundedFillMovedByWholePixelsComesOutAsCairoFilledItThere)
{
    constexpr int Wide = 1080, Tall = 240;
    const auto backdrop = [] {
        Bitmap bitmap(Wide, Tall);
        for (int y = 0; y < Tall; ++y)
            for (int x = 0; x < Wide; ++x)
                bitmap.Row(y)[x] = 0xff000000u | static_cast<std::uint32_t>(x * 7 % 256) << 16 |
                                   static_cast<std::uint32_t>(y * 5 % 256) << 8 |
                                   static_cast<std::uint32_t>(x * y % 256);
        return bitmap;
    };
    const Bitmap before = backdrop();
    const std::vector<std::pair<Vec2, CornerRadii>> shapes{
        {{113, 208}, CornerRadii{8.437f}},
        // Alike but for its width, or its corners by a hair.
        {{97, 208}, CornerRadii{8.437f}},
        {{113, 208}, CornerRadii{8.5f}},
        {{97, 15}, CornerRadii{7.5f}},
        {{226, 181}, CornerRadii{16.9f, 3.3f, 11.06f, 0}},
    };
    const std::vector<Color> colors{{1, 1, 1, 1}, {0.98f, 0.93f, 0.8f, 0.45f}};
    const std::vector<Vec2> places{{3, 11}, {611, 20}, {1013 - 226, 2}, {509, -9}, {3, 11}};
    // A fill, and edges one pixel wide, a width that snaps up, and one wider than some corners are round.
    const std::vector<float> edges{0, 1, 2.6f, 7};
    for (const auto& [size, radii] : shapes)
        for (const Color& color : colors)
            for (const float edge : edges)
                for (const Vec2 at : places)
                    for (const bool cut : {false, true}) {
                        const Rect box = Rect::FromSize(at, size);
                        const Rect kept = Rect::FromSize(at + glm::floor(size * 0.5f), size);
                        Bitmap drawn = before;
                        const PathsTaken taken;
                        {
                            const auto painter = Painter::On(drawn);
                            if (cut)
                                painter->PushClip({kept}, Affine{});
                            const RoundedRect shape{Rect{{box.Min.x, Tall - box.Max.y}, {box.Max.x, Tall - box.Min.y}},
                                                    radii};
                            if (edge > 0)
                                painter->Stroke(shape, edge, Flipped({0, Tall}), Paint::Solid(color));
                            else
                                painter->Fill(shape, Flipped({0, Tall}), Paint::Solid(color));
                            if (cut)
                                painter->PopClip();
                        }
                        Bitmap expected = before;
                        cairo_surface_t* surface =
                            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(expected.Row(0)),
                                                                CAIRO_FORMAT_ARGB32, Wide, Tall, Wide * 4);
                        cairo_t* cairo = cairo_create(surface);
                        cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
                        TraceRounded(cairo, box, radii);
                        if (edge > 0) {
                            const RoundedRect inner = RoundedRect{box, radii}.Grown(-std::floor(edge + 0.515625f));
                            TraceRounded(cairo, inner.Bounds, inner.Radii);
                        }
                        cairo_set_source_rgba(cairo, color.R, color.G, color.B, color.A);
                        cairo_fill(cairo);
                        cairo_destroy(cairo);
                        cairo_surface_destroy(surface);
                        if (cut)
                            for (int y = 0; y < Tall; ++y)
                                for (int x = 0; x < Wide; ++x)
                                    if (!kept.Contains({x + 0.5f, y + 0.5f}))
                                        expected.Row(y)[x] = before.Row(y)[x];
                        EXPECT_THAT(taken.Paths(), testing::ElementsAre(PaintPath::Rounded));
                        EXPECT_EQ(Differences(drawn, expected), 0)
                            << size.x << "x" << size.y << " at " << at.x << "," << at.y << ", alpha " << color.A
                            << ", edge " << edge << (cut ? ", cut through a corner" : "");
                    }
}

// An upright shadow's middle, all of one colour, the painter puts on itself: the whole must come out as Cairo put its
// picture on, at any alpha, cut by the screen's edge or not.
TEST(Painter, AnUprightShadowComesOutAsCairoPutsItsPictureOn)
{
    struct Case
    {
        Rect Shape;
        CornerRadii Radii;
        float Blur;
        float Alpha;
    };
    // In device pixels, y down.
    const std::vector<Case> cases{
        {Rect::FromSize({60, 50}, {180, 100}), CornerRadii{24}, 16, 0.35f},
        {Rect::FromSize({60.3f, 49.6f}, {180.4f, 99.5f}), {30, 0, 8, 50}, 9.5f, 1},
        {Rect::FromSize({20, 80}, {260, 40}), CornerRadii{4}, 3, 0.8f},
        {Rect::FromSize({100, 60}, {50, 50}), CornerRadii{0}, 4, 0.02f},
        {Rect::FromSize({-50, 20}, {420, 160}), CornerRadii{40}, 12, 0.6f},
        {Rect::FromSize({90, 40}, {30, 30}), CornerRadii{15}, 20, 0.5f},
        // Drawn from the parts of the least shape with its corners: just that size, and corners that differ.
        {Rect::FromSize({40, 30}, {104, 104}), {30, 0, 8, 50}, 10, 0.7f},
        {Rect::FromSize({30, 20}, {230, 150}), {12.5f, 3, 0, 7.25f}, 6, 0.45f},
        // Too short or too narrow for them, and so drawn from parts kept whole that way: a pill, and a narrow bar.
        {Rect::FromSize({20, 100}, {260, 48}), CornerRadii{24}, 10, 0.6f},
        {Rect::FromSize({120.4f, 20}, {40, 220}), {20, 8, 20, 8}, 8, 0.5f},
    };
    const Color shade{0.2f, 0, 0.1f, 1};
    for (const Clipping& clipping : Clippings())
        for (const Case& shape : cases) {
            Bitmap drawn = Backdrop();
            {
                const auto painter = Painter::On(drawn);
                if (clipping.Push)
                    clipping.Push(*painter);
                painter->Shadow({FromDevice(shape.Shape).Bounds, shape.Radii}, shape.Blur, ToDevice,
                                shade.WithAlpha(shape.Alpha));
                if (clipping.Push)
                    painter->PopClip();
            }
            const auto putOn = [&](cairo_t* cairo) {
                const Vec2 min{Snap(shape.Shape.Min.x), Snap(shape.Shape.Min.y)};
                const Vec2 max = glm::max(Vec2{Snap(shape.Shape.Max.x), Snap(shape.Shape.Max.y)}, min + 1.0f);
                const CornerRadii radii = glm::clamp(shape.Radii, 0.0f, std::min(max.x - min.x, max.y - min.y) / 2);
                const float margin = std::max(Snap(shape.Blur), 1.0f);
                const auto soft = SoftShape(static_cast<int>(max.x - min.x), static_cast<int>(max.y - min.y), radii,
                                            static_cast<int>(margin), shade);
                cairo_surface_t* source = cairo_image_surface_create_for_data(
                    reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(soft->Ink.Row(0))), CAIRO_FORMAT_ARGB32,
                    soft->Ink.Width(), soft->Ink.Height(), soft->Ink.Width() * 4);
                cairo_set_source_surface(cairo, source, min.x - margin + static_cast<float>(soft->Left),
                                         min.y - margin + static_cast<float>(soft->Top));
                cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_NEAREST);
                cairo_paint_with_alpha(cairo, shape.Alpha);
                cairo_surface_destroy(source);
            };
            const Bitmap expected = ExpectedUnder(
                clipping, true, [&](Bitmap& target, const CairoClip& clip) { DrawWithCairo(target, putOn, clip); },
                drawn, /*sampled=*/true);
            EXPECT_EQ(Differences(drawn, expected), 0)
                << "alpha " << shape.Alpha << " under " << shape.Shape.Min.x << "," << shape.Shape.Min.y << " "
                << shape.Shape.Width() << "x" << shape.Shape.Height() << ", clipped by " << clipping.Name;
        }
}

// How the painter lays a turned shape out: a space of its own with y down, a unit to a pixel, from its top left corner.
struct TurnedPlace
{
    Rect Box;
    CornerRadii Radii;
    cairo_matrix_t Turn;
};

TurnedPlace PlaceTurned(const RoundedRect& shape, const Affine& toDevice)
{
    const Vec2 scale = AxisScale(toDevice);
    const Vec2 size = shape.Bounds.Size() * scale;
    const Vec2 topLeft = toDevice.Point({shape.Bounds.Min.x, shape.Bounds.Max.y});
    const Vec2 right = toDevice.X / scale.x, down = -toDevice.Y / scale.y;
    const CornerRadii radii = glm::clamp(shape.Radii * std::min(scale.x, scale.y), 0.0f, std::min(size.x, size.y) / 2);
    return {{{0, 0}, size}, radii, {right.x, right.y, down.x, down.y, topLeft.x, topLeft.y}};
}

void TraceRounded(cairo_t* cairo, Rect box, const CornerRadii& radii)
{
    if (radii == CornerRadii{0}) {
        cairo_rectangle(cairo, box.Min.x, box.Min.y, box.Width(), box.Height());
        return;
    }
    constexpr double Quarter = std::numbers::pi / 2;
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, box.Min.x + radii.x, box.Min.y + radii.x, radii.x, 2 * Quarter, 3 * Quarter);
    cairo_arc(cairo, box.Max.x - radii.y, box.Min.y + radii.y, radii.y, 3 * Quarter, 4 * Quarter);
    cairo_arc(cairo, box.Max.x - radii.z, box.Max.y - radii.z, radii.z, 0, Quarter);
    cairo_arc(cairo, box.Min.x + radii.w, box.Max.y - radii.w, radii.w, Quarter, 2 * Quarter);
    cairo_close_path(cairo);
}

cairo_pattern_t* StripOfShades(Vec2 start, Vec2 end, const Paint& paint)
{
    constexpr int Shades = 256;
    cairo_surface_t* strip = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Shades, 1);
    cairo_t* painting = cairo_create(strip);
    cairo_pattern_t* shades = cairo_pattern_create_linear(0, 0, Shades, 0);
    cairo_pattern_add_color_stop_rgba(shades, 0, paint.From.R, paint.From.G, paint.From.B, paint.From.A);
    cairo_pattern_add_color_stop_rgba(shades, 1, paint.To.R, paint.To.G, paint.To.B, paint.To.A);
    cairo_set_source(painting, shades);
    cairo_paint(painting);
    cairo_pattern_destroy(shades);
    cairo_destroy(painting);
    const Vec2 step = (end - start) * (Shades / glm::dot(end - start, end - start));
    const Vec2 across{-step.y, step.x};
    const cairo_matrix_t toStrip{step.x, across.x, step.y, across.y, -glm::dot(start, step), -glm::dot(start, across)};
    cairo_pattern_t* source = cairo_pattern_create_for_surface(strip);
    cairo_surface_destroy(strip);
    cairo_pattern_set_matrix(source, &toStrip);
    cairo_pattern_set_extend(source, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(source, CAIRO_FILTER_NEAREST);
    return source;
}

// Turned at fractions of a pixel; stretched and cut by the screen's edge; mirrored; small enough for a short blend;
// partly off the screen.
std::vector<std::pair<RoundedRect, Affine>> TurnedShapes()
{
    return {
        {{Rect::FromSize({-60, -80}, {120, 160}), CornerRadii{22}}, Affine::From({150, 100}, 5)},
        {{Rect::FromSize({-60, -80}, {120, 160}), CornerRadii{22}}, Affine::From({150.3f, 99.6f}, -5)},
        {{Rect::FromSize({-90, -40}, {180, 80}), {30, 0, 8, 40}}, Affine::From({140.5f, 90.25f}, 33)},
        {{Rect::FromSize({-50, -50}, {100, 100}), CornerRadii{0}}, Affine::From({150, 100}, 45, {1.5f, 1})},
        {{Rect::FromSize({-70, -60}, {140, 120}), CornerRadii{16}}, Affine::From({80, 90}, 0, {-1, 1})},
        {{Rect::FromSize({-20, -15}, {40, 30}), CornerRadii{6}}, Affine::From({250.7f, 40.2f}, -12)},
        {{Rect::FromSize({-100, -70}, {200, 140}), CornerRadii{30}}, Affine::From({20, 180}, 8)},
    };
}

// The painter looks a turned blend up in its strip of shades, and a shadow's pixels up in its raster, itself, where
// Cairo did it through the turn in fixed point: a rare pixel that lies within a hair of the line between two shades,
// or two pixels of a shadow, may take the other. Anything more shows a fault: a picture out of place, cut short, looked
// up a pixel over, blended twice or drawn past a clip.
TEST(Painter, ATurnedBlendOrShadowComesOutAsWhenDrawnOnTheScreenItself)
{
    const Color plum{0.45f, 0.2f, 0.5f, 1}, night{0.1f, 0.05f, 0.15f, 1};
    const std::vector<std::pair<const char*, Paint>> paints{
        {"down", {plum, night, 90}},
        {"across", {plum, night, 0}},
        {"slanted", {plum, night, 30}},
        {"translucent", {night.WithAlpha(0.1f), plum.WithAlpha(0.8f), 90}},
    };
    const std::vector<std::pair<RoundedRect, Affine>> shapes = TurnedShapes();
    const Color shade{0.2f, 0, 0.1f, 0.35f};
    for (const auto& [shape, turn] : shapes) {
        const Affine toDevice = ToDevice * turn;
        const TurnedPlace placed = PlaceTurned(shape, toDevice);
        // `directly` draws it as the painter drew it on the screen itself: a blend looked up through a turned strip, a
        // shadow's raster turned without smoothing.
        const auto check = [&](const std::string& what, int leeway, bool sampled,
                               const std::function<void(Painter&)>& paint,
                               const std::function<void(cairo_t*)>& directly) {
            const std::string where = what + " turned to " + std::to_string(turn.X.x) + "," + std::to_string(turn.X.y) +
                                      " at " + std::to_string(turn.Origin.x) + "," + std::to_string(turn.Origin.y);
            const auto drawOn = [&](Bitmap bitmap, const Clipping& clipping) {
                const auto painter = Painter::On(bitmap);
                if (clipping.Push)
                    clipping.Push(*painter);
                paint(*painter);
                if (clipping.Push)
                    painter->PopClip();
                painter->Flush();
                return bitmap;
            };
            for (const Clipping& clipping : Clippings()) {
                const Bitmap drawn = drawOn(Backdrop(), clipping);
                const Bitmap expected = ExpectedUnder(
                    clipping, true,
                    [&](Bitmap& target, const CairoClip& clip) { DrawWithCairo(target, directly, clip); }, drawn,
                    sampled);
                const auto [largest, count] = Distance(drawn, expected);
                // A mirror puts the middles of whole columns on the same fraction of a shade: at a shade's edge, such
                // a column may take the other.
                const int share = turn.X.y == 0 ? 50 : 100;
                EXPECT_LE(count, static_cast<int>(shape.Bounds.Width() * shape.Bounds.Height()) / share)
                    << where << ", clipped by " << clipping.Name;
                EXPECT_LE(largest, leeway) << where << ", clipped by " << clipping.Name;
            }
        };
        for (const auto& [name, paint] : paints)
            // Two shades lie a level apart or less.
            check(
                std::string("a blend ") + name, 2, false,
                [&](Painter& painter) { painter.Fill(shape, toDevice, paint); },
                [&](cairo_t* cairo) {
                    cairo_set_matrix(cairo, &placed.Turn);
                    TraceRounded(cairo, placed.Box, placed.Radii);
                    const auto [from, to] = paint.Axis(placed.Box.Size());
                    cairo_pattern_t* source = nullptr;
                    if ((placed.Turn.yx == 0 && std::abs(from.x - to.x) < 1e-3f) || glm::distance(from, to) < 64) {
                        source = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
                        cairo_pattern_add_color_stop_rgba(source, 0, paint.From.R, paint.From.G, paint.From.B,
                                                          paint.From.A);
                        cairo_pattern_add_color_stop_rgba(source, 1, paint.To.R, paint.To.G, paint.To.B, paint.To.A);
                    } else {
                        source = StripOfShades(from, to, paint);
                    }
                    cairo_set_source(cairo, source);
                    cairo_fill(cairo);
                    cairo_pattern_destroy(source);
                });
        for (const float blur : {4.0f, 18.5f})
            // Two pixels of a shadow's edge, a few levels apart.
            check(
                "a shadow of " + std::to_string(blur), 24, true,
                [&](Painter& painter) { painter.Shadow(shape, blur, toDevice, shade); },
                [&](cairo_t* cairo) {
                    const float margin = std::max(std::floor(blur + 0.515625f), 1.0f);
                    const auto soft =
                        SoftShape(static_cast<int>(placed.Box.Width()), static_cast<int>(placed.Box.Height()),
                                  placed.Radii, static_cast<int>(margin), shade.WithAlpha(1));
                    cairo_set_matrix(cairo, &placed.Turn);
                    cairo_surface_t* source = cairo_image_surface_create_for_data(
                        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(soft->Ink.Row(0))),
                        CAIRO_FORMAT_ARGB32, soft->Ink.Width(), soft->Ink.Height(), soft->Ink.Width() * 4);
                    cairo_set_source_surface(cairo, source, static_cast<float>(soft->Left) - margin,
                                             static_cast<float>(soft->Top) - margin);
                    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_NEAREST);
                    cairo_paint_with_alpha(cairo, shade.A);
                    cairo_surface_destroy(source);
                });
    }
}

// A turned fill that the painter puts on itself, through what Cairo works out that the outline covers of each pixel,
// must come out exactly as Cairo filled it whole, cut by the clip: a translucent colour, and a blend from the picture
// of its shades that the painter looked up before (blends that are short Cairo still works out itself). Strokes too.
TEST(Painter, ATurnedFillPutOnThroughItsCoverageComesOutAsCairoFilledIt)
{
    const Color plum{0.45f, 0.2f, 0.5f, 1}, night{0.1f, 0.05f, 0.15f, 1};
    const std::vector<std::pair<const char*, Paint>> paints{
        {"opaque", Paint::Solid(plum)},
        {"translucent", Paint::Solid(plum.WithAlpha(0.6f))},
        {"faint", Paint::Solid(night.WithAlpha(0.07f))},
        // Which Cairo takes for opaque.
        {"all but opaque", Paint::Solid(plum.WithAlpha(0.999f))},
        {"a blend down", {plum, night, 90}},
        {"a slanted blend", {night, plum, 30}},
        {"a translucent blend", {night.WithAlpha(0.1f), plum.WithAlpha(0.8f), 200}},
    };
    std::vector<std::pair<RoundedRect, Affine>> shapes = TurnedShapes();
    // Within a degree of upright, where Cairo takes other paths.
    shapes.push_back({{Rect::FromSize({-60, -80}, {120, 160}), CornerRadii{22}}, Affine::From({150, 100}, 0.4f)});
    constexpr float StrokeWidth = 5.5f;
    for (const auto& [shape, turn] : shapes) {
        const Affine toDevice = ToDevice * turn;
        const TurnedPlace placed = PlaceTurned(shape, toDevice);
        for (const auto& [name, paint] : paints)
            for (const bool stroked : {false, true}) {
                const auto trace = [&](cairo_t* cairo) {
                    cairo_set_matrix(cairo, &placed.Turn);
                    TraceRounded(cairo, placed.Box, placed.Radii);
                    if (stroked) {
                        const RoundedRect inner =
                            RoundedRect{placed.Box, placed.Radii}.Grown(-std::floor(StrokeWidth + 0.515625f));
                        TraceRounded(cairo, inner.Bounds, inner.Radii);
                    }
                };
                const auto [from, to] = paint.Axis(placed.Box.Size());
                const bool cheap =
                    (placed.Turn.yx == 0 && std::abs(from.x - to.x) < 1e-3f) || glm::distance(from, to) < 64;
                const auto fill = [&](cairo_t* cairo) {
                    trace(cairo);
                    if (paint.IsSolid()) {
                        cairo_set_source_rgba(cairo, paint.From.R, paint.From.G, paint.From.B, paint.From.A);
                        cairo_fill(cairo);
                        return;
                    }
                    if (cheap) {
                        cairo_pattern_t* source = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
                        cairo_pattern_add_color_stop_rgba(source, 0, paint.From.R, paint.From.G, paint.From.B,
                                                          paint.From.A);
                        cairo_pattern_add_color_stop_rgba(source, 1, paint.To.R, paint.To.G, paint.To.B, paint.To.A);
                        cairo_set_source(cairo, source);
                        cairo_fill(cairo);
                        cairo_pattern_destroy(source);
                        return;
                    }
                    // The shades as the painter looked them up along the rows of the screen, filled through the path.
                    cairo_pattern_t* strip = StripOfShades(from, to, paint);
                    cairo_surface_t* shades = nullptr;
                    cairo_pattern_get_surface(strip, &shades);
                    cairo_surface_flush(shades);
                    const std::span<const std::uint32_t> line(
                        reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(shades)), 256);
                    cairo_matrix_t toLocal = placed.Turn;
                    cairo_matrix_invert(&toLocal);
                    const Vec2 step = (to - from) * (static_cast<float>(line.size()) / glm::dot(to - from, to - from));
                    const StripMap toStrip{step.x * toLocal.xx + step.y * toLocal.yx,
                                           step.x * toLocal.xy + step.y * toLocal.yy,
                                           step.x * (toLocal.x0 - from.x) + step.y * (toLocal.y0 - from.y)};
                    Bitmap picture;
                    LookUpShades(picture, {0, 0, Width, Height}, line, toStrip);
                    cairo_pattern_destroy(strip);
                    cairo_surface_t* surface =
                        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.Row(0)),
                                                            CAIRO_FORMAT_ARGB32, Width, Height, Width * 4);
                    cairo_identity_matrix(cairo);
                    cairo_set_source_surface(cairo, surface, 0, 0);
                    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_NEAREST);
                    cairo_fill(cairo);
                    cairo_surface_destroy(surface);
                };
                for (const Clipping& clipping : Clippings()) {
                    Bitmap drawn = Backdrop();
                    {
                        const auto painter = Painter::On(drawn);
                        if (clipping.Push)
                            clipping.Push(*painter);
                        if (stroked)
                            painter->Stroke(shape, StrokeWidth, toDevice, paint);
                        else
                            painter->Fill(shape, toDevice, paint);
                        if (clipping.Push)
                            painter->PopClip();
                    }
                    const Bitmap expected = ExpectedUnder(
                        clipping, true,
                        [&](Bitmap& target, const CairoClip& clip) { DrawWithCairo(target, fill, clip); }, drawn);
                    const auto [largest, count] = Distance(drawn, expected);
                    // Cairo begins a short blend's shades afresh where each run of a row begins, and the painter where
                    // the outline does: the last bits of a shade may differ, and now and then a pixel by a level.
                    const bool shortBlend = !paint.IsSolid() && cheap;
                    EXPECT_LE(count, shortBlend ? static_cast<int>(placed.Box.Width() * placed.Box.Height()) / 200 : 0)
                        << name << (stroked ? " stroked" : " filled") << " turned to " << turn.X.x << "," << turn.X.y
                        << " at " << turn.Origin.x << "," << turn.Origin.y << ", clipped by " << clipping.Name;
                    EXPECT_LE(largest, 1)
                        << name << (stroked ? " stroked" : " filled") << ", clipped by " << clipping.Name;
                }
            }
    }
}

// A path met again is traced whole once and its coverage kept, as a card that only fades is filled each frame: painted
// again under any clip of boxes it must give the pixels it gave when first traced, and a path a fraction of a pixel
// apart, or the same one on a target of another size, must not be given the kept coverage.
TEST(Painter, AShapePaintedAgainGivesThePixelsItGaveWhenFirstTraced)
{
    struct Case
    {
        const char* Name;
        RoundedRect Shape;
        Affine Turn;
        bool Stroked;
        Paint Colour;
    };
    const Color plum{0.45f, 0.2f, 0.5f, 1}, night{0.1f, 0.05f, 0.15f, 1};
    const RoundedRect card{Rect::FromSize({-62, -47}, {124, 94}), CornerRadii{17}};
    const std::vector<Case> cases{
        {"a turned card", card, Affine::From({149.3f, 101.6f}, 13), false, Paint::Solid(plum)},
        {"a turned card's edge", card, Affine::From({151.7f, 98.2f}, -8), true, Paint::Solid(night.WithAlpha(0.7f))},
        {"a translucent upright card", card, Affine::From({150.4f, 99.3f}), false, Paint::Solid(plum.WithAlpha(0.5f))},
        {"a turned blend", card, Affine::From({148.6f, 100.9f}, 21), false, {night, plum, 60}},
    };
    const auto painted = [](Bitmap drawn, const Case& shape, Vec2 moved, const Clipping& clipping) {
        const Affine toDevice = ToDevice * Affine::From(moved) * shape.Turn;
        const auto painter = Painter::On(drawn);
        if (clipping.Push)
            clipping.Push(*painter);
        if (shape.Stroked)
            painter->Stroke(shape.Shape, 6.5f, toDevice, shape.Colour);
        else
            painter->Fill(shape.Shape, toDevice, shape.Colour);
        if (clipping.Push)
            painter->PopClip();
        painter->Flush();
        return drawn;
    };
    const Bitmap wider(Width + 3, Height);
    for (const Case& shape : cases) {
        // Traced anew, while nothing of these paths is kept.
        const Vec2 apart{0.3f, -0.2f};
        const Bitmap apartFirst = painted(Backdrop(), shape, apart, NoClip());
        const Bitmap widerFirst = painted(wider, shape, {}, NoClip());
        const Bitmap first = painted(Backdrop(), shape, {}, NoClip());
        // Met again, then kept, then read from what was kept.
        for (int time = 0; time < 3; ++time)
            for (const Clipping& clipping : Clippings()) {
                if (!clipping.Boxes)
                    continue;
                const Bitmap drawn = painted(Backdrop(), shape, {}, clipping);
                EXPECT_EQ(Differences(drawn, UnderClip(clipping, first, Backdrop(), drawn)), 0)
                    << shape.Name << ", painted again " << time + 1 << " times, clipped by " << clipping.Name;
            }
        EXPECT_EQ(Differences(painted(Backdrop(), shape, apart, NoClip()), apartFirst), 0)
            << shape.Name << " moved by a fraction of a pixel";
        EXPECT_EQ(Differences(painted(wider, shape, {}, NoClip()), widerFirst), 0)
            << shape.Name << " on a wider target";
    }
}

// The coverage of an outline is worked out in room kept on the thread and cleared only where it is traced: on a target
// of a new size that room is made again over whatever the heap hands back, and what earlier shapes left in it must not
// show in the next one.
TEST(Painter, AShapeTracedInRoomMadeAgainComesOutAsCairoFilledIt)
{
    const Color plum{0.45f, 0.2f, 0.5f, 0.6f};
    const RoundedRect card{Rect::FromSize({-62, -47}, {124, 94}), CornerRadii{17}};
    const auto fillOn = [&](Bitmap drawn, const Affine& toDevice) {
        const auto painter = Painter::On(drawn);
        painter->Fill(card, toDevice, Paint::Solid(plum));
        painter->Flush();
        return drawn;
    };
    // A card over most of a target of another size, so that the room is made for that size and left full of it.
    const Bitmap other(Width + 11, Height + 5);
    fillOn(other, Flipped({0, Height + 5}) * Affine::From({150, 100}, 10, {2.5f, 2}));
    // Room of the size the next target needs, freed full of coverage, for the heap to hand back.
    {
        const std::vector<std::uint8_t> full(static_cast<std::size_t>(Width) * Height, 255);
        ASSERT_EQ(full.back(), 255);
    }
    for (const Affine& turn : {Affine::From({151.37f, 97.11f}, 17), Affine::From({83.6f, 120.2f}, -29)}) {
        const Affine toDevice = ToDevice * turn;
        const TurnedPlace placed = PlaceTurned(card, toDevice);
        Bitmap expected = Backdrop();
        DrawWithCairo(expected,
                      [&](cairo_t* cairo) {
                          cairo_set_matrix(cairo, &placed.Turn);
                          TraceRounded(cairo, placed.Box, placed.Radii);
                          cairo_set_source_rgba(cairo, plum.R, plum.G, plum.B, plum.A);
                          cairo_fill(cairo);
                      },
                      {});
        EXPECT_EQ(Differences(fillOn(Backdrop(), toDevice), expected), 0)
            << "the card turned to " << turn.X.x << "," << turn.X.y << " at " << turn.Origin.x << "," << turn.Origin.y;
    }
}

// A tilted card's shadow is put on partly by the turned blit, read from the shadow's parts where it is large enough to
// have them, and partly, in its middle of one colour, by the painter itself; under a translucent card as under none,
// every pixel must come out as the turned blit put on the whole.
TEST(Painter, ATurnedShadowComesOutAsTheTurnedBlitPutsItOn)
{
    const std::vector<std::tuple<RoundedRect, float, Affine>> shapes{
        {{Rect::FromSize({-60, -80}, {120, 160}), CornerRadii{22}}, 18, Affine::From({150, 100}, 5)},
        {{Rect::FromSize({-60, -80}, {120, 160}), CornerRadii{22}}, 9, Affine::From({150.3f, 99.6f}, -8)},
        {{Rect::FromSize({-90, -40}, {180, 80}), {30, 0, 8, 40}}, 24.5f, Affine::From({140.5f, 90.25f}, 33)},
        {{Rect::FromSize({-70, -60}, {140, 120}), CornerRadii{16}}, 6, Affine::From({160, 100}, 12, {-1, 1})},
        {{Rect::FromSize({-100, -70}, {200, 140}), CornerRadii{30}}, 12, Affine::From({40, 160}, -8)},
        {{Rect::FromSize({-20, -15}, {40, 30}), CornerRadii{6}}, 4, Affine::From({250.7f, 40.2f}, -12)},
        {{Rect::FromSize({-80, -60}, {160, 120}), CornerRadii{12}}, 10, Affine::From({150.4f, 100.7f}, 0.2f)},
    };
    int variant = 0;
    for (const auto& [shape, blur, turn] : shapes)
        for (const float alpha : {1.0f, 0.4f, 0.09f, 0.003f})
            for (const bool underCard : {false, true})
                for (const Clipping& clipping : Clippings()) {
                    // A shade of its own each time, so that the first shadow is new, and drawn from its parts, and the
                    // second is asked for again, and drawn whole.
                    const Color shade{0.13f, 0.08f, static_cast<float>(40 + variant++ % 64) / 255, 1};
                    const Affine toDevice = ToDevice * turn;
                    const Paint card{{0.3f, 0.16f, 0.35f, 0.6f}, {0.13f, 0.08f, 0.17f, 0.6f}, 90};
                    const auto draw = [&] {
                        Bitmap drawn = Backdrop();
                        {
                            const auto painter = Painter::On(drawn);
                            if (clipping.Push)
                                clipping.Push(*painter);
                            painter->Shadow(shape, blur, toDevice * Affine::From({0, -6}), shade.WithAlpha(alpha));
                            if (underCard)
                                painter->Fill(shape, toDevice, card);
                            if (clipping.Push)
                                painter->PopClip();
                        }
                        return drawn;
                    };
                    const Bitmap first = draw(), again = draw();
                    Bitmap expected = Backdrop();
                    // The clip's boxes as Cairo lists them, where it can.
                    std::vector<PixelRect> boxes;
                    DrawWithCairo(
                        expected,
                        [&](cairo_t* cairo) {
                            cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cairo);
                            if (list->status == CAIRO_STATUS_SUCCESS)
                                for (int index = 0; index < list->num_rectangles; ++index) {
                                    const cairo_rectangle_t& box = list->rectangles[index];
                                    boxes.push_back({static_cast<int>(box.x), static_cast<int>(box.y),
                                                     static_cast<int>(box.x + box.width),
                                                     static_cast<int>(box.y + box.height)});
                                }
                            cairo_rectangle_list_destroy(list);
                        },
                        clipping.Same);
                    if (boxes.empty())
                        continue;
                    const TurnedPlace placed = PlaceTurned(shape, toDevice * Affine::From({0, -6}));
                    const float margin = std::max(std::floor(blur + 0.515625f), 1.0f);
                    const auto soft =
                        SoftShape(static_cast<int>(placed.Box.Width()), static_cast<int>(placed.Box.Height()),
                                  placed.Radii, static_cast<int>(margin), shade);
                    cairo_matrix_t toPicture = placed.Turn, shift;
                    cairo_matrix_invert(&toPicture);
                    cairo_matrix_init_translate(&shift, margin - static_cast<float>(soft->Left),
                                                margin - static_cast<float>(soft->Top));
                    cairo_matrix_multiply(&toPicture, &toPicture, &shift);
                    ASSERT_TRUE(BlitTurned(
                        expected, boxes, *soft,
                        {toPicture.xx, toPicture.yx, toPicture.xy, toPicture.yy, toPicture.x0, toPicture.y0}, alpha));
                    if (underCard) {
                        const auto painter = Painter::On(expected);
                        if (clipping.Push)
                            clipping.Push(*painter);
                        painter->Fill(shape, toDevice, card);
                        if (clipping.Push)
                            painter->PopClip();
                    }
                    for (const Bitmap* drawn : {&first, &again})
                        EXPECT_EQ(Differences(*drawn, expected), 0)
                            << (drawn == &first ? "new" : "again") << ", alpha " << alpha
                            << (underCard ? " under a card" : "") << " turned to " << turn.X.x << "," << turn.X.y
                            << ", clipped by " << clipping.Name;
                }
}

// An upright rounded mask clips to its box and puts back what lay in its corners as it closes. What lay there is what
// the mask opened over, whatever is painted later under it or under a mask inside it; a mask opened and closed with
// nothing painted, as every mask is while a frame is recorded, leaves the picture as it was.
TEST(Painter, ARoundedMaskPutsBackWhatLayInItsCornersWhenItOpened)
{
    struct Step
    {
        enum
        {
            Mask,
            Fill,
            End
        } What;
        Rect Box;
        float Radius = 0;
        Color Colour{};
    };
    const Rect outer = Rect::FromSize({40, 30}, {170, 120});
    // Around the outer mask, corners and all: inside that, it lets through all the outer one does.
    const Rect wide = Rect::FromSize({20, 10}, {260, 170});
    const Rect inner = Rect::FromSize({90, 60}, {80, 60});
    const Rect screen = Rect::FromSize({0, 0}, {Width, Height});
    const Color gold{0.9f, 0.7f, 0.2f, 1}, plum{0.45f, 0.2f, 0.5f, 1};
    const Step mask{Step::Mask, outer, 24}, end{Step::End}, fillGold{Step::Fill, screen, 0, gold};
    const Step fillPlum{Step::Fill, screen, 0, plum}, veil{Step::Fill, screen, 0, gold.WithAlpha(0.6f)};
    const Step wideMask{Step::Mask, wide, 10}, innerMask{Step::Mask, inner, 12};
    // Each case, and what it must paint to the bit.
    const std::vector<std::tuple<const char*, std::vector<Step>, std::vector<Step>>> cases{
        {"masks opened and closed with nothing painted", {mask, innerMask, end, end}, {}},
        {"first painted under a mask inside it", {mask, wideMask, fillGold, end, end}, {mask, fillGold, end}},
        {"painted once a mask inside it closed with nothing painted",
         {mask, innerMask, end, fillGold, end},
         {mask, fillGold, end}},
        {"painted under it, then under a mask inside it",
         {mask, fillPlum, wideMask, veil, end, end},
         {mask, fillPlum, veil, end}},
    };
    const auto painted = [](const std::vector<Step>& steps) {
        Bitmap drawn = Backdrop();
        const auto painter = Painter::On(drawn);
        for (const Step& step : steps)
            if (step.What == Step::Mask)
                painter->PushClip({FromDevice(step.Box).Bounds, CornerRadii{step.Radius}}, ToDevice);
            else if (step.What == Step::Fill)
                painter->Fill(FromDevice(step.Box), ToDevice, Paint::Solid(step.Colour));
            else
                painter->PopClip();
        painter->Flush();
        return drawn;
    };
    for (const auto& [name, steps, same] : cases)
        EXPECT_EQ(Differences(painted(steps), painted(same)), 0) << name;
}

} // namespace
} // namespace Quorvel::Host
