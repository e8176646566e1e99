/*
 * Follows special offers from the moment the player qualifies, through popup or store, to payment,
 * expiry and the next season. The tests relax an offer's conditions with Qualify, move the clock
 * with the skip helpers and mostly buy through the buttons on screen. The expected gems are worked
 * out before a purchase and compared with the balance afterwards, so a reward paid twice fails
 * just like one that is lost. Several tests interrupt a payment by expiry, reload or restart to
 * see that the reward still arrives once.
 */
#include "core/time/GameTime.h"
#include "data/player/InventoryState.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileManager.h"
#include "game/store/InAppPurchaseManager.h"
#include "game/store/SpecialOfferManager.h"
#include "game/store/records/InAppProfile.h"
#include "game/store/records/SpecialOfferProfile.h"
#include "game/store/records/SpecialOfferState.h"
#include "game/store/screens/InAppMenu.h"
#include "game/store/screens/SpecialOfferPopupMenu.h"
#include "game/voting/records/VotingState.h"
#include "host/scene/Engine.h"
#include "support/game/RunningGameTest.h"

namespace Quorvel::Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Welcome = 310000;
constexpr int ExtraTicket = 310001;
constexpr int Winter = 310002;
constexpr int DoubleGems = 310003;

class SpecialOffersTest : public RunningGameTest
{
protected:
    static SpecialOfferManager& Offers() { return Systems().GetSpecialOfferManager(); }
    // Gives the game's own profile, not a copy, so a test that changes it changes the offer for
    // the running game. The id must be a known one.
    static SpecialOfferProfile& Offer(int id) { return *Offers().GetSpecialOffer(id); }
    static InAppProfile& PackageOf(int id) { return *Offers().GetPackage(Offer(id)); }
    static int Gems() { return State().Player().Gems(); }

    /// Lets the offer start although the player is new. Its other conditions stay.
    static void Qualify(int id)
    {
        Offer(id).Requirements.DuelsWon = 0;
        Offer(id).Requirements.DaysPlaying = 0;
        Offer(id).Requirements.RunwaySubmissions = 0;
        // Makes the manager look again at once, since the relaxed conditions take effect only when
        // they are checked.
        Offers().CheckForNewSpecialOffers();
    }

    // All the gems one purchase brings: those of the package and, for a seasonal offer, those the
    // season adds. SeasonalData is read for seasonal offers only.
    static int GemsOf(int id)
    {
        return PackageOf(id).Reward.Gems + (Offer(id).IsSeasonal() ? Offer(id).SeasonalData->Reward.Gems : 0);
    }

    static std::vector<int> ActiveIds()
    {
        std::vector<int> ids;
        for (const auto& offer : Offers().GetActiveOffers())
            ids.push_back(offer->ProfileId);
        return ids;
    }

    // Takes an absolute time, while the skip command takes seconds from now. The short wait lets
    // the game act on the new time.
    void SkipTo(double time)
    {
        Play("skip " + std::to_string(time - GameTime::Current()));
        Wait(0.2);
    }
    void SkipPastEndOf(int id) { SkipTo(Offers().GetOfferEndTime(Offer(id)) + 1); }

    void StartDoubleGems()
    {
        // The clock has to be inside the season before Qualify makes the manager check, or the
        // offer would not start. One second past the beginning is enough.
        SkipTo(static_cast<double>(Offer(DoubleGems).SeasonalData->ActiveIntervals.front().StartTime()) + 1);
        Qualify(DoubleGems);
    }

    void ClosePopup()
    {
        Tap("#CloseOffer");
        // Waits until the popup is gone, so that the next tap cannot land on it.
        Gone("#CloseOffer");
    }
    void OpenStore()
    {
        // Goes straight to the tab with the offers and waits for a cell, so at least one offer
        // must be active.
        Open<InAppMenu>([](InAppMenu& store) { store.SwitchTab(InAppType::SpecialOffer, false); });
        Until("#OfferDetails");
    }
    // Works from the popup and from the store alike, since the button has the same name in both.
    void Buy()
    {
        Tap("#BuyOffer");
        Tap("#ConfirmPurchase");
        Wait(0.2);
    }
};

