#include "content/localization/LocalizationManager.h"

#include "content/assets/Assets.h"
#include "content/downloads/BaseDownloader.h"
#include "content/localization/LocalizationFiles.h"
#include "core/codec/JSONDecoder.h"
#include "core/config/Config.h"
#include "core/json/JSONPatcher.h"
#include "core/utility/StringUtility.h"
#include "host/base/Log.h"
#include "host/device/Device.h"
#include "host/draw/text/Font.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {

namespace {

const GameLog& Logger = LocalizationFiles::Logger();

constexpr char ConfigPath[] = "Localization/config";

LocalizationConfig::LanguageData ChooseLanguage()
{
    LocalizationConfig config;
    if (const std::string text = Assets::LoadTextFile(ConfigPath); text.empty()) {
        Logger.W("Localization configuration file missing or empty at {0}", ConfigPath);
    } else {
        JSONDecoder decoder(text);
        config.Decode(decoder);
    }

    LocalizationConfig::LanguageData language;
    if (!config.TryGetLanguageData(LocalizationManager::DeviceLanguageCode(), language))
        Logger.W("Not found in localization config. Defaulting to '{0}'", language.Code);
    return language;
}

} // namespace

LocalizationManager::LocalizationManager(const Config& config, BaseDownloader& downloader,
                                         std::vector<std::string> profileKeys)
    : _language(ChooseLanguage()), _profileKeys(std::move(profileKeys)),
      _files(std::make_unique<LocalizationFiles>(config, downloader, _language.Code))
{
    for (const char* kind :
         {LocalizationFiles::KEY_LEGAL_NOTICE, LocalizationFiles::KEY_STRINGS, LocalizationFiles::KEY_UI_LOCALIZATION})
        LoadStrings(kind, LocalizationFiles::FALLBACK_LANGUAGE);

    _files->Updated += {this, &LocalizationManager::UpdateLocalization};
    if (config.IsDownloadingEnabled())
        _files->CheckForUpdates();

    if (StringUtility::ToLower(_language.Code) != LocalizationFiles::FALLBACK_LANGUAGE)
        LoadLanguage(downloader);
}

LocalizationManager::~LocalizationManager() = default;

std::string LocalizationManager::DeviceLanguageCode()
{
    return Device::LanguageCode();
}

const std::string* LocalizationManager::Find(std::string_view key) const
{
    for (const Texts* texts : {&_stringCache, &_uiLocalizationCache, &_englishCache})
        if (const auto found = texts->find(key); found != texts->end())
            return &found->second;
    return nullptr;
}

std::string LocalizationManager::Missing(std::string_view key) const
{
    if (_reportedMissing.emplace(key).second)
        Log::Fault(Format("No text has the key '{0}'.", key));
    return Format("<{0}>", key);
}

std::string LocalizationManager::GetStringForKey(std::string_view key) const
{
    const std::string* text = Find(key);
    return text ? *text : Missing(key);
}

std::string LocalizationManager::FormatKey(std::string_view key, FormatPrestyle prestyle,
                                           std::span<const FormatArg> args) const
{
    const std::string* text = Find(key);
    if (!text)
        return Missing(key);
    const std::string styled = prestyle == FormatPrestyle::Upper   ? StringUtility::ToUpper(*text)
                               : prestyle == FormatPrestyle::Lower ? StringUtility::ToLower(*text)
                                                                   : *text;
    try {
        return FormatList(styled, args);
    } catch (const FormatError& error) {
        // A translator's stray brace should cost a label its numbers, not the player a screen.
        Log::Fault(Format("The text '{0}' does not fit its values: {1}", key, error.what()));
        return styled;
    }
}

std::string LocalizationManager::ToLetteredTimeString(std::int64_t seconds, bool ignoreZeroValues) const
{
    const auto unitText = [this](std::string_view key, std::int64_t amount) {
        return GetFormattedStringForKey(key, amount);
    };
    return StringUtility::ToLetteredTimeString(seconds, unitText, ignoreZeroValues);
}

bool LocalizationManager::TryGetUIStringForKey(std::string_view key, std::string& localized) const
{
    const auto found = _uiLocalizationCache.find(key);
    if (found == _uiLocalizationCache.end())
        return false;
    localized = found->second;
    return true;
}

bool LocalizationManager::TryGetLocalizedParametersNode(const JSONNodePtr& parameters, JSONNodePtr& localized) const
{
    // The parameters are written in English, which therefore needs no patch.
    if (_language.Code != LocalizationFiles::FALLBACK_LANGUAGE &&
        NodeAs<JSONObjectNode>(_localizedParametersNode)->Count() == 0)
        Logger.W("Localized parameters empty: {0}", _localizedParametersNode);
    const JSONNodePtr patched = JSONPatcher(parameters, _localizedParametersNode).Patch();
    localized = patched ? patched : parameters;
    return patched != nullptr;
}

