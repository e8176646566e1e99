/*
 * Plays purchases, offers and video ads in a running game, then compares the player's resources
 * with what was sent for the server. Most tests tap a package and answer the desktop store through
 * its confirm or cancel button; others call the purchase or ad manager directly, as a store or
 * network would. The fixture gathers worker requests from the event queue, and Sent picks them out
 * by type. Several tests answer while the game is paused or reloading, so the order of answer,
 * pause and reload is what they examine.
 */
#include "app/GameController.h"
#include "core/events/EventQueue.h"
#include "core/model/UserState.h"
#include "data/player/InventoryState.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileManager.h"
#include "data/tunables/ParametersData.h"
#include "game/home/records/DailyRewardsState.h"
#include "game/store/AdController.h"
#include "game/store/InAppPurchaseManager.h"
#include "game/store/SpecialOfferManager.h"
#include "game/store/records/AdParametersData.h"
#include "game/store/records/SpecialOfferProfile.h"
#include "game/store/screens/ResourceStoreMenus.h"
#include "host/scene/Engine.h"
#include "host/services/AdService.h"
#include "host/services/Service.h"
#include "host/services/StandIn.h"
#include "host/services/StoreService.h"
#include "host/ui/Button.h"
#include "net/WorkerRequestData.h"
#include "support/game/RunningGameTest.h"

namespace Quorvel::Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

constexpr int FortyGems = 210000;
constexpr int MoreGems = 210001;
constexpr int Premium = 218000;
constexpr int WholeLook = 219000;
constexpr int WinterOffer = 310002;

class StoreTest : public RunningGameTest
{
protected:
    void SetUp() override
    {
        RunningGameTest::SetUp();
        Listen();
    }

    // Tests that reload in the middle and read Sent afterwards call this again once the Reload is
    // done.
    void Listen()
    {
        // The request is generated as the event is delivered, so Requests holds finished payloads
        // rather than events.
        EventQueue::Subscribe<WorkerRequestData>(
            {&Watcher, [this](WorkerRequestData& event) { Requests.push_back(event.GenerateRequest()); }});
    }

    // Gives the data of the requests of one type in order of arrival. The short wait lets queued
    // events reach the subscriber first. Requests is not cleared between calls, so a count covers
    // the test so far.
    std::vector<PayloadMap> Sent(RequestType type)
    {
        Wait(0.1);
        std::vector<PayloadMap> sent;
        for (const Request& request : Requests)
            if (request.RequestType == type)
                sent.push_back(request.Data);
        return sent;
    }

    static PlayerState& Player() { return State().Player(); }
    static InAppPurchaseManager& Purchases() { return Systems().GetInAppPurchaseManager(); }
    static AdController& Ads() { return Systems().GetAdController(); }
    static std::shared_ptr<InAppProfile> Package(int id)
    {
        return Systems().GetProfileManager().GetProfile<InAppProfile>(id);
    }

    /// Without a frame, as a real store may answer at any moment.
    static void Answer(const char* button) { Engine::Root().Find(button)->GetComponent<Button>()->OnClick(); }

    /// A spender's limit is three videos a day for each resource.
    void BecomeSpender()
    {
        // The total is raised before the reload, so the game comes up again with the player
        // already a spender.
        State().GetUserState().IncreaseTotalPurchases(1);
        Reload();
        Listen();
    }

    Object Watcher;
    std::vector<Request> Requests;
};

