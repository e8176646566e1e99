/*
 * Desktop versions of the two attribution services, which log most calls and send nothing. The
 * working part is deep links: Start passes on the link that launched the game, and Resolve checks
 * a link with IsUrl, splits it with QueryOf and reports the outcome through DeepLinkReceived.
 */
#include "host/services/AttributionServices.h"

#include "host/base/Log.h"
#include "host/device/Device.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace Quorvel::Host {

namespace {

/// The pairs of "scheme://place?name=value&other=value#fragment".
NamedTexts QueryOf(std::string_view url)
{
    // A query of "a=1&b&c=x=y" gives a with "1" and c with "x=y": a part without '=' is skipped,
    // and only the first '=' splits. Nothing is percent-decoded.
    NamedTexts pairs;
    url = url.substr(0, url.find('#'));
    for (size_t at = url.find('?'); at != url.npos;) {
        const size_t begin = at + 1;
        at = url.find('&', begin);
        // For the last pair at is npos, and substr cuts the oversized length to the end of the
        // text.
        const std::string_view pair = url.substr(begin, at - begin);
        if (const size_t equals = pair.find('='); equals != pair.npos)
            pairs.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
    }
    return pairs;
}

/// A scheme, a colon and the rest, with no space or control character anywhere.
bool IsUrl(std::string_view text)
{
    const size_t colon = text.find(':');
    const auto isSchemeCharacter = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    };
    // "app:x" passes; ":x", "app:" and "1app:x" do not. The colon tests come first, so text[0]
    // exists. The cast keeps bytes above 127 from counting as control characters where char is
    // signed.
    return colon != text.npos && colon > 0 && colon + 1 < text.size() &&
           std::isalpha(static_cast<unsigned char>(text[0])) &&
           std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon), isSchemeCharacter) &&
           std::none_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; });
}

class DesktopInstallAttribution final : public Object, public IInstallAttributionService
{
    // A listener has to be connected to DeepLinkReceived before Start, or it misses the launch
    // link, which is resolved within this call.
    void Start(const Setup&) override
    {
        Log::Info("[Install attribution] Started.");
        Device::DeepLinkActivated().AddOnce({this, &DesktopInstallAttribution::Resolve});
        if (!Device::LaunchUrl().empty())
            Resolve(Device::LaunchUrl());
    }

    void Resolve(const std::string& url)
    {
        // Whoever typed the link hears why it leads nowhere.
        if (!IsUrl(url)) {
            // The {:?} format quotes and escapes the link, so control characters in it show up in
            // the log.
            Log::Warning(fmt::format("The link {:?} is not a URL, so it is not followed.", url));
            return DeepLinkReceived({.Outcome = DeepLink::Status::Error});
        }
        NamedTexts parameters = QueryOf(url);
        if (parameters.empty())
            Log::Warning(fmt::format("The link {:?} carries no parameters, so it leads nowhere.", url));
        // Settled before parameters is moved into the result below.
        const auto outcome = parameters.empty() ? DeepLink::Status::NotFound : DeepLink::Status::Found;
        DeepLinkReceived({.Outcome = outcome, .Parameters = std::move(parameters)});
    }

    bool IsStopped() const override { return false; }
    std::string DeviceId() const override { return {}; }
    void SetUninstallToken(const std::string&) override { Log::Info("[Install attribution] Uninstall token set."); }
    void SendEvent(const std::string& name, const NamedTexts&) override { Log::Info("[Install attribution] " + name); }
};

class DesktopAttribution final : public IAttributionService
{
    void Start(const std::string&, bool) override { Log::Info("[Attribution] Started."); }
    // Empty here, as is the attribution below, so callers must cope with having neither.
    std::string DeviceId() const override { return {}; }
    std::optional<Attribution> CurrentAttribution() const override { return std::nullopt; }
    void TrackEvent(const std::string&, const std::optional<Revenue>& revenue, const NamedTexts&) override
    {
        Log::Info(revenue ? "[Attribution] Event with revenue." : "[Attribution] Event.");
    }
};

} // namespace

std::unique_ptr<IInstallAttributionService> IInstallAttributionService::CreateForDesktop()
{
    return std::make_unique<DesktopInstallAttribution>();
}

std::unique_ptr<IAttributionService> IAttributionService::CreateForDesktop()
{
    return std::make_unique<DesktopAttribution>();
}

} // namespace Quorvel::Host