bool LocalizationManager::TryGetLocalizedProfileNode(const JSONNodePtr& profile, JSONNodePtr& localized) const
{
    int id = 0;
    const bool hasPatch = TryGetProfileIdFromNode(profile, id) && _localizationProfileCache.contains(id);
    localized = hasPatch ? JSONPatcher(profile, _localizationProfileCache.at(id)).Patch() : profile;
    return hasPatch;
}

bool LocalizationManager::TryGetProfileIdFromNode(const JSONNodePtr& node, int& profileId)
{
    const auto* object = NodeAs<JSONObjectNode>(node.get());
    const auto id = object ? object->GetField<JSONIntNode>("id") : nullptr;
    profileId = id ? id->ToInt() : 0;
    return id != nullptr;
}

void LocalizationManager::PrepareLabel(const Label& label) const
{
    if (!_language.UsesFontFallbacks())
        return;
    const std::string fontName = ToText(label.GetFont());
    if (const auto fallback = _fallbackFonts.find(fontName); fallback != _fallbackFonts.end())
        Font::AddFallback(label.GetFont(), *fallback->second);
    else
        Logger.W("Cannot find fallback font for '{0}'", fontName);
}

std::string LocalizationManager::FontAddress(const std::string& fontName, const std::string& language, bool isDynamic)
{
    return "Fonts" + (language.empty() ? "" : "." + language) + "." + fontName + (isDynamic ? ".Dynamic" : "");
}

void LocalizationManager::LoadLanguage(BaseDownloader& downloader)
{
    if (_language.UsesFontFallbacks())
        LoadFallbackFonts(downloader);
    LoadProfilePatches();
    LoadParameterPatches();
    for (const char* kind :
         {LocalizationFiles::KEY_UI_LOCALIZATION, LocalizationFiles::KEY_STRINGS, LocalizationFiles::KEY_LEGAL_NOTICE})
        LoadStrings(kind, _language.Code);
}

void LocalizationManager::LoadFallbackFonts(BaseDownloader& downloader)
{
    downloader.QueueDownload(FontAddress(_language.FallbackFontMap.GetItem(0).second, _language.Code, false));
    for (const auto& [source, fallback] : _language.FallbackFontMap) {
        const auto keep = [this, source = source](std::shared_ptr<Font> font) { _fallbackFonts[source] = font; };
        Assets::Load<Font>(FontAddress(fallback, _language.Code, false), {this, keep});
    }
}

void LocalizationManager::LoadStrings(const std::string& kind, const std::string& language)
{
    const auto texts = NodeAs<JSONObjectNode>(_files->Read(kind, language));
    if (!texts)
        return;
    Texts& cache = language == LocalizationFiles::FALLBACK_LANGUAGE ? _englishCache
                   : kind == LocalizationFiles::KEY_UI_LOCALIZATION ? _uiLocalizationCache
                                                                    : _stringCache;
    for (const auto& [key, value] : texts->Value) {
        if (const auto text = NodeAs<JSONStringNode>(value))
            cache[key] = text->Value;
        else if (value)
            cache[key] = value->ToString();
    }
    _localizationKeys.insert(kind + "." + language);
}

void LocalizationManager::LoadProfilePatches()
{
    for (const std::string& key : _profileKeys) {
        const auto patches = NodeAs<JSONListNode>(_files->Read(key, _language.Code));
        if (!patches)
            continue;
        for (const JSONNodePtr& patch : patches->Value)
            if (int id = 0; TryGetProfileIdFromNode(patch, id))
                _localizationProfileCache[id] = patch;
        _localizationKeys.insert(key + "." + _language.Code);
    }
}

void LocalizationManager::LoadParameterPatches()
{
    if (JSONNodePtr patch = _files->Read(LocalizationFiles::KEY_PARAMETERS, _language.Code))
        _localizedParametersNode = std::move(patch);
}

void LocalizationManager::UpdateLocalization(const std::string& kind, const std::string& language)
{
    if (LocalizationFiles::HoldsTexts(kind)) {
        LoadStrings(kind, language);
    } else if (kind == LocalizationFiles::KEY_PARAMETERS) {
        LoadParameterPatches();
        OnParametersUpdated();
    } else {
        LoadProfilePatches();
        OnProfilesUpdated(kind);
    }
}

} // namespace Quorvel::Game
