#include "host/draw/Bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Quorvel::Host {
namespace {

constexpr int Width = 8;
constexpr int Height = 6;

// Each pixel tells where it was, so a row moved to the wrong place shows.
std::uint32_t Ink(int x, int y)
{
    return 0xFF000000u | static_cast<std::uint32_t>(y << 8 | x);
}

// Inked from corner to corner, both included.
struct Box
{
    int Left, Top, Right, Bottom;
};

TEST(Bitmap, TrimmedKeepsTheInkWhereverItLies)
{
    struct Case
    {
        const char* Name;
        std::vector<Box> Inked;
        int Left, Top, Right, Bottom;
    };
    const Case cases[] = {
        {"everywhere", {{0, 0, 7, 5}}, 0, 0, 8, 6},
        {"inside", {{2, 1, 4, 4}}, 2, 1, 5, 5},
        {"apart, blank between", {{1, 1, 1, 1}, {5, 4, 5, 4}, {1, 4, 2, 4}}, 1, 1, 6, 5},
        {"one full row", {{0, 2, 7, 2}}, 0, 2, 8, 3},
        {"the last column", {{7, 0, 7, 5}}, 7, 0, 8, 6},
        {"the first pixel", {{0, 0, 0, 0}}, 0, 0, 1, 1},
        {"the last pixel", {{7, 5, 7, 5}}, 7, 5, 8, 6},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Bitmap whole(Width, Height);
        for (const Box& box : test.Inked)
            for (int y = box.Top; y <= box.Bottom; ++y)
                for (int x = box.Left; x <= box.Right; ++x)
                    whole.Row(y)[x] = Ink(x, y);
        const Bitmap before = whole;

        const auto raster = Raster::Trimmed(std::move(whole));
        EXPECT_EQ(raster->Width, Width);
        EXPECT_EQ(raster->Height, Height);
        ASSERT_EQ(raster->Left, test.Left);
        ASSERT_EQ(raster->Top, test.Top);
        ASSERT_EQ(raster->Ink.Width(), test.Right - test.Left);
        ASSERT_EQ(raster->Ink.Height(), test.Bottom - test.Top);
        for (int y = test.Top; y < test.Bottom; ++y)
            for (int x = test.Left; x < test.Right; ++x)
                ASSERT_EQ(raster->Ink.Row(y - test.Top)[x - test.Left], before.Row(y)[x]) << x << ", " << y;
    }
}

// Rows wider than the blocks it looks at pixels in, with ink at a block's edges and in what is left past the last
// whole block.
TEST(Bitmap, TrimmedFindsInkOnEitherSideOfItsBlocks)
{
    constexpr int Wide = 37;
    struct Case
    {
        std::vector<int> Columns;
        int Left, Right;
    };
    const Case cases[] = {
        {{36}, 36, 37}, {{0}, 0, 1}, {{7, 8}, 7, 9}, {{31}, 31, 32}, {{32, 15}, 15, 33}, {{9, 35}, 9, 36},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Left);
        Bitmap whole(Wide, 3);
        for (std::size_t row = 0; row < test.Columns.size(); ++row)
            whole.Row(static_cast<int>(row))[test.Columns[row]] = Ink(test.Columns[row], 0);
        const auto raster = Raster::Trimmed(std::move(whole));
        EXPECT_EQ(raster->Left, test.Left);
        EXPECT_EQ(raster->Ink.Width(), test.Right - test.Left);
        EXPECT_EQ(raster->Ink.Height(), std::ssize(test.Columns));
    }
}

TEST(Bitmap, TrimmedIsOpaqueOnlyWithEveryPixelOpaque)
{
    // 201 pixels: three runs of 64 it looks at together, and nine more.
    constexpr int Wide = 67;
    for (const int translucent : {-1, 0, 100, 191, 192, 200}) {
        SCOPED_TRACE(translucent);
        Bitmap whole(Wide, 3);
        for (std::uint32_t& pixel : whole.Pixels())
            pixel = 0xFF102030;
        if (translucent >= 0)
            whole.Pixels()[translucent] = 0xFE102030;
        EXPECT_EQ(Raster::Trimmed(std::move(whole))->Opaque, translucent < 0);
    }
}