TEST_F(SpecialOffersTest, ANewPlayerIsLeftAlone)
{
    EXPECT_THAT(ActiveIds(), IsEmpty());
    EXPECT_FALSE(Offers().ShouldShowNewIndicator());
}

TEST_F(SpecialOffersTest, AnExpiredOfferClosesItsPopupAndDoesNotComeBack)
{
    Qualify(Welcome);
    Until("#BuyOffer");
    Wait(1);
    Shot("offer-welcome");
    EXPECT_TRUE(Offers().ShouldShowNewIndicator());

    SkipPastEndOf(Welcome);
    Gone("#BuyOffer");
    EXPECT_THAT(ActiveIds(), IsEmpty());
    // The expiry is counted in the save, and the offer is no longer active.
    EXPECT_EQ(State().Offers().ExpiredOffers[Welcome], 1);
    EXPECT_FALSE(Offers().ShouldShowNewIndicator());
}

TEST_F(SpecialOffersTest, ASeasonalOfferIsCelebratedAndPaidOnceAfterACancelledAttempt)
{
    const int expected = Gems() + GemsOf(Winter);
    Qualify(Winter);
    Until("#BuyOffer");
    Wait(1);
    Shot("offer-winter");
    Tap("#BuyOffer");
    // Cancelling closes the popup but leaves the offer active, so it can still be bought from the
    // store below.
    Tap("#CancelPurchase");
    Gone("#BuyOffer");

    OpenStore();
    Buy();
    Wait(1);
    Shot("offer-gems");
    Wait(3.5);
    Shot("offer-clothes");
    Gone("#Celebration");
    EXPECT_EQ(Gems(), expected);
    // The balance on screen must agree with the one in the state.
    EXPECT_TRUE(Shows(std::to_string(expected)));
    EXPECT_TRUE(State().Inventory().OwnedClothes().Contains(11037));
    EXPECT_THAT(ActiveIds(), IsEmpty());

    // Nothing of the cancelled attempt is left for a later receipt to collect.
    Offers().TryConsumeOffer(PackageOf(Winter).ProductId);
    EXPECT_EQ(Gems(), expected);
}

TEST_F(SpecialOffersTest, AStaleRecordDoesNotStandInTheWayOfTheRunningOffer)
{
    const int expected = Gems() + GemsOf(Winter);
    // The record has the product id of the real purchase but an offer id that does not exist, and
    // is worth one gem. Paying from it would give the wrong amount.
    State().Player().AddSeasonalOfferPurchase({PackageOf(Winter).ProductId, 319999, ResourceCollection({.Gems = 1})});
    Qualify(Winter);
    Buy();
    EXPECT_EQ(Gems(), expected);
    EXPECT_TRUE(Offers().HasOfferBeenBought(Winter));
}

struct Interruption
{
    // Becomes the end of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* Name;
    int OfferId;
    // Pays from the store's cell instead of from the popup.
    bool InStore;
};

class OfferEndsWhilePayingTest : public SpecialOffersTest, public testing::WithParamInterface<Interruption>
{
};

TEST_P(OfferEndsWhilePayingTest, ItIsPaidExactlyOnce)
{
    const int id = GetParam().OfferId;
    const int before = Gems();
    const int expected = before + GemsOf(id);
    Qualify(id);
    if (GetParam().InStore) {
        ClosePopup();
        OpenStore();
    }
    Tap("#BuyOffer");
    Until("#ConfirmPurchase");
    // The offer ends while the payment still waits for confirmation. Its button goes away, and
    // nothing is paid yet.
    SkipPastEndOf(id);
    Gone("#BuyOffer");
    EXPECT_EQ(Gems(), before);

    // The payment began while the offer was active, so confirming it now must still bring the full
    // reward.
    Tap("#ConfirmPurchase");
    Wait(2);
    EXPECT_EQ(Gems(), expected);
    EXPECT_TRUE(Shows(std::to_string(expected)));
    Restart();
    // After a restart the reward must neither be missing nor be paid again.
    EXPECT_EQ(Gems(), expected);
}

