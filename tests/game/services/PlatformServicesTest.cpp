/*
 * Puts fakes in place of the attribution, crash report and push services and checks what the game
 * passes to them, what loading waits for and what stays out of the log. Each fake is installed
 * before the launch is played on, so the game meets it from the start. The fakes record calls or
 * hold back their answer, and the test answers for the service when it chooses, through
 * AttributionReceived, TokenReceived or the stored Answer. The last plain test needs no game and
 * looks at a single request.
 */
#include "app/GameController.h"
#include "core/events/EventQueue.h"
#include "game/services/platform/InstallAttributionController.h"
#include "game/services/records/ServiceEvents.h"
#include "host/services/AttributionServices.h"
#include "host/services/CrashReportService.h"
#include "host/services/PushService.h"
#include "net/GameBridge.h"
#include "support/LogCapture.h"
#include "support/game/RunningGameTest.h"

namespace Quorvel::Game {
namespace {

using testing::ElementsAre;
using testing::Pair;

// StartedFor gets an entry at every Start, so its length counts the starts as well as naming the
// users. Events keeps only the latest values sent under a name.
struct FakeInstallAttribution : IInstallAttributionService
{
    void Start(const Setup& setup) override { StartedFor.push_back(setup.CustomerUserId); }
    bool IsStopped() const override { return Stopped; }
    std::string DeviceId() const override { return "device"; }
    void SetUninstallToken(const std::string& token) override { Tokens.push_back(token); }
    void SendEvent(const std::string& name, const NamedTexts& values) override { Events[name] = values; }

    bool Stopped = false;
    std::vector<std::string> StartedFor, Tokens;
    std::map<std::string, NamedTexts> Events;
};

struct SlowCrashReports : ICrashReportService
{
    // Keeps the callback instead of calling it, which leaves the launch without a status until the
    // test calls Answer.
    void CheckDependencies(const Action<const std::string&>& onStatus) override { Answer = onStatus; }
    void EnableCollection() override {}
    void SetUserId(const std::string&) override {}
    void SetKey(const std::string& key, const std::string& value) override { Keys[key] = value; }
    void AddLogLine(const std::string&) override {}
    void RecordNonFatal(const std::exception&) override {}

    Action<const std::string&> Answer;
    std::map<std::string, std::string> Keys;
};

// Start brings no token, so none arrives until the test calls TokenReceived.
struct SlowPush : IPushService
{
    void Start() override {}
};

using PlatformServicesTest = LaunchTest;

TEST_F(PlatformServicesTest, AttributionStartsOnceAndGoesToTheServer)
{
    auto& service = Service<IInstallAttributionService>::Install<FakeInstallAttribution>();
    PlayFirstStart();
    GameController::Instance()->GetGameBridge().SetUsername("ada");
    // Without a server the service starts with an empty user name, and the name set afterwards
    // does not start it again.
    EXPECT_THAT(service.StartedFor, ElementsAre(""));

    std::vector<PayloadMap> sent;
    EventQueue::Subscribe<AttributionDataUpdated>(Unowned([&](auto& event) {
        // The event's type is deduced, so Get is a dependent name and needs the word template
        // before it.
        sent.push_back(event.GenerateRequest().Data.template Get<PayloadMap>("attributionData"));
    }));
    service.AttributionReceived(R"({"campaign": "Summer_ADMON_2"})");
    // This JSON breaks off after the colon. It must raise no event, which is why only one request
    // is counted below.
    service.AttributionReceived(R"({"campaign": )");
    Wait(0.1);

    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Get<std::string>("network"), "Organic");
    EXPECT_TRUE(sent[0].At("creative").IsNil());
    EXPECT_FALSE(sent[0].ContainsKey("campaign1"));
    // The category is found inside the campaign name whatever its case: "Summer_ADMON_2" gives
    // "AdMon".
    EXPECT_EQ(InstallAttributionController::GetCampaignCategory(), "AdMon");

