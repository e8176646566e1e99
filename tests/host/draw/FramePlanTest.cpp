#include "host/draw/frame/FramePlan.h"
#include "PaintingCases.h"
#include "host/base/Global.h"
#include "host/draw/frame/PictureMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace Quorvel::Host {
namespace {

using namespace PaintingCases;

const PixelRect Page{0, 0, Width, Height};
constexpr Color Night{0.13f, 0.08f, 0.17f, 1};
constexpr Color Rose{0.88f, 0.27f, 0.48f, 1};
constexpr Color Plum{0.23f, 0.13f, 0.27f, 1};
constexpr Color Gold{0.96f, 0.78f, 0.4f, 1};
constexpr Color Mint{0.25f, 0.66f, 0.55f, 1};

// How often the plan had a call painted, told by its colour, and under which of its own clips.
struct Played
{
    int Times = 0;
    std::vector<PixelRect> Pieces;
    bool Holed = false;
};

// A call is told by its colour.
std::uint32_t PixelKey(Color color)
{
    const auto byte = [](float value) { return static_cast<std::uint32_t>(std::lround(value * 255)); };
    return byte(color.R) << 24 | byte(color.G) << 16 | byte(color.B) << 8 | byte(color.A);
}

// Stands in front of the painter and notes what reaches it. The plan's own clips are whole pixels in device space.
class Tally final : public Painter
{
public:
    explicit Tally(Painter& real) : _real(real) {}

    void Fill(const RoundedRect& shape, const Affine& toDevice, const Paint& paint) override
    {
        Note(paint.From);
        _real.Fill(shape, toDevice, paint);
    }
    void Stroke(const RoundedRect& shape, float width, const Affine& toDevice, const Paint& paint) override
    {
        Note(paint.From);
        _real.Stroke(shape, width, toDevice, paint);
    }
    void Shadow(const RoundedRect& shape, float blur, const Affine& toDevice, Color color) override
    {
        Note(color);
        _real.Shadow(shape, blur, toDevice, color);
    }
    void Draw(const Raster& raster, Rect frame, const Affine& toDevice, const Paint& tint) override
    {
        Note(tint.From);
        _real.Draw(raster, frame, toDevice, tint);
    }
    void PushClip(const RoundedRect& shape, const Affine& toDevice) override
    {
        _clips.push_back({toDevice == Affine{} ? PixelRect::Inside(shape.Bounds) : PixelRect{}, false});
        _real.PushClip(shape, toDevice);
    }
    void PushHole(const RoundedRect& shape, const Affine& toDevice) override
    {
        _clips.push_back({{}, toDevice == Affine{}});
        _real.PushHole(shape, toDevice);
    }
    void PopClip() override
    {
        _clips.pop_back();
        _real.PopClip();
    }
    bool DrawThenFill(const Raster& raster, Rect frame, const Affine& toDevice, const Paint& tint,
                      const RoundedRect& shape, const Affine& fillToDevice, const Paint& paint) override
    {
        if (!_real.DrawThenFill(raster, frame, toDevice, tint, shape, fillToDevice, paint))
            return false;
        Note(tint.From);
        Note(paint.From);
        ++Together;
        return true;
    }
    bool CanShow(Rect rect, const Affine& toDevice) const override { return _real.CanShow(rect, toDevice); }
    void Flush() override { _real.Flush(); }

    std::map<std::uint32_t, Played> Calls;
    // Pictures put on with the fill over them.
    int Together = 0;

private:
    void Note(Color color)
    {
        Played& played = Calls[PixelKey(color)];
        ++played.Times;
        for (const auto& [piece, hole] : _clips) {
            if (!piece.IsEmpty())
                played.Pieces.push_back(piece);
            played.Holed |= hole;
        }
    }

