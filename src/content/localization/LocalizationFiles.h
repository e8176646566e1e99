#pragma once

#include "content/ContentFiles.h"
#include "core/log/GameLog.h"
#include "host/base/Signal.h"

#include <set>

namespace Quorvel::Core {
class Config;
}

namespace Quorvel::Game {

class BaseDownloader;
class DirectJSONDownloadJob;

/// Finds the newest copy of each localization file, shipped or downloaded, and fetches newer ones. A file is named by
/// its kind and its language: "strings.fr". Private to the localization manager.
class LocalizationFiles : public Object
{
public:
    static constexpr char FALLBACK_LANGUAGE[] = "en";
    static constexpr char KEY_STRINGS[] = "strings";
    static constexpr char KEY_LEGAL_NOTICE[] = "legalNotice";
    static constexpr char KEY_UI_LOCALIZATION[] = "uiLocalization";
    /// Any other kind is a profile key.
    static constexpr char KEY_PARAMETERS[] = "parameters";

    static const GameLog& Logger();
    static bool HoldsTexts(std::string_view kind);

    LocalizationFiles(const Config& config, BaseDownloader& downloader, std::string language);

    /// An object of texts, the parameters' patch or a list of profile patches; null when there is no such file.
    JSONNodePtr Read(const std::string& kind, const std::string& language) const;

    /// Downloads those files of the local hash list for which the endpoint has another hash.
    void CheckForUpdates();
    /// With the kind and the language of a newer file, once it is saved.
    Signal<const std::string&, const std::string&> Updated;

private:
    JSONNodePtr ReadPackaged(const std::string& kind, const std::string& language) const;
    void ReadHashFile();
    void Download(const std::string& remoteName, const std::string& jobName,
                  void (LocalizationFiles::*done)(const DirectJSONDownloadJob&));
    void OnHashListDownloaded(const DirectJSONDownloadJob& job);
    void OnFileDownloaded(const DirectJSONDownloadJob& job);

    const Config& _config;
    BaseDownloader& _downloader;
    const std::filesystem::path _folder;
    const std::string _hashFileName;
    ContentFiles::HashList _hash;
    std::set<std::string> _hashesToDownload;
};

} // namespace Quorvel::Game
