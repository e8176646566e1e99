#include "host/draw/text/TextLayout.h"

#include <gtest/gtest.h>

#include <tuple>

namespace Quorvel::Host {
namespace {

std::tuple<int, int, int, int, std::vector<std::uint32_t>> PixelsOf(const TextLayout::Rendering& rendering)
{
    const Raster& raster = *rendering.Pixels;
    const auto pixels = raster.Ink.Pixels();
    return {raster.Width, raster.Height, raster.Left, raster.Top, {pixels.begin(), pixels.end()}};
}

// A font opened ahead is opened by a worker in a font map of its own; the same font reached by fitting a style twice
// its size is opened on the spot in the main thread's map. Shaped and painted, the two must not differ.
TEST(TextLayout, AFontOpenedAheadShapesAndPaintsAsOneOpenedOnTheSpot)
{
    const std::string text = "Tickets? 0/3 <b>All</b> chapters, <i>one</i> suitcase";
    const TextStyle styles[] = {
        {.Font = FontFace::Body, .Size = 23, .Weight = 700},
        {.Font = FontFace::Body, .Size = 31, .Weight = 800, .Uppercase = true, .LetterSpacing = 0.16f},
        {.Font = FontFace::Body, .Size = 43, .Weight = 500, .LineSpacing = 1.2f},
        {.Font = FontFace::Heading, .Size = 29, .Weight = 400},
        {.Font = FontFace::Heading, .Size = 47, .Weight = 400, .Italic = true},
        {.Font = FontFace::Mono, .Size = 37, .Weight = 400},
    };
    // All asked for first, so that the workers open some while the main thread shapes others.
    for (const TextStyle& style : styles)
        TextLayout::OpenFontAhead(text, style);
    for (const TextStyle& style : styles) {
        TextLayout ahead(text, style);
        TextStyle twice = style;
        twice.Size *= 2;
        TextLayout fitted(text, twice);
        ahead.Arrange({.Width = 400});
        fitted.Arrange({.Width = 400, .FontScale = 0.5f});
        EXPECT_EQ(ahead.Bounds(), fitted.Bounds()) << style.Size;
        // Large enough that neither is drawn stretched and narrowed.
        EXPECT_EQ(PixelsOf(ahead.Render(3, Color{0.2f, 0.1f, 0.3f, 1})),
                  PixelsOf(fitted.Render(3, Color{0.2f, 0.1f, 0.3f, 1})))
            << style.Size;
    }
}

// Small text is drawn wide a band of rows at a time: a narrow text in one band, a wide one in bands of a few dozen
// rows, fewer than a line takes. The same lines must paint the same either way, underlines and ink above and below
// included.
TEST(TextLayout, LinesPaintTheSameInBandsAsAtOnce)
{
    // Many lines, with accents, descenders and underlines, for the wide text's bands to end near ink.
    std::string lines = "Åy";
    for (const char* word : {"Ég", "Œj", "Éq", "Ép", "Ñy", "Éj", "Ög", "Éy", "Ãq", "Éf"})
        lines += std::string("\n<u>") + word + "</u>";
    const TextStyle style{.Font = FontFace::Body, .Size = 20, .Weight = 500, .Align = TextAlign::Left, .Wrap = false};
    const Color color{0.1f, 0.2f, 0.3f, 1};
    TextLayout narrow(lines, style);
    narrow.Arrange({});
    const TextLayout::Rendering& few = narrow.Render(2, color);
    const Raster& alone = *few.Pixels;
    const auto at = [](const Raster& raster, int x, int y) {
        x -= raster.Left;
        y -= raster.Top;
        return x < 0 || y < 0 || x >= raster.Ink.Width() || y >= raster.Ink.Height() ? 0u : raster.Ink.Row(y)[x];
    };
    // Below them, a line long enough for bands shorter than a line; its length moves where they fall.
    for (int length = 36; length <= 52; length += 2) {
        TextLayout wide(lines + "\nÉ" + std::string(length, 'm'), style);
        wide.Arrange({});
        const TextLayout::Rendering& many = wide.Render(2, color);
        ASSERT_EQ(few.Frame.Min, many.Frame.Min);
        const Raster& above = *many.Pixels;
        // Narrow enough to be drawn wide as well.
        ASSERT_GT(above.Ink.Width(), 1000);
        ASSERT_LT(above.Ink.Width(), 2000);
        int inked = 0;
        for (int y = 0; y < alone.Top + alone.Ink.Height(); ++y)
            for (int x = 0; x < alone.Left + alone.Ink.Width(); ++x) {
                inked += at(alone, x, y) != 0;
                ASSERT_EQ(at(alone, x, y), at(above, x, y)) << length << ": " << x << ", " << y;
            }
        EXPECT_GT(inked, 1000);
    }
}

// A label that shrinks has the sizes its fitting tries opened ahead by the worker whose map has its font, while the
// main thread may be fitting it already. Asked with the box it is fitted in or another, the scale found is the one
// the main thread finds with no help.
TEST(TextLayout, SizesOpenedAheadForFittingLeaveTheFitAsItIs)
{
    struct Case
    {
        std::string Text;
        TextStyle Style;
        Vec2 Asked;
        Vec2 Fitted;
    };
    const Case cases[] = {
        // Too tall for its box, on one line: found near the guess.
        {"4.65", {.Font = FontFace::Heading, .Size = 101, .Weight = 700, .Wrap = false}, {280, 80}, {280, 80}},
        // Too wide, uppercase and spaced.
        {"Vacation",
         {.Size = 27, .Weight = 800, .Uppercase = true, .LetterSpacing = 0.1f, .Wrap = false},
         {139, 34},
         {139, 34}},
        // Wrapped in a box given only later.
        {"Someone has brought a real wicker hamper, and someone else a camera.",
         {.Size = 35, .Weight = 500},
         {432, 0},
         {432, 120}},
        // Asked in one box, fitted in a narrower one.
        {"Requirements", {.Font = FontFace::Heading, .Size = 57, .Weight = 400, .Wrap = false}, {276, 108}, {180, 40}},
    };
    constexpr float Smallest = 0.5f;
    for (const Case& each : cases) {
        TextLayout::OpenFontAhead(each.Text, each.Style, each.Asked, Smallest);
        TextLayout ahead(each.Text, each.Style);
        const float found = ahead.ScaleToFit(each.Fitted, Smallest);
        TextLayout::ForgetMeasures();
        TextLayout alone(each.Text, each.Style);
        EXPECT_EQ(alone.ScaleToFit(each.Fitted, Smallest), found) << each.Text;
        EXPECT_LT(found, 1) << each.Text;
    }
}

// A measure kept for one arrangement is given to another that Pango lays out alike: it must be that one's own.
TEST(TextLayout, AKeptMeasureServesOnlyArrangementsLaidOutAlike)
{
    const std::string text = "Someone has brought a real wicker hamper, and someone else a camera.";
    const TextStyle wrapped{.Size = 35, .Weight = 500, .Align = TextAlign::Right};
    const TextStyle oneLine{.Size = 35, .Weight = 500, .Wrap = false};
    struct Case
    {
        TextStyle Style;
        TextLayout::Options First;
        TextLayout::Options Then;
    };
    const Case cases[] = {
        {oneLine, {.Width = 300}, {.Width = 900}},
        {oneLine, {}, {.Width = 900}},
        {oneLine, {.Width = 300, .CutAtHeight = 40}, {.Width = 900, .CutAtHeight = 80}},
        {oneLine, {.Width = 300, .CutAtHeight = 40}, {.Width = 300}},
        {wrapped, {.Width = 300}, {.Width = 900}},
        {wrapped, {}, {.Width = 300}},
        {wrapped, {.Width = 300, .CutAtHeight = 50}, {.Width = 300, .CutAtHeight = 120}},
    };
    for (const Case& each : cases) {
        TextLayout::ForgetMeasures();
        TextLayout first(text, each.Style);
        first.Arrange(each.First);
        first.Bounds();
        TextLayout then(text, each.Style);
        then.Arrange(each.Then);
        const Rect kept = then.Bounds();
        TextLayout::ForgetMeasures();
        TextLayout alone(text, each.Style);
        alone.Arrange(each.Then);
        EXPECT_EQ(kept, alone.Bounds()) << each.Style.Wrap << ' ' << each.Then.Width << ' ' << each.Then.CutAtHeight;
    }
}

} // namespace
} // namespace Quorvel::Host
