/*
 * Reads saves into a GameState, writes them out again and checks that nothing is lost, added or
 * changed on the way. ReadAndWrite does one such pass, and ExpectSame compares two JSON trees and
 * names the path of each difference. The tests feed them a save with its fields filled in, the
 * game's own default states, recorded saves and single values at the edge of what a number type
 * holds.
 */
#include "app/GameState.h"
#include "core/codec/JSONDecoder.h"
#include "core/json/JSON.h"
#include "core/model/UserState.h"
#include "game/home/records/DailyRewardsState.h"
#include "host/base/Files.h"
#include "net/LocalSaveController.h"
#include "support/game/GameTest.h"

namespace Quorvel::Game {

namespace {

// The numbers are chosen to show a field held in too narrow a type. 4102444801 is above 2147483647
// and overflows a signed 32-bit integer; 2000000001 fits one, but turns into 2000000000 in a
// float. Fractions such as 0.375 and 4102444806.5 are exact in binary, so they can be compared
// without a tolerance.
constexpr char FullSave[] = R"({"gameState": {
    "userState": {
        "firstInstallTime": 4102444801, "firstGameStartTime": 4102444807, "lastGameStartTime": 4102444808,
        "lastGameEndTime": 4102444809, "numOfSessions": 3, "totalNumOfSessions": 2000000002, "timeOffset": -7200,
        "installVersion": "1.4.2", "hasRated": true, "total_purchases": 12.5, "allowedAttribution": 1,
        "purchases": {"p1": {"productId": "gems.small", "timestamp": 2000000003, "price": 199}}},
    "playerState": {
        "gems": 1, "coins": 2, "followers": 2000000001, "gachaCoins": 4, "influencerLevel": 5, "stamina": 6, "tickets": 7,
        "staminaRechargeStartTime": 4102444802, "statusLevels": {"255000": 3}, "lastCollectedStatusRewards": {"255000": 2},
        "lastCollectedInfluencerReward": 4, "playerName": "Zoë", "numberOfGachasOpened": {"332000": 3},
        "lastSubmittedPlayerLook": {"clothes": [12001, 10003], "tucking": true, "hairColorVariant": 200002},
        "profileLook": {"clothes": [11001]}, "totalGachaPacksOpened": 8, "adsWatched": {"IAPGems": 2},
        "topOutfitPurchases": [{"productId": "look", "reward": {"clothes": [11002]}}],
        "seasonalOfferPurchases": [{"productId": "winter", "offerId": 310000,
            "reward": {"gems": 9, "coins": 10, "tickets": 11, "stamina": 12, "followers": 13, "gachaCoins": 14,
                "clothes": [11004]}}],
        "lastAdResetCalendarDay": 20000},
    "duelState": {
        "finishedThemeSets": [220000], "finishedThemes": [230001, 230000], "subthemesProgress": {"235000": 2}, "stars": 2,
        "recentDuelOutcomes": [1, 0], "coinsCollected": [235000], "gemsCollected": [235001]},
    "votingState": {
        "votingSubmissions": [{"eventId": 275040, "startTime": 4102444803, "outfitUuid": "u", "unwornBonus": 0.75,
            "recommendedBonus": 0.375, "unwornPoints": 30, "recommendedPoints": 15, "numUnwornItems": 2}],
        "votingProgress": {"275040": 3}, "finishedChallenges": [270000], "miniVotingSubmissions": 1, "runwaySubmissions": 2,
        "participatedEvents": {"275040": 1900000001}, "lastTicketBoostStart": 4102444804.25, "extraTicketActive": true,
        "bestFinishedSubmissions": [
            {"challengeId": 275041, "collectTimestamp": 4102444805, "look": {"clothes": [11001]}, "score": 4.5, "rank": 3}],
        "acknowledgedVotingLeaderboards": {"275041": 1900000002}, "appliedOutfits": {"275040": {"1900000003": "u"}}},
    "inventoryState": {"ownedClothes": [12001, 11001], "wornClothes": [11001], "collectionRewardsCollected": [340000]},
    "tutorialState": {"progress": {"280001": 4}, "finished": [280000]},
    "specialOfferState": {
        "activeOffers": {"310000": 4102444806.5}, "boughtOffers": {"310001": 1}, "expiredOffers": {"310002": 2},
        "genericOffersBought": {"310003": 1900000004.125}},
    "dailyRewardsState": {
        "freeRewardsCollected": [0, 2], "premiumRewardsCollected": [1], "dayCycleStarted": 1900022400,
        "currentDailyRewardsProfileId": 330002, "featureUnlocked": true, "subscriptionActive": true,
        "dynamicDailyRewardData": {"profileId": 330002, "freeDailyRewardClothes": [11002],
            "premiumDailyRewardClothes": [11003], "fillerRewards": [{"coins": 50}], "thumbnailId": 11003}}}})";

// Decodes the save into a fresh state and returns that state's text, so the result holds just what
// the records took in. The decoder's list of damage is copied after Get, since it is reading that
// fills it; without a pointer it is dropped.
std::string ReadAndWrite(const std::string& save, std::vector<std::string>* damaged = nullptr)
{
    GameState state;
    JSONDecoder decoder(save);
    decoder.Get(GameState::RootKey, state);
    if (damaged)
        *damaged = decoder.Damaged();
    return state.ToString();
}

