#include "PaintingCases.h"
#include "host/draw/RasterCache.h"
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

// The picture drawn on the backdrop under the clipping, and the clip popped again.
Bitmap DrawnUnder(const Clipping& clipping, const Raster& shown, const Rect& frame, const Affine& toDevice,
                  const Paint& colors)
{
    Bitmap drawn = Backdrop();
    const auto painter = Painter::On(drawn);
    if (clipping.Push)
        clipping.Push(*painter);
    painter->Draw(shown, frame, toDevice, colors);
    if (clipping.Push)
        painter->PopClip();
    painter->Flush();
    return drawn;
}

// Like the halo of rays: wedges that fade outwards with nothing between them, and no two neighbours alike, so that a
// pixel sampled from the wrong place shows. With a margin of nothing, which the raster leaves out.
std::shared_ptr<Raster> Rays(int width, int height, bool opaque)
{
    Bitmap bitmap(width, height);
    for (int y = 3; y < height - 2; ++y)
        for (int x = 2; x < width - 4; ++x) {
            const double angle = std::atan2(y - height / 2.0, x - width / 2.0) * 7 / std::numbers::pi;
            const bool wedge = angle - std::floor(angle) < 0.5;
            if (!opaque && !wedge)
                continue;
            const std::uint32_t alpha =
                opaque ? 255 : 40 + static_cast<std::uint32_t>(std::hypot(x - width / 2.0, y - height / 2.0)) % 216;
            const auto channel = [alpha](int value) { return static_cast<std::uint32_t>(value % 256) * alpha / 255; };
            bitmap.Row(y)[x] = alpha << 24 | channel(x * 13 + y) << 16 | channel(y * 11) << 8 | channel(x * y + 7);
        }
    return Raster::Trimmed(std::move(bitmap));
}

// The same wedges in one colour, as white art tinted: every pixel is its alpha times the colour, rounded. With `off`,
// one pixel in the middle of a wedge is a level redder than the rest of its alpha; with `litGap`, one pixel amid the
// nothing between two wedges is transparent but adds light.
std::shared_ptr<Raster> OneColourRays(int width, int height, bool off = false, bool litGap = false)
{
    Bitmap bitmap(width, height);
    if (litGap)
        bitmap.Row(height / 2 - 40)[width / 2 + 3] = 0x00FFE2A0;
    bool changed = !off;
    for (int y = 3; y < height - 2; ++y)
        for (int x = 2; x < width - 4; ++x) {
            const double angle = std::atan2(y - height / 2.0, x - width / 2.0) * 7 / std::numbers::pi;
            if (angle - std::floor(angle) >= 0.5)
                continue;
            const auto alpha = static_cast<std::uint32_t>(std::hypot(x - width / 2.0, y - height / 2.0)) % 256;
            const auto channel = [alpha](std::uint32_t value) { return (value * alpha + 127) / 255; };
            std::uint32_t& pixel = bitmap.Row(y)[x];
            pixel = alpha << 24 | channel(0xFF) << 16 | channel(0xE2) << 8 | channel(0xA0);
            if (!changed && alpha > 100 && alpha < 250) {
                pixel += 1 << 16;
                changed = true;
            }
        }
    return Raster::Trimmed(std::move(bitmap));
}

// The picture stretched over the frame the way the painter had Cairo draw it: without smoothing, since it is large
// and faint.
void PaintedByCairo(Bitmap& target, const Raster& raster, Rect frame, const Affine& toDevice, float alpha,
                    const CairoClip& clip)
{
    const auto paint = [&](cairo_t* cairo) {
        TurnLike(cairo, FramingOf(raster, frame, toDevice));
        PaintRaster(cairo, raster, CAIRO_FILTER_NEAREST, alpha);
    };
    DrawWithCairo(target, paint, clip);
}

