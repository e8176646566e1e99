/*
 * Runs the asset store on a small temporary folder and checks how assets are addressed, loaded,
 * shared and let go. Requests made through handles finish when frames run, while Get returns its
 * asset at once. Handles and shared pointers both keep an asset loaded, so the tests release them
 * in turn and watch the loaded count. Watch records completions in order, which shows both when a
 * request finished and whether it failed.
 */
#include "host/base/Files.h"
#include "host/scene/SceneFile.h"
#include "support/HostTest.h"
#include "support/TemporaryFolder.h"

namespace Quorvel::Host {
namespace {

using testing::ElementsAre;

class AssetStoreTest : public HostTest
{
protected:
    AssetStoreTest()
    {
        // First is a second address for Notes.One, and the label notes gathers the addresses that
        // begin with "Notes.".
        Write("catalogue.xml", R"(<Catalogue><Folder path="things"/><Alias address="First" for="Notes.One"/>
                                  <Label name="notes" prefix="Notes."/></Catalogue>)");
        Write("things/Notes.One.txt", "one");
        Write("things/deep/Notes.Two.txt", "two");
        Write("things/Box.xml", "<Node/>");
        Write("things/Loop.xml", R"(<Node use="Loop"/>)");
        Write("resources/Config/game.json", "{}");
        // The files have to be written before this, since opening is what reads the catalogue and
        // finds the addresses.
        AssetStore::Open(_folder.Path());
    }

    void Write(const std::string& path, std::string_view text) { Files::WriteAtomically(_folder.Path() / path, text); }

    // Adds the handle's key to Completed once it is done, with " failed" after it for any status
    // but success. It returns the handle so that a request can be watched where it is made.
    AssetHandle Watch(AssetHandle handle)
    {
        handle.OnCompleted(Unowned([this](const AssetHandle& done) {
            Completed.push_back(done.Key() + (done.Status() == AssetStatus::Succeeded ? "" : " failed"));
        }));
        return handle;
    }