TEST_F(StoreTest, APurchaseIsPaidExactlyOnceWhateverInterruptsIt)
{
    // This starts a reload and returns while the loading screen is still up, unlike the fixture's
    // Reload. That gap is what lets a case answer in the middle of one.
    const auto reload = [] { GameController::Instance()->ReloadGame(); };
    // Each entry takes over once the store's confirm button is on screen, and differs in when the
    // answer arrives relative to a pause or a reload.
    const std::pair<const char*, std::function<void()>> cases[] = {{"in the background",
                                                                    [&] {
                                                                        const int gems = Player().Gems();
                                                                        Play("pause");
                                                                        Answer("ConfirmPurchase");
                                                                        // A payment that arrives during the pause must not
                                                                        // be credited yet; the total is compared again after
                                                                        // the resume.
                                                                        EXPECT_EQ(Player().Gems(), gems);
                                                                        Play("resume");
                                                                    }},
                                                                   {"in the background, and a reload follows",
                                                                    [&] {
                                                                        Systems().PauseSystems();
                                                                        Answer("ConfirmPurchase");
                                                                        reload();
                                                                    }},
                                                                   {"in the frame before a reload",
                                                                    [&] {
                                                                        Answer("ConfirmPurchase");
                                                                        reload();
                                                                    }},
                                                                   {"during a reload",
                                                                    [&] {
                                                                        reload();
                                                                        Answer("ConfirmPurchase");
                                                                    }},
                                                                   {"after a reload", [&] {
                                                                        Reload();
                                                                        Tap("#ConfirmPurchase");
                                                                    }}};

    for (const auto& [moment, complete] : cases) {
        SCOPED_TRACE(moment);
        // The starting total is read anew for each case, since the case before has left 40 gems
        // more.
        const int gems = Player().Gems();
        Tap("#Gems");
        Tap("#Pack1/Buy");
        complete();
        Gone("#LoadingScreen");
        // One more pause and resume gives a payment that was already credited the chance to be
        // credited again, which would show as 80 gems instead of 40.
        Play("wait 1\npause\nresume");
        EXPECT_EQ(Player().Gems(), gems + 40);
        // Whether the reward screen is up depends on the moment of the answer, so it is collected
        // only if shown.
        if (Shows("#CollectButton"))
            Tap("#CollectButton");
        Until(std::to_string(gems + 40));
        // The last reload checks that the gems were kept and that no leftover purchase pays out a
        // second time.
        Reload();
        EXPECT_EQ(Player().Gems(), gems + 40);
    }
}

TEST_F(StoreTest, ASeasonalRewardSurvivesAReloadOnEitherSideOfThePayment)
{
    // The first pass confirms the payment before the reload starts, the second while the reload is
    // under way.
    for (const bool payFirst : {true, false}) {
        const auto offer = Systems().GetSpecialOfferManager().GetSpecialOffer(WinterOffer);
        // Worked out before the purchase and again for each pass, so the second pass counts from a
        // total that includes the first reward.
        const int expected = Player().Gems() + offer->SeasonalData->Reward.Gems;
        // The first pass ends with the offer inactive, so it has to be started again for the
        // second.
        Systems().GetSpecialOfferManager().StartOffer(offer);
        // PerformPurchase is given only the package, which does not name the offer. Parking the
        // offer first is what ties its seasonal reward to the payment, and the link has to outlast
        // the reload.
        Purchases().ParkSeasonalPurchase(*Package(offer->InAppId), *offer);
        Purchases().PerformPurchase(*Package(offer->InAppId));
        if (payFirst)
            Answer("ConfirmPurchase");
        GameController::Instance()->ReloadGame();
        if (!payFirst)
            Answer("ConfirmPurchase");
        Gone("#LoadingScreen");
        EXPECT_EQ(Player().Gems(), expected) << payFirst;
        EXPECT_FALSE(Systems().GetSpecialOfferManager().IsActive(*offer));
    }
}

/// The test sheet, with a price in euros for one product.
class EuroStore final : public IStoreService
{
public:
    EuroStore(std::string productId, double price) : _productId(std::move(productId)), _price(price) {}

    void Initialize(std::vector<InAppObject> products, IStoreListener& listener) override
    {
        _sheet->Initialize(std::move(products), listener);
    }
    void Buy(const std::string& productId) override { _sheet->Buy(productId); }
    std::optional<ProductData> GetProductData(const std::string& productId) const override
    {
        // With no store data for the other products, the purchase manager falls back on the
        // package's own dollar price. The test below relies on that for its second price.
        if (productId != _productId)
            return std::nullopt;
        return ProductData{.PriceText = "EUR", .CurrencyCode = "EUR", .LocalPrice = _price};
    }
    void HandBack(PurchaseHandle product) override { _sheet->HandBack(product); }

private:
    // Buying and handing back stay with the desktop store, so this class changes nothing but the
    // price data.
    std::unique_ptr<IStoreService> _sheet = IStoreService::CreateForDesktop();
    std::string _productId;
    double _price;
};