TEST(Painter, ALargeFaintTurnedPictureComesOutAsCairoSampledItWhole)
{
    struct Picture
    {
        const char* Name;
        std::shared_ptr<const Raster> Shown;
        // Shown at this size, in the space with y up.
        Vec2 Size;
        // Turned from its alphas alone.
        bool OneColour = false;
    };
    // Large and faint, so that they are turned without smoothing, as the halo is.
    const std::vector<Picture> pictures{
        {"a halo", Rays(322, 318, false), {322, 318}},
        {"a halo stretched", Rays(322, 318, false), {391.5f, 360.2f}},
        {"a halo shrunk", Rays(322, 318, false), {251.3f, 240}},
        {"an opaque picture", Rays(331, 310, true), {331, 310}},
        {"a halo of one colour", OneColourRays(322, 318), {322, 318}, true},
        {"a halo of one colour stretched", OneColourRays(322, 318), {391.5f, 360.2f}, true},
        // Its samples a step apart that passes over the smaller empty blocks, then over both.
        {"a halo of one colour shrunk", OneColourRays(322, 318), {251.3f, 240}, true},
        {"a halo of one colour shrunk to a third", OneColourRays(322, 318), {107.3f, 106}, true},
        {"a halo of one colour but a pixel", OneColourRays(322, 318, true), {322, 318}},
        {"a shadow", SoftShape(290, 270, CornerRadii{40}, 18, {0.13f, 0.08f, 0.17f, 1}), {326, 306}, true},
    };
    // Asked for twice, as when shown in two frames, so that every drawing below reads the alphas.
    for (const Picture& picture : pictures) {
        AlphaPlaneOf(*picture.Shown);
        EXPECT_EQ(AlphaPlaneOf(*picture.Shown) != nullptr, picture.OneColour) << picture.Name;
    }
    struct Turn
    {
        Vec2 Middle;
        // Degrees, anticlockwise.
        float Degrees;
        bool Mirrored;
    };
    // Slightly and far, near a quarter and near upright (where Cairo leaves a map that keeps the scale uncorrected),
    // mirrored alone, over the edges.
    const std::vector<Turn> turns{
        {{150, 100}, 0.4f, false},        {{150.5f, 99.25f}, 15, false},  {{150.5f, 99.25f}, 15, true},
        {{133.7f, 120.2f}, -33.3f, true}, {{150, 100}, 90, false},        {{20, 180}, 181, false},
        {{290, 10}, 271.7f, true},        {{420, 100}, 12, false},        {{150, 100}, 0.01f, false},
        {{150.3f, 99.6f}, 0.8f, false},   {{150.3f, 99.6f}, 89.3f, true}, {{150.3f, 99.6f}, 0, true},
    };
    // As the halo is, as it is in a faded group, and too faint for more than a shade to show.
    const std::vector<float> alphas{0.69f, 0.38f, 0.005f};
    for (const Clipping& clipping : PictureClippings())
        for (const Picture& picture : pictures)
            for (const Turn& turn : turns)
                for (const float alpha : alphas) {
                    const Affine toDevice =
                        ToDevice * Affine::From(turn.Middle, turn.Degrees, {turn.Mirrored ? -1.0f : 1.0f, 1});
                    const Rect frame = Rect::FromSize(-picture.Size / 2.0f, picture.Size);
                    Bitmap drawn = Backdrop();
                    {
                        const auto painter = Painter::On(drawn);
                        if (clipping.Push)
                            clipping.Push(*painter);
                        painter->Draw(*picture.Shown, frame, toDevice, Paint::Solid({1, 1, 1, alpha}));
                    }
                    const Bitmap expected = ExpectedUnder(
                        clipping, true,
                        [&](Bitmap& target, const CairoClip& clip) {
                            PaintedByCairo(target, *picture.Shown, frame, toDevice, alpha, clip);
                        },
                        drawn, /*sampled=*/true);
                    EXPECT_EQ(Differences(drawn, expected), 0)
                        << picture.Name << " at " << turn.Middle.x << "," << turn.Middle.y << " turned " << turn.Degrees
                        << (turn.Mirrored ? " mirrored" : "") << ", alpha " << alpha << ", clipped by "
                        << clipping.Name;
                }
}

// A tint of one colour is put on as a turned picture of one colour is read, with no tinted copy made: the pixels are
// those of the copy turned. A picture of many colours still takes the copy.
TEST(Painter, ATintedTurnedPictureComesOutAsItsTintedCopyTurned)
{
    const std::vector<std::pair<const char*, std::shared_ptr<const Raster>>> pictures{
        {"a halo of one colour", OneColourRays(322, 318)},
        {"a halo of one colour but a pixel", OneColourRays(322, 318, true)},
        {"a halo of many colours", Rays(322, 318, false)},
    };
    const std::vector<Color> tints{{1, 0.84f, 0.42f, 1}, {0.93f, 0.35f, 0.62f, 0.45f}, {0.2f, 0.9f, 1, 0.04f}};
    const std::vector<std::pair<Vec2, float>> turns{
        {{150.5f, 99.25f}, 15}, {{133.7f, 120.2f}, -33.3f}, {{150.3f, 99.6f}, 0.8f}};
    for (const Clipping& clipping : PictureClippings())
        for (const auto& [name, picture] : pictures)
            for (const Color& tint : tints)
                for (const auto& [middle, degrees] : turns) {
                    const Affine toDevice = ToDevice * Affine::From(middle, degrees);
                    const Rect frame = Rect::FromSize({-161, -159}, {322, 318});
                    const auto paint = [&](const Raster& shown, const Paint& colors) {
                        return DrawnUnder(clipping, shown, frame, toDevice, colors);
                    };
                    const Bitmap drawn = paint(*picture, Paint::Solid(tint));
                    const auto copy = Tinted(*picture, Paint::Solid(tint.WithAlpha(1)));
                    const Bitmap expected = paint(*copy, Paint::Solid({1, 1, 1, tint.A}));
                    EXPECT_EQ(Differences(drawn, expected), 0)
                        << name << " tinted " << tint.R << "," << tint.G << "," << tint.B << "," << tint.A << " turned "
                        << degrees << ", clipped by " << clipping.Name;
                }
}

