/*
 * Loads the content that the game ships and fails on warnings, on profiles the game refuses and on
 * events it does not know. The raw profile files are read again beside the loaded profiles,
 * because a refused profile leaves nothing in the manager to look at. Further tests take the
 * parameters, the first save, the voting tiers and a cover through the game's own code. One test
 * swaps in faulty files to show that the check itself reports them.
 */
#include "app/GameState.h"
#include "content/parameters/Parameters.h"
#include "core/codec/JSONDecoder.h"
#include "core/codec/JSONEncoder.h"
#include "core/json/JSON.h"
#include "data/player/InventoryState.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileManager.h"
#include "data/progression/SequentialEventSubscription.h"
#include "data/tunables/ParametersData.h"
#include "game/voting/records/VotingTierProfile.h"
#include "host/base/Clock.h"
#include "host/draw/Bitmap.h"
#include "host/draw/Sprite.h"
#include "support/TemporaryAssets.h"
#include "support/game/GameTest.h"
#include "support/game/Records.h"

// The half of the content check that needs the game's own tables. The other is tools/content/check.py.

namespace Quorvel::Game {

using testing::IsEmpty;

namespace {

/// The names of the events that something inside the node waits for, and that the game does not have.
void FindUnknownEvents(const JSONNodePtr& node, std::vector<std::string>& unknown)
{
    const auto collection = NodeAs<IJSONCollectionNode>(node);
    // Plain values have no members, which ends the recursion.
    if (!collection)
        return;
    for (const auto& event : JSONDecoder(node).GetOr<std::vector<JSONDecoder>>("sequence")) {
        EventSubscriptionRequirement requirement;
        requirement.EventName = JSONDecoder(event).GetOr("name", "");
        if (!requirement.IsValid())
            unknown.push_back(requirement.EventName);
    }
    // Goes through the members of lists and objects alike, so a sequence is found at any depth, as
    // in steps, exitEvent, sequence.
    for (int i = 0; i < collection->Count(); ++i)
        FindUnknownEvents(collection->Get(i), unknown);
}

/// What is wrong with the files that the profiles were loaded from, each with its file and id.
std::vector<std::string> FindMistakes(const ProfileManager& profiles)
{
    std::vector<std::string> mistakes;
    for (const ProfileTypeMetadata& type : ProfileAttribute::GetAllTypes()) {
        // A type without a file counts as an empty one and adds no mistakes.
        JSONDecoder file(AssetStore::ReadResource("Profiles/" + type.Key).value_or("{}"));
        for (const JSONNodePtr& node : file.GetOr<std::vector<JSONNodePtr>>(type.Key)) {
            const int id = JSONDecoder(node).GetOr("id", 0);
            const std::string place = Format("Profiles/{0}.json: {1}: ", type.Key, id);
            // The range comes first, so an id outside it is reported once, although the game has
            // not loaded that profile either.
            if (!type.IdRange.Contains(id))
                mistakes.push_back(place + "the id is out of range");
            else if (!profiles.Profiles().contains(id))
                mistakes.push_back(place + "the game refuses it");
            std::vector<std::string> unknownEvents;
            FindUnknownEvents(node, unknownEvents);
            for (const std::string& name : unknownEvents)
                mistakes.push_back(place + "there is no event " + name);
        }
    }
    return mistakes;
}

} // namespace

using ShippedContentTest = GameTest;

TEST_F(ShippedContentTest, EveryProfileLoadsWithoutAWarning)
{
    ProfileManager& profiles = Systems().GetProfileManager();
    // The check below compares the files with what this load kept, so it has to run first.
    profiles.Load();
    EXPECT_THAT(Logged.Problems, IsEmpty());
    EXPECT_THAT(FindMistakes(profiles), IsEmpty());
}

TEST_F(ShippedContentTest, TheCheckNamesTheFileAndIdOfEachMistake)
{
    TemporaryAssets assets;
    assets.Ship({{"resources/Profiles/clothes.json", R"({"clothes": [{"id": 199999, "category": "tops"},
                     {"id": 200000, "category": "tops"}, {"id": 10001}]})"},
                 {"resources/Profiles/tutorials.json", R"({"tutorials": [{"id": 280001, "steps": [{"exitEvent":
                     {"sequence": [{"name": "Game.ClothesBoughtEvent"}, {"name": "Game.ClothesSoldEvent"}]}}]}]})"}});
    // Of the clothes, 199999 passes, 200000 lies just past the range, and 10001 is within it but
    // has no category. Of the two events only the sold one is unknown to the game. The manager
    // given here has loaded these files, not the ones set up by the fixture.
    EXPECT_THAT(FindMistakes(ProfileManager(nullptr, {}, true)),
                testing::ElementsAre("Profiles/clothes.json: 200000: the id is out of range",
                                     "Profiles/clothes.json: 10001: the game refuses it",
                                     "Profiles/tutorials.json: 280001: there is no event Game.ClothesSoldEvent"));
}

