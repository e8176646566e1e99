#include "PaintingCases.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>

namespace Quorvel::Host {
namespace {

using namespace PaintingCases;

// No two neighbours alike; translucent in places unless opaque, with a border of nothing that the raster leaves out.
std::shared_ptr<Raster> Pattern(int width, int height, bool opaque)
{
    Bitmap bitmap(width, height);
    for (int y = 2; y < height - 1; ++y)
        for (int x = 1; x < width - 3; ++x) {
            const std::uint32_t alpha = opaque ? 255 : 20 + static_cast<std::uint32_t>(x * 7 + y * 3) % 236;
            const auto channel = [alpha](int value) { return static_cast<std::uint32_t>(value % 256) * alpha / 255; };
            bitmap.Row(y)[x] = alpha << 24 | channel(x * 13 + y) << 16 | channel(y * 11) << 8 | channel(x * y + 7);
        }
    return Raster::Trimmed(std::move(bitmap));
}

// Mostly nothing, as a line of type: runs of clear pixels of every length about eight, between translucent ink.
std::shared_ptr<Raster> Sparse(int width, int height)
{
    std::shared_ptr<Raster> raster = Pattern(width, height, false);
    for (int y = 0; y < raster->Ink.Height(); ++y)
        for (int x = 0; x < raster->Ink.Width(); ++x)
            if ((x + 3 * y) % 23 > 5)
                raster->Ink.Row(y)[x] = 0;
    return raster;
}

// A picture at its own size on whole pixels, as a backdrop fading out or a label, the painter puts on itself: at
// any alpha, cut by the screen's edge or any clip of boxes, it must come out as Cairo composites it there, and under
// any other clip as that picture put on through the clip.
TEST(Painter, APictureOnWholePixelsComesOutAsCairoCompositesIt)
{
    const std::shared_ptr<Raster> pictures[] = {Pattern(120, 90, false), Pattern(120, 90, true), Sparse(120, 90)};
    const float alphas[] = {1, 0.999f, 0.6f, 0.5f, 0.3f, 0.004f, 0.003f};
    // The frame's top left corner in device pixels: inside, and cut by the screen's edges.
    const Vec2 corners[] = {{50, 40}, {-30, -20}, {230, 150}};
    for (const Clipping& clipping : PictureClippings())
        for (const auto& picture : pictures)
            for (const float alpha : alphas)
                for (const Vec2 corner : corners) {
                    const Rect frame = Rect::FromSize(corner, {120, 90});
                    Bitmap drawn = Backdrop();
                    {
                        const auto painter = Painter::On(drawn);
                        if (clipping.Push)
                            clipping.Push(*painter);
                        painter->Draw(*picture, FromDevice(frame).Bounds, ToDevice,
                                      Paint::Solid(Color{1, 1, 1, alpha}));
                        if (clipping.Push)
                            painter->PopClip();
                    }
                    const auto paint = [&](cairo_t* cairo) {
                        cairo_translate(cairo, corner.x, corner.y);
                        PaintRaster(cairo, *picture, CAIRO_FILTER_BILINEAR, alpha);
                    };
                    const Bitmap expected = ExpectedUnder(
                        clipping, true,
                        [&](Bitmap& target, const CairoClip& clip) { DrawWithCairo(target, paint, clip); }, drawn,
                        /*sampled=*/true);
                    EXPECT_EQ(Differences(drawn, expected), 0)
                        << (picture->Opaque ? "opaque" : "translucent") << " at alpha " << alpha << " from " << corner.x
                        << "," << corner.y << ", clipped by " << clipping.Name;
                }
}

// A shade or veil over a picture on whole pixels may go on in the same pass as the picture: where the painter takes
// both at once they must come out as the picture and then the fill, under any clip; where it declines, it draws
// nothing. Under no clip it must take those whose fill is one colour to a row inside what the picture stores.
TEST(Painter, AFillOverAPictureInOnePassComesOutAsTheTwoInTurn)
{
    const std::shared_ptr<Raster> pictures[] = {Pattern(120, 90, false), Pattern(120, 90, true), Sparse(120, 90)};
    const float alphas[] = {1, 0.6f, 0.003f};
    const Vec2 corners[] = {{50, 40}, {-30, -20}, {230, 150}};
    struct Shading
    {
        const char* Name;
        // From the frame's corner, in device pixels.
        Vec2 Offset, Size;
        Paint Colors;
        bool InOnePass;
    };
    const Paint veil{{0.02f, 0.02f, 0.1f, 0.25f}, {0.05f, 0.02f, 0.1f, 0.92f}, 90};
    const Shading shadings[] = {
        {"a shade over all it stores", {1, 2}, {116, 87}, Paint::Solid({0.1f, 0.1f, 0.3f, 0.45f}), true},
        {"a veil straight down inside it", {10, 8}, {90, 70}, veil, true},
        {"a veil straight down over all it stores", {1, 2}, {116, 87}, veil, true},
        {"an opaque colour", {10, 8}, {90, 70}, Paint::Solid({0.1f, 0.1f, 0.3f, 1}), false},
        {"a blend across", {10, 8}, {90, 70}, Paint{veil.From, veil.To, 0}, false},
        {"a shade reaching past what it stores", {0, 0}, {120, 90}, Paint::Solid({0.1f, 0.1f, 0.3f, 0.45f}), false},
    };
    for (const Clipping& clipping : PictureClippings())
        for (const auto& picture : pictures)
            for (const float alpha : alphas)
                for (const Vec2 corner : corners)
                    for (const Shading& shading : shadings) {
                        const RoundedRect frame = FromDevice(Rect::FromSize(corner, {120, 90}));
                        const RoundedRect box = FromDevice(Rect::FromSize(corner + shading.Offset, shading.Size));
                        const Paint tint = Paint::Solid(Color{1, 1, 1, alpha});
                        const auto paint = [&](Bitmap& target, bool together) {
                            const auto painter = Painter::On(target);
                            if (clipping.Push)
                                clipping.Push(*painter);
                            const bool taken = together && painter->DrawThenFill(*picture, frame.Bounds, ToDevice, tint,
                                                                                 box, ToDevice, shading.Colors);
                            if (!together) {
                                painter->Draw(*picture, frame.Bounds, ToDevice, tint);
                                painter->Fill(box, ToDevice, shading.Colors);
                            }
                            if (clipping.Push)
                                painter->PopClip();
                            return taken;
                        };
                        Bitmap together = Backdrop(), apart = Backdrop();
                        const bool taken = paint(together, true);
                        paint(apart, false);
                        const auto where = [&] {
                            return std::string(shading.Name) + ", " + (picture->Opaque ? "opaque" : "translucent") +
                                   " at alpha " + std::to_string(alpha) + " from " + std::to_string(corner.x) + "," +
                                   std::to_string(corner.y) + ", clipped by " + clipping.Name;
                        };
                        if (!clipping.Push) {
                            EXPECT_EQ(taken, shading.InOnePass) << where();
                        }
                        EXPECT_EQ(Differences(together, taken ? apart : Backdrop()), 0) << where();
                    }
}

} // namespace
} // namespace Quorvel::Host
