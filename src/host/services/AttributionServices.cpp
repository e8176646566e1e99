#include "host/services/AttributionServices.h"

#include "host/base/Log.h"
#include "host/device/Device.h"

namespace Quorvel::Host {

namespace {

/// The pairs of "scheme://place?name=value&other=value#fragment".
NamedTexts QueryOf(std::string_view url)
{
    NamedTexts pairs;
    url = url.substr(0, url.find('#'));
    for (size_t at = url.find('?'); at != url.npos;) {
        const size_t begin = at + 1;
        at = url.find('&', begin);
        const std::string_view pair = url.substr(begin, at - begin);
        if (const size_t equals = pair.find('='); equals != pair.npos)
            pairs.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
    }
    return pairs;
}

class DesktopInstallAttribution final : public Object, public IInstallAttributionService
{
    void Start(const Setup&) override
    {
        Log::Info("[Install attribution] Started.");
        Device::DeepLinkActivated().AddOnce({this, &DesktopInstallAttribution::Resolve});
        if (!Device::LaunchUrl().empty())
            Resolve(Device::LaunchUrl());
    }

    void Resolve(const std::string& url)
    {
        NamedTexts parameters = QueryOf(url);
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