TEST_F(StoreTest, TheNetPriceIsTaxedInDecimals)
{
    const std::string euroProduct = Package(MoreGems)->ProductId;
    // Installed before the reload, so that the reloaded game starts with this store.
    Service<IStoreService>::Install<EuroStore>(euroProduct, 4.99);
    Reload();
    Listen();
    ParametersData::ByName<double> euroTaxes;
    euroTaxes.SetValue("MEAN", 0.8);
    // Set after the reload, on the parameters that the running systems now hold. The dollar
    // package has no entry here and so takes the default share.
    Systems().GetParametersData().Taxes.SetValue("EUR", euroTaxes);

    // In binary, 4.99 x 0.8 is 3.9920000000000004. A package's dollar price is a float, and 1.99 is read to fifteen
    // digits as 1.99000000953674, which the default share of 0.7 takes to 1.393000006675718.
    EXPECT_EQ(Purchases().GetProductPriceData(euroProduct).NetPrice, 3.992);
    EXPECT_EQ(Purchases().GetProductPriceData(*Package(FortyGems)).NetPrice, 1.393000006675718);

    // Both outcomes are reported straight to the manager for the same product. Each analytics
    // record must carry the net 3.992 and not the store's 4.99.
    Purchases().ProcessPurchase(euroProduct, "paid", 0);
    Purchases().OnPurchaseFailed(euroProduct, "UserCancelled", true);
    for (const RequestType type : {RequestType::InappSuccess, RequestType::InappFail}) {
        const auto sent = Sent(type);
        ASSERT_THAT(sent, SizeIs(1));
        EXPECT_EQ(sent[0].Get<PayloadMap>("analytics").Get<double>("localPrice"), 3.992);
    }
}

TEST_F(StoreTest, AHandlerHearsOnlyOfItsOwnProduct)
{
    std::vector<std::string> heard;
    // Both callbacks write to one list, so finding just "bought" in it later proves three things:
    // the success came through, it came once, and neither stray report reached the handler.
    const auto handler =
        std::make_shared<InAppHandler>(Systems(), Unowned([&](const std::string& reason) { heard.push_back(reason); }),
                                       Unowned([&] { heard.push_back("bought"); }));
    handler->Buy(Package(Premium));
    // While the premium purchase is still open, another product completes and an unknown one
    // fails.
    Purchases().ProcessPurchase(Package(FortyGems)->ProductId, "late", 0);
    Purchases().OnPurchaseFailed("unknown", "Late", true);
    EXPECT_FALSE(State().DailyRewards().SubscriptionActive);

    Tap("#ConfirmPurchase");
    EXPECT_THAT(heard, ElementsAre("bought"));
    EXPECT_TRUE(State().DailyRewards().SubscriptionActive);

    const auto successes = Sent(RequestType::InappSuccess);
    // The first success is the late gem package and the second the premium one, so index 1 is read
    // below.
    ASSERT_THAT(successes, SizeIs(2));
    const auto& analytics = successes[1].Get<PayloadMap>("analytics");
    EXPECT_EQ(analytics.Get<std::string>("purchaseType"), "PremiumDailyOffer");
    EXPECT_EQ(analytics.Get<std::string>("localCurrency"), "USD");
    EXPECT_FALSE(analytics.ContainsKey("setId"));
    // A failure for a product no package knows is still reported, with its reason as the type.
    EXPECT_EQ(Sent(RequestType::InappFail).at(0).Get<PayloadMap>("analytics").Get<std::string>("type"), "Late");
}

