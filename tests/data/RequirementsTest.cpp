/*
 * Puts a save, a clock time and a worn look in place, then checks which JSON conditions hold
 * against them and how code that waits for conditions or events is called back. A condition is
 * decoded and judged in one call, whereas the listener and the event sequence live across frames
 * and report through one shared counter. State must therefore be set before a condition is judged,
 * and frames must run before a deferred callback can be counted.
 */
#include "core/events/EventQueue.h"
#include "data/player/InventoryEvents.h"
#include "data/progression/ChallengeRequirement.h"
#include "data/progression/RequirementListener.h"
#include "data/progression/RequirementsCollection.h"
#include "data/progression/SequentialEventSubscription.h"
#include "host/base/Clock.h"
#include "support/game/LoadedGameTest.h"
#include "support/game/Records.h"

namespace Quorvel::Game {
namespace {

class RequirementsTest : public LoadedGameTest
{
protected:
    RequirementsTest()
    {
        UseProfiles("clothes", R"([{"id": 2, "category": "hair"},
            {"id": 1, "name": "Tea dress", "category": "dresses", "exclusionTypes": ["top"], "primaryDuelTags": ["chic"]}])");
    }

    static bool Holds(const std::string& json) { return Decoded<RequirementsCollection>(json)->IsSatisfied(Systems()); }
    static void Buy(std::vector<int> ids, const char* category)
    {
        EventQueue::CallEvent(ClothesBoughtEvent(nullptr, std::move(ids), category, {}));
        RunFrames();
    }

    int Calls = 0;
    // Captures the fixture, so every subscriber given this action adds to the same Calls; the
    // expected counts below are running totals, not counts per listener.
    const Action<> Count{&Logged, [this] { ++Calls; }};
};

TEST_F(RequirementsTest, EachConditionHasItsBoundary)
{
    UseProfiles("duelsubthemes",
                R"([{"id": 244000, "challenges": [260000]}, {"id": 244001, "votingChallengeId": 270000}])");
    UseSave(R"({"playerState": {"influencerLevel": 5, "statusLevels": {"255000": 2}},
        "duelState": {"stars": 3, "subthemesProgress": {"244000": 3, "244001": 1, "9": 1}},
        "inventoryState": {"ownedClothes": [1], "collectionRewardsCollected": [340000]},
        "tutorialState": {"finished": [280000]},
        "specialOfferState": {"boughtOffers": {"1": 1}, "expiredOffers": {"2": 1}}})");
    // Item 2 is hair missing from ownedClothes and 404 has no profile at all; both are here to
    // show that neither breaks notWearingUnowned further down.
    Player().SetLastNotSubmittedPlayerLook(std::make_shared<PlayerLook>(OrderedSet{1, 2, 404}));
    Clock::SetUtcNow(1709251200); // 1 March 2024, 00:00.

    // The clock stands exactly on midnight of 1 March, so that date fails both as startTime and as
    // endTime: each comparison is strict. The progress of 3 in theme 244000 does not make three
    // wins, since duelsWon holds at 1 and fails at 2. clothesTagsWorn matches the dress's
    // exclusion type "top" and not its duel tag "chic".
    const struct
    {
        std::string Key, Met, Unmet;
    } cases[] = {
        {"influencerLevel", "5", "6"},
        {"duelStars", "3", "4"},
        {"duelsWon", "1", "2"},
        {"miniVotesDone", "1", "2"},
        {"statusLevel", R"({"255000": 2})", R"({"255000": 2, "255001": 1})"},
        {"clothesCategoriesWorn", R"(["dresses"])", R"(["dresses", "bags"])"},
        {"clothesTagsWorn", R"(["top"])", R"(["chic"])"},
        {"offersNotBought", "[2]", "[2, 1]"},
        {"offersNotExpired", "[1]", "[2]"},
        {"offersBoughtOrExpired", "[1, 2]", "[1, 3]"},
        {"tutorialsComplete", "[280000]", "[280000, 280001]"},
        {"collectionComplete", "340000", "340001"},
        {"startTime", R"("29-02-2024")", R"("01-03-2024")"},
        {"endTime", R"("02-03-2024")", R"("01-03-2024")"},
        {"endTime", R"("")", R"("soon")"},
        {"userCategory", R"("Zombie")", R"("Mingler")"},
        {"ltv", "0.9", "1"},
    };
    for (const auto& [key, met, unmet] : cases) {
        EXPECT_TRUE(Holds("{\"" + key + "\": " + met + "}")) << key;
        EXPECT_FALSE(Holds("{\"" + key + "\": " + unmet + "}")) << key;
    }
    // An amount such as gems is no condition here: 999 holds although the save gives the player
    // none.
    EXPECT_TRUE(Holds(R"({"gems": 999, "notWearingUnowned": true})"));
    EXPECT_FALSE(Holds(R"({"pageState": {"page": "MainMenu"}})"));

