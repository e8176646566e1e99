/*
 * Checks that the painter's table of paths, the paths it really takes and the pixels they give
 * agree. Calls lists sample draws; CallsOf records what each asks of a painter, and ChoiceFor
 * works out the table's row for each recorded call. The first test needs the samples to meet every
 * row, then compares each painted whole with itself painted under cuts. The second compares the
 * rows with the paths taken, and the third walks combinations of its own to compare the table with
 * what the kinds give. A new row therefore needs both a sample in Calls and a combination in the
 * third test.
 */
#include "host/draw/cairo/PaintPaths.h"
#include "PaintingCases.h"
#include "host/draw/frame/Recording.h"

#include <cmath>
#include <gmock/gmock.h>
#include <optional>
#include <set>
#include <string>
#include <tuple>

namespace Quorvel::Host {
namespace {

using namespace PaintingCases;

// Translucent, with no two neighbours alike, so that a sample taken a pixel over shows.
std::shared_ptr<Raster> Speckled(int width, int height, bool opaque)
{
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // A translucent alpha runs from 60 to 255. A step right adds 7 and a step down 13,
            // wrapping at 196: at (27, 1) the sum 189 + 13 = 202 wraps to 6, which makes the alpha
            // 66.
            const std::uint32_t alpha = opaque ? 255 : 60 + static_cast<std::uint32_t>(x * 7 + y * 13) % 196;
            // Colours are stored already multiplied by their alpha, so no channel may exceed it.
            // At (27, 1) the red value 838 wraps to 70, and 70 * 66 / 255 gives 18, below the
            // alpha of 66.
            const auto channel = [alpha](int value) { return static_cast<std::uint32_t>(value % 256) * alpha / 255; };
            bitmap.Row(y)[x] = alpha << 24 | channel(x * 31 + y) << 16 | channel(y * 19) << 8 | channel(x * y + 5);
        }
    // No alpha is below 60, so there is no empty border to trim and the raster keeps the whole
    // bitmap.
    return Raster::Trimmed(std::move(bitmap));
}

// One colour at alphas with no two neighbours alike, each pixel given by its alpha alone, as the halo's rays are: the
// turned blit reads such a picture through its alphas once it has seen it.
std::shared_ptr<Raster> OneColoured(int width, int height)
{
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Covers the full range from 0 to 255, unlike the speckled picture's, so some pixels
            // are wholly clear and some wholly opaque.
            const auto alpha = static_cast<std::uint32_t>(x * 11 + y * 5) % 256;
            const auto channel = [alpha](std::uint32_t value) { return value * alpha / 255; };
            // The three values are fixed, so equal alphas give equal pixels: an alpha of 128 gives
            // 125, 110 and 75 wherever it occurs. A colour that varied with x or y would make this
            // a picture like any other.
            bitmap.Row(y)[x] = alpha << 24 | channel(250) << 16 | channel(220) << 8 | channel(150);
        }
    return Raster::Trimmed(std::move(bitmap));
}

// The picture with a margin of nothing around it, which the raster leaves out: stretched, its stored part's edges
// fall between pixels.
std::shared_ptr<Raster> Framed(const Raster& inside)
{
    // Three empty pixels on each side, so a picture of 120 by 90 becomes one of 126 by 96. Drawn
    // 180 wide, each pixel takes about 1.43 on the screen and the margin about 4.29, which puts
    // the stored part's edge between pixels.
    Bitmap bitmap(inside.Ink.Width() + 6, inside.Ink.Height() + 6);
    for (int y = 0; y < inside.Ink.Height(); ++y)
        std::copy_n(inside.Ink.Row(y), inside.Ink.Width(), bitmap.Row(y + 3) + 3);
    return Raster::Trimmed(std::move(bitmap));
}

struct Call
{
    const char* Name;
    // Run many times over, on a Recording as well as on painters of bitmaps, so it has to make the
    // same calls each time.
    std::function<void(Painter&)> Draw;
    // The picture it draws, if any.
    const Raster* Picture = nullptr;
};

