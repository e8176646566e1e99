#include "host/services/AttributionServices.h"

#include "host/base/Log.h"

namespace Quorvel::Host {

namespace {

class DesktopInstallAttribution final : public IInstallAttributionService
{
    void Start(const Setup&) override { Log::Info("[Install attribution] Started."); }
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
