/*
 * Checks which copy of the parameters wins: the shipped one, the one a server sent and the game
 * saved, or the shipped one patched by a language. Each start builds a new store over the same
 * data folder and the same decoded record, so saved copies and decoded values carry over from one
 * start to the next within a test.
 */
#include "content/parameters/Parameters.h"

#include "content/downloads/BaseDownloader.h"
#include "content/localization/LocalizationManager.h"
#include "core/config/Config.h"
#include "host/base/Files.h"
#include "host/device/Device.h"
#include "support/TemporaryAssets.h"
#include "support/game/GameTest.h"

namespace Quorvel::Game {
namespace {

struct Tunables : ParametersBaseData
{
    // Without a usable "stamina" this returns false, which refuses the whole text.
    bool Decode(IDecoder& coder) override { return coder.Get("stamina", Stamina); }
    int Stamina = 0;
};

struct ParametersTest : GameTest
{
    ParametersTest() { ShipParameters(R"({"stamina": 20, "flag": 1, "rate": 2.5, "ids": [1, "x", 2.0]})"); }

    void ShipParameters(const std::string& text) { Shipped.Ship({{"resources/Config/parameters.json", text}}); }

    Parameters& Start(LocalizationManager* localization = nullptr)
    {
        // The store asks for the connection through the callback, so a test must set IsOnline
        // before it starts the store.
        return Store.emplace(localization, Unowned([this] { return IsOnline; }), Decoded, true);
    }

    void Receive(const std::string& text) { Store->UpdateModel({{"parameters", text}}, {{"parameters", "server"}}); }
    std::string Hash() { return Store->Hashes("key").GetOrDefault("parameters"); }
    static std::filesystem::path ServerCopy() { return Device::DataFolder() / "Parameters/parameters"; }

    TemporaryAssets Shipped;
    bool IsOnline = true;
    Tunables Decoded;
    std::optional<Parameters> Store;
};

TEST_F(ParametersTest, ReadsMembersByKind)
{
    const Parameters& store = Start();
    // A fraction is cut to an int, 2.5 to 2, but a number serves neither as a bool nor as a
    // string, so those reads give the fallback. A list drops the members that do not fit.
    EXPECT_EQ(store.Get("rate", 0), 2);
    EXPECT_FALSE(store.Get("flag", false));
    EXPECT_EQ(store.Get<std::string>("stamina", "none"), "none");
    EXPECT_THAT(store.Get<std::vector<int>>("ids"), testing::ElementsAre(1, 2));
}

TEST_F(ParametersTest, TheServersCopyLastsUntilTheGameIsOffline)
{
    Start();
    const std::string shippedHash = Hash();
    EXPECT_EQ(shippedHash.size(), 40u);

    Receive(R"({"stamina": 30, "since": 1700000499.5})");
    EXPECT_EQ(Decoded.Stamina, 30);
    // The new store reads the saved copy, and the time keeps its half second, which a float could
    // not hold.
    EXPECT_EQ(Start().Get("since", 0.0), 1700000499.5);
    EXPECT_EQ(Hash(), "server");

    IsOnline = false;
    Start();
    EXPECT_EQ(Decoded.Stamina, 20);
    EXPECT_FALSE(std::filesystem::exists(ServerCopy()));
    EXPECT_EQ(Hash(), shippedHash);
}

TEST_F(ParametersTest, ACutCopyIsDroppedWithItsHashSoThatTheServerSendsAnother)
{
    Start();
    Receive(R"({"stamina": 30})");
    // Only the copy is damaged here, while the hash stored beside it still says "server". If that
    // hash survived the start, the server would seem to have nothing new to send.
    Files::WriteAtomically(ServerCopy(), R"({"stamina": 3)");
    Start();
    EXPECT_EQ(Decoded.Stamina, 20);
    EXPECT_NE(Hash(), "server");
}

TEST_F(ParametersTest, UnusableContentChangesNothing)
{
    Start();
    for (const char* text : {"", R"({"stamina": 3)", "7", "[1]", "{}"}) {
        Receive(text);
        EXPECT_EQ(Decoded.Stamina, 20) << text;
    }
    ShipParameters("{}");
    // Even a failed load of the shipped text leaves the values decoded before it in place.
    Store->Load();
    EXPECT_EQ(Decoded.Stamina, 20);
    EXPECT_TRUE(Logged.Contains("Loading local parameters failed."));
}

TEST_F(ParametersTest, TakesTheLanguagesPatchAndReloadsForANewOne)
{
    Shipped.Ship({{"resources/Localization/config.json", R"({"languages": [{"code": "fr"}]})"},
                  {"resources/Localization/fr/parameters.fr.json", R"({"stamina": 25, "extra": 1})"}});
    Options options;
    options.DataDir = Device::DataFolder();
    options.Locale = "fr";
    Device::Configure(options);

    Config config;
    config.ApplyOptions(options);
    BaseDownloader downloader;
    LocalizationManager localization(config, downloader, {});
    // The patch replaces the shipped 20 with 25, but "extra", which the shipped parameters lack,
    // is not added.
    EXPECT_EQ(Start(&localization).GetIJSONNode("extra"), nullptr);
    // Set to 0 so that the 25 below can only come from the reload.
    EXPECT_EQ(std::exchange(Decoded.Stamina, 0), 25);
    localization.OnParametersUpdated();
    EXPECT_EQ(Decoded.Stamina, 25);
}

} // namespace
} // namespace Quorvel::Game
