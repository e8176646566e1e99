/*
 * Loads, instantiates and unloads assets, and checks who gets an answer, what stays in memory and
 * what a thumbnail shows when requests overlap. Loads finish as frames are run, so the tests make
 * their overlaps by acting before RunFrames. Callbacks carry an owner, and one whose owner is gone
 * is not called. The last two tests check the profanity filter, whose word list is itself a loaded
 * asset.
 */
#include "content/assets/Assets.h"

#include "content/ProfanityDetector.h"
#include "content/assets/AsyncSprite.h"
#include "host/assets/AssetStore.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "support/game/GameTest.h"

namespace Quorvel::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The fixture is an Object too, so that it can own the callbacks it passes.
struct AssetsTest : GameTest, Object
{
    AssetsTest()
    {
        for (const char* address : {"Hat", "Shoe"})
            AssetStore::Add(
                address, std::make_shared<Sprite>(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)"));
        AddScreen("Tag", R"(<Label text="Sale"/>)");
    }

    static AsyncSprite& NewThumbnail() { return *Load("<Image><AsyncSprite/></Image>").GetComponent<AsyncSprite>(); }

    static std::string Shown(const AsyncSprite& thumbnail)
    {
        const auto& sprite = thumbnail.GetImage()->GetSprite();
        return sprite ? sprite->Address() : "";
    }
};

TEST_F(AssetsTest, OnlyAnUnsafeInstantiationAnswersAFailure)
{
    std::vector<std::string> answers;
    const Action<Label*> note{this, [&](Label* label) { answers.push_back(label ? label->Text() : "null"); }};
    AddScreen("Bare", "<Node/>");
    Assets::Instantiate("Tag", note);
    Assets::Instantiate("Bare", note);
    Assets::Instantiate("Lost", note);
    Assets::InstantiateUnsafe("Optional", note);
    RunFrames();
    // Four requests give three answers: "Tag" its label, "Bare" null because its node has no
    // Label, and "Optional" null because its failure is answered. "Lost" gives no answer, only the
    // logged fault.
    EXPECT_THAT(answers, ElementsAre("Sale", "null", "null"));
    EXPECT_THAT(std::exchange(Logged.Faults, {}), ElementsAre(HasSubstr("Load Operation failed: Lost")));
}

TEST_F(AssetsTest, AnInstanceThatNobodyWaitsForAnyMoreIsDestroyed)
{
    {
        // The owner dies at the end of this block, before a frame has run, so the load finishes
        // with nobody to call. The instance must not be left under the root either.
        Object menu;
        Assets::Instantiate<Label>("Tag", {&menu, [](Label*) { FAIL(); }}, &Engine::Root());
    }
    RunFrames();
    EXPECT_EQ(Engine::Root().ChildCount(), 0);
}

TEST_F(AssetsTest, APrototypeIsSharedHiddenAndOutlastsUnloading)
{
    // Handles, not pointers, so that a prototype destroyed by the unloading would show as empty.
    std::vector<Handle<Label>> prototypes;
    for (int i = 0; i < 2; ++i)
        Assets::LoadAsset<Label>("Tag", {this, [&](Label* label) { prototypes.emplace_back(label); }});
    RunFrames();
    Assets::UnloadAssets();
    RunFrames();
    EXPECT_EQ(prototypes.at(0).Get(), prototypes.at(1).Get());
    EXPECT_FALSE(prototypes[0]->IsActiveAndEnabled());
    // The prototype is hidden, yet a clone of it has to be visible.
    EXPECT_TRUE(prototypes[0]->GetNode().Clone(&Engine::Root()).ActiveInHierarchy());
}

TEST_F(AssetsTest, HeldLoadsDoNotPileUpAndUnloadingSparesThoseUnderWay)
{
    for (int i = 0; i < 50; ++i)
        Assets::Load<Sprite>("Hat");
    RunFrames();
    EXPECT_EQ(Assets::LoadHandleCount(), 1u);

    const AssetHandle underWay = Assets::Load<Sprite>("Shoe");
    Assets::UnloadAssets();
    // The manager forgets the load at once, but the handle held here still has to reach its end.
    EXPECT_EQ(Assets::LoadHandleCount(), 0u);
    RunFrames();
    EXPECT_EQ(underWay.Status(), AssetStatus::Succeeded);
}

TEST_F(AssetsTest, ARecycledThumbnailNeverShowsItsLastPicture)
{
    // Recycled while the existence is asked, and while the sprite loads.
    for (const int frames : {0, 1}) {
        AsyncSprite& unloaded = NewThumbnail();
        AsyncSprite& reused = NewThumbnail();
        for (AsyncSprite* thumbnail : {&unloaded, &reused}) {
            thumbnail->Initialize("Hat");
            thumbnail->LoadSprite();
        }
        RunFrames(frames);
        unloaded.UnloadSprite();
        reused.Initialize("Shoe");
        reused.LoadSpriteAdv();
        // Long enough for the first request for "Hat" to arrive late, which is when a stale
        // picture would show.
        RunSeconds(0.5);
        EXPECT_EQ(Shown(unloaded), "") << frames;
        EXPECT_EQ(Shown(reused), "Shoe") << frames;
        EXPECT_EQ(reused.GetImage()->GetColor(), Color::White());
    }
}

TEST_F(AssetsTest, AThumbnailUnloadedOrDestroyedLeavesItsPictureToBeFreed)
{
    // Keeps no released assets, so the count falls as soon as the last user lets go.
    AssetStore::KeepReleased(0);
    const std::size_t before = AssetStore::LoadedCount();
    AsyncSprite& unloaded = NewThumbnail();
    AsyncSprite& destroyed = NewThumbnail();
    // The two thumbnails show different pictures, so each adds one to the count and each has to
    // give it back.
    unloaded.Show("Thumbs.11046");
    destroyed.Show("Thumbs.14023");
    RunFrames(3);
    ASSERT_EQ(Shown(destroyed), "Thumbs.14023");
    EXPECT_EQ(AssetStore::LoadedCount(), before + 2);

    unloaded.UnloadSprite();
    destroyed.GetNode().Destroy();
    RunFrames(2);
    EXPECT_EQ(AssetStore::LoadedCount(), before);
}

TEST_F(AssetsTest, AMissingSpriteFailsOnce)
{
    AsyncSprite& thumbnail = NewThumbnail();
    thumbnail.Initialize("Lost");
    int failures = 0;
    // The second request comes while the first is still pending, the third after the failure is
    // known. Neither may report it again.
    for (const int frames : {0, 2, 2}) {
        thumbnail.LoadSprite(nullptr, {this, [&] { ++failures; }});
        RunFrames(frames);
    }
    EXPECT_EQ(failures, 1);
    EXPECT_THAT(std::exchange(Logged.Faults, {}), ElementsAre("Sprite at address 'Lost' not found."));
}

TEST_F(AssetsTest, ProfanitiesArePatternsFoundAnywhere)
{
    // Commas part the patterns, and the empty entry and the line break are ignored. The cases show
    // that case doesn't matter, that "d e" also finds "de", and that "$" stands for itself while
    // "[0-9]" is a class.
    AssetStore::Add("Words", std::make_shared<TextAsset>("abc,,d e,\nx$y,é[0-9]"));
    const ProfanityDetector detector("Words");
    std::vector<std::string> words;
    // The list has not been loaded yet, so every name passes.
    EXPECT_FALSE(detector.ContainsProfanity("abc", words));
    RunFrames();

    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"xxABCxx", {"abc"}}, {"deX$Y", {"d e", "x$y"}}, {"É7", {"é[0-9]"}}, {"  ", {}}, {"fine\xff", {}}};
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(detector.ContainsProfanity(name, words), !expected.empty()) << name;
        // The same vector serves all cases, so each call has to replace what the last one found.
        // Otherwise "abc" would still be there in the second case.
        EXPECT_EQ(words, expected);
    }
}

TEST_F(AssetsTest, TheShippedWordListLetsOrdinaryNamesPass)
{
    const ProfanityDetector detector;
    RunFrames();
    std::vector<std::string> words;
    // Patterns match anywhere in a name, so one that is too short would catch ordinary names like
    // these.
    for (const char* name : {"Cassandra", "Yoshiko", "Matsushita", "Dickens", "ClassyPeacock", "Grape"})
        EXPECT_FALSE(detector.ContainsProfanity(name, words)) << name;
    EXPECT_TRUE(detector.ContainsProfanity("BullShit", words));
}

} // namespace
} // namespace Quorvel::Game
