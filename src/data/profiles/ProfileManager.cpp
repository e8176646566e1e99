/*
 * Loads the profiles of each listed type, indexes them by id and by class, and keeps a hash of
 * each type's list. Online, a type comes from the downloaded file if that gives any profiles, and
 * otherwise from the packaged one. Loading ends in Replace, which swaps in a type's new list whole
 * or leaves the old one. _sources notes where each list came from, so that Hashes can read it
 * again and work out its hash. UpdateModel takes new lists, saves them as downloaded files and
 * brings sources and hashes into line.
 */
#include "data/profiles/ProfileManager.h"

#include "content/ContentFiles.h"
#include "content/assets/Assets.h"
#include "content/localization/LocalizationManager.h"
#include "core/codec/JSONDecoder.h"
#include "core/json/JSON.h"
#include "core/log/GameLog.h"
#include "core/time/GameTime.h"
#include "host/base/Files.h"
#include "host/device/Device.h"

namespace Quorvel::Game {

namespace {

const GameLog Logger = GameLog::CreateLogger<ProfileManager>({0.56f, 0.29f, 0.75f});

constexpr char HashesFileName[] = "_hashes";
const std::string PackagedFolder = "Profiles/";

/// The list of a file's text, or null.
NodePtr<JSONListNode> ParseFile(std::string_view text, std::string_view key)
{
    const auto root = NodeAs<JSONObjectNode>(ContentFiles::TryParse(text));
    return root ? root->GetField<JSONListNode>(key) : nullptr;
}

void Delete(const std::filesystem::path& path)
{
    std::error_code error;
    // remove_all reports no error for a path that doesn't exist, so repeated deletes stay quiet.
    std::filesystem::remove_all(path, error);
    if (error)
        Logger.E("Cannot delete {0}: {1}", path.string(), error.message());
}

} // namespace

ProfileManager::ProfileManager(LocalizationManager* localization, CheckOnlineModeStatus checkOnlineModeStatus,
                               bool loadImmediately, bool suppressLog)
    : _localization(localization), _checkOnlineModeStatusCallback(std::move(checkOnlineModeStatus)),
      _serverFolder(Device::DataFolder() / "Profiles")
{
    if (_localization)
        _localization->OnProfilesUpdated += {this, &ProfileManager::HandleProfileLocalizationUpdated};
    if (loadImmediately)
        Load(suppressLog);
}

ProfileManager::~ProfileManager() = default;

void ProfileManager::Load(bool suppressLog)
{
    Load({this, &ProfileManager::LoadAllProfiles}, suppressLog, true);
}

void ProfileManager::Load(const Action<>& loadCallback, bool suppressLog, bool resetCache)
{
    LogLoadStarted();
    // Without the reset, the callback adds to what is already loaded, and earlier failures still
    // count in the report.
    if (resetCache)
        ResetCache();
    loadCallback();
    if (!suppressLog)
        LogReport();
}

ProfileIdRange ProfileManager::GetProfileIdRange(std::string_view key)
{
    const ProfileTypeMetadata* type = ProfileAttribute::Find(key);
    return type ? type->IdRange : ProfileIdRange();
}

std::shared_ptr<BaseProfile> ProfileManager::Find(int id) const
{
    const auto found = _profiles.find(id);
    return found == _profiles.end() ? nullptr : found->second;
}

// The reference leads into the cache, or to one empty list for a type without profiles. It must
// not be held across a load, which replaces or clears the lists.
const ProfileManager::List<BaseProfile>& ProfileManager::OfType(const std::type_info& type) const
{
    static const List<BaseProfile> none;
    const auto found = _profilesForTypes.find(type);
    return found == _profilesForTypes.end() ? none : found->second;
}

void ProfileManager::ResetCache()
{
    _profilesFailedToLoad.Clear();
    _profiles.clear();
    _profilesForTypes.clear();
    _sources.Clear();
}

void ProfileManager::LoadAllProfiles()
{
    for (const ProfileTypeMetadata& type : ProfileAttribute::GetAllTypes())
        LoadProfileCategoryFromFile(type.Key);
}

void ProfileManager::LoadProfileCategoryFromFile(const std::string& key)
{
    // Offline the whole folder goes, hash file included, so the downloads of the other types are
    // gone as well.
    if (!_checkOnlineModeStatusCallback())
        Delete(_serverFolder);
    else if (LoadDownloadedFile(key))
        return;
    LoadPrepackedFile(key);
}

bool ProfileManager::LoadDownloadedFile(const std::string& key)
{
    const std::string text = Files::Read(_serverFolder / key).value_or("");
    // Three outcomes: no value for a missing, empty or unreadable file, false when it was read but
    // gave no profile, true when the type's list was replaced.
    const std::optional<bool> loaded = LoadFromText(key, text);
    if (!loaded)
        return false;
    if (!*loaded) {
        Delete(_serverFolder / key);
        return false;
    }
    _sources[key] = Source::OfFile(text, true, false);
    return true;
}

void ProfileManager::LoadPrepackedFile(const std::string& key)
{
    const std::string text = Assets::LoadTextFile(PackagedFolder + key);
    if (!LoadFromText(key, text) && !text.empty())
        Logger.W("Unable to load any profiles from file: {0}", key);
    _sources[key] = Source::OfFile(text, false, true);
}

bool ProfileManager::LoadProfileCategoryFromJson(std::string_view key, const JSONListNode& list)
{
    const ProfileTypeMetadata* type = ProfileAttribute::Find(key);
    if (!type)
        return false;
    List<BaseProfile> loaded;
    int failed = 0;
    for (const JSONNodePtr& node : list.Value)
        LoadInto(loaded, failed, *type, node);
    return Replace(*type, std::move(loaded), failed);
}

bool ProfileManager::LoadProfileCategoryFromText(std::string_view key, std::string_view text)
{
    return LoadFromText(key, text).value_or(false);
}

std::optional<bool> ProfileManager::LoadFromText(std::string_view key, std::string_view text)
{
    const ProfileTypeMetadata* type = ProfileAttribute::Find(key);
    if (!type || text.empty())
        return std::nullopt;
    // Gathered apart from the cache, so that text that breaks off halfway leaves the loaded
    // profiles untouched.
    List<BaseProfile> loaded;
    int failed = 0;
    try {
        const bool complete = JSON::ReadListInObject(
            text, key, [&](JSONNodePtr node) { LoadInto(loaded, failed, *type, std::move(node)); },
            [&] {
                // Drops the records gathered so far and their failures, so that only what is read
                // after this reaches Replace.
                loaded.clear();
                failed = 0;
            });
        if (!complete)
            return std::nullopt;
    } catch (const FormatError&) {
        return std::nullopt;
    }
    return Replace(*type, std::move(loaded), failed);
}

void ProfileManager::LoadInto(List<BaseProfile>& loaded, int& failed, const ProfileTypeMetadata& type,
                              JSONNodePtr node) const
{
    if (std::shared_ptr<BaseProfile> profile = LoadProfileFromJson(type, std::move(node)))
        loaded.push_back(std::move(profile));
    else
        ++failed;
}

bool ProfileManager::Replace(const ProfileTypeMetadata& type, List<BaseProfile> loaded, int failed)
{
    if (failed > 0)
        _profilesFailedToLoad[TypeName(*type.ProfileType)] += failed;
    if (loaded.empty())
        return false;

    // Of several with one id, the last counts.
    for (const std::shared_ptr<BaseProfile>& profile : loaded)
        _profiles[profile->ProfileId] = profile;
    // For ids 5, 6, 5 the map now holds the third profile, so the first is erased and 6 and the
    // later 5 remain. The ids were stored just above, so the lookup adds no entries.
    std::erase_if(loaded, [this](const auto& profile) { return _profiles[profile->ProfileId] != profile; });
    _profilesForTypes[*type.ProfileType] = std::move(loaded);
    return true;
}

std::shared_ptr<BaseProfile> ProfileManager::LoadProfileFromJson(const ProfileTypeMetadata& type,
                                                                 JSONNodePtr node) const
{
    if (!NodeAs<JSONObjectNode>(node.get()))
        return nullptr;
    try {
        // The node is input and output at once; the copied pointer keeps the original alive while
        // node is replaced.
        if (_localization)
            _localization->TryGetLocalizedProfileNode(JSONNodePtr(node), node);
        std::shared_ptr<BaseProfile> profile = type.Create();
        JSONDecoder decoder(node);
        return profile->Decode(decoder) ? profile : nullptr;
    } catch (const std::exception& exception) {
        // One bad record costs only itself: LoadInto counts the null as a failure, and the loading
        // goes on.
        Logger.E("Cannot read one of the {0}: {1}", type.Key, exception.what());
        return nullptr;
    }
}

void ProfileManager::HandleProfileLocalizationUpdated(const std::string& key)
{
    // Localized text is merged in just before a record is decoded, so new text needs the whole
    // type read again, into new objects.
    if (ProfileAttribute::Find(key))
        LoadProfileCategoryFromFile(key);
    else
        Logger.W("Cannot find profile import data for key {0}", key);
}

ContentMap ProfileManager::Hashes(std::string_view secretKey)
{
    if (_hashes.IsEmpty())
        ReadHashFile();
    const bool calculateAll = _hashes.IsEmpty();
    if (calculateAll)
        Logger.IR("Calculating new hashes...");

    const ContentMap before = _hashes;
    for (auto& [key, source] : _sources) {
        // The exchange stands first so that the mark is cleared even when all are calculated;
        // otherwise the next call would do the same work again.
        if (!std::exchange(source.NeedsOwnHash, false) && !calculateAll)
            continue;
        if (const auto list = ListOf(key, source))
            _hashes.SetValue(key, list->GetHash(secretKey));
        else
            _hashes.Remove(key);
    }
    if (_hashes != before)
        WriteHashFile();
    return _hashes;
}

void ProfileManager::UpdateModel(const ContentMap& modelData, const ContentMap& updatedHashes)
{
    bool anySaved = false;
    for (const auto& [key, text] : modelData) {
        if (!ProfileAttribute::Find(key))
            continue;
        const auto list = NodeAs<JSONListNode>(ContentFiles::TryParse(text));
        // Loaded before it is saved, so a list that gives no profiles never reaches the disk.
        if (!list || !LoadProfileCategoryFromJson(key, *list)) {
            Logger.W("Loading server profiles - failed reading profile type: {0}", key);
            continue;
        }

        // LoadFromText looks for the list under its key, so the bare list is wrapped in an object.
        const auto root = JSONObjectNode::Create();
        root->Add(key, list);
        // If the save fails, source and hash keep describing the earlier file.
        if (!ContentFiles::Save(_serverFolder / key, JSONNodePtr(root)))
            continue;
        Logger.I("Saved server profiles to {0}{1}", (_serverFolder / "").string(), key);
        const std::string* hash = updatedHashes.Find(key);
        if (hash)
            _hashes.SetValue(key, *hash);
        // The list stays in memory, so hashing it needs no second read. When no hash came with it,
        // Hashes works one out.
        _sources[key] = {.Content = list, .NeedsOwnHash = hash == nullptr};
        anySaved = true;
    }
    if (anySaved)
        WriteHashFile();
}

ProfileManager::Source ProfileManager::Source::OfFile(std::string_view text, bool isDownloaded, bool needsOwnHash)
{
    // Length and fingerprint are enough to notice a changed file without keeping its text.
    // std::hash may give other values in another run of the program, so the fingerprint is good
    // only in memory.
    return {.IsDownloaded = isDownloaded,
            .Length = text.size(),
            .Fingerprint = std::hash<std::string_view>()(text),
            .NeedsOwnHash = needsOwnHash};
}

NodePtr<JSONListNode> ProfileManager::ListOf(const std::string& key, const Source& source) const
{
    if (source.Content)
        return source.Content;
    // The packaged text comes through another reader than at loading, so both must give the same
    // bytes for the check below to pass.
    const std::string text = source.IsDownloaded ? Files::Read(_serverFolder / key).value_or("")
                                                 : AssetStore::ReadResource(PackagedFolder + key).value_or("");
    // The hash of a changed text would not match the profiles in memory, so Hashes gets null and
    // removes the entry.
    if (text.size() != source.Length || std::hash<std::string_view>()(text) != source.Fingerprint) {
        Logger.W("The file of the {0} has changed since they were loaded, so it has no hash.", key);
        return nullptr;
    }
    return ParseFile(text, key);
}

void ProfileManager::ReadHashFile()
{
    const std::filesystem::path downloaded = _serverFolder / HashesFileName;
    const std::string packaged = PackagedFolder + HashesFileName;
    std::optional<std::string> text = Files::Read(downloaded);
    if (!text)
        text = AssetStore::ReadResource(packaged);

    if (!text)
        Logger.W("Cannot open profile hashes from {0} or {1}", downloaded.string(), packaged);
    if (!text || text->empty())
        Logger.WR("Could not load profile hashes file.");
    // Whatever gives no list of hashes becomes an empty one, which makes Hashes calculate them
    // all.
    _hashes = ContentFiles::ToHashList(ContentFiles::TryParse(text.value_or(""))).value_or(ContentMap());
}

void ProfileManager::WriteHashFile() const
{
    ContentFiles::Save(_serverFolder / HashesFileName, _hashes);
}

void ProfileManager::LogLoadStarted()
{
    _timeLoadStarted = GameTime::Current();
}

void ProfileManager::LogReport() const
{
    if (_profilesFailedToLoad.IsEmpty()) {
        // Counts what the cache holds, which after a load without a reset includes earlier
        // profiles.
        Logger.I("<color=lime>All {0} profiles (from {1} categories) loaded in {2:n2}s!</color>", _profiles.size(),
                 _profilesForTypes.size(), GameTime::Current() - _timeLoadStarted);
        return;
    }
    std::string report = "<color=red>Error loading profiles:</color>";
    for (const auto& [type, count] : _profilesFailedToLoad)
        report += Format("\t - {0}: {1} profiles\n", type, count);
    Logger.IR(report);
}

} // namespace Quorvel::Game
