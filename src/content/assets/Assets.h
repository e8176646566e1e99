#pragma once

#include "host/assets/AssetStore.h"

namespace Quorvel::Game {

/// The game's gateway to its shipped content: assets by address, resources by path.
///
///     Assets::Load<Sprite>(address, {this, [this](auto sprite) { _cover->SetSprite(sprite); }});
///     Assets::Instantiate<DuelCell>(address, {this, &DuelList::OnCellCreated}, _content);    // takes a DuelCell*
///
/// A callback never runs inside the call. When a request fails, that is logged as a fault and the callback does not
/// run.
class Assets
{
public:
    template <class T>
    using Loaded = Action<std::shared_ptr<T>>;

    /// The asset stays loaded until ReleaseAsset or UnloadAssets, and for as long as anybody holds it.
    template <class T>
    static AssetHandle Load(std::string address, Loaded<T> callback = {})
    {
        const auto respond = [callback](const AssetHandle& done) { callback(done.Result<T>()); };
        return Track(AssetStore::Load<T>(std::move(address)), Unowned(respond));
    }

    template <class T>
    static AssetHandle LoadAssetsByLabel(std::string label)
    {
        return Track(AssetStore::LoadByLabel<T>(std::move(label)), nullptr);
    }

    /// A screen file's component, to measure or to clone. It belongs to one shared copy that is never shown.
    template <class T>
    static AssetHandle LoadAsset(std::string address, Action<T*> callback)
    {
        return LoadPrototype(std::move(address), WithComponent(std::move(callback)));
    }

    /// Builds a screen file under the parent and hands over its root's T: null when it has none, the root itself for
    /// Node. When the callback's owner has gone by then, the instance is destroyed again.
    template <class T>
    static AssetHandle Instantiate(std::string address, Action<T*> callback, Node* parent = nullptr,
                                   bool worldSpace = false)
    {
        return InstantiateNode(std::move(address), WithComponent(std::move(callback)), parent, worldSpace, true);
    }

    /// For an address that may be missing: a failure is not logged, and calls back with null.
    template <class T>
    static AssetHandle InstantiateUnsafe(std::string address, Action<T*> callback, Node* parent = nullptr,
                                         bool worldSpace = false)
    {
        return InstantiateNode(std::move(address), WithComponent(std::move(callback)), parent, worldSpace, false);
    }

    /// Releasing the handle withdraws the question.
    template <class T>
    static AssetHandle CheckIfAssetExistsAtAddress(std::string address, Action<bool> callback)
    {
        return ReportSuccess(AssetStore::Locate<T>(std::move(address)), std::move(callback));
    }

    /// Resources are all texts. Null when there is none.
    static std::shared_ptr<TextAsset> LoadFromResources(std::string_view path);
    /// In the order of their paths.
    static std::vector<std::shared_ptr<TextAsset>> LoadAllFromResources(std::string_view folder);
    /// Empty when there is none.
    static std::string LoadTextFile(std::string_view path, bool doNotEvadeWarning = true);

    /// Takes an instance off its parent at once and destroys it. Harmless for null.
    static void Release(Node* instance);
    static void Release(const Component* ofInstance);
    /// Cancels a load that is still under way.
    static void ReleaseAsset(const AssetHandle& handle) { handle.Release(); }
    /// Lets go of all that Load has loaded and frees what nobody else holds. Loads under way go on.
    static void UnloadAssets();

    /// The mean progress, from 0 to 1; 1 for none.
    static float CalculateCompletion(const std::vector<AssetHandle>& handles);
    /// How many loads are being kept loaded.
    static std::size_t LoadHandleCount();

private:
    template <class T>
    static Action<Node*> WithComponent(Action<T*> callback)
    {
        if constexpr (std::same_as<T, Node>) {
            return callback;
        } else {
            if (!callback)
                return nullptr;
            return {callback.Owner(), [callback](Node* node) { callback(node ? node->GetComponent<T>() : nullptr); }};
        }
    }

    static AssetHandle Track(AssetHandle handle, Action<const AssetHandle&> onLoaded);
    static AssetHandle LoadPrototype(std::string address, Action<Node*> callback);
    static AssetHandle InstantiateNode(std::string address, Action<Node*> callback, Node* parent, bool worldSpace,
                                       bool mustExist);
    static AssetHandle ReportSuccess(AssetHandle handle, Action<bool> callback);
};

} // namespace Quorvel::Game
