#pragma once

#include "content/parameters/ParametersBaseData.h"
#include "core/codec/JSONDecoder.h"
#include "core/json/JSONNode.h"
#include "core/log/GameLog.h"
#include "net/GameBridgeSetupData.h"

#include <filesystem>

namespace Quorvel::Game {

class LocalizationManager;

/// The store of the game's tunables. It loads the server's copy if there is a usable one and the shipped one if not,
/// patches it for the player's language and decodes it into the record that the game reads.
class Parameters : public Object, public IDataModelVerificationHandler
{
public:
    static constexpr char PARAMETERS_HASH_KEY[] = "parameters";

    /// Whether the server's copy may be used. When it may not, a load deletes it.
    using CheckOnlineModeStatus = Predicate<>;

    /// The localization manager is optional. It and the record must outlive the store.
    Parameters(LocalizationManager* localization, CheckOnlineModeStatus checkOnlineModeStatus,
               ParametersBaseData& decodedData, bool loadImmediately = false, bool suppressLogs = false);

    /// When no copy can be read, all stays as the last load left it.
    void Load();
    bool LocalizationExists() const { return _localization != nullptr; }

    /// A top-level member as anything that the codec reads: `Get("maxStamina", 20)`, `Get<std::vector<int>>("ids")`,
    /// `Get<std::shared_ptr<Record>>("tuning")`. One that is missing or of another kind gives the fallback.
    template <class T>
    T Get(std::string_view key, T fallback = {}) const
    {
        T value{};
        return JSONDecoder(_cache).Get(key, value) ? value : fallback;
    }
    /// Null when it is missing.
    JSONNodePtr GetIJSONNode(std::string_view key) const;

    /// Those that the server last sent, else computed from the loaded copy.
    ContentMap Hashes(std::string_view secretKey) override;
    void UpdateModel(const ContentMap& modelData, const ContentMap& updatedHashes) override;
    /// Reloads, and holds the hash of what was loaded without saving it.
    void UpdateHashes();

private:
    bool LoadServerCopy();
    bool LoadCopy(JSONNodePtr root);
    void DeleteServerCopy();
    ContentMap CalculateNewHash(std::string_view secretKey);
    void ReadHashFile();
    void WriteHashFile() const;

    /// For the lines of loading and hashing, which can be suppressed.
    GameLog _logger;
    LocalizationManager* _localization;
    CheckOnlineModeStatus _checkOnlineModeStatusCallback;
    ParametersBaseData& _decodedData;
    const std::filesystem::path _serverFolder;
    /// After the language's patch. Null before the first load.
    NodePtr<JSONObjectNode> _cache;
    ContentMap _hash;
};

} // namespace Quorvel::Game
