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
        const Framing framing = FramingOf(raster, frame, toDevice);
        const bool upright =
            std::abs(framing.Right.y) + std::abs(framing.Down.x) < 1e-5f && framing.Right.x > 0 && framing.Down.y > 0;
        if (upright) {
            const auto snap = [](Vec2 point) { return glm::floor(point + 0.515625f); };
            const Vec2 min = snap(framing.TopLeft), max = glm::max(snap(framing.TopLeft + framing.Size), min + 1.0f);
            cairo_translate(cairo, min.x, min.y);
            if (framing.Stretched)
                cairo_scale(cairo, (max.x - min.x) / framing.Own.x, (max.y - min.y) / framing.Own.y);
        } else {
            TurnLike(cairo, framing);
        }
        PaintRaster(cairo, raster, CAIRO_FILTER_BILINEAR, alpha, upright && framing.Stretched && raster.Opaque);
    };
    DrawWithCairo(target, paint, clip);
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
    // Turned, the painter smooths it, and upright or mirrored puts it on itself; at a quarter turn it is held to
    // Cairo's own pixels under the clip.
    const bool turned = std::remainder(placement.Degrees, 90.0f) != 0;
    const Bitmap expected = ExpectedUnder(
        clipping, turned || placement.Degrees == 0,
        [&](Bitmap& target, const CairoClip& clip) { PaintedByCairo(target, picture, frame, toDevice, alpha, clip); },
        drawn, /*sampled=*/true);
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

TEST(Painter, ASmoothedPictureComesOutAsCairoSmoothedItWhole)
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
    // over the bitmap's edges; upright, stretched or shrunk as the glow blooms.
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
    for (const Clipping& clipping : PictureClippings())
        for (const Picture& picture : pictures)
            for (const Placement& placement : placements)
                for (const float alpha : alphas)
                    EXPECT_EQ(Compared(*picture.Shown, placement, alpha, clipping).Pixels, 0)
                        << picture.Name << " at " << placement.Middle.x << "," << placement.Middle.y << " turned "
                        << placement.Degrees << (placement.Mirrored ? " mirrored" : "") << ", scaled "
                        << placement.Scale.x << "x" << placement.Scale.y << ", alpha " << alpha << ", clipped by "
                        << clipping.Name;
}

// Placed anywhere, at any turn and scale or upright, a placement now and then has a few pixels apart from Cairo's:
// mostly by a shade, and now and then one on the edge of what is drawn that Cairo leaves out. Cairo corrects its
// fixed-point map at the middle of what it draws, and does not always find that middle, or that edge, where we do.
// Stretched unevenly over a picture with no two neighbours alike, this shows far more often than in the game.
TEST(Painter, SmoothedPicturesRarelyPartFromCairosWherever)
{
    const auto sparkle = Soft(45, 43, false);
    const auto art = Soft(64, 50, true);
    std::mt19937 random(19);
    std::uniform_real_distribution<float> x(-20, Width + 20), y(-20, Height + 20), degrees(-180, 180),
        scale(0.2f, 2.5f);
    const std::vector<Clipping> clippings = PictureClippings();
    constexpr int Rounds = 600;
    int placements = 0, pixels = 0, shades = 0;
    for (int round = 0; round < Rounds; ++round) {
        const float shrink = scale(random);
        // One in four upright, as the glow blooms.
        const bool upright = round % 4 == 1;
        const Placement placement{{x(random), y(random)},
                                  upright ? 0 : degrees(random),
                                  !upright && round % 7 == 0,
                                  {shrink, shrink * scale(random)}};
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
