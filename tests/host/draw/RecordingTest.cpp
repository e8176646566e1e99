#include "host/draw/frame/Recording.h"
#include "PaintingCases.h"
#include "host/draw/frame/RetainingPainter.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace Quorvel::Host {
namespace {

using namespace PaintingCases;

const PixelRect Page{0, 0, Width, Height};
const RoundedRect Card{Rect::FromSize({-60, -80}, {120, 160}), CornerRadii{22}};
constexpr Color Rose{0.88f, 0.27f, 0.48f, 1};
constexpr Color Plum{0.23f, 0.13f, 0.27f, 1};

// What an opaque fill says it hides, it paints in its own colours whatever lies beneath: drawn over two backdrops, each
// of those pixels comes out the same.
TEST(Recording, AnOpaqueFillMadeWithNoClipOpenHidesWhatItPaintsOverWhole)
{
    struct Case
    {
        const char* What;
        Affine Place;
        Paint Colors;
        bool Clipped;
        bool Hides;
    };
    const Case cases[] = {
        {"upright, between pixels", ToDevice * Affine::From({150.3f, 99.6f}), Paint::Solid(Rose), false, true},
        {"turned a little", ToDevice * Affine::From({150, 100}, 5), Paint::Solid(Rose), false, true},
        {"turned back, stretched and blended",
         ToDevice * Affine::From({140.5f, 90.25f}, -12, {1.2f, 0.9f}),
         {Rose, Plum, 90},
         false,
         true},
        {"a slanted blend", ToDevice * Affine::From({150, 100}), {Rose, Plum, 30}, false, true},
        {"a blend that fades", ToDevice * Affine::From({150, 100}), {Rose, Rose.WithAlpha(0.5f), 0}, false, false},
        {"a little translucent", ToDevice * Affine::From({150, 100}), Paint::Solid(Rose.WithAlpha(0.99f)), false,
         false},
        {"under a clip", ToDevice * Affine::From({150, 100}), Paint::Solid(Rose), true, false},
        {"an eighth of a turn", ToDevice * Affine::From({150, 100}, 45), Paint::Solid(Rose), false, false},
    };
    for (const Case& c : cases) {
        RetainingPainter front;
        Recording recording(front, Page);
        if (c.Clipped)
            recording.PushClip(FromDevice(Window), ToDevice);
        const Recording::Span fill{recording.Size(), recording.Size() + 1};
        recording.Fill(Card, c.Place, c.Colors);
        const PixelRect hides = recording.Hides(fill);
        ASSERT_EQ(!hides.IsEmpty(), c.Hides) << c.What;
        if (hides.IsEmpty())
            continue;
        // A good part of the card, and nothing outside it.
        const Vec2 shown = Card.Bounds.Size() * AxisScale(c.Place);
        EXPECT_GT(static_cast<float>(hides.Area()), shown.x * shown.y / 3) << c.What;
        EXPECT_EQ(hides.Intersection(recording.Reach(fill)), hides) << c.What;

        Bitmap over = Backdrop();
        Bitmap overNothing(Width, Height);
        for (Bitmap* target : {&over, &overNothing}) {
            const auto painter = Painter::On(*target);
            recording.Play(fill, *painter);
            painter->Flush();
        }
        int differing = 0;
        for (int y = hides.Top; y < hides.Bottom; ++y)
            for (int x = hides.Left; x < hides.Right; ++x)
                differing += over.Row(y)[x] != overNothing.Row(y)[x];
        EXPECT_EQ(differing, 0) << c.What;
    }
}

TEST(Recording, AHoleIsCutOnlyIntoWhatThePainterPutsDownPixelByPixel)
{
    RetainingPainter front;
    Recording recording(front, Page);
    // A picture of 100x100 whose stored part is 20x10, 40 in from its left and 30 down from its top.
    Bitmap part(20, 10);
    std::ranges::fill(part.Pixels(), 0xFF3A2145);
    const std::shared_ptr<Raster> picture = Raster::OnPage(std::move(part), 40, 30, 100, 100);
    const Affine upright = ToDevice * Affine::From({150, 100});
    const RoundedRect box{Rect::FromSize({-50, -50}, {100, 100})};
    recording.Shadow(Card, 12, upright, Plum);
    recording.Fill(Card, upright, Paint::Solid(Rose));
    recording.Draw(*picture, box.Bounds, upright, Paint{});
    recording.Fill(box, upright, {Rose, Plum, 90});
    recording.Fill(box, ToDevice * Affine::From({150, 100}, 3), Paint::Solid(Rose));
    const Recording::Span all{0, recording.Size()};
    ASSERT_TRUE(recording.Cuttable(all));

    RetainingPainter played;
    recording.Play(all, played, {120, 80, 180, 120});
    std::vector<PainterCall::Kind> kinds;
    for (const PictureMemory::Call& call : played.Take())
        kinds.push_back(call.What);
    using Kind = PainterCall::Kind;
    EXPECT_EQ(kinds, (std::vector{Kind::PushHole, Kind::Shadow, Kind::Fill, Kind::Draw, Kind::Fill, Kind::Fill,
                                  Kind::PopClip}));

    // What is cut reaches the picture's stored part only, in device pixels and with a pixel or two to spare.
    const Recording::Span drawn{2, 3};
    EXPECT_EQ(recording.CutReach(drawn), (PixelRect{138, 78, 162, 92}));
    EXPECT_EQ(recording.Reach(drawn), (PixelRect{98, 48, 202, 152}));

    // What opens a clip of its own is played whole, and so is what has nothing to cut.
    const int clipped = recording.Size();
    recording.PushClip(Card, upright);
    recording.Draw(*picture, box.Bounds, upright, Paint{});
    recording.PopClip();
    EXPECT_FALSE(recording.Cuttable({clipped, recording.Size()}));
    const int stroked = recording.Size();
    recording.Stroke(Card, 4, upright, Paint::Solid(Rose));
    EXPECT_FALSE(recording.Cuttable({stroked, recording.Size()}));
}

// What Cairo samples between pixels itself is painted whole wherever a change touches it; what the painter turns
// itself, and any upright fill, may be cut into rows.
TEST(Recording, OnlyWhatCairoSamplesItselfIsToBePaintedWhole)
{
    const auto picture = std::make_shared<Raster>();
    picture->Width = picture->Height = 100;
    picture->Ink = Bitmap(100, 100);
    // Turned without smoothing.
    const auto glow = std::make_shared<Raster>();
    glow->Width = glow->Height = 400;
    glow->Ink = Bitmap(400, 400);
    const RoundedRect box{Rect::FromSize({-50, -50}, {100, 100})};
    const Affine tilted = ToDevice * Affine::From({150, 100}, 15);
    const Affine nearlyUpright = ToDevice * Affine::From({150, 100}, 0.5f);
    const RoundedRect rounded{Rect::FromSize({-100, -80}, {200, 160}), CornerRadii{16}};
    const RoundedRect square{Rect::FromSize({-100, -80}, {200, 160})};
    struct Case
    {
        const char* What;
        const RoundedRect* Mask;
        std::function<void(Recording&)> Draw;
        bool Whole;
    };
    const std::vector<Case> cases{
        {"an upright picture at its size", nullptr,
         [&](Recording& r) {
             r.Draw(*picture, box.Bounds, ToDevice * Affine::From({150, 100}), Paint{});
         },
         false},
        {"a stretched picture", nullptr,
         [&](Recording& r) {
             r.Draw(*picture, box.Bounds, ToDevice * Affine::From({150, 100}, 0, {1.5f, 1}), Paint{});
         },
         false},
        {"a stretched picture in a rounded mask", &rounded,
         [&](Recording& r) {
             r.Draw(*picture, box.Bounds, ToDevice * Affine::From({150, 100}, 0, {1.5f, 1}), Paint{});
         },
         true},
        {"a stretched picture mirrored", nullptr,
         [&](Recording& r) {
             r.Draw(*picture, box.Bounds, ToDevice * Affine::From({150, 100}, 0, {-1.5f, 1}), Paint{});
         },
         true},
        {"a turned picture", nullptr, [&](Recording& r) { r.Draw(*picture, box.Bounds, tilted, Paint{}); }, false},
        {"a picture turned within a degree", nullptr,
         [&](Recording& r) { r.Draw(*picture, box.Bounds, nearlyUpright, Paint{}); }, false},
        {"a large faint picture turned within a degree", nullptr,
         [&](Recording& r) {
             r.Draw(*glow, box.Bounds, nearlyUpright, Paint::Solid({1, 1, 1, 0.5f}));
         },
         true},
        {"a turned picture in a square mask", &square,
         [&](Recording& r) { r.Draw(*picture, box.Bounds, tilted, Paint{}); }, false},
        {"a turned picture in a rounded mask", &rounded,
         [&](Recording& r) { r.Draw(*picture, box.Bounds, tilted, Paint{}); }, true},
        {"a turned shadow", nullptr, [&](Recording& r) { r.Shadow(Card, 12, tilted, Plum); }, false},
        {"a turned shadow in a rounded mask", &rounded, [&](Recording& r) { r.Shadow(Card, 12, tilted, Plum); }, true},
        {"a turned fill", nullptr, [&](Recording& r) { r.Fill(Card, tilted, Paint::Solid(Rose)); }, false},
        {"a turned blend", nullptr,
         [&](Recording& r) {
             r.Fill(Card, tilted, {Rose, Plum, 90});
         },
         false},
        {"a short turned blend", nullptr,
         [&](Recording& r) {
             r.Fill({Rect::FromSize({-20, -10}, {40, 20})}, tilted, {Rose, Plum, 90});
         },
         true},
        {"an upright blend", nullptr,
         [&](Recording& r) {
             r.Fill(Card, ToDevice, {Rose, Plum, 90});
         },
         false},
    };
    for (const Case& c : cases) {
        RetainingPainter front;
        Recording recording(front, Page);
        if (c.Mask)
            recording.PushClip(*c.Mask, ToDevice * Affine::From({150, 100}));
        const int begin = recording.Size();
        c.Draw(recording);
        EXPECT_EQ(recording.Samples({begin, recording.Size()}), c.Whole) << c.What;
    }
}

} // namespace
} // namespace Quorvel::Host
