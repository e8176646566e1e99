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

} // namespace
} // namespace Quorvel::Host
