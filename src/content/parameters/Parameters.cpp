#include "content/parameters/Parameters.h"

#include "content/ContentFiles.h"
#include "content/assets/Assets.h"
#include "content/localization/LocalizationManager.h"
#include "core/time/GameTime.h"
#include "host/base/Files.h"
#include "host/device/Device.h"
#include "net/QGSUtility.h"

namespace Quorvel::Game {

namespace {

const GameLog Logger = GameLog::CreateLogger<Parameters>({0.85f, 0.09f, 0.49f});

constexpr char PARAMETERS_FILENAME[] = "parameters";
constexpr char HASH_FILE_NAME[] = "_hashes";
const std::string RESOURCES_PARAMETERS_PATH = "Config/";

} // namespace

Parameters::Parameters(LocalizationManager* localization, CheckOnlineModeStatus checkOnlineModeStatus,
                       ParametersBaseData& decodedData, bool loadImmediately, bool suppressLogs)
    : _logger(Logger), _localization(localization), _checkOnlineModeStatusCallback(std::move(checkOnlineModeStatus)),
      _decodedData(decodedData), _serverFolder(Device::DataFolder() / "Parameters")
{
    _logger.SetEnabled(!suppressLogs);
    if (_localization)
        _localization->OnParametersUpdated += {this, &Parameters::Load};
    if (loadImmediately)
        Load();
}

void Parameters::Load()
{
    const double startTime = GameTime::Current();
    if (!LoadServerCopy() &&
        !LoadCopy(ContentFiles::TryParse(Assets::LoadTextFile(RESOURCES_PARAMETERS_PATH + PARAMETERS_FILENAME)))) {
        _logger.WR("Loading local parameters failed.");
        return;
    }
    _logger.I("<color=lime>All {0} parameters loaded correctly in {1:n2}s.</color>", _cache->Count(),
              GameTime::Current() - startTime);
}

bool Parameters::LoadServerCopy()
{
    if (!_checkOnlineModeStatusCallback()) {
        DeleteServerCopy();
        return false;
    }
    const std::optional<std::string> text = Files::Read(_serverFolder / PARAMETERS_FILENAME);
    if (!text)
        return false;
    const JSONNodePtr root = ContentFiles::TryParse(*text);
    if (!root) {
        // Its hash goes with it, or the server would never send a whole copy again.
        _logger.WR("The server's copy of the parameters is damaged.");
        DeleteServerCopy();
    }
    return LoadCopy(root);
}

bool Parameters::LoadCopy(JSONNodePtr root)
{
    const auto* object = NodeAs<JSONObjectNode>(root.get());
    if (!object || object->Count() == 0)
        return false;
    if (_localization)
        _localization->TryGetLocalizedParametersNode(JSONNodePtr(root), root);

    try {
        JSONDecoder decoder(root);
        _decodedData.Decode(decoder);
    } catch (const std::exception& exception) {
        Logger.X(exception);
        return false;
    }
    _cache = NodeAs<JSONObjectNode>(root);
    return true;
}

void Parameters::DeleteServerCopy()
{
    std::error_code error;
    std::filesystem::remove_all(_serverFolder, error);
    if (error)
        Logger.E("Cannot delete {0}: {1}", _serverFolder.string(), error.message());
    _hash.Clear();
}

JSONNodePtr Parameters::GetIJSONNode(std::string_view key) const
{
    return _cache ? (*_cache)[key] : nullptr;
}

ContentMap Parameters::Hashes(std::string_view secretKey)
{
    if (_hash.IsEmpty())
        ReadHashFile();
    if (_hash.IsEmpty()) {
        _logger.IR("Calculating new parameter hash...");
        _hash = CalculateNewHash(secretKey);
        WriteHashFile();
    }
    return _hash;
}

void Parameters::UpdateModel(const ContentMap& modelData, const ContentMap& updatedHashes)
{
    const std::string* text = modelData.Find(PARAMETERS_HASH_KEY);
    const std::string* hash = updatedHashes.Find(PARAMETERS_HASH_KEY);
    if (!text || !hash)
        return;

    const JSONNodePtr root = ContentFiles::TryParse(*text);
    if (!NodeAs<IJSONCollectionNode>(root)) {
        Logger.WR("Loading server parameters - failed reading data structure");
    } else if (ContentFiles::Save(_serverFolder / PARAMETERS_FILENAME, root)) {
        Logger.I("Saved server parameters to {0}{1}", (_serverFolder / "").string(), PARAMETERS_FILENAME);
        _hash = {{PARAMETERS_HASH_KEY, *hash}};
        WriteHashFile();
    }
    Load();
}

void Parameters::UpdateHashes()
{
    Load();
    _hash = CalculateNewHash(QGSUtility::SECRET_KEY);
}

ContentMap Parameters::CalculateNewHash(std::string_view secretKey)
{
    if (!_cache)
        Load();
    if (!_cache)
        return {};
    return {{PARAMETERS_HASH_KEY, _cache->GetHash(secretKey)}};
}

void Parameters::ReadHashFile()
{
    const std::filesystem::path downloaded = _serverFolder / HASH_FILE_NAME;
    const std::string packaged = RESOURCES_PARAMETERS_PATH + HASH_FILE_NAME;
    std::optional<std::string> text = Files::Read(downloaded);
    if (!text)
        text = AssetStore::ReadResource(packaged);

    if (!text)
        _logger.W("Cannot open parameters hash from {0} or {1}", downloaded.string(), packaged);
    if (!text || text->empty())
        _logger.WR("Could not load parameters hash file.");
    _hash = ContentFiles::ToHashList(ContentFiles::TryParse(text.value_or(""))).value_or(ContentMap());
}

void Parameters::WriteHashFile() const
{
    ContentFiles::Save(_serverFolder / HASH_FILE_NAME, _hash);
}

} // namespace Quorvel::Game