Call Picture(const char* name, const std::shared_ptr<Raster>& raster, Rect frame, const Affine& toDevice, Color tint)
{
    // The function copies the shared pointer, so the plain pointer beside it stays good for as
    // long as the call, or a copy of it, lives.
    return {name, [=](Painter& p) { p.Draw(*raster, frame, toDevice, Paint::Solid(tint)); }, raster.get()};
}

// One call for each row of the painter's table: Cairo's fills, the fills and blends put on through their coverage, the
// blends repeated along an axis, shadows, and the pictures the painter turns or stretches itself, a hair off upright
// and mirrored too.
std::vector<Call> Calls()
{
    const Color plum{0.45f, 0.2f, 0.5f, 1}, night{0.1f, 0.05f, 0.15f, 1};
    // Like the other shapes here it is centred on the origin, so that a placing turns or mirrors
    // it about its own middle.
    const RoundedRect card{Rect::FromSize({-70, -60}, {140, 120}), CornerRadii{18}};
    // A blend down the band has 48 pixels to run, where one down the card has 120; that is what
    // makes it a short one.
    const RoundedRect band{Rect::FromSize({-80, -24}, {160, 48}), CornerRadii{14}};
    // The origin lies between pixels, so even a shape that is not turned has edges off the pixel
    // grid: the card's left one falls at 150.3 - 70 = 80.3.
    const Affine middle = ToDevice * Affine::From({150.3f, 99.6f});
    const Affine tilted = ToDevice * Affine::From({140.5f, 90.25f}, 12);
    const Affine mirrored = ToDevice * Affine::From({150.3f, 99.6f}, 0, {-1, 1});
    // Over the card's 140 pixels such a turn lifts an edge by about 1.7, so the shape looks
    // upright but its edges do cross rows.
    const Affine nearlyUpright = ToDevice * Affine::From({150.3f, 99.6f}, 0.7f);
    // Static, so that each list made here draws the very same rasters, and what the painter learns
    // of a picture on one drawing can serve the next.
    static const auto halo = Speckled(330, 320, false);
    static const auto sparkle = Speckled(60, 50, false);
    static const auto art = Speckled(120, 90, true);
    static const auto framedArt = Framed(*art);
    static const auto rays = OneColoured(330, 320);
    // This frame and the next are as large as the bitmaps they are used with, so those pictures
    // are turned without being stretched. The cases that stretch give frames of their own, such as
    // 82.2 for a width of 60, which is 1.37 times.
    const Rect haloFrame = Rect::FromSize({-165, -160}, {330, 320});
    const Rect sparkleFrame = Rect::FromSize({-30, -25}, {60, 50});
    return {
        {"an opaque rounded fill", [=](Painter& p) { p.Fill(card, middle, Paint::Solid(plum)); }},
        {"a translucent rounded fill", [=](Painter& p) { p.Fill(card, middle, Paint::Solid(plum.WithAlpha(0.6f))); }},
        {"an opaque fill with corners of their own",
         [=](Painter& p) {
             // The radii go clockwise from the top left. All four differ, so a corner drawn with
             // another's radius would show.
             p.Fill({card.Bounds, CornerRadii{18.4f, 2.6f, 7.3f, 30}}, middle, Paint::Solid(plum));
         }},
        {"an opaque fill with one square corner",
         [=](Painter& p) {
             // The zero makes the top right corner square while the other three stay round, so
             // neither a plain rectangle nor four arcs would do.
             p.Fill({card.Bounds, CornerRadii{18.4f, 0, 7.3f, 30}}, middle, Paint::Solid(plum));
         }},
        {"a tilted opaque fill", [=](Painter& p) { p.Fill(card, tilted, Paint::Solid(plum)); }},
        {"a tilted translucent fill", [=](Painter& p) { p.Fill(card, tilted, Paint::Solid(night.WithAlpha(0.3f))); }},
        {"a blend down",
         [=](Painter& p) {
             p.Fill(card, middle, {plum, night, 90});
         }},
        {"a blend across",
         [=](Painter& p) {
             p.Fill(card, middle, {plum, night, 0});
         }},
        {"a translucent blend across",
         [=](Painter& p) {
             p.Fill(card, middle, {night.WithAlpha(0.1f), night.WithAlpha(0.8f), 0});
         }},
        {"a tilted blend",
         [=](Painter& p) {
             p.Fill(card, tilted, {plum, night, 90});
         }},
        {"a tilted translucent blend",
         [=](Painter& p) {
             p.Fill(card, tilted, {night.WithAlpha(0.1f), plum.WithAlpha(0.8f), 200});
         }},
        {"a square blend across",
         [=](Painter& p) {
             p.Fill({card.Bounds}, middle, {plum, night, 0});
         }},
        {"a square blend at a slant",
         [=](Painter& p) {
             p.Fill({card.Bounds}, middle, {plum, night, 30});
         }},
        {"a short square blend",
         [=](Painter& p) {
             p.Fill({Rect::FromSize({-20, -15}, {40, 30})}, middle, {plum, night, 0});
         }},
        {"a short blend down",
         [=](Painter& p) {
             p.Fill(band, middle, {plum, night, 90});
         }},
        {"a short translucent blend at a slant",
         [=](Painter& p) {
             p.Fill(band, middle, {night.WithAlpha(0.2f), plum.WithAlpha(0.9f), 40});
         }},
        {"a short tilted blend",
         [=](Painter& p) {
             p.Fill(band, tilted, {plum, night, 90});
         }},
        {"a mirrored blend down",
         [=](Painter& p) {
             // Mirroring left to right leaves a blend that runs down as it was, while the one
             // across, further on, comes out running the other way.
             p.Fill(card, mirrored, {plum, night, 90});
         }},
        {"an upright stroke in a short blend",
         [=](Painter& p) {
             p.Stroke(band, 6, middle, {plum, night, 90});
         }},
        {"a tilted stroke in a short blend",
         [=](Painter& p) {
             p.Stroke(band, 6, tilted, {night.WithAlpha(0.3f), plum, 90});
         }},
        {"an upright blend at a slant",
         [=](Painter& p) {
             p.Fill(card, middle, {plum, night, 30});
         }},
        {"a mirrored blend",
         [=](Painter& p) {
             p.Fill(card, mirrored, {plum, night, 0});
         }},
        {"a stroke", [=](Painter& p) { p.Stroke(card, 5.5f, tilted, Paint::Solid(plum)); }},
        {"an upright stroke", [=](Painter& p) { p.Stroke(card, 5.5f, middle, Paint::Solid(plum.WithAlpha(0.7f))); }},
        {"an upright stroke in a blend",
         [=](Painter& p) {
             p.Stroke(card, 9, middle, {plum, night, 90});
         }},
        {"an upright stroke in a slanted blend",
         [=](Painter& p) {
             p.Stroke(card, 9, middle, {plum, night, 30});
         }},
        {"a tilted stroke in a blend",
         [=](Painter& p) {
             p.Stroke(card, 9, tilted, {plum, night, 90});
         }},
        {"a mirrored shadow", [=](Painter& p) { p.Shadow(card, 12, mirrored, night.WithAlpha(0.5f)); }},
        {"an upright shadow", [=](Painter& p) { p.Shadow(card, 12, middle, night.WithAlpha(0.5f)); }},
        {"a tilted shadow", [=](Painter& p) { p.Shadow(card, 12, tilted, night.WithAlpha(0.5f)); }},
        {"a shadow a degree off upright",
         [=](Painter& p) { p.Shadow(card, 12, nearlyUpright, night.WithAlpha(0.5f)); }},
        {"a tilted shadow under its card",
         [=](Painter& p) {
             // The one sample that draws twice: it gives two rows, the shadow's first and then the
             // fill's, and the paths taken must come in that order too.
             p.Shadow(card, 12, tilted, night);
             p.Fill(card, tilted, Paint::Solid(plum));
         }},
        {"a translucent rectangle",
         [=](Painter& p) {
             // FromDevice undoes ToDevice, so this covers the target exactly, from corner to
             // corner, with no edge inside it.
             p.Fill(FromDevice({{0, 0}, {Width, Height}}), ToDevice, Paint::Solid(night.WithAlpha(0.4f)));
         }},
        Picture("a large faint turned picture", halo, haloFrame, ToDevice * Affine::From({150, 100}, 15),
                {1, 1, 1, 0.5f}),
        Picture("a large faint turned picture of one colour", rays, haloFrame, ToDevice * Affine::From({150, 100}, 15),
                {1, 1, 1, 0.5f}),
        Picture("a large faint turned picture of one colour in another", rays, haloFrame,
                ToDevice * Affine::From({148.6f, 101.2f}, -23), {1, 0.8f, 0.4f, 0.6f}),
        Picture("a large faint picture a degree off upright", halo, haloFrame, nearlyUpright, {1, 1, 1, 0.5f}),
        Picture("a large faint mirrored picture, stretched", halo, Rect::FromSize({-180, -170}, {360, 340}), mirrored,
                {1, 1, 1, 0.5f}),
        Picture("a turned picture, smoothed", sparkle, sparkleFrame, ToDevice * Affine::From({120.4f, 95.3f}, -33),
                {1, 1, 1, 1}),
        Picture("an upright picture grown, fading at its edges", sparkle,
                Rect::FromSize({-41.1f, -34.25f}, {82.2f, 68.5f}), middle, {1, 1, 1, 0.7f}),
        Picture("an upright picture shrunk, fading at its edges", halo, Rect::FromSize({-103, -99.5f}, {206, 199}),
                middle, {1, 0.9f, 0.8f, 1}),
        Picture("an opaque picture stretched, its edges kept", art, Rect::FromSize({-90, -67.5f}, {180, 135}), middle,
                {1, 1, 1, 1}),
        Picture("a picture a degree off upright, smoothed", sparkle, sparkleFrame,
                ToDevice * Affine::From({120.4f, 95.3f}, 0.8f), {1, 1, 1, 1}),
        Picture("a picture stretched a degree off upright", art, Rect::FromSize({-90, -67.5f}, {180, 135}),
                ToDevice * Affine::From({150.3f, 99.6f}, -1.2f), {1, 1, 1, 0.9f}),
        Picture("an opaque picture stretched, its edges between pixels", framedArt,
                Rect::FromSize({-90, -67.5f}, {180, 135}), middle, {1, 1, 1, 0.9f}),
        Picture("a mirrored picture stretched", sparkle, Rect::FromSize({-41.1f, -34.25f}, {82.2f, 68.5f}), mirrored,
                {1, 1, 1, 0.7f}),
        Picture("an opaque mirrored picture stretched", art, Rect::FromSize({-90, -67.5f}, {180, 135}), mirrored,
                {1, 1, 1, 1}),
        Picture("a mirrored picture at its size", art, Rect::FromSize({-60, -45}, {120, 90}), mirrored,
                {1, 1, 1, 0.8f}),
        Picture("a turned picture, stretched", sparkle, Rect::FromSize({-41.1f, -34.25f}, {82.2f, 68.5f}), tilted,
                {1, 1, 1, 1}),
        Picture("an upright picture at its size", art, Rect::FromSize({-60, -45}, {120, 90}), middle, {1, 1, 1, 0.8f}),
    };
}

