/*
 * Checks which store records the JSON decoder takes and which it refuses. Decoded yields a record
 * whose fields are compared, while Accepts answers whether the text passes, so a refusal shows as
 * false.
 */
#include "core/codec/JSONEncoder.h"
#include "game/store/records/InAppProfile.h"
#include "game/store/records/SpecialOfferProfile.h"
#include "support/game/Records.h"

#include <fmt/format.h>

namespace Quorvel::Game {

TEST(StoreRecords, APackageNeedsATypeAProductAndAReward)
{
    // The type name is matched whatever its case. StoreProductId is the lower-cased id, while
    // OtherStoreProductId keeps the spelling. An empty reward object is enough; leaving the field
    // out is not.
    const auto package =
        Decoded<InAppProfile>(R"({"id": 210000, "type": "gems", "productId": "Gems.A", "reward": {}})");
    EXPECT_EQ(package->Type, InAppType::Gems);
    EXPECT_EQ(package->StoreProductId, "gems.a");
    EXPECT_EQ(package->OtherStoreProductId, "Gems.A");
    EXPECT_FALSE(Accepts<InAppProfile>(R"({"id": 210000, "productId": "a", "reward": {}})"));
    EXPECT_FALSE(Accepts<InAppProfile>(R"({"id": 210000, "type": "Gems", "reward": {}})"));
    EXPECT_FALSE(Accepts<InAppProfile>(R"({"id": 210000, "type": "Gems", "productId": "a"})"));
}

TEST(StoreRecords, AnOfferNeedsAPackageAndAPopup)
{
    EXPECT_FALSE(Accepts<SpecialOfferProfile>(R"({"id": 310000, "inAppId": 5, "popupAddress": "A"})"));
    EXPECT_FALSE(Accepts<SpecialOfferProfile>(R"({"id": 310000, "inAppId": 210000})"));
}

TEST(StoreRecords, ASeasonKeepsItsDatesAndSkipsTheBadOnes)
{
    const auto offer = Decoded<SpecialOfferProfile>(R"({
        "id": 310000, "inAppId": 210000, "popupAddress": "A", "durationType": "Seasonal", "seasonalData": {
            "throwbackStartDate": "01/01/2040 00:00:05",
            "activeIntervals": [["01/09", "02/09"], ["soon", "later"], ["01/03", "02/03"]]}})");
    // The offer goes through its stored form and back. Of three intervals two remain: the
    // unreadable pair is dropped, and 01/03 now stands before 01/09.
    const auto season = Decoded<SpecialOfferProfile>(JSONEncoder::ToStoredString(*offer))->SeasonalData;
    // Five seconds past midnight UTC on 1 January 2040, in Unix seconds.
    EXPECT_EQ(season->ThrowbackStartDate, 2208988805);
    EXPECT_EQ(season->ThrowbackEndDate, 0);
    ASSERT_EQ(season->ActiveIntervals.size(), 2);
    EXPECT_EQ(season->ActiveIntervals.front().Serialize().first, "01/03");
}

TEST(StoreRecords, AnOfferWithAnUnreadableThrowbackDateIsRefused)
{
    // A day that does not exist, a missing time and another layout. A bad interval is merely
    // dropped, but each of these refuses the whole offer.
    for (const char* date : {"31/02/2040 00:00:00", "01/01/2040", "2040-01-01 00:00:00"}) {
        SCOPED_TRACE(date);
        EXPECT_FALSE(Accepts<SpecialOfferProfile>(
            fmt::format(R"({{"id": 310000, "inAppId": 210000, "popupAddress": "A", "durationType": "Seasonal",
                           "seasonalData": {{"throwbackEndDate": "{}"}}}})",
                        date)));
    }
    // The same offer without seasonal data passes, so the refusals above come from the date.
    EXPECT_TRUE(Accepts<SpecialOfferProfile>(
        R"({"id": 310000, "inAppId": 210000, "popupAddress": "A", "durationType": "Seasonal"})"));
}

} // namespace Quorvel::Game
