/*
 * Sells the premium row through the store and confirms the sale. The page opens the pop-up and
 * calls Setup, the loaded view then shows the price and picture, and a tap on buy hands the
 * package to an InAppHandler that reports back through OnPurchase or OnPurchaseFailed. Both
 * outcomes close the pop-up. After a success PremiumOfferConfirmPopup takes over, and the event it
 * raises on closing makes RewardsPageMenu play its unlock animation.
 */
#include "game/home/daily/screens/DailyRewardsSubscriptionPopUp.h"

#include "app/GameSystemProvider.h"
#include "app/audio/SoundManager.h"
#include "app/audio/SoundParameters.h"
#include "content/assets/AsyncSprite.h"
#include "core/events/EventQueue.h"
#include "core/log/GameLog.h"
#include "data/analytics/AnalyticsUtility.h"
#include "data/profiles/ProfileManager.h"
#include "game/home/daily/DailyRewardsController.h"
#include "game/home/records/DailyRewardsEvents.h"
#include "game/home/records/DailyRewardsState.h"
#include "game/store/records/InAppProfile.h"
#include "game/store/records/StoreRequests.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

namespace {

const GameLog Logger = GameLog::CreateLogger<DailyRewardsSubscriptionPopUp>({0.85f, 0.64f, 0.25f});

} // namespace

void DailyRewardsSubscriptionPopUp::Describe(Type<DailyRewardsSubscriptionPopUp>& type)
{
    type.Base<BaseGameMenu>()
        .Method("CloseButtonClicked", &DailyRewardsSubscriptionPopUp::CloseButtonClicked)
        .Method("BuyButtonClicked", &DailyRewardsSubscriptionPopUp::BuyButtonClicked);
}

// Has to run before OnViewLoaded, which reads both the package and the clothes id stored here.
void DailyRewardsSubscriptionPopUp::Setup(int clothesId)
{
    _clothesId = clothesId;
    _package = Profiles().GetProfile<InAppProfile>(PackageId);
    if (!_package) {
        Logger.ER("Cannot find InAppProfile for DailyRewardsSubscription!");
        Close();
    }
}

void DailyRewardsSubscriptionPopUp::OnViewLoaded()
{
    const std::string price = Systems().GetInAppPurchaseManager().GetDisplayPriceForProductId(_package->ProductId);
    static_cast<DailyRewardsSubscriptionPopUpView&>(*View()).ShowOffer(price, _clothesId);
    EventQueue::CallEvent(OfferShownEvent(this, AnalyticsUtility::GetBaseOfferShownData(*_package, Systems()))
                              .FillForDailyOffer(Systems().GetDailyRewardsController().CurrentDayIndex, "HUD"));
    Systems().GetAudio().PlayEffect(SoundParameters::RewardShineSmall());
}

// CloseOnBackgroundTap tests this pointer, so background taps stay blocked from the moment a
// purchase starts until the handler is dropped here.
void DailyRewardsSubscriptionPopUp::OnClose()
{
    _purchaseHandler = nullptr;
}

// Does nothing when the premium row is already active, so the same cycle is not sold twice.
void DailyRewardsSubscriptionPopUp::BuyButtonClicked()
{
    using Self = DailyRewardsSubscriptionPopUp;
    if (Systems().GetDailyRewardsController().State().SubscriptionActive)
        return;
    _purchaseHandler = std::make_shared<InAppHandler>(
        Systems(), Action<const std::string&>{this, &Self::OnPurchaseFailed}, Action<>{this, &Self::OnPurchase});
    // Set before Buy, so the view's loading overlay can follow the purchase from its very start.
    _purchaseHandler->SetOverlayCallback({static_cast<DailyRewardsSubscriptionPopUpView*>(View()),
                                          &DailyRewardsSubscriptionPopUpView::ToggleLoadingOverlay});
    _purchaseHandler->Buy(_package);
}

// The confirmation opens only after this pop-up has closed. The rewards page is not told yet: that
// waits until the player closes the confirmation.
void DailyRewardsSubscriptionPopUp::OnPurchase()
{
    Close();
    Menus().OpenMenu<PremiumOfferConfirmPopup>();
}

// The reason only reaches the log. To try again the player has to open the offer anew, which
// starts with a fresh handler.
void DailyRewardsSubscriptionPopUp::OnPurchaseFailed(const std::string& reason)
{
    Close();
    Logger.WR(Format("Purchase failed: \"{0}\"", reason));
}

void DailyRewardsSubscriptionPopUpView::Describe(Type<DailyRewardsSubscriptionPopUpView>& type)
{
    using Self = DailyRewardsSubscriptionPopUpView;
    type.Base<BaseMenuView>()
        .Field("priceLabel", &Self::_priceLabel)
        .Field("thumbnail", &Self::_thumbnail)
        .Field("loadingOverlay", &Self::_loadingOverlay)
        .Method("OnCloseButtonClicked", &Self::OnCloseButtonClicked)
        .Method("OnBuyButtonClicked", &Self::OnBuyButtonClicked)
        .Event("OnCloseButtonClickedTriggered", &Self::OnCloseButtonClickedTriggered)
        .Event("OnBuyButtonClickedTriggered", &Self::OnBuyButtonClickedTriggered);
}

// An id of 12 puts 12 into the clothes sprite name, while 0, the default of _clothesId, falls back
// to the general reward icon.
void DailyRewardsSubscriptionPopUpView::ShowOffer(const std::string& price, int clothesId)
{
    _priceLabel->SetLiteralText(price);
    // A generated cycle has no garment for a player who owns them all.
    _thumbnail->Show(clothesId > 0 ? Format(GameResource::Clothes.SpriteName, clothesId) : "Icons.Resource.Reward");
}

void PremiumOfferConfirmPopup::Describe(Type<PremiumOfferConfirmPopup>& type)
{
    type.Base<BaseMenu>();
}

// RewardsPageMenu subscribes to this event and answers with PremiumUnlocked, so the row unlocks in
// view and not behind the confirmation.
void PremiumOfferConfirmPopup::OnClose()
{
    EventQueue::CallEvent(PremiumDailyRewardsConfirmed(this));
}

} // namespace Quorvel::Game