TEST_F(StoreTest, AnAbandonedLookIsNotPaidByTheNextOne)
{
    // Every look is sold through the same package, so the parked collection is the only thing that
    // tells one purchase from the next. It has to be replaced each time a new look is started.
    const auto startBuying = [](int item) {
        Purchases().ParkTopOutfitPurchase(*Package(WholeLook), ResourceCollection({.Clothes = {item}}));
        Purchases().PerformPurchase(*Package(WholeLook));
    };
    startBuying(11021);
    GameController::Instance()->ReloadGame();
    // The first look is given up by cancelling while the game reloads.
    Answer("CancelPurchase");
    Gone("#LoadingScreen");
    startBuying(11037);
    // The second look is given up without an answer: the game restarts with its purchase still
    // open. Neither item may then come with the third.
    Restart();
    startBuying(11030);
    Tap("#ConfirmPurchase");

    EXPECT_FALSE(State().Inventory().IsClothItemOwned(11021));
    EXPECT_FALSE(State().Inventory().IsClothItemOwned(11037));
    EXPECT_TRUE(State().Inventory().IsClothItemOwned(11030));
}

TEST_F(StoreTest, TheStandInsSendAServerNothingInvented)
{
    // A new player gets no ads anyway. Making the player a spender first means the refusal below
    // is due to the server being in use.
    BecomeSpender();
    StandIn::SetServerInUse(true);
    EXPECT_FALSE(Ads().AreAdsAvailable(AdPlacements::IAPGems));
    Tap("#Gems");
    Tap("#Pack1/Buy");
    Gone("The Boutique");
    // With a server in use the desktop store shows no test purchase. The attempt ends as one
    // reported failure and no success.
    EXPECT_FALSE(Shows("#TestPurchase"));
    EXPECT_THAT(Sent(RequestType::InappFail), SizeIs(1));
    EXPECT_THAT(Sent(RequestType::InappSuccess), SizeIs(0));
}

TEST_F(StoreTest, TheLaterPackageTakesASlotAndAnEmptySlotIsHidden)
{
    // Both gem packages now claim the first slot. The later one takes it, and the slot it left has
    // nothing to show.
    Package(MoreGems)->MenuPosition = 0;
    Tap("#Coins");
    // The coins tab does show a second pack, so its absence on the gems tab means that tab has
    // hidden it.
    Until("#Pack2");
    Tap("#GemsTab");
    Until(Package(MoreGems)->Name);
    EXPECT_FALSE(Shows(Package(FortyGems)->Name));
    EXPECT_FALSE(Shows("#Pack2"));
    EXPECT_FALSE(Shows("#OffersTab"));
    // Opening the store on coins and then switching to gems are reported as two openings.
    EXPECT_THAT(Sent(RequestType::InappMenuOpened), SizeIs(2));
}

TEST_F(StoreTest, AShortfallOpensItsStoreUnderThePopup)
{
    // Each row holds a price, the title of the popup and a text that must be visible with it. The
    // first row asks for gems as well as coins: the title stays the same as in the second, but the
    // text beneath is another.
    const std::tuple<ResourceAmounts, const char*, const char*> cases[] = {
        {{.Gems = 999, .Coins = 9999}, "Not enough coins", "A Little Sparkle"},
        {{.Coins = 9999}, "Not enough coins", "Pocket Money"},
        {{.Tickets = 99}, "Not enough tickets", "Runway tickets"},
        {{.GachaCoins = 99}, "Almost there", "Star coins"},
        {{.Stamina = 99}, "Out of stamina", "You are fully rested"}};
    for (const auto& [price, title, alsoShown] : cases) {
        SCOPED_TRACE(alsoShown);
        // Taking more than the player has is enough to raise the popup; no buy button is involved.
        Player().Take(ResourceCollection(price));
        Until(title);
        Wait(0.5);
        Shot(std::string("missing-") + alsoShown);
        EXPECT_TRUE(Shows(alsoShown));
        Tap("#MissingResourcesMenu/CloseButton");
        Wait(0.5);
        Shot(std::string("behind-") + alsoShown);
        // Removes what is still open, so the next row does not find the previous store.
        Menus().CleanupStackAndQueue();
        Wait(0.5);
    }
}

