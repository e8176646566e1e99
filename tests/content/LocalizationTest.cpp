/*
 * Starts a localization manager on shipped files in a temporary asset set, and in some tests on a
 * local web server that offers newer ones. Each start replaces the manager but keeps the data
 * folder, so a second start in a test behaves like a restart that finds what the first one saved.
 * Downloads advance only while frames run, so tests that use the server must finish them before
 * they look at the results. The last test follows the texts on into labels and fonts.
 */
#include "content/localization/LocalizationManager.h"

#include "content/downloads/BaseDownloader.h"
#include "content/localization/BaseUIUnitView.h"
#include "content/localization/LocalizedLabel.h"
#include "core/config/Config.h"
#include "core/json/JSON.h"
#include "host/base/Files.h"
#include "host/base/Type.h"
#include "host/device/Device.h"
#include "host/draw/text/Font.h"
#include "host/ui/Label.h"
#include "support/TemporaryAssets.h"
#include "support/TestWebServer.h"
#include "support/game/GameTest.h"

namespace Quorvel::Game {
namespace {

const std::string Remote = "/sy/" + Device::Version() + "/Android/";

// Returns null until a test sets the field, which stands for a view whose systems have not arrived
// yet.
struct TailorMenuView : BaseUIUnitView
{
    LocalizationManager* GetLocalizationManager() const override { return Localization; }
    LocalizationManager* Localization = nullptr;
};

struct LocalizationTest : GameTest
{
    LocalizationTest()
    {
        // The shipped hashes are "1", so a server that lists another hash for a file offers an
        // update. "Price", "Shoe" and "TailorMenu.Note" exist in English only, for the tests of
        // falling back.
        const std::string root = "resources/Localization/";
        Shipped.Ship({
            {root + "config.json", R"({"languages": [{"code": "fr", "fallbackFonts": {"Body": "Script"}}]})"},
            {root + "localization-hashes.fr.json", R"({"strings.fr": "1", "parameters.fr": "1", "clothes.fr": "1"})"},
            {root + "en/strings/hats.json", R"({"Hat": "Hat", "Price": "costs {0:n0} {1}"})"},
            {root + "en/strings/shoes.json", R"({"Shoe": "Shoe", "TailorMenu.Note": "English"})"},
            {root + "fr/strings.fr.json", R"({"strings.fr": {"Hat": "Chapeau"}})"},
            {root + "fr/uiLocalization.fr.json",
             R"({"uiLocalization.fr": {"TailorMenu.Title": "Tailleur", "Common.Okay": "D'accord"}})"},
            {root + "fr/parameters.fr.json", R"({"greeting": "Salut"})"},
            {root + "fr/clothes.fr.json", R"({"clothes.fr": [{"id": 1, "name": "Robe"}]})"},
            {"art/Fonts.fr.Script.font", "Fancy Script\n"},
        });
    }

    // Destroys the manager of an earlier call, so references to it end here. Without a content URL
    // the test relies on the shipped files and on whatever the data folder holds.
    LocalizationManager& Start(const std::string& locale, const std::string& contentUrl = "")
    {
        Options options;
        options.DataDir = Data.Path();
        options.Locale = locale;
        options.ContentUrl = contentUrl;
        Device::Configure(options);
        Settings.ApplyOptions(options);
        return Texts.emplace(Settings, Downloader, std::vector<std::string>{"clothes"});
    }

    /// A download's routine lasts until its job has completed.
    static void FinishDownloads()
    {
        // The web server answers in real time while frames pass at once, hence the sleep. There is
        // no time limit: a routine that never ended would hang the test.
        while (Routines::Count() > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunFrames();
        }
    }

    std::string NameOfProfile(int id)
    {
        JSONNodePtr localized;
        // Doubled braces come out of Format as single ones, so id 1 gives {"id": 1, "name":
        // "Dress"}. "Dress" in the result therefore means that the language has no entry for the
        // id.
        Texts->TryGetLocalizedProfileNode(JSON::DeserializeToNodeTree(Format(R"({{"id": {0}, "name": "Dress"}})", id)),
                                          localized);
        return NodeAs<JSONObjectNode>(localized)->GetField<JSONStringNode>("name")->Value;
    }

    TemporaryAssets Shipped;
    TemporaryFolder Data;
    Config Settings;
    BaseDownloader Downloader;
    // Declared last, so it is destroyed before the settings and the downloader it was built with.
    std::optional<LocalizationManager> Texts;
};

TEST_F(LocalizationTest, FallsBackToEnglishAndThenToTheKey)
{
    const LocalizationManager& texts = Start("fr_FR");
    EXPECT_EQ(texts.GetStringForKey("Hat"), "Chapeau");
    EXPECT_EQ(texts.GetStringForKey("Shoe"), "Shoe");
    // The prestyle changes the pattern and not the arguments: "costs" becomes "COSTS", but "gems"
    // stays as passed.
    EXPECT_EQ(texts.GetFormattedStringForKey("Price", FormatPrestyle::Upper, 1200, "gems"), "COSTS 1,200 gems");
    EXPECT_EQ(NameOfProfile(1), "Robe");
    EXPECT_EQ(NameOfProfile(2), "Dress");

    EXPECT_EQ(texts.GetStringForKey("Glove"), "<Glove>");
    EXPECT_EQ(texts.GetFormattedStringForKey("Glove", FormatPrestyle::Upper), "<Glove>");
    // Without arguments the pattern comes back with its placeholders, not with gaps.
    EXPECT_EQ(texts.GetFormattedStringForKey("Price"), "costs {0:n0} {1}");
    EXPECT_EQ(std::exchange(Logged.Faults, {}).size(), 2u);

    EXPECT_EQ(Start("pt_BR").GetStringForKey("Hat"), "Hat");
    EXPECT_TRUE(Logged.Contains("Defaulting to 'en'"));
}

TEST_F(LocalizationTest, UpdatesOverHttpAndKeepsTheUpdate)
{
    TestWebServer server;
    // The first hash holds characters that mean something in a path or a URL. They must reach the
    // server escaped within one file name, as in the address served below.
    server.Serve(Remote + "localization-hashes.fr.json",
                 R"({"strings.fr": "../2 ?", "parameters.fr": "2", "clothes.fr": "2", "../evil.fr": "2"})");
    server.Serve(Remote + "strings.fr-..%2F2%20%3F.json", R"({"strings.fr": {"Hat": "Béret"}})");
    server.Serve(Remote + "parameters.fr-2.json", R"({"greeting": "Bonjour"})");
    server.Serve(Remote + "clothes.fr-2.json", R"({"clothes.fr": [{"id": 2, "name": "Jupe"}]})");

    std::vector<std::string> updated;
    Start("fr", server.Url());
    Texts->OnParametersUpdated += Unowned([&] { updated.emplace_back("parameters"); });
    Texts->OnProfilesUpdated += Unowned([&](const std::string& key) { updated.push_back(key); });
    FinishDownloads();
    EXPECT_EQ(Texts->GetStringForKey("Hat"), "Béret");
    EXPECT_EQ(NameOfProfile(2), "Jupe");
    // New strings raise neither event, so only the other two files appear. Their order is left
    // open.
    EXPECT_THAT(updated, testing::UnorderedElementsAre("parameters", "clothes"));
    // One request for the hash list and one for each of the three files. The key "../evil.fr"
    // leads to none.
    EXPECT_EQ(server.Requests().size(), 4u);

    // "Béret" is there before any download has finished, so it comes from the saved copy. The
    // restart then adds a single request, for the hash list, because the hashes now match.
    EXPECT_EQ(Start("fr", server.Url()).GetStringForKey("Hat"), "Béret");
    FinishDownloads();
    EXPECT_EQ(server.Requests().size(), 5u);
}

TEST_F(LocalizationTest, SavesNoBadAnswerAndTriesAgainAtTheNextStart)
{
    const std::string good = R"({"strings.fr": {"Hat": "Béret"}})";
    // In turn: a usable body with an error status, nothing, a page that is not JSON, JSON cut
    // after 20 characters, and a list where an object belongs.
    const std::pair<int, std::string> badAnswers[] = {
        {500, good}, {200, ""}, {200, "<html>"}, {200, good.substr(0, 20)}, {200, R"({"strings.fr": []})"}};

    TestWebServer server;
    server.Serve(Remote + "localization-hashes.fr.json", R"({"strings.fr": "2"})");
    for (const auto& [status, body] : badAnswers) {
        server.Serve(Remote + "strings.fr-2.json", body, status);
        Start("fr", server.Url());
        FinishDownloads();
        EXPECT_EQ(Texts->GetStringForKey("Hat"), "Chapeau") << body;
        EXPECT_FALSE(std::filesystem::exists(Data.Path() / "Localization")) << body;
    }
    // Two requests for each of the five answers, ten in all: the file is asked for again at each
    // start, so a failed update must not leave its hash behind as if it had been stored.
    EXPECT_EQ(server.Requests().size(), 2 * std::size(badAnswers));
}

TEST_F(LocalizationTest, ADamagedDownloadedCopyGivesWayToTheShippedOne)
{
    for (const char* damaged : {"", R"({"strings.fr": {"Ha)", "[]"}) {
        // The copy must be in place before the manager starts. It is, in turn, empty, cut short,
        // and valid JSON of the wrong kind.
        Files::WriteAtomically(Data.Path() / "Localization/strings.fr", damaged);
        EXPECT_EQ(Start("fr").GetStringForKey("Hat"), "Chapeau") << damaged;
    }
}

TEST_F(LocalizationTest, LabelsWaitForTheirViewsSystems)
{
    RegisterDerived<BaseUIUnitView, TailorMenuView>();
    Start("fr");
    RunFrames();
    AddScreen("Kit.Button", R"(<Node forward="Text"><Label name="Text"/></Node>)");
    auto& view = *Load(R"(<TailorMenuView>
                            <Label name="Title" key="Title" text="Tailor"/>
                            <Label name="Note" key="Note" text="Designed"/>
                            <Label name="Own" key="Title" text="Mine"/>
                            <Node name="Okay" use="Kit.Button" key="Okay" globalKey="true" text="Okay"/>
                          </TailorMenuView>)")
                      .GetComponent<TailorMenuView>();
    // The view has no manager yet, so the label still shows the text from its markup.
    EXPECT_EQ(Get<Label>("Title").Text(), "Tailor");

    // Must come before the view is made ready, since that is when the labels are translated.
    Get<LocalizedLabel>("Own").DisableAutoTranslate();
    view.Localization = &*Texts;
    view.SystemProviderReady();
    // The key "Title" is looked up under the view's prefix, as "TailorMenu.Title".
    // "TailorMenu.Note" has only an English text, and there the label keeps its designed text and
    // does not show "English". With globalKey the prefix is "Common" instead, and the result
    // reaches the label inside the button.
    EXPECT_EQ(Get<Label>("Title").Text(), "Tailleur");
    EXPECT_EQ(Get<Label>("Note").Text(), "Designed");
    EXPECT_EQ(Get<Label>("Own").Text(), "Mine");
    EXPECT_EQ(Get<Label>("Okay/Text").Text(), "D'accord");
    // The language's config maps Body to "Script", and the family name is the content of that font
    // asset without its line break. It stands after the game's own family and before the generic
    // one.
    EXPECT_EQ(Font::FamiliesOf(FontFace::Body), "Manrope,Fancy Script,sans-serif");

    // A label that is created under a view already made ready is translated at once.
    AddScreen("Late", R"(<Label key="Title" text="Tailor"/>)");
    EXPECT_EQ(AssetStore::InstantiateNow("Late", &view.GetNode()).GetComponent<Label>()->Text(), "Tailleur");
}

} // namespace
} // namespace Quorvel::Game