    std::vector<std::string> Completed;
    const std::filesystem::path& Folder() const { return _folder.Path(); }

private:
    TemporaryFolder _folder;
};

TEST_F(AssetStoreTest, LoadsCompleteLaterAndInOrder)
{
    // Notes.Two is already in memory when it is requested below, yet that load must still wait for
    // a frame and keep its turn.
    AssetStore::Get<TextAsset>("Notes.Two");
    const AssetHandle box = Watch(AssetStore::Instantiate("Box", &Engine::Root()));
    // Box exists only as a scene file, so loading it as text fails, in its place in the order.
    Watch(AssetStore::Load<TextAsset>("Box"));
    Watch(AssetStore::Load<TextAsset>("Notes.Two"));
    const AssetHandle notes = Watch(AssetStore::LoadByLabel<TextAsset>("notes"));
    EXPECT_TRUE(Completed.empty());

    RunFrames();
    EXPECT_THAT(Completed, ElementsAre("Box", "Box failed", "Notes.Two", "notes"));
    EXPECT_EQ(box.Instance(), &NodeAt("Box"));
    EXPECT_EQ(notes.Results().size(), 2u);

    // Watching a handle that is already done does not call back at once either; the call comes
    // with the next frame.
    Watch(notes);
    EXPECT_EQ(Completed.size(), 4u);
    RunFrames();
    EXPECT_EQ(Completed.size(), 5u);
}

TEST_F(AssetStoreTest, AReleasedOrOrphanedRequestBuildsNothing)
{
    Node& parent = Node::Create("Parent");
    Watch(AssetStore::Instantiate("Box", &parent));
    // The first request loses its parent before a frame runs and this one is released. Neither may
    // call back or leave a node behind.
    Watch(AssetStore::Instantiate("Box", nullptr)).Release();
    parent.DestroyImmediate();
    RunFrames();
    EXPECT_TRUE(Completed.empty());
    EXPECT_EQ(Engine::LiveNodeCount(), 0u);
}

TEST_F(AssetStoreTest, AnAssetIsSharedUntilNobodyHoldsIt)
{
    const AssetHandle handle = AssetStore::Load<TextAsset>("First");
    // What is only asked whether it is read is not read for that.
    EXPECT_EQ(AssetStore::IfRead<TextAsset>("Notes.One"), nullptr);
    EXPECT_EQ(AssetStore::LoadedCount(), 0u);
    RunFrames();
    EXPECT_EQ(AssetStore::IfRead<TextAsset>("Notes.One"), handle.Result<TextAsset>());
    EXPECT_EQ(AssetStore::IfRead<TextAsset>("First"), handle.Result<TextAsset>());
    AssetStore::UnloadUnused();
    // The handle still holds the asset, so the unload leaves it in place and Get returns the same
    // object.
    EXPECT_EQ(handle.Result<TextAsset>(), AssetStore::Get<TextAsset>("Notes.One"));
    EXPECT_TRUE(handle.Release());
    // Only the first release counts; a second on the same handle reports false.
    EXPECT_FALSE(handle.Release());
    AssetStore::UnloadUnused();
    EXPECT_EQ(AssetStore::LoadedCount(), 0u);
}

TEST_F(AssetStoreTest, WhatAReleasedLoadHadGoesOnceNothingElseHoldsIt)
{
    // With none kept, a released asset goes as soon as nothing else holds it. Three stay at first:
    // Notes.One through the shown pointer, Notes.Two through the other handle, and Box, which no
    // handle ever loaded. Dropping the pointer leaves two, and releasing the handle leaves Box
    // alone.
    AssetStore::KeepReleased(0);
    const AssetHandle first = AssetStore::Load<TextAsset>("Notes.One");
    const AssetHandle second = AssetStore::Load<TextAsset>("Notes.Two");
    const AssetHandle again = AssetStore::Load<TextAsset>("Notes.Two");
    AssetStore::Get<SceneFile>("Box");
    RunFrames();
    std::shared_ptr<TextAsset> shown = first.Result<TextAsset>();
    first.Release();
    second.Release();
    RunFrames();
    // One is still shown, the other still loaded by a request, and what was only read stays for the next.
    EXPECT_EQ(AssetStore::LoadedCount(), 3u);
    shown.reset();
    RunFrames();
    EXPECT_EQ(AssetStore::LoadedCount(), 2u);
    again.Release();
    RunFrames();
    EXPECT_EQ(AssetStore::LoadedCount(), 1u);
    EXPECT_EQ(AssetStore::Get<TextAsset>("Notes.One")->Text, "one");
}

TEST_F(AssetStoreTest, TheLastReleasedStayForTheNextLoad)
{
    AssetStore::KeepReleased(1);
    const auto loadAndRelease = [this](const char* address) {
        const AssetHandle load = AssetStore::Load<TextAsset>(address);
        RunFrames();
        // A weak pointer shows whether the store still has the asset without keeping it alive.
        const std::weak_ptr<TextAsset> had = load.Result<TextAsset>();
        load.Release();
        RunFrames();
        return had;
    };
    const std::weak_ptr<TextAsset> one = loadAndRelease("Notes.One");
    EXPECT_FALSE(one.expired());
    // Only one released text is kept, so letting go of the second pushes out the first.
    const std::weak_ptr<TextAsset> two = loadAndRelease("Notes.Two");
    EXPECT_TRUE(one.expired());
    EXPECT_EQ(AssetStore::Get<TextAsset>("Notes.Two"), two.lock());
    EXPECT_EQ(AssetStore::LoadedCount(), 1u);

    // Each kind keeps its own: a screen let go of does not push out the text.
    const AssetHandle box = AssetStore::Load<SceneFile>("Box");
    RunFrames();
    const std::weak_ptr<SceneFile> screen = box.Result<SceneFile>();
    box.Release();
    RunFrames();
    EXPECT_FALSE(two.expired());
    EXPECT_FALSE(screen.expired());
    EXPECT_EQ(AssetStore::LoadedCount(), 2u);

    AssetStore::UnloadUnused();
    EXPECT_TRUE(two.expired());
    EXPECT_EQ(AssetStore::LoadedCount(), 0u);
}

TEST_F(AssetStoreTest, NamesAreNeverPaths)
{
    EXPECT_EQ(AssetStore::ReadResource("Config/game"), "{}");
    EXPECT_THAT(AssetStore::ListResources("Config"), ElementsAre("Config/game"));
    // A resource is named by its path under the resources folder without the extension, and a name
    // that climbs out of that folder finds nothing. Other assets go by file name alone, so one
    // with its folder in front is unknown.
    EXPECT_FALSE(AssetStore::ReadResource("../things/Notes.One"));
    EXPECT_FALSE(AssetStore::Exists<TextAsset>("deep/Notes.Two"));
    EXPECT_EQ(AssetStore::Get<TextAsset>("Notes.Two")->Text, "two");

    // The extension is no part of an address, so this file clashes with the text of the same name,
    // and opening must fail naming both files.
    Write("things/other/Notes.Two.json", "{}");
    try {
        AssetStore::Open(Folder());
        ADD_FAILURE() << "Two files with one address were taken.";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr("things/deep/Notes.Two.txt"),
                                                 testing::HasSubstr("things/other/Notes.Two.json"),
                                                 testing::HasSubstr("have the same address")));
    }
}

TEST_F(AssetStoreTest, ATemplateThatUsesItselfFailsAndIsReported)
{
    // The template's only node uses the template itself, so building it could never end. The
    // request must fail, and the fault names the file and line.
    Watch(AssetStore::Instantiate("Loop", nullptr));
    RunFrames();
    EXPECT_THAT(Completed, ElementsAre("Loop failed"));
    EXPECT_THAT(std::exchange(Logged.Faults, {}), ElementsAre(testing::HasSubstr("Loop.xml:1")));
}

} // namespace
} // namespace Quorvel::Host
