/*
 * Finds, loads and shares assets by address and type. Get loads at once and throws on failure,
 * while the request functions queue an operation that the Assets stage completes on a later pass.
 * Loaded assets stay in a map, so that later requests share the same object. Released ones are
 * kept for a while in a short list per type, then dropped from the map when nothing else holds
 * them. All of this lives in one global State, and the loaders must be added before the files they
 * serve are asked for.
 */
#include "host/assets/AssetStore.h"

#include "host/assets/AssetOperation.h"
#include "host/assets/Catalogue.h"
#include "host/base/Files.h"
#include "host/base/Global.h"
#include "host/base/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/SceneFile.h"

#include <fmt/format.h>

#include <pthread.h>
#include <sched.h>

#include <deque>
#include <set>
#include <stdexcept>
#include <thread>
#include <typeindex>
#include <utility>

namespace Quorvel::Host {

namespace {

struct LoaderEntry
{
    std::type_index Type;
    // A null result counts as a failed read, which Get turns into an exception.
    std::function<std::shared_ptr<Asset>(const std::filesystem::path&)> Load;
};

// One extension may serve several types.
std::multimap<std::string, LoaderEntry>& Loaders()
{
    static std::multimap<std::string, LoaderEntry> loaders;
    return loaders;
}

// Null if no loader reads that extension as that type. The pointer refers into the map, and
// AddLoader with the same pair removes the entry behind it.
const LoaderEntry* LoaderFor(const std::string& extension, std::type_index type)
{
    for (auto [at, end] = Loaders().equal_range(extension); at != end; ++at)
        if (at->second.Type == type)
            return &at->second;
    return nullptr;
}

} // namespace

// The state behind the static functions. Keys pair an address with a type, so one file can be
// loaded as two kinds of asset without one replacing the other.
struct AssetStore::State : Object
{
    using Key = std::pair<std::string, std::type_index>;

    // The stage keeps a pointer to this object, which is why copying is ruled out below.
    State() { Engine::At(Stage::Assets) += {this, &State::CompletePending}; }
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() override { ReadingAhead.request_stop(); }

    static State& Get() { return Global<State>(); }

    void CompletePending()
    {
        // An image may hold a released picture until the end of the frame that destroys it. This runs every frame,
        // so what is still held is told by its count of holders, without looking it up.
        std::erase_if(Released, [this](const auto& entry) {
            // The Loaded map accounts for one holder. An asset still in Recent has two and stays;
            // when it leaves that list and no one else has it, the count is one and it goes.
            const std::weak_ptr<Asset>& asset = entry.second;
            if (asset.use_count() > 1)
                return false;
            // The address may have been loaded afresh since the release. Comparing the objects
            // keeps the newer one from being dropped in place of the old.
            if (const auto found = Loaded.find(entry.first); found != Loaded.end() && found->second == asset.lock())
                Loaded.erase(found);
            return true;
        });
        // What a callback asks for waits for the next frame.
        for (const AssetHandle& handle : std::exchange(Pending, {}))
            Complete(handle);
    }

    // Runs the work at most once, then the callbacks waiting at that moment. A handle queued again
    // by a late OnCompleted has no work left, so its status stays and only the new callbacks run.
    static void Complete(const AssetHandle& handle)
    {
        AssetOperation& operation = *handle._operation;
        if (const auto work = std::exchange(operation.Work, nullptr)) {
            // Starts as false, so work cut short by an exception is not taken for a success.
            bool succeeded = false;
            Guarded([&] { succeeded = work(operation); });
            operation.Status = succeeded ? AssetStatus::Succeeded : AssetStatus::Failed;
        }
        for (const auto& callback : std::exchange(operation.OnCompleted, {}))
            if (!operation.Released)
                Guarded([&] { callback(handle); });
    }