    InstallAttributionController::TrackPurchase(1234.5, 4.49, "EUR", "order", "gems");
    // The first amount becomes the price with two decimals and a thousands separator, the second
    // the revenue with five decimals. ElementsAre also fixes the order of the values.
    EXPECT_THAT(service.Events["af_purchase"],
                ElementsAre(Pair("af_currency", "EUR"), Pair("af_revenue", "4.49000"), Pair("af_order_id", "order"),
                            Pair("af_content_id", "gems"), Pair("af_price", "1,234.50")));
    service.Stopped = true;
    InstallAttributionController::TrackVideoWatched();
    // Uses contains because the subscript would itself add an empty entry under that name.
    EXPECT_FALSE(service.Events.contains("af_rv_watched"));
}

TEST_F(PlatformServicesTest, OnlineAttributionWaitsForTheUserName)
{
    auto& service = Service<IInstallAttributionService>::Install<FakeInstallAttribution>();
    Play("server start tests/server/server.py");
    PlayFirstStart();
    // With a server running, the start is held until the server has given a name, so the first and
    // only entry is already filled in.
    EXPECT_THAT(service.StartedFor, ElementsAre("Stylist1234"));

    GameController::Instance()->GetGameBridge().SetUsername("ada");
    Reload();
    EXPECT_THAT(service.StartedFor, ElementsAre("Stylist1234"));
}

TEST_F(PlatformServicesTest, LoadingWaitsForThePushTokenWhichIsPassedOnOnlyWhenNew)
{
    auto& attribution = Service<IInstallAttributionService>::Install<FakeInstallAttribution>();
    auto& push = Service<IPushService>::Install<SlowPush>();
    Tap("#AcceptTerms");
    GameController::Instance()->GetGameBridge().SetUsername("ada");
    // No token has come yet, so loading must still be unfinished after both waits, and the pause
    // in between must not count as leaving the game.
    Play("wait 2\npause\nresume\nwait 2");
    EXPECT_FALSE(GameController::Instance()->GameLoaded());
    EXPECT_FALSE(Logged.Contains("Pausing SDKs")) << "The permission prompt is no absence.";

    push.TokenReceived("first-secret");
    Gone("#LoadingScreen");
    Reload();
    // The same token after a reload is not passed on again: three deliveries make two entries.
    push.TokenReceived("first-secret");
    push.TokenReceived("second-secret");
    Wait(0.1);
    EXPECT_THAT(attribution.Tokens, ElementsAre("first-secret", "second-secret"));
    // Both tokens end in "-secret", so one search covers them.
    EXPECT_FALSE(Logged.Contains("-secret"));
}

TEST(AdvertisingIdRequest, SaysWhichIdItSends)
{
    Host::LogCapture log;
    // Binding the temporary to a const reference keeps the event alive until the end of the test.
    const WorkerRequestData& event = AdvertisingIdChangedEvent("ad-42", nullptr);
    const Request request = event.GenerateRequest();
    EXPECT_EQ(request.Data.Get<std::string>("newAdvertisingId"), "ad-42");
    // The request carries the real id while the log shows stars in its place.
    EXPECT_TRUE(log.Contains("ad id sending request ***"));
    EXPECT_FALSE(log.Contains("ad-42"));
}

// The parameter is the status that the crash service finally reports.
struct LateCrashServiceTest : LaunchTest, testing::WithParamInterface<std::string>
{
};

TEST_P(LateCrashServiceTest, LoadingGoesOnWhateverItAnswers)
{
    auto& reports = Service<ICrashReportService>::Install<SlowCrashReports>();
    Tap("#AcceptTerms");
    Wait(1);
    EXPECT_FALSE(reports.Keys.contains("level"));

    reports.Answer(GetParam());
    Gone("#LoadingScreen");
    // Either status lets loading finish, but only Available leads to the level being set as a key.
    EXPECT_EQ(reports.Keys.contains("level"), GetParam() == ICrashReportService::Available);
}

INSTANTIATE_TEST_SUITE_P(Statuses, LateCrashServiceTest, testing::Values(ICrashReportService::Available, "Broken"));

} // namespace
} // namespace Quorvel::Game
