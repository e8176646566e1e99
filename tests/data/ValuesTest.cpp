/*
 * Checks the small value types that are read from JSON: yearly date intervals, resource amounts,
 * and records that are written back as text or share their contents. Most checks decode a record,
 * then compare its fields or its rewritten JSON, which shows both what the decoder drops and what
 * the encoder leaves out. Interval results depend on the current date, so the clock is set before
 * any interval is parsed.
 */
#include "core/codec/JSONEncoder.h"
#include "data/DecoderUtility.h"
#include "data/player/PlayerLook.h"
#include "data/profiles/ClothesProfile.h"
#include "data/tunables/RecommendedStyleData.h"
#include "host/base/Clock.h"
#include "support/HostTest.h"
#include "support/game/Records.h"

namespace Quorvel::Game {
namespace {

using ValuesTest = HostTest;

void SetToday(int year, int month, int day)
{
    const std::chrono::sys_seconds midnight = std::chrono::sys_days(std::chrono::year(year) / month / day);
    // With no offset and one hour past midnight, the local date and the UTC date are both the day
    // asked for.
    Clock::SetUtcOffset(0);
    Clock::SetUtcNow(static_cast<double>(midnight.time_since_epoch().count()) + 3600);
}

template <class T>
std::string Rewritten(const std::string& json)
{
    return JSONEncoder::ToJsonString(*Decoded<T>(json));
}

TEST_F(ValuesTest, AnIntervalIsTheOccurrenceAroundToday)
{
    // An interval whose start falls later in the year than its end crosses New Year, and today
    // decides which crossing is meant. For 15/12 to 15/1, both 10 and 15 January 2024 still belong
    // to the one begun in 2023, while 20 January moves on to December 2024. Spaces and a third
    // part of the date are ignored. A 29/2 moved into a year without one becomes the 28th, as in
    // 2023 and 2025 here.
    const struct
    {
        int Month, Day;
        RecurringDateInterval::TextPair Dates;
        const char* Expected;
    } cases[] = {
        {5, 15, {"1/3", "31/3"}, "[01/03/2024 - 31/03/2024]"},
        {1, 10, {"15/12", "15/1"}, "[15/12/2023 - 15/01/2024]"},
        {1, 15, {"15/12", "15/1"}, "[15/12/2023 - 15/01/2024]"},
        {1, 20, {"15/12", " 15 /01/x"}, "[15/12/2024 - 15/01/2025]"},
        {6, 1, {"1/12", "29/2"}, "[01/12/2024 - 28/02/2025]"},
        {1, 5, {"29/2", "10/1"}, "[28/02/2023 - 10/01/2024]"},
    };
    for (const auto& [month, day, dates, expected] : cases) {
        SetToday(2024, month, day);
        RecurringDateInterval interval;
        EXPECT_TRUE(RecurringDateInterval::Parse(dates, interval));
        EXPECT_EQ(interval.ToString(), expected);
        EXPECT_TRUE(interval.IsTimestampWithin(static_cast<double>(interval.StartTime())));
        // The start belongs to the interval but the end timestamp does not.
        EXPECT_FALSE(interval.IsTimestampWithin(static_cast<double>(interval.EndTime())));
    }
}

TEST_F(ValuesTest, BadDatesAreSkipped)
{
    SetToday(2025, 5, 1);
    // Only the last pair survives. In 2025 there is no 29/2, so it is refused, whereas in the leap
    // year 2024 above it was accepted and then shortened on moving to another year. 257 must not
    // shrink to 1, which is what it would be in a single byte.
    JSONDecoder coder(
        R"({"all": [["31/4", "5/5"], ["x", "5/5"], ["29/2", "1/3"], ["257/1", "2/1"], ["1/1"], ["1/1", "1/1"]]})");
    const auto intervals = DecoderUtility::GetRecurringDateIntervalList(coder, "all").value();
    ASSERT_EQ(intervals.size(), 1u);
    // A one-day interval ends at 23:59:59, hence 86400 - 1 seconds.
    EXPECT_EQ(intervals[0].EndTime() - intervals[0].StartTime(), 86399);
    // A missing key gives no list at all, which differs from a list whose entries were all
    // skipped.
    EXPECT_FALSE(DecoderUtility::GetRecurringDateIntervalList(coder, "absent"));
    EXPECT_FALSE(Decoded<RecommendedStyleData>(R"({"interval": ["1/1"], "style": "boho"})")->Interval.IsValid());
}

TEST_F(ValuesTest, ResourceArithmeticNeverGoesNegativeOrWraps)
{
    // Coins go 5 + 10 = 15, tickets stay at INT_MAX instead of wrapping, and gems end at 0
    // although far more is taken than was there.
    ResourceCollection wallet({.Gems = 1, .Coins = 5, .Tickets = INT_MAX, .Clothes = {1, 2}});
    wallet.Add({.Gems = -2, .Coins = 10, .Tickets = 1, .Clothes = {3}}).Remove({.Gems = 9, .Clothes = {1}});
    EXPECT_EQ(wallet, ResourceCollection({.Coins = 15, .Tickets = INT_MAX, .Clothes = {2, 3}}));

    // Halves round to the even number: 25 * 1.5 = 37.5 becomes 38, and 15 * 1.5 = 22.5 becomes 22.
    EXPECT_EQ(ResourceCollection({.Gems = 25, .Coins = 15}) * 1.5f, ResourceCollection({.Gems = 38, .Coins = 22}));
    EXPECT_TRUE((ResourceCollection({.Gems = 1}) * 0.4f).IsEmpty());
    // The list names resources to pass over, so clothes are returned although the wallet also
    // holds coins and tickets. With nothing in the collection, coins are the fallback.
    EXPECT_EQ(wallet.GetPrimaryResource({&GameResource::Coins, &GameResource::Tickets}).Name, "Clothes");
    EXPECT_EQ(ResourceCollection().GetPrimaryResource().Name, "Coins");
}

TEST_F(ValuesTest, RecordsWriteOnlyWhatIsSet)
{
    // Keys come out in the record's own order, not the input's, and a negative amount is dropped.
    EXPECT_EQ(Rewritten<ResourceCollection>(R"({"gems": -3, "stamina": 4, "tickets": 3})"),
              R"({"tickets":3,"stamina":4})");
    EXPECT_EQ(Rewritten<PlayerLook>(R"({"clothes": [7, 7, "x"], "hairColorVariant": -1})"), R"({"clothes":[7]})");
    // Names of user categories are read whatever their case and written in one spelling.
    EXPECT_EQ(Rewritten<RequirementsCollection>(R"({"userCategory": "dolphin", "coins": 2, "statusLevel": {"9": 1}})"),
              R"({"coins":2,"statusLevel":{"9":1},"userCategory":"Dolphin"})");
    EXPECT_EQ(
        Rewritten<ClothesProfile>(R"({"id": 1, "category": "tops", "hiddenItems": "bottom", "hideInShop": false})"),
        R"({"id":1,"name":"","category":"tops","hiddenItems":"Bottom"})");
    // The fraction is cut off, not rounded. That is also why an ltv of 0.9 holds for a player with
    // none in the requirement tests.
    EXPECT_EQ(Decoded<RequirementsCollection>(R"({"ltv": 4.99})")->LTV, 4);
    // Dropping the bad values above must not log a problem.
    EXPECT_THAT(Logged.Problems, testing::IsEmpty());
}

TEST_F(ValuesTest, ClothesShareEqualListsAndPricesButKeepTheirOwn)
{
    const auto item = [](const std::string& fields) {
        return Decoded<ClothesProfile>(R"({"id": 1, "category": "tops", )" + fields + "}");
    };
    const auto a = item(R"("colors": ["red", "blue"], "exclusionTypes": ["top", "coat"], "cost": {"coins": 5})");
    const auto b = item(R"("colors": ["red", "blue"], "exclusionTypes": ["coat", "top"], "cost": {"coins": 5})");
    // Comparing addresses proves that equal lists are stored once and shared, not merely equal.
    EXPECT_EQ(&a->Colors.Get(), &b->Colors.Get());
    EXPECT_EQ(a->Cost, b->Cost);
    // Equal as sets, yet each keeps its order.
    EXPECT_NE(&a->ExclusionTypes.Get(), &b->ExclusionTypes.Get());
    EXPECT_EQ(JSONEncoder::ToJsonString(*b), R"({"id":1,"name":"","category":"tops","exclusionTypes":["coat","top"],)"
                                             R"("cost":{"coins":5},"colors":["red","blue"]})");

    // A price with a condition is no price of amounts alone, though its amounts are the same.
    const auto locked = item(R"("cost": {"coins": 5, "influencerLevel": 3})");
    EXPECT_NE(locked->Cost, a->Cost);
    EXPECT_EQ(locked->Cost->InfluencerLevel, 3);
    EXPECT_EQ(item(R"("cost": {"coins": 0})")->Cost, item("")->Cost);

    // Assigning replaces the list for b alone; if it wrote into the shared storage, a would turn
    // green as well.
    b->Colors = {"green"};
    EXPECT_THAT(a->Colors.Get(), testing::ElementsAre("red", "blue"));
    EXPECT_THAT(Logged.Problems, testing::IsEmpty());
}

} // namespace
} // namespace Quorvel::Game
