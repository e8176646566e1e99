#include "content/localization/LocalizationFiles.h"

#include "content/assets/Assets.h"
#include "content/downloads/BaseDownloader.h"
#include "core/config/Config.h"
#include "host/base/Files.h"
#include "host/base/Log.h"
#include "host/device/Device.h"

namespace Quorvel::Game {

namespace {

constexpr char HASH_FILE_NAME[] = "localization-hashes";
constexpr char RESOURCES_LOCALIZATION_PATH[] = "Localization";

/// What a file of that kind is there for, or null when it has another shape.
JSONNodePtr ContentOf(const JSONNodePtr& file, const std::string& kind, const std::string& language)
{
    const auto root = NodeAs<JSONObjectNode>(file);
    if (!root)
        return nullptr;
    const std::string name = kind + "." + language;
    if (LocalizationFiles::HoldsTexts(kind))
        return root->GetField<JSONObjectNode>(name);
    // Parameters and profiles are written in English.
    if (language == LocalizationFiles::FALLBACK_LANGUAGE)
        return nullptr;
    if (kind == LocalizationFiles::KEY_PARAMETERS)
        return root;
    return root->GetField<JSONListNode>(name);
}

/// Each feature keeps its texts in a file of its own, a plain object of key to text.
NodePtr<JSONObjectNode> MergeTextFolder(const std::string& folder)
{
    NodePtr<JSONObjectNode> merged;
    for (const std::string& path : AssetStore::ListResources(folder)) {
        const auto texts = NodeAs<JSONObjectNode>(ContentFiles::TryParse(Assets::LoadTextFile(path)));
        if (!texts) {
            Log::Fault(Format("{0} is not a JSON object of texts.", path));
            continue;
        }
        if (!merged)
            merged = JSONObjectNode::Create();
        for (const auto& [key, text] : texts->Value)
            merged->Value.SetValue(key, text);
    }
    return merged;
}

} // namespace

const GameLog& LocalizationFiles::Logger()
{
    static const GameLog logger = GameLog::CreateLogger("LocalizationManager", {0.85f, 0.18f, 0.64f});
    return logger;
}

bool LocalizationFiles::HoldsTexts(std::string_view kind)
{
    return kind == KEY_STRINGS || kind == KEY_LEGAL_NOTICE || kind == KEY_UI_LOCALIZATION;
}

LocalizationFiles::LocalizationFiles(const Config& config, BaseDownloader& downloader, std::string language)
    : _config(config), _downloader(downloader), _folder(Device::DataFolder() / "Localization"),
      _hashFileName(Format("{0}.{1}", HASH_FILE_NAME, language))
{
    ReadHashFile();
}

JSONNodePtr LocalizationFiles::Read(const std::string& kind, const std::string& language) const
{
    const std::string name = kind + "." + language;
    const std::filesystem::path downloaded = _folder / name;
    if (const auto text = _config.IgnoreDownloadedLocalization() ? std::nullopt : Files::Read(downloaded)) {
        if (JSONNodePtr content = ContentOf(ContentFiles::TryParse(*text), kind, language))
            return content;
        if (kind == KEY_PARAMETERS && text->empty())
            Logger().W("Localized parameters at '{0}' are empty", downloaded.string());
        else
            Logger().W("Skipping the damaged localization file at {0}", downloaded.string());
    }

    JSONNodePtr content = ReadPackaged(kind, language);
    if (!content)
        Logger().W("Cannot find localization file at {0} or {1}", downloaded.string(),
                   Format("{0}/{1}/{2}", RESOURCES_LOCALIZATION_PATH, language, name));
    return content;
}

JSONNodePtr LocalizationFiles::ReadPackaged(const std::string& kind, const std::string& language) const
{
    const std::string stem = Format("{0}/{1}/{2}", RESOURCES_LOCALIZATION_PATH, language, kind);
    if (JSONNodePtr merged = HoldsTexts(kind) ? MergeTextFolder(stem) : nullptr)
        return merged;
    return ContentOf(ContentFiles::TryParse(Assets::LoadTextFile(stem + "." + language, false)), kind, language);
}

void LocalizationFiles::ReadHashFile()
{
    const std::filesystem::path downloaded = _folder / _hashFileName;
    const std::string packaged = Format("{0}/{1}", RESOURCES_LOCALIZATION_PATH, _hashFileName);
    for (const std::string& text : {Files::Read(downloaded).value_or(""), Assets::LoadTextFile(packaged, false)}) {
        if (auto hashes = ContentFiles::ToHashList(ContentFiles::TryParse(text))) {
            _hash = std::move(*hashes);
            return;
        }
    }
    Logger().W("Cannot open localization hash from {0} or {1}", downloaded.string(), packaged);
}

void LocalizationFiles::CheckForUpdates()
{
    Download(_hashFileName, "", &LocalizationFiles::OnHashListDownloaded);
}

void LocalizationFiles::Download(const std::string& remoteName, const std::string& jobName,
                                 void (LocalizationFiles::*done)(const DirectJSONDownloadJob&))
{
    std::string_view endpoint = _config.ContentUrl();
    if (endpoint.ends_with('/'))
        endpoint.remove_suffix(1);
    const std::string url =
        Format("{0}/sy/{1}/Android/{2}.json", endpoint, Device::Version(), HttpRequest::Escape(remoteName));
    _downloader.QueueJSONDownload(url, jobName)->JobComplete +=
        {this, [this, done](IDownloadJob& job) { (this->*done)(static_cast<DirectJSONDownloadJob&>(job)); }};
}

void LocalizationFiles::OnHashListDownloaded(const DirectJSONDownloadJob& job)
{
    const auto remoteHashes = ContentFiles::ToHashList(job.Data());
    if (!remoteHashes)
        return;
    _hashesToDownload.clear();
    // Going by our own list, the endpoint never chooses the name of a file that we write.
    for (auto& [name, hash] : _hash) {
        const std::string* remoteHash = remoteHashes->Find(name);
        if (!remoteHash || *remoteHash == hash)
            continue;
        hash = *remoteHash;
        _hashesToDownload.insert(name);
        Download(name + "-" + hash, name, &LocalizationFiles::OnFileDownloaded);
    }
}

void LocalizationFiles::OnFileDownloaded(const DirectJSONDownloadJob& job)
{
    if (!job.Data())
        return;
    const std::string& name = job.Name();
    const std::size_t dot = name.find('.');
    const std::string kind = name.substr(0, dot);
    const std::string language = name.substr(dot + 1);
    if (!ContentOf(job.Data(), kind, language)) {
        Logger().W("The download of {0} has the wrong shape and is ignored.", name);
        return;
    }
    if (!ContentFiles::Save(_folder / name, job.Data()))
        return;

    // After a failure the list on disk stays as it was, so that the next start tries again.
    _hashesToDownload.erase(name);
    if (_hashesToDownload.empty())
        ContentFiles::Save(_folder / _hashFileName, _hash);
    Updated(kind, language);
}

} // namespace Quorvel::Game