TEST_F(ShippedContentTest, TheParametersAndTheFirstSaveLoadWithoutAWarning)
{
    Systems().GetParameters().Load();
    GameState state;
    const auto save = AssetStore::ReadResource("defaultSave");
    if (!save)
        FAIL() << "the first save is not shipped";
    JSONDecoder(*save).Get(GameState::RootKey, state);
    EXPECT_THAT(Logged.Problems, IsEmpty());

    EXPECT_GT(state.Player().Stamina(), 0);
    // An assertion that stops the test, since front() on an empty list is undefined.
    ASSERT_THAT(Systems().GetParametersData().ShopLook, testing::Not(IsEmpty()));
    EXPECT_TRUE(state.Inventory().IsClothItemOwned(Systems().GetParametersData().ShopLook.front()));
}

TEST_F(ShippedContentTest, TheRunwayIsOpenToANewcomerAllYear)
{
    Systems().GetProfileManager().Load();
    const auto tier = Systems().GetProfileManager().GetAllProfiles<VotingTierProfile>().at(0);
    // Each step moves the clock on by 86,400 seconds, one day, and 366 steps also cover a leap
    // year. The test stops at the first day without a challenge and names it.
    for (int day = 0; day < 366; ++day, Clock::Skip(86400))
        ASSERT_NE(tier->CurrentChallenge(), 0) << day;
}

// What a shipped tier writes reads back into a tier that writes the same bytes, with the same intervals.
TEST_F(ShippedContentTest, TheTiersWriteAndReadBackUnchanged)
{
    JSONDecoder file(AssetStore::ReadResource("Profiles/votingtiers").value_or("{}"));
    const auto tiers = file.GetOr<std::vector<JSONNodePtr>>("votingtiers");
    // If the file were missing, the loop would have nothing to check and the test would pass.
    ASSERT_FALSE(tiers.empty());
    for (const JSONNodePtr& node : tiers) {
        VotingTierProfile shipped;
        JSONDecoder coder(node);
        ASSERT_TRUE(shipped.Decode(coder));
        const std::string written = JSONEncoder::ToStoredString(shipped);
        const auto reread = Decoded<VotingTierProfile>(written);
        // The two texts compared are both written by the encoder, so the shipped file may be laid
        // out differently. Equal texts would not show a value lost in the writing itself, which is
        // why the intervals are compared with the first tier's.
        EXPECT_EQ(JSONEncoder::ToStoredString(*reread), written);
        EXPECT_EQ(reread->Intervals, shipped.Intervals) << written;
    }
}

// A cover's picture is a JPEG inside its SVG, which draws as nothing where the system cannot decode one.
TEST_F(ShippedContentTest, ACoverDraws)
{
    // A picture that was not decoded would leave the raster see-through, so being opaque shows
    // that the JPEG was drawn.
    EXPECT_TRUE(AssetStore::Get<Sprite>("Thumbs.Sets.000001")->RasterAt({90, 60})->Opaque);
}

} // namespace Quorvel::Game
