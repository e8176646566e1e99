/*
 * Checks how the game configuration is chosen from a shipped file and then overridden by start
 * options. The build kind must be configured before loading, since it decides which entry is
 * taken.
 */
#include "core/config/MetaConfig.h"
#include "host/device/Device.h"
#include "support/HostTest.h"
#include "support/TemporaryAssets.h"

namespace Quorvel::Core {
namespace {

using ConfigTest = HostTest;

TEST_F(ConfigTest, TakesTheLastEntryForTheBuildAndFallsBackToRelease)
{
    const std::string release = R"({"deviceId": "Release", "rejectedRequestLimit": 1},)"
                                R"({"deviceId": "Release", "rejectedRequestLimit": 2})";
    const std::string both = release + R"(,{"deviceId": "Debug"})";
    // The Debug entry sets no limit, so 20 is the built-in default and nothing is inherited from
    // Release. Without a Debug entry, a debug build takes the last Release one.
    const std::tuple<std::string, bool, int> cases[] = {{both, false, 2}, {both, true, 20}, {release, true, 2}};

    TemporaryFolder data;
    TemporaryAssets assets;
    // With no file shipped, loading still returns a configuration, and its server is enabled by
    // default.
    assets.Ship({});
    EXPECT_TRUE(MetaConfig::LoadConfig()->IsServerEnabled());
    EXPECT_TRUE(Logged.Contains("Configuration file not found!"));

    for (const auto& [entries, isDebug, limit] : cases) {
        Options options;
        options.DataDir = data.Path();
        options.Debug = isDebug;
        Device::Configure(options);
        assets.Ship({{"resources/Config/GameConfig.json", R"({"configurations": [)" + entries + "]}"}});
        EXPECT_EQ(MetaConfig::LoadConfig()->RejectedRequestLimit(), limit);
    }
}

TEST_F(ConfigTest, ShipsOfflineUntilAnEndpointIsGiven)
{
    const auto config = MetaConfig::LoadConfig();
    EXPECT_FALSE(config->IsServerEnabled());

    Options options;
    options.ServerUrl = "wss://example.org/v4";
    // Giving an address also enables the server, but downloading stays off.
    config->ApplyOptions(options);
    EXPECT_TRUE(config->IsServerEnabled());
    EXPECT_EQ(config->ServerUrl(), options.ServerUrl);
    EXPECT_FALSE(config->IsDownloadingEnabled());
}

} // namespace
} // namespace Quorvel::Core
