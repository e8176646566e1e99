#include "host/draw/RetainingPainter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Quorvel::Host {
namespace {

// A picture of 60x40 pixels: a backdrop over all of it, then a clipped box and two boxes, in colours that may change.
struct Scene
{
    Color Backdrop{0.2f, 0.1f, 0.3f, 1};
    Color First{1, 0, 0, 0.5f};
    Color Second{0, 0, 1, 1};
    bool Clipped = true;

    void PaintOn(Painter& painter) const
    {
        const Affine toDevice = Flipped({0, 40});
        painter.Fill({{{0, 0}, {60, 40}}}, toDevice, Paint::Solid(Backdrop));
        if (Clipped)
            painter.PushClip({{{0, 0}, {30, 40}}, CornerRadii{8}}, toDevice);
        painter.Fill({{{5, 5}, {40, 35}}, CornerRadii{4}}, toDevice, Paint::Solid(First));
        if (Clipped)
            painter.PopClip();
        painter.Fill({{{35, 10}, {55, 30}}}, toDevice, Paint{Second, Second.WithAlpha(0.2f), 90});
    }
};

TEST(RetainingPainter, EveryPictureComesOutAsIfPaintedWholeWhileLeavingOutWhatItCan)
{
    Scene scene;
    PictureMemory memory;
    Bitmap kept(60, 40);
    const auto paintOn = [&](Bitmap& kept, bool expectWhole = true) {
        // What stood there before must never show through.
        std::ranges::fill(kept.Pixels(), 0xFF00FF00);
        const auto inner = Painter::On(kept);
        RetainingPainter painter(*inner, kept, memory);
        scene.PaintOn(painter);
        if (!painter.Finish()) {
            EXPECT_FALSE(expectWhole);
            const auto again = Painter::On(kept);
            RetainingPainter fresh(*again, kept, memory);
            scene.PaintOn(fresh);
            EXPECT_TRUE(fresh.Finish());
        }
        Bitmap whole(kept.Width(), kept.Height());
        scene.PaintOn(*Painter::On(whole));
        return std::ranges::equal(kept.Pixels(), whole.Pixels());
    };
    const auto paint = [&](bool expectWhole = true) { return paintOn(kept, expectWhole); };

    EXPECT_TRUE(paint());
    // The same twice: the next is a copy of the last.
    EXPECT_TRUE(paint());
    EXPECT_TRUE(paint());
    // Anything new spoils that copy, and the picture is painted again.
    scene.Second = {0, 1, 0, 1};
    EXPECT_TRUE(paint(false));
    // Then what changes is painted over a copy of what came before it.
    scene.Second = {1, 1, 0, 1};
    EXPECT_TRUE(paint());
    EXPECT_TRUE(paint());
    scene.Second = {1, 1, 1, 1};
    EXPECT_TRUE(paint());
    // What changes before that copy's end spoils it.
    scene.First = {0, 1, 1, 1};
    EXPECT_TRUE(paint(false));
    EXPECT_TRUE(paint());
    EXPECT_TRUE(paint());
    scene.Clipped = false;
    EXPECT_TRUE(paint(false));
    EXPECT_TRUE(paint());
    // A copy kept right after the backdrop holds the backdrop, though the painter may still be waiting to see whether
    // the next fill covers it.
    scene.First = {1, 0, 0, 0.5f};
    EXPECT_TRUE(paint(false));
    scene.First = {0, 1, 0, 0.5f};
    EXPECT_TRUE(paint());
    EXPECT_TRUE(paint());

    // A target of another size starts afresh.
    Bitmap other(30, 20);
    EXPECT_TRUE(paintOn(other));
    EXPECT_TRUE(paintOn(other));
    EXPECT_TRUE(paint());
}

} // namespace
} // namespace Quorvel::Host