// A box in device pixels that a call is cut to, or that is cut out of it. Its edges must lie on
// whole pixels: a pixel is then either kept or left out, whereas one covered in part would match
// neither the whole painting nor the backdrop.
struct Cut
{
    Rect Box;
    // Whether it leaves out the box, as the plan leaves out what an opaque call in front hides.
    bool Hole = false;
};

// Bands across the whole width: one through the middle, one a single row, one at the top; then the left half, and a
// box within the call, kept and left out.
std::vector<Cut> Cuts()
{
    // The last two are the same box, from 95 to 178 across and from 62 to 123 down, so between
    // them they check both sides of the same edges.
    return {{Band},
            {Rect::FromSize({0, 99}, {Width, 1})},
            {Rect::FromSize({0, 0}, {Width, 52})},
            {Rect::FromSize({0, 0}, {147, Height})},
            {Rect::FromSize({95, 62}, {83, 61})},
            {Rect::FromSize({95, 62}, {83, 61}), true}};
}

// The calls the painter is made for the case.
std::vector<PainterCall> CallsOf(const Call& call)
{
    Bitmap scratch(Width, Height);
    const auto front = Painter::On(scratch);
    // The recording stands in for the painter, so a sample's lambda needs no change to be listed
    // instead of painted. The scratch bitmap ends with this function and is never compared.
    Recording kept(*front, {0, 0, Width, Height});
    call.Draw(kept);
    // Copied out one by one, since the recording does not outlive this function.
    std::vector<PainterCall> calls;
    for (int index = 0; index < kept.Size(); ++index)
        calls.push_back(kept[index]);
    return calls;
}

