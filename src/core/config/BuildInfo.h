#pragma once

#include "host/base/Namespaces.h"

#include <string>

namespace Quorvel::Core {

/// As the server numbers them.
enum class BuildType
{
    Production,
    Test,
    Debug
};

/// Fixed facts about this build.
class BuildInfo
{
public:
    static BuildType GetBuildType();
    static bool IsProduction() { return GetBuildType() == BuildType::Production; }

    // The stage of the release, whatever the build type.
    static constexpr bool IsDebug() { return false; }
    static constexpr bool IsAlpha() { return false; }
    static constexpr bool IsBeta() { return false; }
    static constexpr bool IsDistribution() { return true; }

    static bool IsStore();
    static std::string GetInstallModeString();
    /// Whether outside services should keep this install away from their real figures.
    static bool GetIsApplicationSandboxed();
};

struct BuildInfoExtras
{
    static constexpr int BuildNumber = 732;
};

} // namespace Quorvel::Core
