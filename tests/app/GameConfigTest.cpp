/*
 * Builds the game's systems twice with an empty parameters file and no configuration file, and
 * compares which services are on before and after a server URL is put in the device options.
 */
#include "app/GameConfig.h"

#include "host/device/Device.h"
#include "support/TemporaryAssets.h"
#include "support/game/GameTest.h"

namespace Quorvel::Game {
namespace {

using GameConfigTest = GameTest;

TEST_F(GameConfigTest, WithoutItsFileOnlyTheServicesOfTheCommandLineAreOn)
{
    TemporaryAssets assets;
    assets.Ship({{"resources/Config/parameters.json", "{}"}});
    // Each call builds its own provider, so the second result can't be left over from the first.
    const auto services = [] {
        const GameSystemProvider systems;
        return std::pair(systems.GetConfig().IsServerEnabled(), systems.GetConfig().IsDownloadingEnabled());
    };
    EXPECT_EQ(services(), std::pair(false, false));
    EXPECT_TRUE(Logged.Contains("Configuration file not found!"));

    Options options;
    options.DataDir = Device::DataFolder();
    options.ServerUrl = "ws://127.0.0.1:1";
    Device::Configure(options);
    EXPECT_EQ(services(), std::pair(true, false));
}

} // namespace
} // namespace Quorvel::Game
