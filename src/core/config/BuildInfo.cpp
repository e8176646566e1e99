/*
 * Derives the build type and sandbox state from what the device reports, asking again on each
 * call.
 */
#include "core/config/BuildInfo.h"

#include "host/device/Device.h"

namespace Quorvel::Core {

BuildType BuildInfo::GetBuildType()
{
    return Device::IsDebugBuild() ? BuildType::Debug : BuildType::Production;
}

bool BuildInfo::IsStore()
{
    return Device::GetInstallMode() == InstallMode::Store;
}

std::string BuildInfo::GetInstallModeString()
{
    switch (Device::GetInstallMode()) {
    case InstallMode::Store:
        return "Store";
    case InstallMode::DeveloperBuild:
        return "DeveloperBuild";
    default:
        return "Unknown";
    }
}

bool BuildInfo::GetIsApplicationSandboxed()
{
    // Outside production this is true at once; in production, DeveloperBuild gives true, while
    // Store and Unknown give false.
    return !IsProduction() || (Device::GetInstallMode() != InstallMode::Unknown && !IsStore());
}

} // namespace Quorvel::Core