TEST_F(StoreTest, CoinsThatCostTooManyGemsLeadToTheGems)
{
    const int coins = Player().Coins();
    Tap("#Coins");
    Tap("#Pack4/Buy");
    // The popup is closed rather than followed, and the gem packages must be what remains. The
    // coins and the report count show that nothing was bought on the way.
    Tap("#MissingResourcesMenu/CloseButton");
    Wait(1);
    EXPECT_TRUE(Shows(Package(FortyGems)->Name));
    EXPECT_EQ(Player().Coins(), coins);
    EXPECT_THAT(Sent(RequestType::LocalInappBought), SizeIs(0));
}

// A screen's purchase and a shelf tell the server of a shortfall differently: the first never counts tickets, the
// second counts only its own resource.
TEST_F(StoreTest, AShortfallTellsTheServerWhatEachWayOfBuyingWouldHaveGiven)
{
    constexpr int Tickets36 = 213001;
    // Takes exactly what the player owns, which is why both reports below give a cash of 0.
    Player().Take(ResourceCollection({.Gems = Player().Gems()}));
    Open<InAppMenuTickets>();
    Tap("#Pack2/Buy");
    // Buying through a handler is how a screen does it. Its two callbacks are left empty because
    // only the report matters here.
    const auto handler = std::make_shared<InAppHandler>(Systems(), Action<const std::string&>(), Action<>());
    handler->Buy(Package(Tickets36));

    const auto shortfalls = Sent(RequestType::NotEnoughGems);
    ASSERT_THAT(shortfalls, SizeIs(2));
    // Index 0 is the shelf's report, which names the 36 tickets it would have given. Index 1 is
    // the handler's, where the same package counts as 0 tickets.
    for (const auto& [index, tickets] : {std::pair{0, 36}, {1, 0}}) {
        const auto& analytics = shortfalls[index].Get<PayloadMap>("analytics");
        EXPECT_EQ(analytics.Get<int>("price"), 15);
        EXPECT_EQ(analytics.Get<int>("cash"), 0);
        EXPECT_EQ(analytics.Get<int>("tickets"), tickets);
    }
}

TEST_F(StoreTest, TheStaminaPopupCountsDownAndSellsUntilTheGemsRunOut)
{
    BecomeSpender();
    // A full 20 less 8 gives the 12/20 awaited below.
    Player().Take(ResourceCollection({.Stamina = 8}));
    const auto popup = Open<InAppMenuStamina>();
    Until("12/20");
    Until("01:57");
    Shot("stamina-store");

    Tap("#Pack3/Buy");
    Tap("#CollectButton");
    Until("Fully rested");
    // 12 + 60 = 72: bought stamina may go above the 20 that the timer refills to, and this pack
    // takes the last of the gems.
    EXPECT_EQ(Player().Stamina(), 72);
    EXPECT_EQ(Player().Gems(), 0);

    Tap("#Pack1/Buy");
    Until("Not enough gems");
    // Running short of gems closes the stamina popup to make room for the one about gems, and the
    // failed attempt is not reported as a purchase.
    EXPECT_TRUE(popup->IsClosingOrClosed());
    EXPECT_THAT(Sent(RequestType::LocalInappBought), SizeIs(1));
}

TEST_F(StoreTest, TwoPlacementsShareADailyLimit)
{
    EXPECT_FALSE(Ads().AreAdsAvailable(AdPlacements::IAPGems)) << "a new player gets no ads";
    BecomeSpender();
    const int gems = Player().Gems();
    // Two different placements use up the one allowance of three. Each reward is collected and its
    // screen gone before the next video starts.
    for (const AdPlacements placement : {AdPlacements::IAPGems, AdPlacements::NERGems, AdPlacements::IAPGems}) {
        EXPECT_TRUE(Ads().AreAdsAvailable(placement));
        Ads().VideoAdClicked(placement);
        Tap("#CollectButton");
        Gone("#CollectButton");
    }
    // Three videos at 2 gems each.
    EXPECT_EQ(Player().Gems(), gems + 6);
    EXPECT_THAT(Sent(RequestType::AdWatchedEvent), SizeIs(3));
    EXPECT_FALSE(Ads().AreAdsAvailable(AdPlacements::NERGems));
    // The coin placement has a limit of its own, so the spent gem limit does not touch it.
    EXPECT_TRUE(Ads().AreAdsAvailable(AdPlacements::NERCash));

    // 86400 seconds are one day. The clock moves while the game is paused, so the new day is
    // noticed on the resume.
    Play("pause\nskip 86400\nresume");
    EXPECT_TRUE(Ads().AreAdsAvailable(AdPlacements::NERGems));
}