// A picture stretched as it blooms, as the halo's rays and glow are, is tinted as it is read until the workers have
// made its tinted copy: no copy is made on the spot, and the pixels are those of the copy stretched. Smoothed upright
// or mirrored, every picture is; turned or mirrored unsmoothed, being faint, one of one colour. Each case has a picture
// of its own, so that no copy made for an earlier one serves it.
TEST(Painter, AStretchedTintedPictureComesOutAsItsTintedCopyWithNoCopyMade)
{
    struct Picture
    {
        const char* Name;
        std::function<std::shared_ptr<const Raster>()> Make;
        bool OneColour;
    };
    const std::vector<Picture> pictures{
        {"a halo of one colour", [] { return OneColourRays(322, 318); }, true},
        {"a halo of many colours", [] { return Rays(322, 318, false); }, false},
    };
    struct Placement
    {
        const char* Name;
        float Degrees;
        Vec2 Scale;
    };
    const std::vector<Placement> placements{
        {"grown", 0, {1.37f, 1.37f}},
        {"shrunk", 0, {0.61f, 0.58f}},
        {"mirrored", 0, {-1.22f, 1.22f}},
        {"turned", 17.5f, {1.31f, 1.31f}},
    };
    const std::vector<Color> tints{{1, 0.84f, 0.42f, 1}, {0.93f, 0.35f, 0.62f, 0.45f}};
    const Rect frame = Rect::FromSize({-161, -159}, {322, 318});
    for (const Clipping& clipping : PictureClippings())
        for (const Picture& picture : pictures)
            for (const Placement& placement : placements)
                for (const Color& tint : tints) {
                    const Affine toDevice =
                        ToDevice * Affine::From({147.3f, 96.6f}, placement.Degrees, placement.Scale);
                    const auto paint = [&](const Raster& shown, const Paint& colors) {
                        return DrawnUnder(clipping, shown, frame, toDevice, colors);
                    };
                    const auto shown = picture.Make();
                    const std::size_t made = RasterCache::Shared().Misses();
                    const Bitmap drawn = paint(*shown, Paint::Solid(tint));
                    const bool upright = placement.Degrees == 0 && placement.Scale.x > 0;
                    const bool unsmoothed = !upright && tint.A <= 0.7f;
                    const bool readTinted = clipping.Boxes && (unsmoothed ? picture.OneColour : placement.Degrees == 0);
                    if (readTinted) {
                        EXPECT_EQ(RasterCache::Shared().Misses(), made)
                            << picture.Name << " " << placement.Name << " at alpha " << tint.A << ", clipped by "
                            << clipping.Name;
                    }
                    const auto copy = Tinted(*shown, Paint::Solid(tint.WithAlpha(1)));
                    const Bitmap expected = paint(*copy, Paint::Solid({1, 1, 1, tint.A}));
                    EXPECT_EQ(Differences(drawn, expected), 0) << picture.Name << " " << placement.Name << " at alpha "
                                                               << tint.A << ", clipped by " << clipping.Name;
                }
}

// A picture is read as its alphas only if each of them stands for one pixel, and only once it has been asked for again.
TEST(Painter, APictureIsTurnedFromItsAlphasOnlyWhereEachStandsForOnePixel)
{
    const auto halo = OneColourRays(322, 318);
    EXPECT_EQ(AlphaPlaneOf(*halo), nullptr) << "asked for the first time";
    const auto plane = AlphaPlaneOf(*halo);
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(AlphaPlaneOf(*halo), plane) << "made again";
    int differing = 0;
    for (std::size_t index = 0; index < halo->Ink.Pixels().size(); ++index)
        differing += plane->Shades[plane->Alphas[index]] != halo->Ink.Pixels()[index];
    EXPECT_EQ(differing, 0);

    const std::vector<std::pair<const char*, std::shared_ptr<const Raster>>> others{
        {"a pixel a level off", OneColourRays(322, 318, true)},
        {"a transparent pixel that adds light amid nothing", OneColourRays(322, 318, false, true)},
        {"many colours", Rays(322, 318, false)},
        {"opaque", Rays(331, 310, true)},
        {"small", OneColourRays(120, 100)},
    };
    for (const auto& [name, raster] : others) {
        AlphaPlaneOf(*raster);
        EXPECT_EQ(AlphaPlaneOf(*raster), nullptr) << name;
    }
}

} // namespace
} // namespace Quorvel::Host
