#include "host/draw/MemoryBudget.h"
#include "host/draw/RasterCache.h"

#include <gtest/gtest.h>

namespace Quorvel::Host {
namespace {

// 40,000 bytes of pixels, and the cache's bookkeeping.
std::shared_ptr<const Raster> Square()
{
    auto raster = std::make_shared<Raster>();
    raster->Ink = Bitmap(100, 100);
    return raster;
}

TEST(MemoryBudget, LetsGoOfWhatWasUsedLongestAgoInWhicheverCache)
{
    MemoryBudget budget(100'000);
    RasterCache art(budget);
    RasterCache shapes(budget);
    std::vector<int> released;
    const auto other = budget.Add(10'000, [&] { released.push_back(0); });
    art.Get({1}, Square);
    shapes.Get({2}, Square);
    // Used again, the first raster is newer than the second; the other entry is the newest.
    art.Get({1}, [] { return nullptr; });
    budget.Use(other);
    const auto third = art.Get({3}, Square);
    EXPECT_FALSE(shapes.Contains({2}));
    EXPECT_TRUE(art.Contains({1}));
    EXPECT_LE(budget.Bytes(), budget.Limit());
    EXPECT_EQ(budget.Bytes(), art.Bytes() + shapes.Bytes() + 10'000);

    shapes.Get({4}, Square);
    EXPECT_FALSE(art.Contains({1}));
    EXPECT_TRUE(released.empty());
    // Room for the fifth takes the other entry, then the third raster: what a frame holds of it stays whole.
    shapes.Get({5}, Square);
    EXPECT_EQ(released, std::vector<int>{0});
    EXPECT_FALSE(art.Contains({3}));
    EXPECT_EQ(third->Ink.Width(), 100);
    EXPECT_EQ(budget.Bytes(), shapes.Bytes());
}

TEST(MemoryBudget, KeepsWhatWasJustAddedAndCountsOnlyWhatTheCachesHold)
{
    MemoryBudget budget(50'000);
    int released = 0;
    budget.Add(10'000, [&] { ++released; });
    // Larger than the whole: it stays, for the frame that asked for it is drawing it.
    const auto large = budget.Add(80'000, [&] { released += 10; });
    EXPECT_EQ(released, 1);
    EXPECT_EQ(budget.Bytes(), 80'000u);
    budget.Remove(large);
    EXPECT_EQ(budget.Bytes(), 0u);

    budget.Add(5'000, [&] { ++released; });
    {
        RasterCache cache(budget);
        cache.Get({7}, Square);
        cache.Forget(7);
        EXPECT_EQ(budget.Bytes(), 5'000u);
        cache.Get({8}, Square);
        EXPECT_EQ(budget.Bytes(), cache.Bytes() + 5'000);
    }
    // A cache that goes takes its entries with it: room is made of what is still there.
    EXPECT_EQ(budget.Bytes(), 5'000u);
    budget.Add(48'000, [] {});
    EXPECT_EQ(released, 2);
    EXPECT_EQ(budget.Bytes(), 48'000u);
}

} // namespace
} // namespace Quorvel::Host