TEST(Bitmap, KeepFrontTakesTheFirstPixelsAsRows)
{
    std::vector<std::uint32_t> pixels(Width * Height);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint32_t>(i);
    const std::vector<std::uint32_t> borrowed = pixels;
    for (const bool own : {true, false}) {
        SCOPED_TRACE(own);
        Bitmap bitmap =
            own ? Bitmap(Bitmap::Over(pixels.data(), Width, Height)) : Bitmap::Over(pixels.data(), Width, Height);
        bitmap.KeepFront(5, 3);
        ASSERT_EQ(bitmap.Width(), 5);
        ASSERT_EQ(bitmap.Height(), 3);
        EXPECT_FALSE(bitmap.Borrowed());
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(bitmap.Row(y)[x], static_cast<std::uint32_t>(y * 5 + x));
        EXPECT_EQ(pixels, borrowed);
    }
}

TEST(Bitmap, TrimmedBlankHasNoInk)
{
    const auto raster = Raster::Trimmed(Bitmap(Width, Height));
    EXPECT_EQ(raster->Ink.Width() * raster->Ink.Height(), 0);
    EXPECT_EQ(raster->Width, Width);
}

TEST(Bitmap, CropOfBorrowedPixelsLeavesThemAsTheyWere)
{
    std::vector<std::uint32_t> pixels(Width * Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            pixels[y * Width + x] = Ink(x, y);
    const std::vector<std::uint32_t> owned = pixels;

    Bitmap bitmap = Bitmap::Over(pixels.data(), Width, Height);
    bitmap.Crop(3, 2, 4, 3);
    EXPECT_EQ(pixels, owned);
    EXPECT_FALSE(bitmap.Borrowed());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(bitmap.Row(y)[x], Ink(3 + x, 2 + y));
}

// A screen's pixels and blocks about that size are mapped in huge pages, not taken from the heap; the last cases are
// too small for that, and their pages are faulted in at once or one by one. What is given back as they shrink must
// never reach a pixel kept, and a block on the room of one written over still starts clear.
TEST(Bitmap, LargeBlocksStartClearAndKeepTheirFrontAsTheyShrink)
{
    constexpr std::uintptr_t HugePage = std::uintptr_t{2} << 20;
    struct Case
    {
        const char* Name;
        int Width, Height;
        bool OnHugePage;
        int KeptHeight;
    };
    const Case cases[] = {
        {"a screen, still large when kept", 1080, 1920, true, 1701},
        {"a screen, kept small", 1080, 1920, true, 70},
        {"a small screen", 540, 960, true, 959},
        {"the least mapped", 1024, 448, true, 447},
        {"past whole huge pages", 1000, 700, true, 650},
        {"from the heap", 1024, 447, false, 400},
        {"from the heap, faulted in at once", 256, 200, false, 150},
        {"from the heap, just too small to fault in at once", 128, 135, false, 130},
    };
    const auto at = [](int width, int x, int y) { return 0xFF000000u | static_cast<std::uint32_t>(y * width + x); };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // The second block comes after the first was written all over and freed.
        for (int round = 0; round < 2; ++round) {
            Bitmap bitmap(test.Width, test.Height);
            if (test.OnHugePage) {
                EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bitmap.Pixels().data()) % HugePage, 0u);
            }
            ASSERT_TRUE(std::ranges::all_of(bitmap.Pixels(), [](std::uint32_t pixel) { return pixel == 0; }));
            for (int y = 0; y < test.Height; ++y)
                for (int x = 0; x < test.Width; ++x)
                    bitmap.Row(y)[x] = at(test.Width, x, y);

            bitmap.KeepFront(test.Width, test.KeptHeight);
            bitmap.Crop(1, 1, test.Width - 2, test.KeptHeight - 2);
            ASSERT_EQ(bitmap.Height(), test.KeptHeight - 2);
            for (int y = 0; y < bitmap.Height(); ++y)
                for (int x = 0; x < bitmap.Width(); ++x)
                    ASSERT_EQ(bitmap.Row(y)[x], at(test.Width, x + 1, y + 1)) << x << ", " << y;
        }
    }
}

} // namespace
} // namespace Quorvel::Host