// The row a call takes, as the painter works out its kind; none for one that draws nothing, or only opens or closes a
// clip.
std::optional<PathChoice> ChoiceFor(const PainterCall& call, const Raster* picture)
{
    using Kind = PainterCall::Kind;
    // This leans on the order of the enum: a kind declared after Draw counts as painting nothing.
    // A new kind that paints has to come before Draw and get a case below, or it would be skipped
    // here or taken for a picture by the default.
    if (call.What > Kind::Draw)
        return std::nullopt;
    // A picture is placed by its frame alone, with any corner radii dropped. An empty result means
    // that nothing would be drawn, and so there is no row to look for.
    const auto placed = Place(call.What == Kind::Draw ? RoundedRect{call.Shape.Bounds} : call.Shape, call.ToDevice);
    if (!placed)
        return std::nullopt;
    switch (call.What) {
    case Kind::Fill:
    case Kind::Stroke: {
        const Operation what = call.What == Kind::Fill ? Operation::Fill : Operation::Stroke;
        // Fills and strokes share one way of working out source and transform; the operation goes
        // along with them, as the table may give the two different paths.
        const auto [from, placing] = FillKind(what, *placed, call.Colors);
        return ChoosePath(what, from, placing);
    }
    case Kind::Shadow: {
        const auto [from, placing] = ShadowKind(*placed, call.ToDevice);
        return ChoosePath(Operation::Shadow, from, placing);
    }
    default: {
        // Only Draw gets here, the kinds after it having returned above. The raster comes from the
        // sample and not from the recorded call, and is null for a sample that names none.
        const auto [from, placing] = PictureKind(picture, call.Colors, *placed, call.Shape.Bounds, call.ToDevice);
        return ChoosePath(Operation::Picture, from, placing);
    }
    }
}

