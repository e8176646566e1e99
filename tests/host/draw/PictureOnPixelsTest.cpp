#include "PaintingCases.h"

#include <cairo.h>
#include <gtest/gtest.h>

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

// A picture at its own size on whole pixels, as a backdrop fading out or a label, the painter puts on itself: at
// any alpha, cut by the screen's edge or any clip of boxes, it must come out as Cairo composites it there, and under
// any other clip as that picture put on through the clip.
TEST(Painter, APictureOnWholePixelsComesOutAsCairoCompositesIt)
{
    const std::shared_ptr<Raster> pictures[] = {Pattern(120, 90, false), Pattern(120, 90, true)};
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

} // namespace
} // namespace Quorvel::Host
