#include "host/draw/PixelEffects.h"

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

const std::vector<PixelBox> Areas{{0, 0, 40, 30}, {-7, 13, 61, 42}, {100, -5, 101, 80}};

TEST(PixelEffects, ShadesLookedUpInRunsAreThoseOfEachPixel)
{
    std::vector<std::uint32_t> shades(256);
    for (std::size_t index = 0; index < shades.size(); ++index)
        shades[index] = static_cast<std::uint32_t>(index) * 0x01010101;
    // Across, back, slanted both ways, steep, still along rows, and points exactly on the lines between shades.
    const std::vector<StripMap> maps{{1, 0, 0},         {-1.5, 0, 300},    {0.37, 0.91, -20}, {-0.26, 0.4, 90},
                                     {7.3, -2.1, 12.5}, {0, 1.7, -3},      {0.5, 0, -0.5},    {-0.25, 0.25, 64},
                                     {1e-4, 0, 128},    {-3e-3, 1e-3, 200}};
    for (const PixelBox& area : Areas)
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

TEST(PixelEffects, ARasterTurnedWithoutSmoothingTakesThePixelEachCentreFallsOn)
{
    Bitmap raster(23, 17);
    for (int y = 0; y < raster.Height(); ++y)
        for (int x = 0; x < raster.Width(); ++x)
            raster.Row(y)[x] = 0xFF000000u | static_cast<std::uint32_t>(y << 8 | x);
    // A part said to be of one colour is made so.
    const PixelBox plain{5, 4, 18, 13};
    for (int y = plain.Top; y < plain.Bottom; ++y)
        std::fill(raster.Row(y) + plain.Left, raster.Row(y) + plain.Right, 0xFFABCDEFu);
    const double turn = 0.3;
    const std::vector<PixelTurn> turns{
        {1, 0, 0, 1, 0, 0},
        {std::cos(turn), -std::sin(turn), std::sin(turn), std::cos(turn), -4.3, 6.1},
        {-0.8, 0.6, -0.6, -0.8, 30.5, 9.5},
        {0.5, 0, 0, 2, -1, -1},
        {0, 1, -1, 0, 20, -3},
        {0.9, 0.05, -0.05, 0.9, 0.5, 0.5},
    };
    for (const PixelBox& area : Areas)
        for (const PixelTurn& turned : turns)
            for (const bool skipPlain : {false, true}) {
                Bitmap picture(5, 5);
                TurnWithoutSmoothing(picture, area, raster, turned, skipPlain ? plain : PixelBox{});
                int wrong = 0;
                for (int y = 0; y < area.Height(); ++y)
                    for (int x = 0; x < area.Width(); ++x) {
                        const int column = Whole(AtCentre(turned.XX, turned.XY, turned.X0, area.Left, area.Top + y) +
                                                 std::llround(turned.XX * 65536) * x);
                        const int line = Whole(AtCentre(turned.YX, turned.YY, turned.Y0, area.Left, area.Top + y) +
                                               std::llround(turned.YX * 65536) * x);
                        const bool on = column >= 0 && line >= 0 && column < raster.Width() && line < raster.Height();
                        wrong += picture.Row(y)[x] != (on ? raster.Row(line)[column] : 0);
                    }
                EXPECT_EQ(wrong, 0) << turned.XX << " " << turned.YX << " " << turned.X0 << " over " << area.Left << ","
                                    << area.Top << (skipPlain ? ", skipping the plain part" : "");
            }
}

} // namespace
} // namespace Quorvel::Host
