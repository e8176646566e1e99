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

// Wide enough for dozens of runs in a row, as along a tilted card.
const std::vector<PixelBox> Areas{{0, 0, 40, 30}, {-7, 13, 61, 42}, {100, -5, 101, 80}, {-20, 5, 700, 9}};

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

} // namespace
} // namespace Quorvel::Host
