/*
 * Loads assets and resources, keeps what was loaded alive in one shared Held, and builds and
 * destroys node instances. Track is the common path for loads: it returns the handle at once, and
 * on completion it either reports a failure or records the handle and runs the callback.
 * InstantiateNode goes its own way and does not add its handle to that list. Prototypes combine
 * the two: their files are loaded through Track, then instantiated under an inactive shelf node.
 */
#include "content/assets/Assets.h"

#include "core/log/GameLog.h"
#include "host/base/Global.h"
#include "host/base/Log.h"
#include "host/scene/SceneFile.h"

#include <map>

namespace Quorvel::Game {

namespace {

const GameLog Logger = GameLog::CreateLogger<Assets>({0.36f, 0.79f, 0.9f});

struct Held
{
    std::vector<AssetHandle> LoadHandles;
    /// Inactive, so that the prototypes under it neither show nor run.
    Handle<Node> Shelf;
    // Keyed by the file's address. An entry that tests empty is filled again by PrototypeOf.
    std::map<std::string, Handle<Node>> Prototypes;
};

bool ReportIfFailed(const AssetHandle& handle)
{
    const bool failed = handle.Status() == AssetStatus::Failed;
    // All content ships with the game, so a failure is our own mistake.
    if (failed)
        Log::Fault(Format("[Assets] Load Operation failed: {0}", handle.Key()));
    return failed;
}

/// One handle is enough to keep an asset loaded, so the list grows with the assets and not with the requests.
void KeepLoaded(const AssetHandle& loaded)
{
    std::vector<AssetHandle>& handles = Global<Held>().LoadHandles;
    // Handles with equal Results stand for the same asset, so loading it twice leaves one entry,
    // the newer one. Handles that are no longer valid are swept out in the same pass.
    std::erase_if(handles,
                  [&](const AssetHandle& each) { return !each.IsValid() || each.Results() == loaded.Results(); });
    handles.push_back(loaded);
}

Node& PrototypeOf(const SceneFile& file)
{
    Held& held = Global<Held>();
    if (!held.Shelf) {
        held.Shelf = &Node::Create("Prototypes");
        // Switched off before the first prototype is instantiated under it, so that none is ever
        // built below an active shelf.
        held.Shelf->SetActive(false);
    }
    Handle<Node>& prototype = held.Prototypes[file.Address()];
    if (!prototype)
        prototype = &file.Instantiate(held.Shelf);
    return *prototype;
}

} // namespace

AssetHandle Assets::Track(AssetHandle handle, Action<const AssetHandle&> onLoaded)
{
    handle.OnCompleted(Unowned([onLoaded](const AssetHandle& done) {
        if (ReportIfFailed(done))
            return;
        // Recorded before the callback runs, so a callback that calls UnloadAssets or
        // LoadHandleCount finds this load in the list.
        KeepLoaded(done);
        onLoaded(done);
    }));
    return handle;
}

AssetHandle Assets::LoadPrototype(std::string address, Action<Node*> callback)
{
    // The prototype is made before the callback is called and is shared by later requests for the
    // address, so a change made to it shows in what they get.
    const auto respond = [callback](const AssetHandle& done) { callback(&PrototypeOf(*done.Result<SceneFile>())); };
    return Track(AssetStore::Load<SceneFile>(std::move(address)), Unowned(respond));
}

AssetHandle Assets::InstantiateNode(std::string address, Action<Node*> callback, Node* parent, bool worldSpace,
                                    bool mustExist)
{
    const AssetHandle handle =
        AssetStore::Instantiate(std::move(address), parent, worldSpace ? Keep::World : Keep::Local);
    // Whether a callback was given is noted now, since it also tests false once its owner has
    // gone. Given then but empty on completion means that nobody will take the instance.
    handle.OnCompleted(
        Unowned([callback, mustExist, wasAwaited = static_cast<bool>(callback)](const AssetHandle& done) {
            if (mustExist && ReportIfFailed(done))
                return;
            if (wasAwaited && !callback)
                Release(done.Instance());
            callback(done.Instance());
        }));
    return handle;
}

AssetHandle Assets::ReportSuccess(AssetHandle handle, Action<bool> callback)
{
    // Failure is a regular answer here, so this does not go through Track: no fault is logged and
    // no handle is kept.
    handle.OnCompleted(
        Unowned([callback](const AssetHandle& done) { callback(done.Status() == AssetStatus::Succeeded); }));
    return handle;
}

std::shared_ptr<TextAsset> Assets::LoadFromResources(std::string_view path)
{
    std::optional<std::string> text = AssetStore::ReadResource(path);
    return text ? std::make_shared<TextAsset>(std::move(*text)) : nullptr;
}

std::vector<std::shared_ptr<TextAsset>> Assets::LoadAllFromResources(std::string_view folder)
{
    std::vector<std::shared_ptr<TextAsset>> resources;
    for (const std::string& path : AssetStore::ListResources(folder))
        if (auto resource = LoadFromResources(path))
            resources.push_back(std::move(resource));
    return resources;
}

std::string Assets::LoadTextFile(std::string_view path, bool doNotEvadeWarning)
{
    std::optional<std::string> text = AssetStore::ReadResource(path);
    if (!text && doNotEvadeWarning)
        Logger.W("Text file not found at path: <b>{0}</b>", path);
    // A file that exists but is empty gives the same result, without the warning.
    return std::move(text).value_or("");
}

void Assets::Release(Node* instance)
{
    if (!instance)
        return;
    instance->SetParent(nullptr);
    instance->Destroy();
}

void Assets::Release(const Component* ofInstance)
{
    if (ofInstance)
        Release(&ofInstance->GetNode());
}

void Assets::UnloadAssets()
{
    // The shared list is emptied before the first release, so anything that changes it meanwhile
    // does not disturb this loop. UnloadUnused has to follow, when these handles no longer hold
    // their assets.
    for (const AssetHandle& handle : std::exchange(Global<Held>().LoadHandles, {}))
        handle.Release();
    AssetStore::UnloadUnused();
}

float Assets::CalculateCompletion(const std::vector<AssetHandle>& handles)
{
    float sum = 0;
    for (const AssetHandle& handle : handles)
        sum += handle.PercentComplete();
    // Each handle weighs the same whatever its size: 1, 0.5 and 0 give 1.5 / 3 = 0.5. The test for
    // empty avoids a division by zero.
    return handles.empty() ? 1 : sum / static_cast<float>(handles.size());
}

std::size_t Assets::LoadHandleCount()
{
    return Global<Held>().LoadHandles.size();
}

} // namespace Quorvel::Game