INSTANTIATE_TEST_SUITE_P(, OfferEndsWhilePayingTest,
                         testing::Values(Interruption{"Welcome", Welcome, false}, Interruption{"Winter", Winter, false},
                                         Interruption{"WinterInStore", Winter, true}),
                         [](const auto& row) { return row.param.Name; });

TEST_F(SpecialOffersTest, ASeasonalRewardSurvivesAReloadInMidPurchase)
{
    const int expected = Gems() + GemsOf(Winter);
    Qualify(Winter);
    Tap("#BuyOffer");
    Until("#ConfirmPurchase");
    // The payment dialog stays open across the reload, so the confirmation reaches a game that has
    // been loaded anew.
    Reload();
    Tap("#ConfirmPurchase");
    Wait(2);
    EXPECT_EQ(Gems(), expected);
    EXPECT_TRUE(Shows(std::to_string(expected)));
    EXPECT_THAT(ActiveIds(), IsEmpty());
}

TEST_F(SpecialOffersTest, ASeasonalRewardSurvivesQuittingInTheFrameOfItsPurchase)
{
    const int expected = Gems() + GemsOf(Winter);
    Qualify(Winter);
    InAppPurchaseManager& purchases = Systems().GetInAppPurchaseManager();
    // Goes to the manager directly, so that no frame runs between the purchase and the restart.
    // The seasonal part is parked before the receipt is handled, and the gems must all be there
    // after the restart.
    purchases.ParkSeasonalPurchase(PackageOf(Winter), Offer(Winter));
    ASSERT_TRUE(purchases.ProcessPurchase(PackageOf(Winter).ProductId, "receipt", 0));
    Restart();
    EXPECT_EQ(Gems(), expected);
}

TEST_F(SpecialOffersTest, ASeasonalPopupShowsOnceADayEvenWhenItWaitsBehindAnother)
{
    Qualify(Welcome);
    Qualify(Winter);
    // Asks for the seasonal popup again while it already waits behind the first one. Closing each
    // popup once must leave none.
    Offers().ShowUncollectedSeasonalPopupOncePerDay();
    Until("#Welcome");
    Tap("#Welcome/CloseOffer");
    Tap("#Winter/CloseOffer");
    Wait(1);
    EXPECT_FALSE(Menus().IsMenuOpenOrQueued<SpecialOfferPopupMenu>());

    // Counts as shown for today although it had to wait; a day later it may come again.
    EXPECT_FALSE(Offers().ShouldShowSeasonalPopup(Winter));
    SkipTo(GameTime::Current() + GameTime::DAY);
    EXPECT_TRUE(Offers().ShouldShowSeasonalPopup(Winter));
}

TEST_F(SpecialOffersTest, ARecurringOfferIsSoldOnceInEachSeason)
{
    const int expected = Gems() + GemsOf(DoubleGems);
    StartDoubleGems();
    Until("#BuyOffer");
    Wait(1);
    Shot("offer-double");
    Buy();
    Gone("#BuyOffer");
    EXPECT_EQ(Gems(), expected);
    EXPECT_THAT(ActiveIds(), IsEmpty());

    // The check that was scheduled at loading is for the first season alone.
    SkipTo(static_cast<double>(Offer(DoubleGems).SeasonalData->ActiveIntervals.at(1).StartTime()) + 1);
    // The purchase in the first season does not stand in the way of the second. The popup closed
    // next is the proof that the offer is back.
    Offers().CheckForNewSpecialOffers();
    ClosePopup();

    // Having been bought before, it must still outlast another offer's end.
    Qualify(Welcome);
    ClosePopup();
    OpenStore();
    SkipPastEndOf(Welcome);
    Gone("#Welcome");
    // When the other offer ends the list is checked again, and this one has to stay although it is
    // recorded as bought.
    EXPECT_TRUE(Shows("#DoubleGems"));
}