    // The empty save takes away ownership of dress 1, and the look is set again because the state
    // was replaced; the same garment now breaks the condition.
    UseSave("{}");
    Player().SetLastNotSubmittedPlayerLook(std::make_shared<PlayerLook>(OrderedSet{1}));
    EXPECT_FALSE(Holds(R"({"notWearingUnowned": true})"));
}

TEST_F(RequirementsTest, AChallengeRequirementIsNamedAfterItsParts)
{
    // An id with a profile shows the profile's name, an unknown id keeps its own text, and a word
    // that fits no category still counts as a part, reported as N/A.
    const struct
    {
        const char *Text, *Name;
        std::vector<std::string> Categories;
    } cases[] = {{"1", "Tea dress", {"ID"}},
                 {"404", "404", {"ID"}},
                 {"red-odd", "Red Odd", {"Color", "N/A"}},
                 {"", "", {"N/A"}}};
    for (const auto& [text, name, categories] : cases) {
        const ChallengeRequirement requirement(Systems(), text);
        EXPECT_EQ(requirement.DisplayName(), name);
        EXPECT_EQ(requirement.AnalyticsCategories(), categories);
    }
}

TEST_F(RequirementsTest, AListenerCallsBackOnceUnlessCancelled)
{
    const auto listener = Decoded<RequirementListener>(R"({"requirements": {"influencerLevel": 2}})");
    listener->Listen(Systems(), Count);
    // Listening twice must not count twice: Calls reaches 1, not 2, once the level is met.
    listener->Listen(Systems(), Count);
    RunFrames(2);
    EXPECT_EQ(Calls, 0);
    Player().SetInfluencerLevel(2);
    RunFrames(3);
    EXPECT_EQ(Calls, 1);

    listener->Listen(Systems(), Count);
    // The level is already 2, yet Listen has not called back by now, so cancelling before the next
    // frame still stops it.
    listener->Cancel();
    RunFrames(3);
    EXPECT_EQ(Calls, 1);

    // With no requirements the callback comes inside Listen itself, without a frame, so even a
    // temporary listener is enough.
    RequirementListener().Listen(Systems(), Count);
    EXPECT_EQ(Calls, 2);
}

TEST_F(RequirementsTest, ASequenceTakesMatchingEventsInOrder)
{
    const auto sequence = Decoded<SequentialEventSubscription>(R"({"sequence": [
        {"name": "Game.ClothesBoughtEvent", "params": {"category": "tops"}}, {"name": "Core.EventData"},
        {"name": "Game.ClothesBoughtEvent"}]})");
    sequence->Listen(Count);
    // The first step wants the category "tops", so a purchase of bags cannot start the sequence.
    Buy({1}, "bags");
    Buy({1, 2}, "tops");
    Buy({1}, "tops");
    Buy({1}, "bags");
    EXPECT_EQ(Calls, 0);
    Buy({1}, "bags");
    Buy({1}, "tops");
    EXPECT_EQ(Calls, 1);
    // A finished sequence stops listening, so later purchases cannot count again.
    EXPECT_FALSE(sequence->IsListening());
}

} // namespace
} // namespace Quorvel::Game
