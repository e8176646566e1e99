/*
 * Presents one special offer in a popup and sells its package. Setup stores the offer in Profile,
 * which makes the view load a content cell. A purchase request reaches BuyOffer, and the handler
 * reports back: success sets Success, on which the view has the cell celebrate, while failure
 * closes the menu. The menu also closes if the offer expires or is bought elsewhere first.
 */
#include "game/store/screens/SpecialOfferPopupMenu.h"

#include "app/GameSystemProvider.h"
#include "content/assets/Assets.h"
#include "core/events/EventQueue.h"
#include "core/log/GameLog.h"
#include "core/prefs/GamePrefs.h"
#include "core/time/GameTime.h"
#include "data/analytics/AnalyticsUtility.h"
#include "game/store/SpecialOfferManager.h"
#include "game/store/records/InAppProfile.h"
#include "game/store/records/SpecialOfferEvents.h"
#include "game/store/records/SpecialOfferProfile.h"
#include "game/store/records/StoreRequests.h"
#include "game/store/screens/OfferRewardAnimator.h"
#include "game/store/screens/SpecialOfferContentCell.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

void SpecialOfferPopupMenu::Describe(Type<SpecialOfferPopupMenu>& type)
{
    using Self = SpecialOfferPopupMenu;
    type.Base<BaseGameMenu>()
        .Attribute(ViewLayer{UILayer::MenuOverlay})
        .Attribute(ControlsCell<SpecialOfferContentCell>())
        .Property("Profile", &Self::Profile)
        .Property("Success", &Self::Success)
        .Method("BuyOffer", &Self::BuyOffer)
        .Method("CloseFromCell", &Self::CloseFromCell)
        .Method("OfferAnimationFinished", &Self::OfferAnimationFinished);
}

// The offer must not be null, as it is dereferenced straight away. If it has no package, the menu
// closes and subscribes to nothing.
void SpecialOfferPopupMenu::Setup(std::shared_ptr<SpecialOfferProfile> offer)
{
    SetProfile(std::move(offer));
    if (!Systems().GetSpecialOfferManager().GetPackage(*_profile))
        return Close();
    EventQueue::Subscribe(this, &SpecialOfferPopupMenu::OnOfferEnded<SpecialOfferExpiredEvent>);
    // It may be bought in the store while this waits in the queue.
    EventQueue::Subscribe(this, &SpecialOfferPopupMenu::OnOfferEnded<SpecialOfferBoughtEvent>);
}

// Once Success is set these events are ignored, so that the menu's own purchase does not cut the
// celebration short. Events about other offers are ignored as well.
template <class Event>
void SpecialOfferPopupMenu::OnOfferEnded(const Event& event)
{
    if (!_success && event.Profile->Equals(_profile.get()))
        Close();
}

void SpecialOfferPopupMenu::OnViewLoaded()
{
    BaseGameMenu::OnViewLoaded();
    // Without an offer or package, neither the event nor the date below is recorded.
    const auto package = _profile ? Systems().GetSpecialOfferManager().GetPackage(*_profile) : nullptr;
    if (!package)
        return;
    OfferShownEvent shown(this, AnalyticsUtility::GetBaseOfferShownData(*package, Systems()));
    if (package->AnalyticsType == "Special") {
        const ResourceCollection& reward = package->Reward;
        shown.FillForSpecialOffer(std::to_string(reward.Gems), std::to_string(reward.Stamina),
                                  AnalyticsUtility::ParseClothesCategoriesToString(reward.Clothes.Items(), Systems()));
    }
    // Saved per offer, and here rather than in Setup, so that an offer still waiting in the queue
    // does not count as shown.
    GamePrefs::SetDateTime(GamePrefsParameter::SpecialOfferPopupLastShown(_profile->ProfileId), Time::LocalToday());
    EventQueue::CallEvent(std::move(shown));
}

void SpecialOfferPopupMenu::BuyOffer(const std::shared_ptr<SpecialOfferProfile>& offer,
                                     const std::shared_ptr<InAppProfile>& package)
{
    using Self = SpecialOfferPopupMenu;
    using OwnView = SpecialOfferPopupMenuView;
    // Held in a member so that the handler outlives this call and can still report the result.
    _handler = std::make_shared<InAppHandler>(Systems(), Action<const std::string&>{this, &Self::OnPurchaseFailed},
                                              Action<>{this, &Self::OnPurchaseSuccess});
    // The cast is unchecked and relies on this menu being shown by its own view class.
    _handler->SetOverlayCallback({static_cast<OwnView*>(View()), &OwnView::ToggleLoadingOverlay});
    // Parked before Buy, so that the entry is in place whenever the purchase completes.
    Systems().GetInAppPurchaseManager().ParkSeasonalPurchase(*package, *offer);
    _handler->Buy(package);
}

void SpecialOfferPopupMenu::OnPurchaseSuccess()
{
    GamePrefs::SetBool(GamePrefsParameter::NewSpecialOfferAvailable, false);
    // Does not close the menu; the change reaches the view, which starts the animation.
    SetSuccess(true);
}

void SpecialOfferPopupMenu::OnPurchaseFailed(const std::string& reason)
{
    GameLog::WarningFormat("Purchase failed: \"{0}\"", reason);
    Close();
}

void SpecialOfferPopupMenuView::Describe(Type<SpecialOfferPopupMenuView>& type)
{
    using Self = SpecialOfferPopupMenuView;
    type.Base<BaseMenuView>()
        .Field("cellFrame", &Self::_cellFrame)
        .Field("loadingOverlay", &Self::_loadingOverlay)
        .Field("rewardAnimator", &Self::_rewardAnimator)
        .BindTo("Profile", &Self::SetProfile)
        .BindTo("Success", &Self::SetSuccess);
}

void SpecialOfferPopupMenuView::SetProfile(const std::shared_ptr<SpecialOfferProfile>& offer)
{
    // The property is empty until Setup has run.
    if (!offer)
        return;
    // Runs when the cell has been created, and holds its own share of the offer until then. A cell
    // from an earlier profile is closed first, so that two never share the frame.
    const auto show = [this, offer](SpecialOfferContentCell* cell) {
        if (_contentCell)
            _contentCell->Close();
        _contentCell = cell;
        _contentCell->InitializeAndRegister(this, offer);
        // Has to follow the initialization, which hides the button.
        _contentCell->ShowCloseButton();
    };
    Assets::Instantiate<SpecialOfferContentCell>(offer->ContentAddress(), {this, show}, _cellFrame);
}

void SpecialOfferPopupMenuView::SetSuccess(bool success)
{
    // False needs no reaction. For true, the cell must already be loaded.
    if (success)
        _contentCell->Animate(*_rewardAnimator);
}

} // namespace Quorvel::Game