// The table's row for each call the painter made, unless it drew nothing.
std::vector<PathChoice> ChoicesOf(const Call& call)
{
    // Kept in the order of painting, without gaps for calls that have no row, so that the list can
    // be compared item by item with the paths taken.
    std::vector<PathChoice> choices;
    for (const PainterCall& made : CallsOf(call))
        if (const auto choice = ChoiceFor(made, call.Picture))
            choices.push_back(*choice);
    return choices;
}

Bitmap Painted(const Call& call, const std::vector<std::function<void(Painter&)>>& clips)
{
    Bitmap bitmap = Backdrop();
    const auto painter = Painter::On(bitmap);
    // Pushed in order, so a later clip lies inside the earlier ones. They are never popped: the
    // painter ends with them still open.
    for (const auto& clip : clips)
        clip(*painter);
    call.Draw(*painter);
    // The bitmap is handed back while the painter still exists, so the painter is flushed first
    // and nothing is left waiting for its end.
    painter->Flush();
    return bitmap;
}

// The renderer paints a frame only where it changed, with the masks' clips inside those of the region: every pixel must
// come out as in the frame painted whole, masks and all, wherever the call is cut.
TEST(Painter, EachPathCutAnywhereGivesThePixelsOfTheCallPaintedWhole)
{
    const RoundedRect mask{Rect::FromSize({-90, -55}, {180, 110}), CornerRadii{24}};
    // Has to lie wholly inside the turned mask for the last case to be a true hole. Seen from that
    // mask, turned by 17 degrees, its corners reach about 47 across and 40 down from the middle,
    // within the mask's 90 and 55.
    const RoundedRect small{Rect::FromSize({-40, -30}, {80, 60}), CornerRadii{12}};
    const Affine maskAt = ToDevice * Affine::From({150, 100});
    const Affine turnedAt = ToDevice * Affine::From({148.3f, 101.7f}, 17);
    // A null function stands for no mask and is left out of the clips below, as calling it would
    // throw.
    const std::vector<std::pair<const char*, std::function<void(Painter&)>>> masks{
        {"no mask", nullptr},
        {"a rounded mask", [=](Painter& p) { p.PushClip(mask, maskAt); }},
        {"a rounded hole", [=](Painter& p) { p.PushHole(mask, maskAt); }},
        {"a turned mask", [=](Painter& p) { p.PushClip(mask, turnedAt); }},
        {"a turned hole", [=](Painter& p) { p.PushHole({mask.Bounds}, turnedAt); }},
        {"a rounded hole in a turned mask",
         [=](Painter& p) {
             p.PushClip(mask, turnedAt);
             p.PushHole(small, maskAt);
         }},
    };
    // Every row of the painter's table is met below.
    std::vector<const PathChoice*> unmet;
    // These pointers are used after the loop, so PaintPaths has to give a view of rows that last,
    // not a list made afresh for each call.
    for (const PathChoice& choice : PaintPaths())
        unmet.push_back(&choice);
    for (const Call& call : Calls())
        for (const PathChoice& met : ChoicesOf(call))
            std::erase_if(unmet, [&](const PathChoice* choice) {
                // A row is known by operation, source and transform. The path is left out, since
                // several rows may share one, and meeting one of them says nothing of the others.
                return choice->What == met.What && choice->From == met.From && choice->Placing == met.Placing;
            });
    // Each row left over is reported separately and the test goes on, so a single run shows all
    // the gaps. The numbers are the enumerators' values.
    for (const PathChoice* choice : unmet)
        ADD_FAILURE() << "no call takes the path " << static_cast<int>(choice->Path) << " for operation "
                      << static_cast<int>(choice->What) << ", source " << static_cast<int>(choice->From)
                      << ", transform " << static_cast<int>(choice->Placing);

    // With 6 masks, 6 cuts and 2 orders, each sample is painted 6 times whole and 72 times cut.
    // Another mask adds 13 paintings for each sample, so the lists are worth keeping short.
    for (const Call& call : Calls()) {
        for (const auto& [maskName, masked] : masks) {
            std::vector<std::function<void(Painter&)>> clips;
            if (masked)
                clips.push_back(masked);
            // The reference has the masks but no cut, and comes from the painter itself: this test
            // shows that cutting changes nothing, not that the picture is right.
            const Bitmap whole = Painted(call, clips);
            for (const auto& [box, hole] : Cuts()) {
                // Inside the masks open, as the plan cuts a call, and outside them.
                for (const bool inside : {true, false}) {
                    std::vector<std::function<void(Painter&)>> cut = clips;
                    // Put last, the cut is pushed inside the masks; put first, outside them. With
                    // no mask the two are the same. A mask of two clips is one function here, so
                    // the cut never comes between them.
                    cut.insert(inside ? cut.end() : cut.begin(), [box, hole](Painter& p) {
                        if (hole)
                            p.PushHole({{box.Min, box.Max}}, Affine{});
                        else
                            p.PushClip({{box.Min, box.Max}}, Affine{});
                    });
                    const Bitmap drawn = Painted(call, cut);
                    // Under the even-odd rule the inner rectangle takes a hole out of the outer
                    // one. The rule is not set here, and Cairo starts with the winding rule, under
                    // which the clip would let everything through, so the context has to come with
                    // even-odd set.
                    const CairoClip leftOut = [box](cairo_t* cairo) {
                        cairo_rectangle(cairo, 0, 0, Width, Height);
                        cairo_rectangle(cairo, box.Min.x, box.Min.y, box.Width(), box.Height());
                        cairo_clip(cairo);
                    };
                    // The painter's half of the clipping stays null, as the cut has already been
                    // pushed on the painter above; only Cairo's half is used for the comparison.
                    const Clipping clipped{"cut", nullptr, hole ? leftOut : CairoRectangle(box)};
                    // What is expected is the whole painting where the cut lets it through and the
                    // bare backdrop elsewhere, so a pixel painted outside the cut fails as surely
                    // as a wrong one inside. Not even a difference of one level is let pass.
                    EXPECT_EQ(Differences(drawn, UnderClip(clipped, whole, Backdrop(), drawn)), 0)
                        << call.Name << " under " << maskName << ", " << (hole ? "holed" : "cut") << " "
                        << (inside ? "inside" : "outside") << " it to " << box.Min.x << "," << box.Min.y << " "
                        << box.Width() << "x" << box.Height();
                }
            }
        }
    }
}

