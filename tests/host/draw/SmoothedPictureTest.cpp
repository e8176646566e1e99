#include "PaintingCases.h"

#include <cairo.h>
#include <cmath>
#include <gmock/gmock.h>
#include <random>

namespace Quorvel::Host {
namespace {

using namespace PaintingCases;

// Like a sparkle or a glow: soft, with alpha rising and falling across it, no two neighbours alike and a margin of
// nothing that the raster leaves out. Opaque, like card art, if asked.
std::shared_ptr<Raster> Soft(int width, int height, bool opaque)
{
    Bitmap bitmap(width, height);
    for (int y = 2; y < height - 3; ++y)
        for (int x = 3; x < width - 2; ++x) {
            const double out = std::hypot((x + 0.5) / width - 0.5, (y + 0.5) / height - 0.5) * 2;
            if (!opaque && out >= 1)
                continue;
            const std::uint32_t alpha = opaque ? 255 : static_cast<std::uint32_t>(255 * (1 - out)) ^ ((x * y) & 7);
            const auto channel = [alpha](int value) { return static_cast<std::uint32_t>(value % 256) * alpha / 255; };
            bitmap.Row(y)[x] = alpha << 24 | channel(x * 29 + y) << 16 | channel(y * 17) << 8 | channel(x * y + 3);
        }
    return Raster::Trimmed(std::move(bitmap));
}

// The picture stretched over the frame with smoothing, the way the painter had Cairo draw it: an upright one on
// whole pixels, an opaque one stretched upright with its edges kept.
void PaintedByCairo(Bitmap& target, const Raster& raster, Rect frame, const Affine& toDevice, float alpha,
                    const CairoClip& clip)
{
    const auto paint = [&](cairo_t* cairo) {
        const Vec2 scale = AxisScale(toDevice);
        const Vec2 size = frame.Size() * scale;
        const Vec2 topLeft = toDevice.Point({frame.Min.x, frame.Max.y});
        const Vec2 right = toDevice.X / scale.x, down = -toDevice.Y / scale.y;
        const Vec2 own{static_cast<float>(raster.Width), static_cast<float>(raster.Height)};
        const bool stretched = std::abs(own.x - size.x) >= 1 || std::abs(own.y - size.y) >= 1;
        const bool upright = std::abs(right.y) + std::abs(down.x) < 1e-5f && right.x > 0 && down.y > 0;
        if (upright) {
            const auto snap = [](Vec2 point) { return glm::floor(point + 0.515625f); };
            const Vec2 min = snap(topLeft), max = glm::max(snap(topLeft + size), min + 1.0f);
            cairo_translate(cairo, min.x, min.y);
            if (stretched)
                cairo_scale(cairo, (max.x - min.x) / own.x, (max.y - min.y) / own.y);
        } else {
            const cairo_matrix_t matrix{right.x, right.y, down.x, down.y, topLeft.x, topLeft.y};
            cairo_set_matrix(cairo, &matrix);
            if (stretched)
                cairo_scale(cairo, size.x / own.x, size.y / own.y);
        }
        cairo_surface_t* picture = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(raster.Ink.Pixels().data())),
            raster.Opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, raster.Ink.Width(), raster.Ink.Height(),
            raster.Ink.Width() * 4);
        cairo_set_source_surface(cairo, picture, raster.Left, raster.Top);
        cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
        if (upright && stretched && raster.Opaque) {
            cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
            cairo_rectangle(cairo, raster.Left, raster.Top, raster.Ink.Width(), raster.Ink.Height());
            cairo_clip(cairo);
        }
        cairo_paint_with_alpha(cairo, alpha);
        cairo_surface_destroy(picture);
    };
    DrawWithCairo(target, paint, clip);
}

const Rect Band = Rect::FromSize({0, 70}, {Width, 45});

std::vector<Clipping> Clippings()
{
    return {
        NoClip(),
        WindowClip(),
        // As the renderer paints only rows that changed, inside a mask.
        {"a band in a window",
         [](Painter& painter) {
             painter.PushClip(FromDevice(Band), ToDevice);
             painter.PushClip(FromDevice(Window), ToDevice);
         },
         [](cairo_t* cairo) {
             CairoRectangle(Band)(cairo);
             CairoRectangle(Window)(cairo);
         }},
        HoleClip(),
        TurnedWindowClip(),
    };
}

struct Placement
{
    Vec2 Middle;
    // Degrees, anticlockwise.
    float Degrees;
    bool Mirrored;
    // The picture's own size times this.
    Vec2 Scale;
};

// How many pixels differ from Cairo's, and by how much in a channel at most.
struct Difference
{
    int Pixels = 0;
    int Largest = 0;
};

