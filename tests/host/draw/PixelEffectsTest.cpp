#include "host/draw/pixels/PixelEffects.h"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>

namespace Quorvel::Host {
namespace {

// Where a pixel's centre falls, one pixel at a time in 1/65536, the whole part of a point on a line counting to the
// one before: as the painter's runs and spans must come out.
std::int64_t AtCentre(double alongX, double alongY, double offset, int x, int y)
{
    const auto fixed = [](double value) { return std::llround(value * 65536); };
    const std::int64_t a = fixed(alongX), b = fixed(alongY);
    return a * x + b * y + fixed(offset) + ((a * 0x8000 + b * 0x8000 + 0x8000) >> 16);
}

int Whole(std::int64_t fixed)
{
    return static_cast<int>((fixed - 1) >> 16);
}

// Wide enough for dozens of runs in a row, as along a tilted card.
const std::vector<PixelRect> Areas{{0, 0, 40, 30}, {-7, 13, 61, 42}, {100, -5, 101, 80}, {-20, 5, 700, 9}};

TEST(PixelEffects, ShadesLookedUpInRunsAreThoseOfEachPixel)
{
    std::vector<std::uint32_t> shades(256);
    for (std::size_t index = 0; index < shades.size(); ++index)
        shades[index] = static_cast<std::uint32_t>(index) * 0x01010101;
    // Across, back, slanted both ways, steep, still along rows, and points exactly on the lines between shades.
    const std::vector<StripMap> maps{{1, 0, 0},         {-1.5, 0, 300},     {0.37, 0.91, -20}, {-0.26, 0.4, 90},
                                     {7.3, -2.1, 12.5}, {0, 1.7, -3},       {0.5, 0, -0.5},    {-0.25, 0.25, 64},
                                     {1e-4, 0, 128},    {-3e-3, 1e-3, 200}, {0.026, 0.3, 5},   {-0.041, 0.1, 200},
                                     {0.3333, 0, 0.5}};
    for (const PixelRect& area : Areas)
        for (const StripMap& map : maps) {
            Bitmap picture(3, 2);
            LookUpShades(picture, area, shades, map);
            int wrong = 0;
            for (int y = 0; y < area.Height(); ++y)
                for (int x = 0; x < area.Width(); ++x) {
                    const std::int64_t at =
                        AtCentre(map.A, map.B, map.C, area.Left, area.Top + y) + std::llround(map.A * 65536) * x;
                    wrong += picture.Row(y)[x] != shades[static_cast<std::size_t>(std::clamp(Whole(at), 0, 255))];
                }
            EXPECT_EQ(wrong, 0) << map.A << " " << map.B << " " << map.C << " over " << area.Left << "," << area.Top;
        }
}

// Each channel times the tint's, rounded to the nearest, over odd widths so that the pixels left after the blocks of
// four count too.
TEST(PixelEffects, ATintMultipliesEveryChannel)
{
    const std::vector<Color> tints{{1, 0.886f, 0.627f, 1}, {1, 0.953f, 0.839f, 0.5f}, {0, 0, 0, 1}, {1, 1, 1, 0.2f}};
    for (const int width : {1, 7, 64, 93})
        for (const Color& tint : tints) {
            Bitmap ink(width, 5);
            for (int y = 0; y < ink.Height(); ++y)
                for (int x = 0; x < width; ++x) {
                    const auto alpha = static_cast<std::uint32_t>(x * 37 + y * 91) % 256;
                    const auto channel = [alpha](int value) { return static_cast<std::uint32_t>(value) % (alpha + 1); };
                    ink.Row(y)[x] = alpha << 24 | channel(x * 13 + y) << 16 | channel(x * y + 5) << 8 | channel(y * 29);
                }
            const auto source = std::make_shared<Raster>();
            source->Width = width;
            source->Height = ink.Height();
            source->Ink = ink;
            const auto tinted = Tinted(*source, Paint::Solid(tint));
            const auto byte = [](float value) { return static_cast<std::uint32_t>(std::floor(value * 255 + 0.5f)); };
            const std::uint32_t alpha = byte(tint.A);
            const std::uint32_t factors[4] = {byte(tint.B * tint.A), byte(tint.G * tint.A), byte(tint.R * tint.A),
                                              alpha};
            int wrong = 0;
            for (std::size_t index = 0; index < ink.Pixels().size(); ++index)
                for (int channel = 0; channel < 4; ++channel) {
                    const std::uint32_t value = ink.Pixels()[index] >> (8 * channel) & 255;
                    const std::uint32_t expected = (value * factors[channel] + 127) / 255;
                    wrong += (tinted->Ink.Pixels()[index] >> (8 * channel) & 255) != expected;
                }
            EXPECT_EQ(wrong, 0) << tint.ToHex() << " over " << width;
        }
}

// A tinted picture is written afresh, not copied and then multiplied: it must keep the picture's place on its page,
// leave its clear pixels clear, and place a blend by the page, so that the stored part alone tints as the whole page
// does.
TEST(PixelEffects, ATintedPartKeepsItsPlaceAndItsClearPixels)
{
    constexpr int PageWidth = 41, PageHeight = 23, Left = 9, Top = 4;
    Bitmap page(PageWidth, PageHeight);
    for (int y = Top; y < PageHeight - 2; ++y)
        for (int x = Left; x < PageWidth - 3; ++x)
            // A clear column and a clear row inside the stored part.
            if (x != Left + 5 && y != Top + 3) {
                const auto alpha = static_cast<std::uint32_t>(64 + (x * 7 + y * 11) % 192);
                page.Row(y)[x] = alpha << 24 | (alpha * 3 / 4) << 16 | (alpha / 2) << 8 | (alpha / 5);
            }
    Bitmap part(PageWidth - 3 - Left, PageHeight - 2 - Top);
    for (int y = 0; y < part.Height(); ++y)
        std::copy_n(page.Row(Top + y) + Left, part.Width(), part.Row(y));
    const auto onPage = [&](const Bitmap& ink, int left, int top) {
        auto raster = std::make_shared<Raster>();
        raster->Width = PageWidth;
        raster->Height = PageHeight;
        raster->Ink = ink;
        raster->Left = left;
        raster->Top = top;
        return raster;
    };
    const auto whole = onPage(page, 0, 0);
    const auto trimmed = onPage(part, Left, Top);

    const Color gold{1, 0.886f, 0.627f, 1}, rose{0.9f, 0.3f, 0.5f, 0.6f};
    for (const Paint& paint :
         {Paint::Solid(gold), Paint{gold, rose, 0}, Paint{rose, gold, 90}, Paint{gold, rose, 35}}) {
        const auto fromWhole = Tinted(*whole, paint);
        const auto fromPart = Tinted(*trimmed, paint);
        ASSERT_EQ(fromPart->Width, PageWidth);
        ASSERT_EQ(fromPart->Height, PageHeight);
        ASSERT_EQ(fromPart->Left, Left);
        ASSERT_EQ(fromPart->Top, Top);
        ASSERT_EQ(fromPart->Ink.Width(), part.Width());
        ASSERT_EQ(fromPart->Ink.Height(), part.Height());
        int wrong = 0;
        for (int y = 0; y < part.Height(); ++y)
            for (int x = 0; x < part.Width(); ++x) {
                const std::uint32_t expected = fromWhole->Ink.Row(Top + y)[Left + x];
                wrong += fromPart->Ink.Row(y)[x] != expected || (part.Row(y)[x] == 0 && expected != 0);
            }
        EXPECT_EQ(wrong, 0) << paint.From.ToHex() << " to " << paint.To.ToHex() << " at " << paint.Angle;
    }
}

// A shape with its corners alike takes three of them from the fourth, mirrored: they must come out as corners worked
// out each alone do, in a shape whose other corner differs. Odd sizes, a fractional radius, and a shape so small that
// its corners meet in the middle.
TEST(PixelEffects, ASoftShapeMirrorsCornersAlikeToTheBit)
{
    struct Case
    {
        int Width, Height;
        float Radius;
        int Blur;
    };
    const Color color{0.13f, 0.08f, 0.17f, 1};
    for (const Case& shape :
         std::vector<Case>{{200, 120, 24, 16}, {57, 301, 13.5f, 5}, {31, 29, 12, 9}, {40, 40, 0, 3}}) {
        const auto alike = SoftShape(shape.Width, shape.Height, CornerRadii{shape.Radius}, shape.Blur, color);
        const auto apart = SoftShape(shape.Width, shape.Height,
                                     {shape.Radius, shape.Radius, shape.Radius, shape.Radius / 2}, shape.Blur, color);
        const Bitmap& ink = alike->Ink;
        int wrong = 0;
        for (int y = 0; y < ink.Height(); ++y)
            for (int x = 0; x < ink.Width(); ++x) {
                // The bottom left corner's quarter is the one that differs.
                const bool bottomLeft = 2 * x + 1 < ink.Width() && 2 * y + 1 >= ink.Height();
                wrong += !bottomLeft && ink.Row(y)[x] != apart->Ink.Row(y)[x];
            }
        EXPECT_EQ(wrong, 0) << shape.Width << "x" << shape.Height << " blurred by " << shape.Blur;
    }
}

} // namespace
} // namespace Quorvel::Host