// The table is what the painter obeys: painted whole, each call is painted by its row's path, none of the quicker ones
// declining it for Cairo.
TEST(Painter, EachCallIsPaintedByItsRowsPath)
{
    // Plain integers, so that a failure prints two readable lists. The parameter is generic
    // because the recorded paths need not come in the same container as the chosen ones.
    const auto numbers = [](const auto& paths) {
        std::vector<int> numbers;
        for (const PaintPath path : paths)
            numbers.push_back(static_cast<int>(path));
        return numbers;
    };
    for (const Call& call : Calls()) {
        std::vector<PaintPath> chosen;
        for (const PathChoice& choice : ChoicesOf(call))
            chosen.push_back(choice.Path);
        // Made once the rows have been worked out and just before the painting, so that it holds
        // the paths of this painting alone.
        const PathsTaken taken;
        Painted(call, {});
        EXPECT_EQ(numbers(taken.Paths()), numbers(chosen)) << call.Name;
    }
}

// What the painter works out of a call is a closed set, and the table lists exactly that set: a combination the kinds
// could give without a row would fall to a general path, and a row that none of them gives is dead. Walked over
// shapes, paints, pictures and placings of every sort the game makes.
TEST(Painter, TheTableListsExactlyWhatTheKindsGive)
{
    using Kind = std::tuple<Operation, Source, Transform>;
    const Color plum{0.45f, 0.2f, 0.5f, 1}, night{0.1f, 0.05f, 0.15f, 1};
    // The mirrors and the half turn keep edges along their own axes but run pixels backwards, and
    // the quarter turn swaps the axes. The last two are slanted, one with unequal scales and one
    // mirrored.
    const std::vector<Affine> placings{
        ToDevice * Affine::From({150, 100}),
        ToDevice * Affine::From({150.3f, 99.6f}),
        ToDevice * Affine::From({150.3f, 99.6f}, 0, {-1, 1}),
        ToDevice * Affine::From({150, 100}, 0, {1, -1}),
        ToDevice * Affine::From({150, 100}, 180),
        ToDevice * Affine::From({150.3f, 99.6f}, 0.7f),
        ToDevice * Affine::From({150, 100}, 90),
        ToDevice * Affine::From({140.5f, 90.25f}, 12, {1.2f, 0.9f}),
        ToDevice * Affine::From({140.5f, 90.25f}, -33, {-1, 1}),
    };
    // Large and small, square and rounded: a blend over the small ones is short.
    const std::vector<RoundedRect> shapes{
        {Rect::FromSize({-70, -60}, {140, 120})},
        {Rect::FromSize({-70, -60}, {140, 120}), CornerRadii{18}},
        {Rect::FromSize({-20, -15}, {40, 30})},
        {Rect::FromSize({-20, -15}, {40, 30}), CornerRadii{8}},
    };
    // Between them these are plain and blended, opaque and translucent, along each axis and at a
    // slant; each property may change the source that is worked out.
    const std::vector<Paint> paints{
        Paint::Solid(plum), Paint::Solid(plum.WithAlpha(0.4f)), {plum, night, 0},
        {plum, night, 90},  {plum, night.WithAlpha(0.5f), 30},  {plum, night, 200},
    };
    static const auto sparkle = Speckled(60, 50, false);
    static const auto halo = Speckled(330, 320, false);
    static const auto art = Speckled(120, 90, true);
    static const auto framedArt = Framed(*art);
    const std::vector<const Raster*> pictures{nullptr, sparkle.get(), halo.get(), art.get(), framedArt.get()};
    const std::vector<Vec2> stretches{{1, 1}, {1.5f, 1.5f}, {0.77f, 1.9f}};
    const std::vector<Paint> tints{Paint::Solid({1, 1, 1, 1}), Paint::Solid({1, 1, 1, 0.5f}),
                                   Paint::Solid({1, 0.9f, 0.8f, 1})};

    // The walk makes 873 combinations: 9 placings with 4 shapes, 6 paints and 2 operations give
    // 432, the shadows 36, and 5 pictures with 3 stretches and 3 tints 405. The set keeps each
    // kind once, however often it comes up.
    std::set<Kind> given;
    const auto add = [&](Operation what, std::pair<Source, Transform> kind) {
        given.emplace(what, kind.first, kind.second);
    };
    for (const Affine& toDevice : placings) {
        for (const RoundedRect& shape : shapes) {
            const auto placed = Place(shape, toDevice);
            // An assertion that ends the test, since the result is dereferenced just below.
            ASSERT_TRUE(placed);
            for (const Paint& paint : paints)
                for (const Operation what : {Operation::Fill, Operation::Stroke})
                    add(what, FillKind(what, *placed, paint));
            // A shadow's kind does not depend on a paint, so it is added once for each shape.
            add(Operation::Shadow, ShadowKind(*placed, toDevice));
        }
        for (const Raster* picture : pictures)
            for (const Vec2 stretch : stretches) {
                // With no raster there is no size to ask for, so any will do for the frame.
                const Vec2 own = picture ? Vec2{static_cast<float>(picture->Width), static_cast<float>(picture->Height)}
                                         : Vec2{100, 80};
                // Centred on the origin and scaled on each axis: a picture of 60 by 50 stretched
                // by 1.5 gets a frame of 90 by 75 that starts at (-45, -37.5).
                const Rect frame = Rect::FromSize(-own * stretch / 2.0f, own * stretch);
                const auto placed = Place({frame}, toDevice);
                ASSERT_TRUE(placed);
                for (const Paint& tint : tints)
                    add(Operation::Picture, PictureKind(picture, tint, *placed, frame, toDevice));
            }
    }

    // A set again, so that emplace reports a second row for the same kind, which might name
    // another path and contradict the first.
    std::set<Kind> listed;
    for (const PathChoice& choice : PaintPaths())
        EXPECT_TRUE(listed.emplace(choice.What, choice.From, choice.Placing).second) << "a row listed twice";
    const auto name = [](const Kind& kind) {
        return "operation " + std::to_string(static_cast<int>(std::get<0>(kind))) + ", source " +
               std::to_string(static_cast<int>(std::get<1>(kind))) + ", transform " +
               std::to_string(static_cast<int>(std::get<2>(kind)));
    };
    for (const Kind& kind : given)
        EXPECT_TRUE(listed.contains(kind)) << "the table has no row for " << name(kind);
    // This direction is only as good as the samples above: a new row that the kinds can give still
    // fails here until some placing, shape, paint or picture in the lists reaches it.
    for (const Kind& kind : listed)
        EXPECT_TRUE(given.contains(kind)) << "no call gives the row for " << name(kind);
}

} // namespace
} // namespace Quorvel::Host
