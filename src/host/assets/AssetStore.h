#pragma once

#include "host/assets/AssetHandle.h"
#include "host/scene/Node.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <typeindex>

namespace Quorvel::Host {

/// The shipped content. An address is a file's name without its extension, in any folder that catalogue.xml lists; it
/// is looked up and never used as a path. An asset is read once and shared until UnloadUnused finds it unused.
class AssetStore
{
public:
    /// Reads the folder's catalogue. Throws if there is none or it is malformed.
    static void Open(const std::filesystem::path& assetsFolder);
    static const std::filesystem::path& Folder();

    /// Says how files with this extension (".svg") become a T; a loader throws on a bad file. Call it from the folder's
    /// RegisterTypes: loaders, like types, outlive Engine::Shutdown.
    template <class T>
    static void AddLoader(std::string extension, std::function<std::shared_ptr<T>(const std::filesystem::path&)> load)
    {
        AddLoader(std::move(extension), typeid(T), std::move(load));
    }
    /// For loaders. Throws when it cannot.
    static std::string ReadFile(const std::filesystem::path& file);
    /// Gives an address to an asset made at run time. It is never unloaded.
    static void Add(std::string address, std::shared_ptr<Asset> asset);

    template <class T>
    static bool Exists(std::string_view address)
    {
        return Exists(address, typeid(T));
    }
    /// Sorted.
    static std::vector<std::string> AddressesStartingWith(std::string_view prefix);
    static std::vector<std::string> AddressesLabelled(std::string_view label);
    /// Everything ships with the game.
    static long DownloadSize(std::string_view /*addressOrLabel*/) { return 0; }

    /// Loads now. Throws when there is no T at the address or its file is bad.
    template <class T>
    static std::shared_ptr<T> Get(std::string_view address)
    {
        return std::static_pointer_cast<T>(Get(address, typeid(T)));
    }
    /// Loads now; null when there is no T at the address.
    template <class T>
    static std::shared_ptr<T> Find(std::string_view address)
    {
        return Exists<T>(address) ? Get<T>(address) : nullptr;
    }
    /// What is read already, without reading it or holding it for a load; null when it is not.
    template <class T>
    static std::shared_ptr<T> IfRead(std::string_view address)
    {
        return std::static_pointer_cast<T>(IfRead(address, typeid(T)));
    }

    /// These complete at an Assets stage, in request order, never inside the call. A missing address fails quietly; a
    /// bad file fails and is logged.
    template <class T>
    static AssetHandle Load(std::string address)
    {
        return Load(std::move(address), typeid(T));
    }
    template <class T>
    static AssetHandle LoadByLabel(std::string label)
    {
        return LoadByLabel(std::move(label), typeid(T));
    }
    /// Succeeds if there is a T at the address, without reading it.
    template <class T>
    static AssetHandle Locate(std::string address)
    {
        return Locate(std::move(address), typeid(T));
    }
    /// Builds a screen file's nodes. Cancelled if the parent is destroyed first.
    static AssetHandle Instantiate(std::string address, Node* parent, Keep keep = Keep::Local);
    /// The same at once. Throws when the file is missing or bad.
    static Node& InstantiateNow(std::string_view address, Node* parent);

    /// The text of resources/<path>.json or .txt.
    static std::optional<std::string> ReadResource(std::string_view path);
    /// The paths of the resources under a folder, sorted, as ReadResource takes them.
    static std::vector<std::string> ListResources(std::string_view folder);

    /// Asks the system for every file of the folder, on a thread of its own, once per folder opened. Each asset is read
    /// on the main thread the first time it shows, and beside a busy disk a file not yet in memory kept its frame
    /// waiting a tenth of a second and more. The asking costs some CPU, so the game calls this once it has launched.
    static void ReadAhead();
    /// Forgets the assets that nobody else holds, the recently released among them.
    static void UnloadUnused();
    /// How many of the assets of each kind last let go of by a load stay read for the next, so that a screen opened
    /// again, or a sound played again, is not read again. 64 unless set; 0 lets each go at once.
    static void KeepReleased(std::size_t count);
    static std::size_t LoadedCount();
    static std::size_t PendingCount();

private:
    friend class AssetHandle;
    friend std::shared_ptr<Asset> ReadAssetField(const FieldSource& source, const std::type_info& type);
    struct State;
    using Loader = std::function<std::shared_ptr<Asset>(const std::filesystem::path&)>;

    static void AddLoader(std::string extension, std::type_index type, Loader load);
    /// What a released load had goes once nobody else holds it, so that all a long list has shown does not stay read.
    static void Forget(const std::vector<std::shared_ptr<Asset>>& released);
    static bool Exists(std::string_view address, std::type_index type);
    static std::shared_ptr<Asset> Get(std::string_view address, std::type_index type);
    static std::shared_ptr<Asset> IfRead(std::string_view address, std::type_index type);
    static AssetHandle Load(std::string address, std::type_index type);
    static AssetHandle LoadByLabel(std::string label, std::type_index type);
    static AssetHandle Locate(std::string address, std::type_index type);
    static AssetHandle Request(std::string key, std::function<bool(AssetOperation&)> work);
    static void CompleteLater(const AssetHandle& handle);
};

} // namespace Quorvel::Host