Difference Compared(const Raster& picture, const Placement& placement, float alpha, const Clipping& clipping)
{
    const Affine toDevice =
        ToDevice * Affine::From(placement.Middle, placement.Degrees, {placement.Mirrored ? -1.0f : 1.0f, 1});
    const Vec2 size = Vec2{static_cast<float>(picture.Width), static_cast<float>(picture.Height)} * placement.Scale;
    const Rect frame = Rect::FromSize(-size / 2.0f, size);
    Bitmap drawn = Backdrop();
    {
        const auto painter = Painter::On(drawn);
        if (clipping.Push)
            clipping.Push(*painter);
        painter->Draw(picture, frame, toDevice, Paint::Solid({1, 1, 1, alpha}));
    }
    Bitmap expected = Backdrop();
    PaintedByCairo(expected, picture, frame, toDevice, alpha, clipping.Same);
    Difference difference;
    for (std::size_t index = 0; index < drawn.Pixels().size(); ++index) {
        const std::uint32_t a = drawn.Pixels()[index], b = expected.Pixels()[index];
        difference.Pixels += a != b;
        for (int shift = 0; shift < 32; shift += 8)
            difference.Largest = std::max(
                difference.Largest, std::abs(static_cast<int>(a >> shift & 255) - static_cast<int>(b >> shift & 255)));
    }
    return difference;
}

TEST(Painter, ASmoothedPictureComesOutAsCairoSmoothedIt)
{
    struct Picture
    {
        const char* Name;
        std::shared_ptr<Raster> Shown;
    };
    const std::vector<Picture> pictures{
        {"a sparkle", Soft(37, 41, false)},
        {"a glow", Soft(180, 160, false)},
        {"card art", Soft(90, 70, true)},
    };
    // Turned as sparkles are, at their size, shrunk a great deal or grown; a quarter turn and near upright; mirrored;
    // over the bitmap's edges. Upright, stretched or shrunk as the glow blooms, they are still Cairo's.
    const std::vector<Placement> placements{
        {{150, 100}, 0, false, {1.37f, 1.37f}},      {{150.3f, 99.6f}, 0, false, {0.31f, 0.29f}},
        {{20.2f, 180.7f}, 0, false, {0.77f, 1.9f}},  {{150, 100}, 15, false, {1, 1}},
        {{133.7f, 120.2f}, -33.3f, true, {1, 1}},    {{150.5f, 99.25f}, 47, false, {0.23f, 0.23f}},
        {{100.1f, 60.9f}, 200, false, {2.4f, 2.1f}}, {{150, 100}, 90, false, {1, 1}},
        {{150, 100}, 0.4f, false, {0.8f, 0.8f}},     {{290, 10}, 271.7f, true, {0.6f, 0.9f}},
        {{150, 100}, 0, true, {1.2f, 1.2f}},
    };
    // Opaque, faded, and too faint for more than a shade to show.
    const std::vector<float> alphas{1, 0.69f, 0.005f};
    for (const Clipping& clipping : Clippings())
        for (const Picture& picture : pictures)
            for (const Placement& placement : placements)
                for (const float alpha : alphas)
                    EXPECT_EQ(Compared(*picture.Shown, placement, alpha, clipping).Pixels, 0)
                        << picture.Name << " at " << placement.Middle.x << "," << placement.Middle.y << " turned "
                        << placement.Degrees << (placement.Mirrored ? " mirrored" : "") << ", scaled "
                        << placement.Scale.x << "x" << placement.Scale.y << ", alpha " << alpha << ", clipped by "
                        << clipping.Name;
}

// Placed anywhere, at any turn and scale, a placement now and then has a few pixels apart from Cairo's: mostly by a
// shade, and now and then one on the edge of what is drawn that Cairo leaves out. Cairo corrects its fixed-point map at
// the middle of what it draws, and does not always find that middle, or that edge, where we do. Stretched unevenly over
// a picture with no two neighbours alike, this shows far more often than in the game.
TEST(Painter, SmoothedPicturesRarelyPartFromCairosWherever)
{
    const auto sparkle = Soft(45, 43, false);
    const auto art = Soft(64, 50, true);
    std::mt19937 random(19);
    std::uniform_real_distribution<float> x(-20, Width + 20), y(-20, Height + 20), degrees(-180, 180),
        scale(0.2f, 2.5f);
    const std::vector<Clipping> clippings = Clippings();
    constexpr int Rounds = 600;
    int placements = 0, pixels = 0, shades = 0;
    for (int round = 0; round < Rounds; ++round) {
        const float shrink = scale(random);
        const Placement placement{
            {x(random), y(random)}, degrees(random), round % 7 == 0, {shrink, shrink * scale(random)}};
        const float alpha = round % 2 ? 1 : 0.5f;
        const Clipping& clipping = clippings[static_cast<std::size_t>(round) % 3];
        const Difference difference = Compared(round % 5 == 0 ? *art : *sparkle, placement, alpha, clipping);
        placements += difference.Pixels > 0;
        pixels += difference.Pixels;
        shades += difference.Pixels > 0 && difference.Largest <= 2;
    }
    EXPECT_LT(placements, Rounds / 25);
    EXPECT_LT(pixels, Rounds / 6);
    EXPECT_GE(shades * 2, placements);
}

} // namespace
} // namespace Quorvel::Host
