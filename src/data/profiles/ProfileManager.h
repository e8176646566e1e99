#pragma once

#include "core/json/JSONNodePtr.h"
#include "data/profiles/BaseProfile.h"
#include "data/profiles/ProfileAttribute.h"
#include "net/GameBridgeSetupData.h"

#include <filesystem>
#include <optional>
#include <typeindex>
#include <unordered_map>

namespace Quorvel::Core {
class IJSONNode;
class JSONListNode;
} // namespace Quorvel::Core

namespace Quorvel::Game {

class LocalizationManager;

/// The database of the game's content. Each type of profile has one file: the server's copy if there is a usable one,
/// else the shipped one. Any load replaces the profile objects, so compare profiles by id and not by address.
class ProfileManager : public Object, public IDataModelVerificationHandler
{
public:
    /// Whether the server's copies may be used. When they may not, a load deletes them.
    using CheckOnlineModeStatus = Predicate<>;
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    /// Both are optional. The localization manager must outlive the database.
    ProfileManager(LocalizationManager* localization, CheckOnlineModeStatus checkOnlineModeStatus,
                   bool loadImmediately = false, bool suppressLog = false);
    ~ProfileManager() override;

    void Load(bool suppressLog = false);
    /// For loading from elsewhere: the callback calls LoadProfileCategoryFromJson.
    void Load(const Action<>& loadCallback, bool suppressLog, bool resetCache);
    /// Replaces one type's profiles by those of the list. False, with nothing changed, when none of them can be read.
    bool LoadProfileCategoryFromJson(std::string_view key, const JSONListNode& list);
    /// The same from the text of a file, {key: [profiles]}, read one profile at a time. Also false, with nothing
    /// changed, when the text holds no such list or is cut off.
    bool LoadProfileCategoryFromText(std::string_view key, std::string_view text);

    /// Null when no profile has the id, or that profile is no T.
    template <class T>
    std::shared_ptr<T> GetProfile(int id) const
    {
        return std::dynamic_pointer_cast<T>(Find(id));
    }

    /// In the order of the ids, without those that name no T.
    template <class T, std::ranges::range Ids = std::initializer_list<int>>
    List<T> GetProfiles(const Ids& ids) const
    {
        List<T> profiles;
        for (const int id : ids)
            if (std::shared_ptr<T> profile = GetProfile<T>(id))
                profiles.push_back(std::move(profile));
        return profiles;
    }

    /// In load order, as are the two below.
    template <class T, std::predicate<const T&> Condition>
    List<T> GetProfiles(Condition condition) const
    {
        List<T> profiles;
        for (const std::shared_ptr<BaseProfile>& profile : OfType(typeid(T)))
            if (condition(static_cast<const T&>(*profile)))
                profiles.push_back(std::static_pointer_cast<T>(profile));
        return profiles;
    }

    template <class T>
    List<T> GetAllProfiles() const
    {
        return GetProfiles<T>([](const T&) { return true; });
    }

    template <class T>
    List<T> GetAllProfilesForRegion(Region region) const
    {
        return GetProfiles<T>([region](const T& profile) {
            const Region own = profile.GetRegion();
            return own == Region::Universal || own == region;
        });
    }

    const std::unordered_map<int, std::shared_ptr<BaseProfile>>& Profiles() const { return _profiles; }
    bool LocalizationExists() const { return _localization != nullptr; }

    static ProfileIdRange GetProfileIdRange(std::string_view key);
    template <class T>
    static ProfileIdRange GetProfileIdRange()
    {
        return ProfileAttribute::GetIdRangeFor(typeid(T));
    }
    template <class T>
    static std::string GetProfileKey()
    {
        return ProfileAttribute::GetKeyFor(typeid(T));
    }

    /// They describe the files in use, before any language's patches.
    ContentMap Hashes(std::string_view secretKey) override;
    void UpdateModel(const ContentMap& modelData, const ContentMap& updatedHashes) override;

    void LogLoadStarted();
    void LogReport() const;

private:
    /// Where a type's profiles came from.
    struct Source
    {
        /// A file is read again for its hash, and only then: its text, kept, took as much room as the profiles. Its
        /// length and fingerprint tell whether it is still the file that was loaded.
        bool IsDownloaded = false;
        std::size_t Length = 0;
        std::size_t Fingerprint = 0;
        /// Or a list that came without a file.
        NodePtr<JSONListNode> Content;
        /// The held hash may still be that of a copy from the server which is no longer in use.
        bool NeedsOwnHash = false;

        static Source OfFile(std::string_view text, bool isDownloaded, bool needsOwnHash);
    };

    std::shared_ptr<BaseProfile> Find(int id) const;
    const List<BaseProfile>& OfType(const std::type_info& type) const;

    void ResetCache();
    void LoadAllProfiles();
    void LoadProfileCategoryFromFile(const std::string& key);
    bool LoadDownloadedFile(const std::string& key);
    void LoadPrepackedFile(const std::string& key);
    std::shared_ptr<BaseProfile> LoadProfileFromJson(const ProfileTypeMetadata& type, JSONNodePtr node) const;
    /// None when the text holds no list under the key; else whether any of its profiles could be read.
    std::optional<bool> LoadFromText(std::string_view key, std::string_view text);
    /// Decodes one element into the list, or counts it among the failures.
    void LoadInto(List<BaseProfile>& loaded, int& failed, const ProfileTypeMetadata& type, JSONNodePtr node) const;
    bool Replace(const ProfileTypeMetadata& type, List<BaseProfile> loaded, int failed);
    void HandleProfileLocalizationUpdated(const std::string& key);

    /// The list that the type was loaded from, or null when there was none or its file has changed since.
    NodePtr<JSONListNode> ListOf(const std::string& key, const Source& source) const;
    void ReadHashFile();
    void WriteHashFile() const;

    LocalizationManager* _localization;
    CheckOnlineModeStatus _checkOnlineModeStatusCallback;
    const std::filesystem::path _serverFolder;

    std::unordered_map<int, std::shared_ptr<BaseProfile>> _profiles;
    std::unordered_map<std::type_index, List<BaseProfile>> _profilesForTypes;
    /// By class name.
    OrderedDictionary<std::string, int> _profilesFailedToLoad;
    OrderedDictionary<std::string, Source> _sources;
    ContentMap _hashes;
    double _timeLoadStarted = 0;
};

} // namespace Quorvel::Game
