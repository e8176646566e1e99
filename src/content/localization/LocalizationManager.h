#pragma once

#include "content/localization/LocalizationConfig.h"
#include "core/json/JSONNode.h"
#include "core/utility/Format.h"
#include "host/base/Signal.h"

#include <map>
#include <set>

namespace Quorvel::Core {
class Config;
}

namespace Quorvel::Host {
class Font;
class Label;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class BaseDownloader;
class LocalizationFiles;

enum class FormatPrestyle
{
    None,
    Upper,
    Lower
};

/// Every text that the player reads, by dotted key, and the language's patches for parameters and profiles. The
/// language is chosen once, from the device's. docs/texts.md describes the files.
class LocalizationManager : public Object
{
public:
    /// The profile keys name the kinds of profile that a language may patch.
    LocalizationManager(const Config& config, BaseDownloader& downloader, std::vector<std::string> profileKeys);
    ~LocalizationManager() override;

    const LocalizationConfig::LanguageData& Language() const { return _language; }
    static std::string DeviceLanguageCode();
    /// The names of the text and profile files that were read.
    const std::set<std::string>& LocalizationKeys() const { return _localizationKeys; }

    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    /// In the player's language, else in English. A key found nowhere is logged as a fault and gives "<key>".
    std::string GetStringForKey(std::string_view key) const;
    std::string GetFormattedStringForKey(std::string_view key, const auto&... args) const
    {
        return GetFormattedStringForKey(key, FormatPrestyle::None, args...);
    }
    /// The style applies to the text and not to the values put into it.
    std::string GetFormattedStringForKey(std::string_view key, FormatPrestyle prestyle, const auto&... args) const
    {
        return FormatKey(key, prestyle, std::array<FormatArg, sizeof...(args)>{FormatArg(args)...});
    }
    /// For values that are only known at run time.
    std::string FormatKey(std::string_view key, FormatPrestyle prestyle, std::span<const FormatArg> args) const;
    /// "2d", "3h 5m", "40s", in the player's language.
    std::string ToLetteredTimeString(std::int64_t seconds, bool ignoreZeroValues = false) const;
    /// The translation of a screen's label. There are none in English, which the screens are written in.
    bool TryGetUIStringForKey(std::string_view key, std::string& localized) const;

    /// Both give a patched copy, or the node itself and false when there is no patch for it.
    bool TryGetLocalizedParametersNode(const JSONNodePtr& parameters, JSONNodePtr& localized) const;
    bool TryGetLocalizedProfileNode(const JSONNodePtr& profile, JSONNodePtr& localized) const;
    static bool TryGetProfileIdFromNode(const JSONNodePtr& node, int& profileId);

    /// Gives the label's font this language's fallback.
    void PrepareLabel(const Label& label) const;
    static std::string FontAddress(const std::string& fontName, const std::string& language, bool isDynamic);

    /// A newer patch was downloaded and loaded. Newer texts raise nothing: they count from their next lookup.
    Signal<> OnParametersUpdated;
    /// With the profile key.
    Signal<const std::string&> OnProfilesUpdated;

private:
    using Texts = std::map<std::string, std::string, std::less<>>;

    const std::string* Find(std::string_view key) const;
    std::string Missing(std::string_view key) const;

    void LoadLanguage(BaseDownloader& downloader);
    void LoadFallbackFonts(BaseDownloader& downloader);
    void LoadStrings(const std::string& kind, const std::string& language);
    void LoadProfilePatches();
    void LoadParameterPatches();
    void UpdateLocalization(const std::string& kind, const std::string& language);

    LocalizationConfig::LanguageData _language;
    std::vector<std::string> _profileKeys;
    std::unique_ptr<LocalizationFiles> _files;

    Texts _stringCache;
    Texts _uiLocalizationCache;
    Texts _englishCache;
    std::map<int, JSONNodePtr> _localizationProfileCache;
    JSONNodePtr _localizedParametersNode = JSONObjectNode::Create();
    std::set<std::string> _localizationKeys;
    std::map<std::string, std::shared_ptr<Font>, std::less<>> _fallbackFonts;
    mutable std::set<std::string> _reportedMissing;
};

} // namespace Quorvel::Game