TEST_F(StoreTest, AVideosRewardWaitsForTheGameToComeBack)
{
    const int coins = Player().Coins();
    Play("pause");
    // Called directly with the placement's name, as an ad network reports a reward. The 100 coins
    // are held back until the resume.
    Ads().OnVideoRewarded("NERCash");
    EXPECT_EQ(Player().Coins(), coins);
    Play("resume");
    EXPECT_EQ(Player().Coins(), coins + 100);

    GameController::Instance()->ReloadGame();
    // A reward that arrives during a reload is held too. It brings the second 100 coins, and the
    // count of watched videos reaches 2 across the reload.
    Ads().OnVideoRewarded("NERCash");
    Gone("#LoadingScreen");
    EXPECT_EQ(Player().Coins(), coins + 200);
    EXPECT_EQ(Player().GetAdsWatched("NERCash"), 2);
}

TEST_F(StoreTest, MissingAdParametersOfferNothing)
{
    ParametersData& parameters = Systems().GetParametersData();
    parameters.AdParameters->Requirement.reset();
    // The controller is begun again after each change to the parameters, so that it meets the gap
    // at its start.
    Ads().Begin();
    EXPECT_FALSE(Ads().AreAdsAvailable(AdPlacements::IAPGems));

    parameters.AdParameters = nullptr;
    parameters.AdRewards.Clear();
    Ads().Begin();
    EXPECT_FALSE(Ads().AreAdsAvailable(AdPlacements::IAPGems));
    // Without a reward entry the amount is 0 rather than an error.
    EXPECT_EQ(Ads().PlacementToRewardAmount(AdPlacements::IAPGems), 0);
}

/// A network whose every video fails, and that sends no closed report afterwards.
struct FailingAds final : IAdService
{
    void SetSegment(const AdSegment& segment) override { Segment = segment; }
    void Start(const AdSetup&) override { ++Starts; }
    void OnApplicationPaused(bool) override {}
    void ValidateIntegration() override {}
    bool IsRewardedVideoAvailable() const override { return true; }
    bool IsRewardedVideoPlacementCapped(const std::string&) const override { return false; }
    // The failure is reported from inside the show call, before it returns to the ad controller.
    void ShowRewardedVideo(const std::string&) override { VideoShowFailed("No fill"); }

    AdSegment Segment;
    int Starts = 0;
};

using AdNetworkTest = LaunchTest;

TEST_F(AdNetworkTest, ItStartsOnceAfterConsentAndAFailedVideoGivesThePagesBack)
{
    const FailingAds& network = Service<IAdService>::Install<FailingAds>();
    Until("#AcceptTerms");
    // The terms are on screen but not accepted, so the network must not have been started.
    EXPECT_EQ(network.Starts, 0);
    PlayFirstStart();
    Reload();
    // Still 1 after the first start and a reload: reloading the game does not start the network
    // again.
    EXPECT_EQ(network.Starts, 1);
    EXPECT_THAT(network.Segment.Custom, Contains(testing::Pair("ABTestNameGroup", "1")));

    Systems().GetAdController().VideoAdClicked(AdPlacements::IAPGems);
    // No closed report will follow the failure, so the failure itself has to bring the pages layer
    // back.
    EXPECT_TRUE(Menus().GetLayer(UILayer::Pages).ActiveSelf());
}

} // namespace
} // namespace Quorvel::Game
