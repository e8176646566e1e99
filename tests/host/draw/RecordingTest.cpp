/*
 * Records drawing calls through a `Recording`, then plays them onto real bitmaps to check what the
 * recording claims about them. One test takes the boxes a call says it hides and compares pixels
 * there over two different backgrounds; the other takes the reach a call reports and compares it
 * with the pixels that changed. In both, the recording is built on a painter over a scratch bitmap
 * whose pixels are not read. The pixels examined come from `Play` into a second painter, which is
 * flushed before its bitmap is looked at.
 */
#include "host/draw/frame/Recording.h"
#include "PaintingCases.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>

namespace Quorvel::Host {
namespace {

using namespace PaintingCases;

const PixelRect Page{0, 0, Width, Height};
// Centred on the origin, from -60 to 60 across and -80 to 80 down, so that a turn in a case's
// placement goes about the card's own middle.
const RoundedRect Card{Rect::FromSize({-60, -80}, {120, 160}), CornerRadii{22}};
constexpr Color Rose{0.88f, 0.27f, 0.48f, 1};
constexpr Color Plum{0.23f, 0.13f, 0.27f, 1};

// What an opaque fill or picture says it hides, it paints in its own colours whatever lies beneath: drawn over two
// backdrops, each of those pixels comes out the same.
TEST(Recording, AnOpaqueFillOrPictureHidesWhatItPaintsOverWhole)
{
    const RoundedRect rounded{FromDevice(Window).Bounds, CornerRadii{16}};
    const std::shared_ptr<Raster> picture = Raster::Trimmed(Backdrop());
    // Set by hand, so the fill below has to give every pixel an alpha of 0xFF for the flag to be
    // true.
    picture->Opaque = true;
    std::ranges::fill(picture->Ink.Pixels(), 0xFF3A2145);
    // Opaque but for seams between its shapes, as a backdrop's draft, which is small and blown up.
    const auto seamed = [](int width, int height, std::initializer_list<int> seams) {
        Bitmap bitmap(width, height);
        std::ranges::fill(bitmap.Pixels(), 0xFF3A2145);
        // An alpha of 0xE8 is 232 of 255, so what lies beneath shows through the seam, and a box
        // laid across it would be a false claim.
        for (const int seam : seams)
            std::fill_n(bitmap.Row(seam), width, 0xE8352040);
        return Raster::Trimmed(std::move(bitmap));
    };
    // The seam lies two thirds of the way down: a height of 180 would give 30 rows with the seam
    // at row 20. That leaves an opaque part on either side of it.
    const std::shared_ptr<Raster> draft = seamed(Width / 6, Height / 6, {Height / 9});
    const std::shared_ptr<Raster> seamedAtSize = seamed(Width, Height, {2 * Height / 3});
    const std::shared_ptr<Raster> edged = seamed(Width / 6, Height / 6, {0, Height / 6 - 1});
    struct Case
    {
        const char* What;
        Affine Place;
        Paint Colors;
        const RoundedRect* Clip = nullptr;
        // Whether the larger of the call's two boxes must hold any pixels at all.
        bool Hides = false;
        // A picture of the bitmap's size in place of the card.
        bool Picture = false;
        // In place of the opaque one.
        const Raster* Source = nullptr;
    };
    const RoundedRect square = FromDevice(Window);
    // Near misses stand beside the cases that hide: an alpha of 0.99 comes to about 252 of 255,
    // which still lets the background through, so nothing may be claimed.
    const Case cases[] = {
        {"upright, between pixels", ToDevice * Affine::From({150.3f, 99.6f}), Paint::Solid(Rose), nullptr, true},
        {"turned a little", ToDevice * Affine::From({150, 100}, 5), Paint::Solid(Rose), nullptr, true},
        {"turned back, stretched and blended",
         ToDevice * Affine::From({140.5f, 90.25f}, -12, {1.2f, 0.9f}),
         {Rose, Plum, 90},
         nullptr,
         true},
        {"a slanted blend", ToDevice * Affine::From({150, 100}), {Rose, Plum, 30}, nullptr, true},
        {"a blend that fades", ToDevice * Affine::From({150, 100}), {Rose, Rose.WithAlpha(0.5f), 0}, nullptr, false},
        {"a little translucent", ToDevice * Affine::From({150, 100}), Paint::Solid(Rose.WithAlpha(0.99f)), nullptr,
         false},
        {"under a square clip", ToDevice * Affine::From({150, 100}), Paint::Solid(Rose), &square, true},
        {"under a rounded clip", ToDevice * Affine::From({150, 100}), Paint::Solid(Rose), &rounded, false},
        {"an eighth of a turn", ToDevice * Affine::From({150, 100}, 45), Paint::Solid(Rose), nullptr, false},
        {"a picture between pixels", ToDevice * Affine::From({0.2f, -0.15f}), Paint{}, nullptr, true, true},
        {"a picture stretched", ToDevice * Affine::From({3.4f, 0}, 0, {0.8f, 1.1f}), Paint{}, nullptr, true, true},
        {"a picture under a square clip", ToDevice, Paint{}, &square, true, true},
        {"a picture tinted", ToDevice, Paint::Solid(Rose), nullptr, false, true},
        {"a picture faded", ToDevice, Paint::Solid({1, 1, 1, 0.98f}), nullptr, false, true},
        {"a picture turned", ToDevice * Affine::From({150, 100}, 3), Paint{}, nullptr, false, true},
        {"a draft with a seam blown up", ToDevice, Paint{}, nullptr, true, true, draft.get()},
        {"a draft with a seam blown up between pixels", ToDevice * Affine::From({0.4f, -0.3f}, 0, {1.03f, 0.97f}),
         Paint{}, nullptr, true, true, draft.get()},
        {"a picture with a seam at its size", ToDevice * Affine::From({0.2f, -0.15f}), Paint{}, nullptr, true, true,
         seamedAtSize.get()},
        {"a draft with a seam under a square clip", ToDevice, Paint{}, &square, true, true, draft.get()},
        {"a draft with a seam faded", ToDevice, Paint::Solid({1, 1, 1, 0.98f}), nullptr, false, true, draft.get()},
        {"a draft with a seam tinted", ToDevice, Paint::Solid(Rose), nullptr, false, true, draft.get()},
        {"a draft with a seam turned", ToDevice * Affine::From({150, 100}, 3), Paint{}, nullptr, false, true,
         draft.get()},
        {"a draft translucent at its top and bottom", ToDevice, Paint{}, nullptr, false, true, edged.get()},
    };
    for (const Case& c : cases) {
        Bitmap scratch(Width, Height);
        const auto front = Painter::On(scratch);
        Recording recording(*front, Page);
        if (c.Clip)
            recording.PushClip(*c.Clip, ToDevice);
        // Taken before the call is recorded and after any clip is pushed, so that it names the
        // single entry about to be added. `Begin` is then that entry's index.
        const Recording::Span fill{recording.Size(), recording.Size() + 1};
        if (c.Picture)
            recording.Draw(c.Source ? *c.Source : *picture, Rect::FromSize({0, 0}, {Width, Height}), c.Place, c.Colors);
        else
            recording.Fill(Card, c.Place, c.Colors);
        const std::array<PixelRect, 2>& hides = recording[fill.Begin].Hides;
        // Either box may be the larger, as on the two sides of a seam, so neither place in the
        // array can be relied on.
        const PixelRect& largest = hides[0].Area() >= hides[1].Area() ? hides[0] : hides[1];
        ASSERT_EQ(!largest.IsEmpty(), c.Hides) << c.What;
        if (largest.IsEmpty())
            continue;
        // A good part of what it paints, and nothing outside it or the clip.
        const Vec2 shown =
            (c.Picture ? Vec2{Width, Height} : Card.Bounds.Size()) * AxisScale(c.Place) * (c.Clip ? 0.2f : 1.0f);
        // Keeps a uselessly small claim from passing. At a scale of 1 the card needs more than 120
        // * 160 / 3 = 6400 pixels; under a clip both sides shrink to a fifth, so 24 * 32 / 3 = 256
        // is enough.
        EXPECT_GT(static_cast<float>(largest.Area()), shown.x * shown.y / 3) << c.What;
        for (const PixelRect& box : hides) {
            // A box equal to its own intersection with another lies wholly inside it.
            EXPECT_EQ(box.Intersection(recording.Reach(fill)), box) << c.What;
            if (c.Clip) {
                EXPECT_EQ(box.Intersection(PixelRect::Inside(Window)), box) << c.What;
            }
        }

        Bitmap over = Backdrop();
        Bitmap overNothing(Width, Height);
        for (Bitmap* target : {&over, &overNothing}) {
            const auto painter = Painter::On(*target);
            // Played from 0 and not from the fill's own span, so that the clip pushed before it
            // takes effect too.
            recording.Play({0, recording.Size()}, *painter);
            if (c.Clip)
                painter->PopClip();
            // The painter may still be holding calls back, so the bitmap is complete only after
            // this.
            painter->Flush();
        }
        int differing = 0;
        // Only the claimed boxes are compared. Elsewhere the two results may rightly differ, as at
        // softened edges or along a seam.
        for (const PixelRect& box : hides)
            for (int y = box.Top; y < box.Bottom; ++y)
                for (int x = box.Left; x < box.Right; ++x)
                    differing += over.Row(y)[x] != overNothing.Row(y)[x];
        EXPECT_EQ(differing, 0) << c.What;
    }
}

// The plan paints a call whole, with no clip, only where it reaches: whatever it paints must lie inside that.
TEST(Recording, WhatACallPaintsLiesInsideItsReach)
{
    const auto strip = std::make_shared<Raster>();
    strip->Width = 1;
    strip->Height = 20;
    strip->Ink = Bitmap(1, 20);
    std::ranges::fill(strip->Ink.Pixels(), 0xC0604020);
    const auto spot = std::make_shared<Raster>();
    spot->Width = spot->Height = 8;
    spot->Ink = Bitmap(8, 8);
    std::ranges::fill(spot->Ink.Pixels(), 0xFF3A2145);
    // Each case takes a plain `Painter`, which lets a `Recording` stand in for one and take down
    // the call.
    const std::vector<std::pair<const char*, std::function<void(Painter&)>>> cases{
        {"a strip of one pixel stretched across",
         [&](Painter& p) {
             p.Draw(*strip, Rect::FromSize({-60, -40}, {120, 80}), ToDevice * Affine::From({150, 100}), Paint{});
         }},
        {"a small picture blown up and turned",
         [&](Painter& p) {
             p.Draw(*spot, Rect::FromSize({-50, -50}, {100, 100}), ToDevice * Affine::From({150, 100}, 20),
                    Paint::Solid(Rose));
         }},
        {"a blurred shadow dropped and turned",
         [&](Painter& p) {
             // The blur spreads past the card's own bounds, so a reach worked out from the bounds
             // alone would be too small.
             p.Shadow(Card, 24, ToDevice * Affine::From({150, 90}, -7), Plum);
         }},
        {"a wide stroke",
         [&](Painter& p) {
             p.Stroke(Card, 9, ToDevice * Affine::From({150.5f, 99.5f}, 4), Paint::Solid(Rose));
         }},
    };
    for (const auto& [what, draw] : cases) {
        Bitmap scratch(Width, Height);
        const auto front = Painter::On(scratch);
        Recording recording(*front, Page);
        draw(recording);
        Bitmap painted(Width, Height);
        const auto painter = Painter::On(painted);
        recording.Play({0, recording.Size()}, *painter);
        painter->Flush();
        // Grows into the bounds of every pixel that is not wholly zero, however faint. Pixels at
        // 3, 4 and 7, 9 would give {3, 4, 8, 10}, the right and bottom being one past the last
        // pixel.
        PixelRect touched;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                if (painted.Row(y)[x] != 0)
                    touched = touched.Union({x, y, x + 1, y + 1});
        // Without this, a call that painted nothing would pass the check below without testing
        // anything.
        ASSERT_FALSE(touched.IsEmpty()) << what;
        // Entry 0 is the case's one call, as no clip is pushed before it. The reach may be larger
        // than what was touched, but not smaller on any side.
        EXPECT_EQ(touched.Intersection(recording[0].Reach), touched) << what;
    }
}

} // namespace
} // namespace Quorvel::Host