    Painter& _real;
    // The plan's own clips, or nothing for another; and whether each is a hole of the plan's.
    std::vector<std::pair<PixelRect, bool>> _clips;
};

// A graphic of a frame, back to front: some calls, or where a mask begins or ends.
struct Graphic
{
    const char* Name;
    std::function<void(Painter&)> Draw;
    bool Mask = false;
};

struct Frame
{
    Bitmap Picture;
    std::map<std::uint32_t, Played> Calls;
    std::vector<PixelRect> Painted;
    int Together = 0;
};

// Paints the graphics over what the target holds, as the renderer does, and checks that the picture is the one painted
// in full.
Frame Paint(const std::vector<Graphic>& graphics, Bitmap& target, LastPicture& last, bool whole = false)
{
    const auto real = Painter::On(target);
    Tally tally(*real);
    Recording recording(tally, Page);
    std::vector<FrameItem> items;
    int masks = 0;
    for (const Graphic& graphic : graphics) {
        const int begin = recording.Size();
        graphic.Draw(recording);
        // A graphic that draws nothing is no item, as in the renderer.
        if (graphic.Mask)
            masks += recording[recording.Size() - 1].What == PainterCall::Kind::PopClip ? -1 : 1;
        else if (recording.Size() > begin)
            items.push_back({graphic.Name, {begin, recording.Size()}, masks == 0});
    }
    tally.Calls.clear();
    FramePlan::Paint(recording, items, target, tally, &last, whole);
    Bitmap full(Width, Height);
    const auto fullPainter = Painter::On(full);
    recording.Play({0, recording.Size()}, *fullPainter);
    fullPainter->Flush();
    EXPECT_EQ(Differences(target, full), 0);
    return {std::move(full), std::move(tally.Calls), last.Painted(), tally.Together};
}

Graphic Filled(const char* name, Rect device, Color color, float radius = 0)
{
    return {name, [=](Painter& painter) {
                painter.Fill({FromDevice(device).Bounds, CornerRadii{radius}}, ToDevice, Paint::Solid(color));
            }};
}

// Translucent gold rays 120 pixels across, turned about (150, 100) by `turn`, drawn while `shown`.
Graphic TurningRays(const float& turn, const bool& shown)
{
    auto rays = std::make_shared<Raster>();
    rays->Width = rays->Height = 120;
    rays->Ink = Bitmap(120, 120);
    std::ranges::fill(rays->Ink.Pixels(), 0xB0F0C080);
    return {"Rays", [rays, &turn, &shown](Painter& painter) {
                if (shown)
                    painter.Draw(*rays, Rect::FromSize({-60, -60}, {120, 120}),
                                 ToDevice * Affine::From({150, 100}, turn), Paint::Solid(Gold));
            }};
}

int Times(const Frame& frame, Color color)
{
    const auto found = frame.Calls.find(PixelKey(color));
    return found == frame.Calls.end() ? 0 : found->second.Times;
}

const Played& Of(const Frame& frame, Color color)
{
    static const Played none;
    const auto found = frame.Calls.find(PixelKey(color));
    return found == frame.Calls.end() ? none : found->second;
}

class FramePlanTest : public testing::Test
{
protected:
    ~FramePlanTest() override { Global<PictureMemory>().Release(); }
};

// Each scene is painted in full, then changed and painted again over the first picture: both come out as painted in
// full, and what the plan leaves out is left out.
TEST_F(FramePlanTest, EachSceneComesOutAsPaintedInFullAndLeavesOutWhatItMay)
{
    const Rect screen = Rect::FromSize({0, 0}, {Width, Height});
    const Rect card = Rect::FromSize({80, 40}, {120, 110});
    Color changing = Rose;
    const Graphic page = Filled("Page", screen, Night);
    const Graphic behind{"Behind", [&](Painter& painter) {
                             painter.Fill({FromDevice(Rect::FromSize({100, 60}, {60, 50})).Bounds, CornerRadii{8}},
                                          ToDevice, Paint::Solid(changing));
                         }};
    const Graphic spot{
        "Spot", [&](Painter& painter) {
            painter.Fill(FromDevice(Rect::FromSize({60, 90}, {16, 16})), ToDevice, Paint::Solid(changing));
        }};
    const auto mask = [](const char* name, float radius) {
        return Graphic{name,
                       [=](Painter& painter) {
                           painter.PushClip(
                               {FromDevice(Rect::FromSize({90, 50}, {90, 70})).Bounds, CornerRadii{radius}}, ToDevice);
                       },
                       true};
    };
    const Graphic end{"End", [](Painter& painter) { painter.PopClip(); }, true};
    // Its stored part starts a pixel in, which stretched lands between pixels.
    const auto stretchedCard = std::make_shared<Raster>();
    stretchedCard->Width = stretchedCard->Height = 40;
    stretchedCard->Left = 1;
    stretchedCard->Ink = Bitmap(38, 40);
    stretchedCard->Opaque = true;
    std::ranges::fill(stretchedCard->Ink.Pixels(), 0xff604020);
    const Graphic turnedMask{
        "Turned mask",
        [](Painter& painter) {
            painter.PushClip({Rect::FromSize({-140, -95}, {280, 190})}, ToDevice * Affine::From({150, 100}, 10));
        },
        true};

    struct Case
    {
        const char* What;
        std::vector<Graphic> Graphics;
        std::function<void(const Frame&)> Check;
        bool Whole = false;
    };
    const std::vector<Case> cases{
        {"an opaque card over its shadow",
         {page,
          {"Card",
           [&](Painter& painter) {
               painter.Shadow({FromDevice(card).Bounds, CornerRadii{16}}, 12, ToDevice, Plum);
               painter.Fill({FromDevice(card).Bounds, CornerRadii{16}}, ToDevice, Paint::Solid(Gold));
           }}},
         [](const Frame& frame) {
             // Its own fill takes the middle out of its shadow, which is painted once, through holes.
             const Played& shadow = Of(frame, Plum);
             EXPECT_EQ(shadow.Times, 1);
             EXPECT_TRUE(shadow.Holed);
         },
         true},
        {"a full-screen cover",
         {page, behind, Filled("Cover", screen, Gold)},
         [](const Frame& frame) {
             EXPECT_TRUE(frame.Painted.empty());
             EXPECT_EQ(Times(frame, Night), 0);
         }},
        {"a translucent fill that hides nothing",
         {page, behind, Filled("Veil", screen, Gold.WithAlpha(0.5f))},
         [](const Frame& frame) {
             EXPECT_FALSE(frame.Painted.empty());
             EXPECT_EQ(Times(frame, Mint), 1);
             EXPECT_EQ(Times(frame, Gold.WithAlpha(0.5f)), 1);
         }},
        {"a fill inside a square mask",
         {page, behind, mask("Window", 0), Filled("Inside", screen, Gold), end},
         [](const Frame& frame) { EXPECT_TRUE(frame.Painted.empty()); }},
        {"a fill inside a rounded mask",
         {page, behind, mask("Window", 30), Filled("Inside", screen, Gold), end},
         [](const Frame& frame) { EXPECT_FALSE(frame.Painted.empty()); }},
        {"an outline in a turned mask beside what hides part of it",
         {page,
          turnedMask,
          {"Round",
           [](Painter& painter) {
               painter.Fill({FromDevice(Rect::FromSize({40, 70}, {160, 50})).Bounds, CornerRadii{16}}, ToDevice,
                            {Plum, Rose, 90});
           }},
          end,
          Filled("Hider", Rect::FromSize({120, 20}, {150, 160}), Gold),
          spot},
         [](const Frame& frame) {
             // Under the mask too it is cut where the change is, at any side, and not at all where the hider covers it.
             const Played& round = Of(frame, Plum);
             ASSERT_EQ(round.Times, 1);
             EXPECT_FALSE(round.Pieces.empty());
             for (const PixelRect& piece : round.Pieces)
                 EXPECT_TRUE(piece.Left > 0 && piece.Right <= 120 && piece.Top >= 88 && piece.Bottom <= 108);
         }},
        {"an opaque picture stretched to edges between pixels, touched by a change",
         {page,
          {"Card",
           [&](Painter& painter) {
               painter.Draw(*stretchedCard, FromDevice(Rect::FromSize({50, 50}, {100, 90})).Bounds, ToDevice,
                            Paint::Solid(Gold));
           }},
          spot},
         [](const Frame& frame) {
             // The painter's own too, its edges put on through what they cover: cut where the change is.
             const Played& drawn = Of(frame, Gold);
             EXPECT_EQ(drawn.Times, 1);
             EXPECT_FALSE(PixelRegion::Around(frame.Painted, 8, 0).Contains({50, 50, 150, 140}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Bitmap target = Backdrop();
        LastPicture last;
        changing = Rose;
        Paint(c.Graphics, target, last, true);
        changing = Mint;
        const Frame frame = Paint(c.Graphics, target, last, c.Whole);
        c.Check(frame);
    }
}

// Under rays that turn every frame, what lies beneath is pasted from a copy kept of the screen: those calls are not
// painted again, until one of them changes.
TEST_F(FramePlanTest, WhatAFrameSharesWithTheLastIsPastedFromTheCopy)
{
    const Rect screen = Rect::FromSize({0, 0}, {Width, Height});
    Color town = Night;
    float turn = 0;
    const bool rayed = true;
    const std::vector<Graphic> graphics{
        {"Town", [&](Painter& painter) { painter.Fill(FromDevice(screen), ToDevice, Paint::Solid(town)); }},
        // See-through, so that the town shows beneath the rays.
        Filled("Sheet", Rect::FromSize({10, 10}, {280, 180}), Plum.WithAlpha(0.8f), 20),
        Filled("Shade", screen, Night.WithAlpha(0.5f)),
        TurningRays(turn, rayed),
    };
    Bitmap target = Backdrop();
    LastPicture last;
    Paint(graphics, target, last, true);
    std::vector<bool> townPainted;
    for (int count = 0; count < 6; ++count) {
        turn += 9;
        if (count == 4)
            town = {0.2f, 0.1f, 0.3f, 1};
        const Frame frame = Paint(graphics, target, last);
        townPainted.push_back(Times(frame, town) > 0);
    }
    // Painted once more as the copy is made, then pasted; painted again when it changes, until a new copy pays.
    EXPECT_EQ(townPainted, (std::vector{true, false, false, false, true, true}));
}

// As the loading screen fades over the first page: a shade fading in over the town, which the copy holds, and over it
// a backdrop under a clip of its box fading out beneath a veil. The shade goes on with the paste and the veil with the
// backdrop, and the picture is the one painted in full.
TEST_F(FramePlanTest, AFillOverAPictureGoesOnWithIt)
{
    const Rect screen = Rect::FromSize({0, 0}, {Width, Height});
    auto backdrop = std::make_shared<Raster>();
    backdrop->Width = Width;
    backdrop->Height = Height;
    backdrop->Ink = Backdrop();
    for (std::uint32_t& pixel : backdrop->Ink.Pixels())
        pixel |= 0xff000000u;
    backdrop->Opaque = true;
    float shade = 0.3f;
    float fade = 1;
    const std::vector<Graphic> graphics{
        {"Town", [&](Painter& painter) { painter.Fill(FromDevice(screen), ToDevice, Paint::Solid(Rose)); }},
        // Enough beneath the shade for the copy to pay.
        Filled("Haze", screen, Gold.WithAlpha(0.4f)),
        Filled("Sheet", Rect::FromSize({10, 10}, {280, 180}), Plum.WithAlpha(0.8f), 20),
        {"Shade",
         [&](Painter& painter) { painter.Fill(FromDevice(screen), ToDevice, Paint::Solid(Night.WithAlpha(shade))); }},
        {"Backdrop",
         [&](Painter& painter) {
             painter.PushClip(FromDevice(screen), ToDevice);
             painter.Draw(*backdrop, FromDevice(screen).Bounds, ToDevice, Paint::Solid(Color{1, 1, 1, fade}));
             painter.PopClip();
         }},
        {"Veil",
         [&](Painter& painter) {
             painter.Fill(FromDevice(screen), ToDevice,
                          Host::Paint{Mint.WithAlpha(0.25f * fade), Night.WithAlpha(0.92f * fade), 90});
         }},
    };
    Bitmap target = Backdrop();
    LastPicture last;
    std::vector<int> together{Paint(graphics, target, last, true).Together};
    for (int count = 0; count < 4; ++count) {
        shade += 0.1f;
        fade -= 0.2f;
        together.push_back(Paint(graphics, target, last).Together);
    }
    EXPECT_EQ(together, (std::vector{1, 2, 2, 2, 2}));
}

// As the terms popup closes over the loading screen: a shade straight down fading out over the town, which the copy
// holds, and an opaque panel in front of both, cut out of the paste and the shade alike. The shade goes on with the
// paste through the panel's hole, a row's colour wherever the hole splits the row, and the picture is the one painted
// in full.
TEST_F(FramePlanTest, AShadeGoesOnWithThePasteThroughThePanelsHole)
{
    const Rect screen = Rect::FromSize({0, 0}, {Width, Height});
    float shade = 0.8f;
    const std::vector<Graphic> graphics{
        Filled("Town", screen, Rose),
        // Enough beneath the shade for the copy to pay.
        Filled("Haze", screen, Gold.WithAlpha(0.4f)),
        Filled("Mist", screen, Mint.WithAlpha(0.2f)),
        {"Shade",
         [&](Painter& painter) {
             painter.Fill(FromDevice(screen), ToDevice,
                          Host::Paint{Mint.WithAlpha(0.3f * shade), Night.WithAlpha(0.9f * shade), 90});
         }},
        Filled("Panel", Rect::FromSize({60, 30}, {170, 130}), Plum),
    };
    Bitmap target = Backdrop();
    LastPicture last;
    Paint(graphics, target, last, true);
    std::vector<int> together;
    std::vector<bool> holed;
    for (int count = 0; count < 4; ++count) {
        shade -= 0.15f;
        const Frame frame = Paint(graphics, target, last);
        together.push_back(frame.Together);
        holed.push_back(Of(frame, Mint.WithAlpha(0.3f * shade)).Holed);
    }
    EXPECT_EQ(together, (std::vector{1, 1, 1, 1}));
    EXPECT_EQ(holed, (std::vector{true, true, true, true}));
}

// Under the turning rays, a badge on the town changes as its art arrives, and a tint on the town's edge comes and goes;
// then the rays go as the badge changes once more: the copy is painted again where they are and pasted, where the town,
// the sheet and the shade would otherwise be painted again on the screen.
TEST_F(FramePlanTest, AChangeInsideTheCopyIsMendedWhereItIs)
{
    const Rect screen = Rect::FromSize({0, 0}, {Width, Height});
    Color badge = Rose;
    bool tinted = false;
    bool rayed = true;
    float turn = 0;
    const std::vector<Graphic> graphics{
        Filled("Town", screen, Night),
        {"Badge",
         [&](Painter& painter) {
             painter.Fill({FromDevice(Rect::FromSize({20, 150}, {24, 24})).Bounds, CornerRadii{6}}, ToDevice,
                          Paint::Solid(badge));
         }},
        {"Tint",
         [&](Painter& painter) {
             if (tinted)
                 painter.Fill(FromDevice(Rect::FromSize({250, 20}, {30, 40})), ToDevice, Paint::Solid(Rose));
         }},
        Filled("Sheet", Rect::FromSize({10, 10}, {280, 180}), Plum.WithAlpha(0.8f), 20),
        Filled("Shade", screen, Night.WithAlpha(0.5f)),
        TurningRays(turn, rayed),
    };
    Bitmap target = Backdrop();
    LastPicture last;
    Paint(graphics, target, last, true);
    std::vector<bool> townPainted;
    for (int count = 0; count < 6; ++count) {
        turn += 9;
        badge = count == 2 ? Mint : count == 3 ? Plum : count == 5 ? Rose : badge;
        tinted = count == 4;
        rayed = count < 5;
        const Frame frame = Paint(graphics, target, last);
        townPainted.push_back(Times(frame, Night) > 0 || Times(frame, badge) > 0);
    }
    // Painted once more as the copy is made, then pasted, the changes among them painted on the copy alone.
    EXPECT_EQ(townPainted, (std::vector{true, false, false, false, false, false}));
}

// Beneath a cover of the whole screen a page is being built, its calls coming and going, while a shade fades in over
// the cover: the copy of the cover is kept through all of that, until the cover goes and the page shows.
TEST_F(FramePlanTest, WhatAWholeCoverHidesDoesNotSpoilTheCopyAboveIt)
{
    const Rect screen = Rect::FromSize({0, 0}, {Width, Height});
    int built = 1;
    bool covered = true;
    float shade = 0.2f;
    const std::vector<Graphic> graphics{
        {"Page",
         [&](Painter& painter) {
             painter.Fill(FromDevice(screen), ToDevice, Paint::Solid(Night));
             for (int row = 0; row < built; ++row)
                 painter.Fill(FromDevice(Rect::FromSize({20, 20.f + 30 * row}, {200, 20})), ToDevice,
                              Paint::Solid(Mint));
         }},
        {"Cover",
         [&](Painter& painter) {
             if (covered)
                 painter.Fill(FromDevice(screen), ToDevice, Paint::Solid(Gold));
         }},
        // Over the whole cover: more than two pastes to paint again.
        Filled("Sheet", screen, Plum.WithAlpha(0.6f)),
        Filled("Glow", screen, Mint.WithAlpha(0.3f)),
        {"Shade",
         [&](Painter& painter) { painter.Fill(FromDevice(screen), ToDevice, Paint::Solid(Rose.WithAlpha(shade))); }},
    };
    Bitmap target = Backdrop();
    LastPicture last;
    Paint(graphics, target, last, true);
    std::vector<bool> coverPainted;
    for (int count = 0; count < 6; ++count) {
        shade += 0.1f;
        ++built;
        covered = count < 4;
        const Frame frame = Paint(graphics, target, last);
        coverPainted.push_back(Times(frame, Gold) > 0 || Times(frame, Mint) > 0);
    }
    // The copy made as the first picture was painted in full is pasted; without the cover the page is painted again.
    EXPECT_EQ(coverPainted, (std::vector{false, false, false, false, true, true}));
}

} // namespace
} // namespace Quorvel::Host
