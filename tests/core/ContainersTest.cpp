/*
 * Drives the ordered containers through edits and compares them with plain expectations. One long
 * random run keeps a vector of keys in step with the dictionary, so a wrong position or order
 * shows at the step that caused it. The other tests cover failing calls, stale iterators and set
 * operations on fixed data.
 */
#include "core/containers/IndexedDataPackage.h"
#include "core/containers/OrderedDictionary.h"
#include "core/containers/OrderedSet.h"

#include <gmock/gmock.h>

#include <random>

namespace Quorvel::Core {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

TEST(OrderedDictionary, AgreesWithAPlainListThroughRandomEdits)
{
    // The fixed seed makes a failing step repeat on the next run.
    std::mt19937 random(1);
    OrderedDictionary<int, int> map;
    std::vector<int> keys;
    for (int step = 0; step < 3000; ++step) {
        // Grows and shrinks across the size at which the index is built.
        const bool growing = step / 300 % 2 == 0;
        // Just 60 different keys are possible, so lookups, removals and overwrites often hit a key
        // that is present.
        const int key = static_cast<int>(random() % 60) * 1024;
        const auto found = std::ranges::find(keys, key);
        ASSERT_EQ(map.IndexOf(key), found == keys.end() ? -1 : found - keys.begin());
        if (!growing) {
            ASSERT_EQ(map.Remove(key), std::erase(keys, key) == 1);
        } else if (found != keys.end()) {
            map.SetValue(key, step);
        } else if (step % 4 == 0) {
            map.Insert(0, key, step);
            keys.insert(keys.begin(), key);
        } else {
            map[key] = step;
            keys.push_back(key);
        }
        if (step % 97 == 0) {
            map.SortKeys();
            std::ranges::sort(keys);
        }
        ASSERT_EQ(map.Keys(), keys);
    }
}

TEST(OrderedDictionary, MisuseThrowsAndChangesNothing)
{
    OrderedDictionary<std::string, int> map{{"b", 1}, {"a", 1}, {"c", 0}};

    EXPECT_THROW(map.Add("a", 2), std::invalid_argument);
    EXPECT_THROW(map.Insert(4, "d", 2), std::out_of_range);
    EXPECT_THAT([&] { map.GetValue("x"); },
                ThrowsMessage<std::out_of_range>("The given key is not present in the dictionary: x"));
    EXPECT_THAT([&] { map.RemoveAt(3); },
                ThrowsMessage<std::out_of_range>("The index was outside the bounds of the dictionary: 3"));
    EXPECT_THAT([&] { map.SetItem(-1, 5); },
                ThrowsMessage<std::out_of_range>("The index is outside the bounds of the dictionary: -1"));
    // Sorting by value is stable: b and a both hold 1 and keep their order behind c.
    map.SortValues();
    EXPECT_THAT(map.Keys(), ElementsAre("c", "b", "a"));

    // The iterator was taken before the removal, so advancing it must throw.
    auto walk = map.begin();
    map.Remove("a");
    EXPECT_THROW(++walk, std::logic_error);
}

TEST(OrderedSet, KeepsFirstAppearances)
{
    OrderedSet<int> set{3, 1, 3, 2};
    EXPECT_FALSE(set.Add(1));
    EXPECT_THAT(set, ElementsAre(3, 1, 2));
    // Equality ignores order, unlike the element check above it.
    EXPECT_EQ(set, (OrderedSet<int>{1, 2, 3}));
    // The set is its own argument here, so removal must cope with its source shrinking.
    set.RemoveRange(set);
    EXPECT_TRUE(set.IsEmpty());

    const OrderedSet<IndexedDataPackage<int>> cells{{0, 7}, {1, 7}};
    EXPECT_EQ(cells.At(1).ToString(), "[1: 7]");
}

} // namespace
} // namespace Quorvel::Core