/// Both trees hold the same fields with the same values, in any order. So a field that is saved but missing above
/// fails here until it is added.
void ExpectSame(const JSONNodePtr& expected, const JSONNodePtr& written, const std::string& path)
{
    // A fatal assertion leaves only this call. The caller's loop goes on with the next field, so
    // one run reports each missing field by its path, such as /gameState/userState/timeOffset.
    ASSERT_TRUE(written) << path;
    if (const auto object = NodeAs<JSONObjectNode>(expected)) {
        for (const auto& [key, field] : object->Value)
            ExpectSame(field, JSONDecoder(written).GetOr<JSONNodePtr>(key), path + "/" + key);
        // The loop above finds fields that were lost, this one finds fields that were added.
        // "CLASS" is let through because the expected text has no such key.
        for (const auto& [key, field] : NodeAs<JSONObjectNode>(written)->Value)
            EXPECT_TRUE(key == "CLASS" || object->Value.ContainsKey(key)) << path + "/" + key << " is not tested";
    } else if (const auto list = NodeAs<JSONListNode>(expected)) {
        const auto writtenList = NodeAs<JSONListNode>(written);
        // Lists are compared by position, so their order counts. The lengths have to agree first,
        // or the loop would index past the end of the shorter one.
        ASSERT_TRUE(writtenList && writtenList->Count() == list->Count()) << path;
        for (int i = 0; i < list->Count(); ++i)
            ExpectSame(list->Get(i), writtenList->Get(i), path + "/" + std::to_string(i));
    } else if (const auto number = NodeAs<IJSONNumberNode>(expected), other = NodeAs<IJSONNumberNode>(written);
               number && other) {
        // Numbers are compared by value, so 3 and 3.0 count as the same. A double holds whole
        // numbers exactly up to 2^53, far above the times in the save.
        EXPECT_EQ(other->ToDouble(), number->ToDouble()) << path;
    } else {
        // Strings and booleans end here, and so does a number whose counterpart is not a number,
        // which then fails on its text.
        EXPECT_EQ(written->ToString(), expected->ToString()) << path;
    }
}

} // namespace

using SaveRoundTripTest = GameTest;

TEST_F(SaveRoundTripTest, EveryRecordKeepsItsValues)
{
    const std::string written = ReadAndWrite(FullSave);
    ExpectSame(JSON::DeserializeToNodeTree(FullSave), JSON::DeserializeToNodeTree(written), "");
    // The first pass is compared as trees, since the text above differs in layout and order from
    // what the game writes. From then on the writer reads its own output, so a second pass has to
    // give the same text to the letter.
    EXPECT_EQ(ReadAndWrite(written), written);
    EXPECT_THAT(Logged.Problems, testing::IsEmpty());
}

TEST_F(SaveRoundTripTest, NothingThatTheGameWritesReadsAsDamaged)
{
    std::vector<std::string> saves{FullSave, GameState().ToString(),
                                   LocalSaveController::GetDefaultSaveGameString().value_or("")};
    // The path is relative, so the tests have to run from the folder that holds "tests". If the
    // folder is missing the iterator throws, and the test fails instead of passing with fewer
    // saves.
    for (const auto& entry : std::filesystem::directory_iterator("tests/playthroughs/saves"))
        saves.push_back(Files::Read(entry.path()).value_or(""));
    for (const std::string& save : saves) {
        std::vector<std::string> damaged;
        // The inner pass takes no note of damage in the save itself. The outer one reads what the
        // game has just written, and only there must the list stay empty.
        EXPECT_EQ(ReadAndWrite(ReadAndWrite(save), &damaged), ReadAndWrite(save));
        EXPECT_THAT(damaged, testing::IsEmpty()) << save.substr(0, 100);
    }
}

TEST_F(SaveRoundTripTest, SpendingBeyondAFloatKeepsThePlayerAWhale)
{
    // The largest float is about 3.4e38, so 1.0e39 can't be held in one as a finite number. The
    // amount is read, written and read again before the category is asked, so each of these steps
    // has to cope with it.
    GameState state;
    JSONDecoder(ReadAndWrite(R"({"gameState": {"userState": {"total_purchases": 1.0e39}}})"))
        .Get(GameState::RootKey, state);
    EXPECT_EQ(state.GetUserState().GetUserCategory(), UserCategory::Whale);
}

TEST_F(SaveRoundTripTest, WhatANewStateLacksStaysAbsent)
{
    GameState state;
    JSONDecoder(GameState().ToString()).Get(GameState::RootKey, state);
    // The optional data must still be unset after a write and a read, not come back as an empty
    // record.
    EXPECT_FALSE(state.DailyRewards().DynamicDailyRewardData);
    EXPECT_EQ(state.DailyRewards().CurrentDailyRewardsProfileId, DailyRewardsState::DEFAULT_PROFILE);
}

} // namespace Quorvel::Game