TEST_F(SpecialOffersTest, TheStoreListsOffersInOrderAndPassesOverUnknownIds)
{
    // No profile has this id, so it must be left out without disturbing the others.
    State().Offers().ActiveOffers[319999] = 1;
    for (const auto& offer : Systems().GetProfileManager().GetAllProfiles<SpecialOfferProfile>())
        State().Offers().ActiveOffers[offer->ProfileId] = GameTime::Current() + 2 * GameTime::DAY;
    Offers().CheckForNewSpecialOffers();
    // The order shown is not that of the ids: the extra ticket has the second lowest id and comes
    // last.
    EXPECT_THAT(ActiveIds(), ElementsAre(Welcome, Winter, DoubleGems, ExtraTicket));

    OpenStore();
    Wait(1);
    Shot("offer-store");
    Play("reveal #ExtraTicket/BuyOffer");
    Shot("offer-store-end");
    // Each cell has a button of this name, so the path picks the one inside the ticket's cell.
    Tap("#ExtraTicket/OfferDetails");
    Until("#CloseOffer");
    Wait(1);
    Shot("offer-ticket");
}

TEST_F(SpecialOffersTest, TheExtraTicketIsBoughtForGood)
{
    Qualify(ExtraTicket);
    Buy();
    Until("#CollectButton");
    Wait(1);
    Shot("offer-ticket-bought");
    // The ticket is kept in the voting state, while the offer itself is no longer active.
    EXPECT_TRUE(State().Voting().ExtraTicketActive());
    EXPECT_THAT(ActiveIds(), IsEmpty());
}

// Its cell has no celebration, so it leaves the list from inside the purchase's own announcement.
TEST_F(SpecialOffersTest, TheExtraTicketBoughtInTheStoreLeavesTheOtherOffers)
{
    for (const int id : {Welcome, ExtraTicket}) {
        Qualify(id);
        // Closes each popup before the next offer starts, so that none is left over the store.
        ClosePopup();
    }
    OpenStore();
    Play("reveal #ExtraTicket/BuyOffer");
    Tap("#ExtraTicket/BuyOffer");
    Tap("#ConfirmPurchase");
    Tap("#CollectButton");
    Gone("#CollectButton");
    EXPECT_TRUE(State().Voting().ExtraTicketActive());
    EXPECT_FALSE(Shows("#ExtraTicket"));
    EXPECT_TRUE(Shows("#Welcome"));
}

TEST_F(SpecialOffersTest, ARewardWithoutAPictureDoesNotStallTheCelebration)
{
    Qualify(Welcome);
    ClosePopup();
    PackageOf(Welcome).Reward = ResourceCollection({.Gems = 5});
    // The clothing added here has no picture. The package is changed before the store opens, so
    // that the purchase and its celebration both use the new reward.
    PackageOf(Welcome).Reward.Clothes.Add(19999);
    OpenStore();
    Buy();
    Until("#Celebration");
    // The driver would stop at the fault.
    for (int frame = 0; frame < 200; ++frame)
        Engine::RunFrame();
    // The store closes only when the celebration has come to its end, so this shows that the
    // missing picture did not hold it up.
    EXPECT_FALSE(Menus().IsMenuOpenOrQueued<InAppMenu>());
    // Takes the faults out and leaves the list empty in one step. The missing picture must still
    // have been reported.
    EXPECT_THAT(std::exchange(Logged.Faults, {}), testing::Contains(testing::HasSubstr("Thumbs.19999")));
}

} // namespace
} // namespace Quorvel::Game
