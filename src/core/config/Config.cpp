/*
 * Fills a Config from an encoded entry and then from the command line. ApplyOptions belongs after
 * Decode, because both write the same addresses and switches.
 */
#include "core/config/Config.h"

#include "core/codec/Codec.h"
#include "host/device/Options.h"

namespace Quorvel::Core {

void Config::ApplyOptions(const Options& options)
{
    const auto apply = [](const std::string& option, std::string& url, bool& isEnabled) {
        if (!option.empty())
            url = option;
        // A given option wins even over a switch that the entry turned off. Without one, an
        // enabled service with an empty address goes off, and a disabled one stays off.
        isEnabled = !option.empty() || (isEnabled && !url.empty());
    };
    apply(options.ServerUrl, _serverUrl, _isServerEnabled);
    apply(options.ContentUrl, _contentUrl, _isDownloadingEnabled);
}

bool Config::Decode(IDecoder& coder)
{
    // A fresh object supplies the fallbacks, so the member initialisers stay the one place for
    // defaults: without "rejectedRequestLimit" the result is 20, whatever the field held before.
    const Config defaults;
    coder.Get("deviceId", _deviceId);
    coder.Get("isServerEnabled", _isServerEnabled, defaults._isServerEnabled);
    coder.Get("areServerProfilesEnabled", _areServerProfilesEnabled, defaults._areServerProfilesEnabled);
    coder.Get("isDownloadingEnabled", _isDownloadingEnabled, defaults._isDownloadingEnabled);
    coder.Get("ignoreDownloadedLocalization", _ignoreDownloadedLocalization, defaults._ignoreDownloadedLocalization);
    coder.Get("deviceLocale", _deviceLocale);
    coder.Get("rejectedRequestLimit", _rejectedRequestLimit, defaults._rejectedRequestLimit);
    coder.Get("showGDPR", _showGDPR, defaults._showGDPR);
    coder.Get("showLegalWarning", _showLegalWarning, defaults._showLegalWarning);
    coder.Get("saveLegalAndGDPRChoice", _saveLegalAndGDPRChoice, defaults._saveLegalAndGDPRChoice);
    coder.Get("serverUrl", _serverUrl);
    coder.Get("contentUrl", _contentUrl);
    return true;
}

} // namespace Quorvel::Core
