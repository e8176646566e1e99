#include "host/draw/frame/PictureMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace Quorvel::Host {
namespace {

constexpr int Side = 10;
constexpr long long Whole = Side * Side;

// A picture of eight calls, each over all of a 10x10 target, told apart by their shades; painted over `area` pixels.
PictureMemory::Plan Choose(PictureMemory& memory, const std::array<int, 8>& shades, long long area = Whole,
                           int side = Side)
{
    std::vector<std::uint64_t> calls;
    std::vector<PictureMemory::Place> places{{}};
    for (const int shade : shades) {
        calls.push_back(static_cast<std::uint64_t>(shade));
        places.push_back({calls.size(), places.back().Cost + area, places.back().WholeCost + Whole});
    }
    return memory.Choose(std::move(calls), places, area, side, side);
}

TEST(PictureMemory, PastesWhatAPictureSharesWithTheLastWhereThatSavesMoreThanItCosts)
{
    struct Row
    {
        const char* What;
        std::array<int, 8> Shades;
        long long Area;
        std::size_t Resume;
        std::optional<std::size_t> PaintFrom;
    };
    constexpr long long Part = Whole / 4;
    const Row rows[] = {
        {"a first picture has nothing to share", {0, 1, 2, 3, 4, 5, 6, 7}, Whole, 0, {}},
        {"painted in full, a picture brings the copy up for a paste", {0, 1, 2, 3, 4, 5, 16, 7}, Whole, 6, 0},
        {"a part painted over the copy", {0, 1, 2, 3, 4, 5, 26, 7}, Part, 6, {}},
        {"a change above the copy brings it up at little cost", {0, 1, 2, 3, 4, 5, 26, 37}, Part, 7, 6},
        {"a change inside the copy spoils it", {0, 1, 2, 53, 4, 5, 26, 37}, Part, 0, {}},
        {"a small part saves too little to paint a copy in full", {0, 1, 2, 63, 4, 5, 26, 37}, Part, 0, {}},
        {"painted in full, it is worth it again", {0, 1, 2, 73, 4, 5, 26, 37}, Whole, 3, 0},
        {"parting once further up uses the copy as it stands", {0, 1, 2, 73, 4, 5, 86, 37}, Part, 3, {}},
        {"parting there again brings it up", {0, 1, 2, 73, 4, 5, 96, 37}, Part, 6, 3},
        {"a change at the very bottom leaves nothing worth pasting", {80, 1, 2, 73, 4, 5, 96, 37}, Whole, 0, {}},
    };
    PictureMemory memory;
    for (const Row& row : rows) {
        const PictureMemory::Plan plan = Choose(memory, row.Shades, row.Area);
        EXPECT_EQ(plan.Resume, row.Resume) << row.What;
        EXPECT_EQ(plan.PaintFrom, row.PaintFrom) << row.What;
    }

    // The copy's room goes back once it has gone unused for a while.
    for (int shade = 1; shade < PictureMemory::Patience - 1; ++shade)
        Choose(memory, {80 + shade, 1, 2, 73, 4, 5, 96, 37});
    EXPECT_EQ(memory.Copy().Width, Side);
    Choose(memory, {99, 1, 2, 73, 4, 5, 96, 37});
    EXPECT_EQ(memory.Copy().Width, 0);

    // A target of another size starts afresh.
    Choose(memory, {0, 1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(Choose(memory, {0, 1, 2, 3, 4, 5, 6, 17}).Resume, 7u);
    EXPECT_EQ(memory.Copy().Width, Side);
    EXPECT_EQ(Choose(memory, {0, 1, 2, 3, 4, 5, 6, 37}, Whole, 2 * Side).Resume, 0u);
    EXPECT_EQ(memory.Copy().Width, 0);
}

// A copy is brought up from its very start over whatever its room held, so room made ahead must be clear, and of the
// size the copy is made at.
TEST(PictureMemory, MakesTheCopyInRoomMadeAheadOnlyAtItsSize)
{
    const auto clear = [](const Raster& copy) {
        return std::ranges::all_of(copy.Ink.Pixels(), [](std::uint32_t pixel) { return pixel == 0; });
    };
    PictureMemory memory;
    memory.Expect(Side, Side);
    Choose(memory, {0, 1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(Choose(memory, {0, 1, 2, 3, 4, 5, 6, 17}).PaintFrom, 0u);
    EXPECT_EQ(memory.Copy().Ink.Width(), Side);
    EXPECT_EQ(memory.Copy().Ink.Height(), Side);
    EXPECT_TRUE(clear(memory.Copy()));

    // Room made for a size that the target never takes is not used.
    memory.Expect(2 * Side, 2 * Side);
    Choose(memory, {0, 1, 2, 3, 4, 5, 6, 7}, Whole, 3 * Side);
    EXPECT_EQ(Choose(memory, {0, 1, 2, 3, 4, 5, 6, 27}, Whole, 3 * Side).PaintFrom, 0u);
    EXPECT_EQ(memory.Copy().Ink.Width(), 3 * Side);
    EXPECT_EQ(memory.Copy().Ink.Height(), 3 * Side);
    EXPECT_TRUE(clear(memory.Copy()));
}

TEST(PictureMemory, ComparesAPictureWithTheLastShownThoughThatPaintedNothing)
{
    constexpr long long Part = Whole / 4;
    PictureMemory memory;
    Choose(memory, {0, 1, 2, 3, 4, 5, 6, 7});
    // A page built beneath a cover: its calls change, but nothing of them shows.
    memory.Shown({0, 1, 12, 13, 14, 15, 16, 7});
    // Shown at last in a picture painted in full, the page is kept as a copy, as it would be after a picture that
    // painted it; against the last picture that painted, it shares too little.
    PictureMemory::Plan plan = Choose(memory, {0, 1, 12, 13, 14, 15, 16, 27});
    EXPECT_EQ(plan.Resume, 7u);
    EXPECT_EQ(plan.PaintFrom, 0u);

    // Where the calls shown still begin with those the copy holds, it is pasted after them.
    memory.Shown({0, 1, 12, 13, 14, 15, 16, 37});
    plan = Choose(memory, {0, 1, 12, 13, 14, 15, 16, 47}, Part);
    EXPECT_EQ(plan.Resume, 7u);
    EXPECT_EQ(plan.PaintFrom, std::nullopt);

    // A change among them spoils it, though the next picture has the calls the copy holds once more.
    memory.Shown({0, 1, 12, 53, 14, 15, 16, 47});
    EXPECT_EQ(Choose(memory, {0, 1, 12, 13, 14, 15, 16, 47}, Part).Resume, 0u);
}

} // namespace
} // namespace Quorvel::Host