    std::filesystem::path Folder;
    Catalogue Addresses;
    std::map<Key, std::shared_ptr<Asset>> Loaded;
    // Assets handed in by code. Open does not clear them, and they are found before a file's asset
    // with the same key.
    std::map<Key, std::shared_ptr<Asset>> Added;
    // The keys whose loader is running now, used to notice an asset that needs itself.
    std::set<Key> Loading;
    /// Loaded, and let go of by a load since: they go once nothing else holds them.
    std::map<Key, std::weak_ptr<Asset>> Released;
    /// The last of those let go of, oldest first, which are held a while longer: so many of each kind, so that the
    /// thumbnails of a long list do not push out the sounds of its taps.
    std::map<std::type_index, std::deque<std::shared_ptr<Asset>>> Recent;
    // A limit for each type and not for the whole store: two types can together hold 128.
    std::size_t RecentCount = 64;
    // Each entry is a copy of the handle, so a request still completes if the caller keeps none.
    std::vector<AssetHandle> Pending;
    /// Stops the thread that asks for the files. It is never waited for: it holds nothing of the store's, and at the
    /// idle priority a busy machine may keep it waiting a while.
    std::stop_source ReadingAhead{std::nostopstate};
};

// Moves the store to another folder. Assets loaded from the old one leave the store's maps but
// live on wherever they are still held. Added assets and pending requests stay.
void AssetStore::Open(const std::filesystem::path& assetsFolder)
{
    State& state = State::Get();
    state.Addresses = Catalogue(assetsFolder);
    state.Folder = assetsFolder;
    state.Loaded.clear();
    state.Released.clear();
    state.Recent.clear();
    state.ReadingAhead.request_stop();
    // Back to having no stop state, which is how ReadAhead tells that it has not yet run for this
    // folder.
    state.ReadingAhead = std::stop_source(std::nostopstate);
}

void AssetStore::ReadAhead()
{
    State& state = State::Get();
    // True from the first call on, even after the thread has finished, so the files are asked for
    // once per Open.
    if (state.ReadingAhead.stop_possible())
        return;
    state.ReadingAhead = std::stop_source();
    std::thread([paths = state.Addresses.Paths(), stop = state.ReadingAhead.get_token()] {
        // Only on a core that nothing else wants: beside the game's own threads it raised the main thread's CPU.
        const sched_param idle{};
        pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
        for (const std::filesystem::path& path : paths) {
            // Tested between files, so a stop takes effect only after the current one.
            if (stop.stop_requested())
                return;
            Files::ReadAhead(path);
        }
    }).detach();
}

const std::filesystem::path& AssetStore::Folder()
{
    return State::Get().Folder;
}

void AssetStore::AddLoader(std::string extension, std::type_index type, Loader load)
{
    // Adding the same extension and type again replaces the loader instead of leaving two, while
    // loaders of other types for that extension stay.
    std::erase_if(Loaders(), [&](const auto& entry) { return entry.first == extension && entry.second.Type == type; });
    Loaders().emplace(std::move(extension), LoaderEntry{type, std::move(load)});
}

std::string AssetStore::ReadFile(const std::filesystem::path& file)
{
    std::optional<std::string> bytes = Files::Read(file);
    if (!bytes)
        throw std::runtime_error(fmt::format("Cannot read {}.", file.string()));
    return std::move(*bytes);
}

void AssetStore::Add(std::string address, std::shared_ptr<Asset> asset)
{
    // The reference gives the key the asset's own class and not the Asset base, so a lookup by the
    // concrete type finds it.
    Asset& added = *asset;
    added._address = address;
    State::Get().Added[{std::move(address), typeid(added)}] = std::move(asset);
}

// Tells whether a suitable loader or an added asset is there. The file is not opened, so a true
// answer does not promise that loading will succeed.
bool AssetStore::Exists(std::string_view address, std::type_index type)
{
    const State& state = State::Get();
    // Asked of every asset a screen file names, each time it is built: so without making the file's path.
    const std::string* extension = state.Addresses.ExtensionAt(address);
    return (extension && LoaderFor(*extension, type)) || state.Added.contains({std::string(address), type});
}

std::vector<std::string> AssetStore::AddressesStartingWith(std::string_view prefix)
{
    return State::Get().Addresses.AddressesStartingWith(prefix);
}

std::vector<std::string> AssetStore::AddressesLabelled(std::string_view label)
{
    return State::Get().Addresses.AddressesLabelled(label);
}

// The lookup of Get without the loading: null means that the asset is not in memory, not that it
// does not exist.
std::shared_ptr<Asset> AssetStore::IfRead(std::string_view address, std::type_index type)
{
    State& state = State::Get();
    const State::Key key{state.Addresses.Canonical(address), type};
    for (const auto* assets : {&state.Added, &state.Loaded})
        if (const auto found = assets->find(key); found != assets->end())
            return found->second;
    return nullptr;
}

// Returns the asset in memory or loads it now. An unknown address, a type without a loader, a
// failed read and a circular need all end in an exception, so the result is never null.
std::shared_ptr<Asset> AssetStore::Get(std::string_view address, std::type_index type)
{
    State& state = State::Get();
    const State::Key key{state.Addresses.Canonical(address), type};
    for (const auto* assets : {&state.Added, &state.Loaded})
        if (const auto found = assets->find(key); found != assets->end())
            return found->second;

    const std::optional<std::filesystem::path> file = state.Addresses.FileAt(address);
    if (!file)
        throw std::runtime_error(fmt::format("No asset has the address '{}'.", address));
    const LoaderEntry* loader = LoaderFor(file->extension().string(), type);
    if (!loader)
        throw std::runtime_error(fmt::format("The asset '{}' is of the wrong kind.", address));
    // A loader may call Get for what its asset needs. If A needs B and B needs A, the second
    // request for A finds its key here and throws instead of recursing without end.
    if (!state.Loading.insert(key).second)
        throw std::runtime_error(fmt::format("The asset '{}' needs itself to load.", address));

    std::shared_ptr<Asset> asset;
    try {
        asset = loader->Load(*file);
    } catch (...) {
        // Left in place, the key would make the next attempt look like a circular need.
        state.Loading.erase(key);
        throw;
    }
    state.Loading.erase(key);
    if (!asset)
        throw std::runtime_error(fmt::format("Cannot read {}.", file->string()));
    // Forget builds its key from this address, so it must be the same text as in the Loaded map.
    asset->_address = key.first;
    state.Loaded.emplace(key, asset);
    return asset;
}

// Nothing is loaded here. The work waits for the queue, which gives the caller time to attach
// callbacks to the returned handle.
AssetHandle AssetStore::Request(std::string key, std::function<bool(AssetOperation&)> work)
{
    AssetHandle handle;
    handle._operation = std::make_shared<AssetOperation>();
    handle._operation->Key = std::move(key);
    handle._operation->Work = std::move(work);
    CompleteLater(handle);
    return handle;
}

void AssetStore::CompleteLater(const AssetHandle& handle)
{
    State::Get().Pending.push_back(handle);
}

AssetHandle AssetStore::Load(std::string address, std::type_index type)
{
    return Request(std::move(address), [type](AssetOperation& operation) {
        // Get would throw for an unknown address; tested first, it becomes a plain failure.
        if (!Exists(operation.Key, type))
            return false;
        operation.Results = {Get(operation.Key, type)};
        return true;
    });
}

AssetHandle AssetStore::LoadByLabel(std::string label, std::type_index type)
{
    return Request(std::move(label), [type](AssetOperation& operation) {
        for (const std::string& address : AddressesLabelled(operation.Key))
            if (Exists(address, type))
                operation.Results.push_back(Get(address, type));
        // Addresses that cannot be loaded as this type are skipped, and a label that yields
        // nothing is a failure.
        return !operation.Results.empty();
    });
}

// Answers through the status alone: nothing is loaded, and the results stay empty even on success.
AssetHandle AssetStore::Locate(std::string address, std::type_index type)
{
    return Request(std::move(address), [type](AssetOperation& operation) { return Exists(operation.Key, type); });
}

AssetHandle AssetStore::Instantiate(std::string address, Node* parent, Keep keep)
{
    // A parent destroyed before the work runs leaves an empty handle, just like no parent at all.
    // This flag tells the two apart.
    const bool hasParent = parent != nullptr;
    return Request(std::move(address), [hasParent, keep, parent = Handle<Node>(parent)](AssetOperation& operation) {
        if (hasParent && !parent) {
            // Nobody is left to show it to, which is no fault worth a report.
            operation.Released = true;
            // The mark set above also makes Complete pass over the callbacks, so the caller is not
            // told of a failure.
            return false;
        }
        if (!Exists<SceneFile>(operation.Key))
            return false;
        const auto file = Get<SceneFile>(operation.Key);
        operation.Instance = &file->Instantiate(parent.Get(), keep);
        return true;
    });
}

// Unlike Instantiate, this works within the call and throws if the address cannot be loaded.
Node& AssetStore::InstantiateNow(std::string_view address, Node* parent)
{
    return Get<SceneFile>(address)->Instantiate(parent);
}

std::optional<std::string> AssetStore::ReadResource(std::string_view path)
{
    const std::optional<std::filesystem::path> file = State::Get().Addresses.ResourceAt(path);
    return file ? Files::Read(*file) : std::nullopt;
}

std::vector<std::string> AssetStore::ListResources(std::string_view folder)
{
    std::string prefix(folder);
    // The slash keeps folder "ui" from matching "uikit/a". An empty folder gets none and so lists
    // everything.
    if (!prefix.empty() && !prefix.ends_with('/'))
        prefix += '/';
    return State::Get().Addresses.ResourcesStartingWith(prefix);
}

// Marks assets as released without unloading them. CompletePending drops them later, once neither
// Recent nor anyone else holds them.
void AssetStore::Forget(const std::vector<std::shared_ptr<Asset>>& released)
{
    State& state = State::Get();
    for (const std::shared_ptr<Asset>& asset : released) {
        state.Released.insert_or_assign({asset->Address(), typeid(*asset)}, asset);
        std::deque<std::shared_ptr<Asset>>& recent = state.Recent[typeid(*asset)];
        // An asset released again moves to the newest end and does not take two places.
        std::erase(recent, asset);
        recent.push_back(asset);
    }
    KeepReleased(state.RecentCount);
}

void AssetStore::KeepReleased(std::size_t count)
{
    State& state = State::Get();
    // Also the limit for later releases. Zero keeps none of them.
    state.RecentCount = count;
    for (auto& [type, recent] : state.Recent)
        while (recent.size() > count)
            recent.pop_front();
}

void AssetStore::UnloadUnused()
{
    // Recent goes first, since its references would keep the counts below above one.
    State::Get().Recent.clear();
    // Letting one asset go may leave those it held unused.
    while (std::erase_if(State::Get().Loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

// Counts what came from files; added assets are not included.
std::size_t AssetStore::LoadedCount()
{
    return State::Get().Loaded.size();
}

// Counts queue entries, so a handle queued twice counts twice.
std::size_t AssetStore::PendingCount()
{
    return State::Get().Pending.size();
}

} // namespace Quorvel::Host
