/*
 * Checks which copy of the profiles is loaded, the shipped one or the server's, and that the
 * hashes reported match what was loaded. UpdateModel stores the server's content in the data
 * folder, and each new manager stands for another start of the game that reads it back. Tests
 * therefore take the shipped list first, change the stored file and start again.
 */
#include "data/profiles/ProfileManager.h"

#include "core/json/JSON.h"
#include "data/profiles/ClothesProfile.h"
#include "data/profiles/HairColorProfile.h"
#include "host/base/Files.h"
#include "host/device/Device.h"
#include "support/game/GameTest.h"

namespace Quorvel::Game {
namespace {

using namespace testing;

constexpr char TwoTops[] =
    R"([{"id": 10005, "category": "tops"}, {"id": 10006, "category": "tops", "region": "east"}])";

class ProfileManagerTest : public GameTest
{
protected:
    /// As after a restart.
    std::unique_ptr<ProfileManager> Boot(bool online = true)
    {
        return std::make_unique<ProfileManager>(nullptr, Predicate<>(&Logged, [online] { return online; }), true);
    }

    static std::vector<int> Ids(const ClothesList& items)
    {
        std::vector<int> ids;
        for (const auto& item : items)
            ids.push_back(item->ProfileId);
        return ids;
    }

    static std::vector<int> Clothes(const ProfileManager& profiles)
    {
        return Ids(profiles.GetAllProfiles<ClothesProfile>());
    }

    const std::filesystem::path File = Device::DataFolder() / "Profiles" / "clothes";
};

TEST_F(ProfileManagerTest, TheServersCopyLastsUntilAnOfflineLoad)
{
    // Taken before any update, as the measure for the later loads.
    const std::vector<int> shipped = Clothes(*Boot());
    Boot()->UpdateModel({{"parameters", "{}"}, {"clothes", TwoTops}}, {{"clothes", "new"}});

    const auto profiles = Boot();
    EXPECT_THAT(Clothes(*profiles), ElementsAre(10005, 10006));
    // A profile without a region belongs to every region, while 10006 is kept to the east.
    EXPECT_THAT(Ids(profiles->GetAllProfilesForRegion<ClothesProfile>(Region::West)), ElementsAre(10005));
    // The id exists, but as clothes; asking for it as another type gives null.
    EXPECT_EQ(profiles->GetProfile<HairColorProfile>(10005), nullptr);
    EXPECT_EQ(profiles->Hashes("key").GetOrDefault("clothes"), "new");

    EXPECT_EQ(Clothes(*Boot(false)), shipped);
    // An offline load returns to the shipped profiles and removes the whole folder, hashes
    // included.
    EXPECT_FALSE(exists(File.parent_path()));
}

TEST_F(ProfileManagerTest, ADamagedCopyGivesWayToTheShippedFileAndItsHash)
{
    const std::vector<int> shipped = Clothes(*Boot());
    const ContentMap hashes = Boot()->Hashes("key");
    // Besides broken text, these cover a list without its wrapping object, an empty list and an id
    // outside the range for clothes.
    for (const char* text :
         {"", R"({"clothes": [{"id": 100)", "[]", R"({"clothes": []})", R"({"clothes": [{"id": 1}]})"}) {
        Boot()->UpdateModel({{"clothes", TwoTops}}, {{"clothes", "new"}});
        // Written after the update, so the stored hash still says "new" for content that can no
        // longer be loaded. It has to go together with the copy.
        Files::WriteAtomically(File, text);

        const auto profiles = Boot();
        EXPECT_EQ(Clothes(*profiles), shipped) << text;
        EXPECT_THAT(profiles->Hashes("key"), UnorderedElementsAreArray(hashes)) << text;
    }
}

TEST_F(ProfileManagerTest, UnusableContentFromTheServerChangesNothing)
{
    const auto profiles = Boot();
    const std::vector<int> shipped = Clothes(*profiles);
    const ContentMap hashes = profiles->Hashes("key");
    // The last text is a well-formed list, but none of its entries makes a profile.
    for (const char* text : {"", "[{", "{}", "[]", R"([{"name": "No id"}, 4, null])"}) {
        profiles->UpdateModel({{"clothes", text}}, {{"clothes", "new"}});
        EXPECT_EQ(Clothes(*profiles), shipped) << text;
        EXPECT_EQ(profiles->Hashes("key"), hashes) << text;
    }
    EXPECT_FALSE(exists(File));
    EXPECT_TRUE(Logged.Contains("failed reading profile type: clothes"));
}

TEST_F(ProfileManagerTest, SkipsABadProfileAndKeepsTheLastOfAnId)
{
    Files::WriteAtomically(File, R"({"clothes": [{"id": 10001, "category": "old"}, {"id": 10002},
        {"id": 10003, "category": "tops"}, {"id": 10001, "category": "new"}]})");
    const auto profiles = Boot();
    // 10002 has no category and is skipped. Of the two with id 10001 the later one stays, at its
    // later place in the list.
    EXPECT_THAT(Clothes(*profiles), ElementsAre(10003, 10001));
    EXPECT_EQ(profiles->GetProfile<ClothesProfile>(10001)->Category, "new");
    EXPECT_TRUE(Logged.Contains("ClothesProfile: 1 profiles"));
}

TEST_F(ProfileManagerTest, AHashIsOfTheFileAsItWasLoaded)
{
    const std::filesystem::path hashesFile = File.parent_path() / "_hashes";
    Boot()->UpdateModel({{"clothes", TwoTops}}, {{"clothes", "new"}});
    // Without the stored hashes the manager has to work the hash out from the file itself. The
    // result equals that of the server's bare list, so the object wrapped around it on disk does
    // not count.
    std::filesystem::remove(hashesFile);
    const std::string ofTwoTops = NodeAs<JSONListNode>(JSON::DeserializeToNodeTree(TwoTops))->GetHash("key");
    EXPECT_EQ(Boot()->Hashes("key").GetOrDefault("clothes"), ofTwoTops);

    // Changed behind the game's back, the file no longer tells what was loaded.
    std::filesystem::remove(hashesFile);
    // The hash is worked out when it is asked for, after loading. A file replaced in between would
    // give a hash of profiles that are not in use, so clothes are left out while the other types
    // keep theirs.
    const auto profiles = Boot();
    Files::WriteAtomically(File, R"({"clothes": [{"id": 10007, "category": "tops"}]})");
    const ContentMap hashes = profiles->Hashes("key");
    EXPECT_FALSE(hashes.ContainsKey("clothes"));
    EXPECT_TRUE(hashes.ContainsKey("haircolors"));
    EXPECT_TRUE(Logged.Contains("The file of the clothes has changed since they were loaded"));
}

TEST_F(ProfileManagerTest, AnIdChangesOnlyWithinItsTypesRange)
{
    ClothesProfile item;
    IProfileIdMutator& mutator = item;
    // Both ends of the range, 10000 and 199999, are accepted. A refused id leaves the last
    // accepted one in place.
    for (const auto& [id, accepted] : {std::pair{9999, false}, {10000, true}, {199999, true}, {200000, false}})
        EXPECT_EQ(mutator.ChangeProfileId(id), accepted) << id;
    EXPECT_EQ(item.ProfileId, 199999);
}

} // namespace
} // namespace Quorvel::Game
