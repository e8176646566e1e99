#include "host/draw/frame/PixelRegion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace Quorvel::Host {
namespace {

constexpr int Side = 40;

// Which pixels of a small grid a region holds, for comparing with what a grid of flags says.
std::vector<bool> Grid(const PixelRegion& region)
{
    std::vector<bool> grid(Side * Side, false);
    for (const PixelRect& rect : region.Rects())
        for (int y = rect.Top; y < rect.Bottom; ++y)
            for (int x = rect.Left; x < rect.Right; ++x) {
                EXPECT_FALSE(grid[y * Side + x]) << "pieces overlap at " << x << ", " << y;
                grid[y * Side + x] = true;
            }
    return grid;
}

void Set(std::vector<bool>& grid, const PixelRect& rect, bool value)
{
    for (int y = rect.Top; y < rect.Bottom; ++y)
        for (int x = rect.Left; x < rect.Right; ++x)
            grid[y * Side + x] = value;
}

// Adding, taking away, cutting down and joining, checked pixel by pixel against a grid, with rectangles that overlap,
// touch, nest and are empty.
TEST(PixelRegion, HoldsWhatItIsGivenInPiecesThatDoNotOverlap)
{
    std::mt19937 random(7);
    const auto rect = [&] {
        std::uniform_int_distribution<int> at(0, Side);
        int left = at(random), top = at(random), right = at(random), bottom = at(random);
        return PixelRect{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    };
    for (int round = 0; round < 200; ++round) {
        PixelRegion region;
        std::vector<bool> expected(Side * Side, false);
        for (int step = 0; step < 6; ++step) {
            const PixelRect change = rect();
            if (step % 3 == 2) {
                region.Subtract(change);
                Set(expected, change, false);
            } else {
                region.Add(change);
                Set(expected, change, true);
            }
            ASSERT_EQ(Grid(region), expected) << round << ", " << step;
        }
        const PixelRect probe = rect();
        std::vector<bool> inside(Side * Side, false);
        Set(inside, probe, true);
        bool contains = true;
        std::vector<bool> both(Side * Side, false);
        for (int pixel = 0; pixel < Side * Side; ++pixel) {
            contains &= !inside[pixel] || expected[pixel];
            both[pixel] = inside[pixel] && expected[pixel];
        }
        EXPECT_EQ(region.Contains(probe), contains) << round;
        EXPECT_EQ(Grid(region.Intersection(probe)), both) << round;

        // Joined, it holds at least as much, in as few pieces as asked.
        PixelRegion joined = region;
        joined.Outward(2, 16);
        EXPECT_LE(joined.Rects().size(), 2u);
        const std::vector<bool> held = Grid(joined);
        for (int pixel = 0; pixel < Side * Side; ++pixel)
            EXPECT_TRUE(!expected[pixel] || held[pixel]) << round;

        // Made few inward, it holds no pixel it did not, and keeps its largest pieces.
        PixelRegion kept = region;
        kept.Inward(2);
        EXPECT_EQ(kept.Rects().size(), std::min<std::size_t>(region.Rects().size(), 2));
        const std::vector<bool> left = Grid(kept);
        for (int pixel = 0; pixel < Side * Side; ++pixel)
            EXPECT_TRUE(!left[pixel] || expected[pixel]) << round;
        for (const PixelRect& own : region.Rects()) {
            if (std::ranges::find(kept.Rects(), own) == kept.Rects().end()) {
                for (const PixelRect& piece : kept.Rects())
                    EXPECT_GE(piece.Area(), own.Area()) << round;
            }
        }
    }
}

// Where a rectangle added overlaps a piece, the larger of the two stays whole: made few inward, as what opaque calls
// hide is, the region keeps its largest pieces, and would lose what a large rectangle covers if that were cut up.
TEST(PixelRegion, KeepsTheLargerOfTwoThatOverlapWhole)
{
    struct Case
    {
        const char* Name;
        std::vector<PixelRect> Held;
        PixelRect Added;
        std::vector<PixelRect> Rects;
    };
    const Case cases[] = {
        {"over small ones", {{10, 10, 20, 20}, {25, 25, 30, 30}}, {0, 0, 40, 40}, {{0, 0, 40, 40}}},
        {"inside one", {{0, 0, 40, 40}}, {5, 5, 10, 10}, {{0, 0, 40, 40}}},
        {"across two", {{0, 0, 20, 40}, {20, 0, 40, 40}}, {10, 10, 30, 30}, {{0, 0, 20, 40}, {20, 0, 40, 40}}},
        {"beside a larger one", {{0, 0, 20, 20}}, {10, 0, 25, 20}, {{0, 0, 20, 20}, {20, 0, 25, 20}}},
        {"beside a smaller one", {{0, 0, 20, 20}}, {10, 0, 40, 20}, {{0, 0, 10, 20}, {10, 0, 40, 20}}},
        {"over one, beside another",
         {{20, 0, 30, 10}, {0, 0, 10, 10}},
         {5, 0, 40, 10},
         {{0, 0, 5, 10}, {5, 0, 40, 10}}},
        {"empty", {{0, 0, 10, 10}}, {5, 5, 5, 20}, {{0, 0, 10, 10}}},
    };
    for (const Case& test : cases) {
        PixelRegion region;
        for (const PixelRect& rect : test.Held)
            region.Add(rect);
        region.Add(test.Added);
        EXPECT_EQ(region.Rects(), test.Rects) << test.Name;
    }
}

// Bands from the top down, each in rows of its own, some reaching past the rectangle or missing it: cut in one pass,
// they leave the pixels that cutting them one at a time leaves, in pieces that do not overlap.
TEST(PixelRegion, CutsBandsInOnePassAsOneAtATime)
{
    std::mt19937 random(11);
    std::uniform_int_distribution<int> at(-5, Side + 5), step(0, 6);
    const auto pixels = [](const std::vector<PixelRect>& pieces) {
        PixelRegion region;
        for (const PixelRect& piece : pieces)
            region.Add(piece);
        EXPECT_EQ(region.Area(), [&] {
            long long area = 0;
            for (const PixelRect& piece : pieces)
                area += piece.Area();
            return area;
        }()) << "pieces overlap";
        return Grid(region);
    };
    for (int round = 0; round < 300; ++round) {
        const int left = std::clamp(at(random), 0, Side), right = std::clamp(at(random), 0, Side);
        const PixelRect rect{std::min(left, right), step(random), std::max(left, right), Side - step(random)};
        std::vector<PixelRect> bands;
        for (int top = at(random) / 4; top < Side + 5;) {
            const int bottom = top + step(random);
            const int a = at(random), b = at(random);
            bands.push_back({std::min(a, b), top, std::max(a, b), bottom});
            top = bottom + step(random) / 3;
        }
        EXPECT_EQ(pixels(PiecesAround(rect, bands)), pixels(PiecesOutside(rect, bands))) << round;
    }
}

} // namespace
} // namespace Quorvel::Host
