/*
 * Sells one set's gacha pack and shows how far the player is from the next guaranteed garment.
 * Initialize takes the gacha from the cell data and finds its set, on which the name, icons, price
 * and completion then depend. A purchase takes the price, opens the popup and hands it the rewards
 * within one call. The price is refreshed as soon as a pack is opened, but the progress waits
 * until the popup's cards have been shown.
 */
#include "game/home/collections/screens/GachaCell.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "content/assets/AsyncSprite.h"
#include "content/localization/LocalizationManager.h"
#include "core/events/EventQueue.h"
#include "data/player/PlayerState.h"
#include "game/home/collections/CollectionController.h"
#include "game/home/collections/screens/CollectionsMenuView.h"
#include "game/home/collections/screens/GachaPackPopUp.h"
#include "game/home/records/CollectionEvents.h"
#include "game/home/records/CollectionSetProfile.h"
#include "game/home/records/GachaProfile.h"
#include "game/store/screens/ResourceStoreMenus.h"
#include "game/tutorial/TutorialController.h"
#include "host/base/Numbers.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"
#include "ui/widgets/progress/BaseProgressBar.h"
#include "ui/widgets/resources/PlayerResourceCell.h"

namespace Quorvel::Game {

void GachaCell::Describe(Type<GachaCell>& type)
{
    using Self = GachaCell;
    type.Base<BaseGameMenuCell>()
        .Field("gachaResourceCell", &Self::GachaResourceCell)
        .Field("gachaResourceCellIcon", &Self::GachaResourceCellIcon)
        .Field("progressBar", &Self::_progressBar)
        .Field("setNameLabel", &Self::_setNameLabel)
        .Field("progressLabel", &Self::_progressLabel)
        .Field("gachaIcons", &Self::_gachaIcons)
        .Field("openButton", &Self::_openButton)
        .Field("openButtonLabel", &Self::_openButtonLabel)
        .Field("priceObject", &Self::_priceObject)
        .Field("costLabel", &Self::_costLabel)
        .Method("OpenGachaPack", &Self::OpenGachaPack)
        .Method("InfoButtonClicked", &Self::InfoButtonClicked)
        .Method("OpenInAppMenuGachaClicked", &Self::OpenInAppMenuGachaClicked);
}

void GachaCell::Initialize(BaseMenuView* view, const CellData& data)
{
    BaseGameMenuCell::Initialize(view, data);
    _gacha = data.As<std::shared_ptr<GachaProfile>>();
    // The methods below use _set without checking it, so a gacha must belong to a set before it is
    // shown here.
    _set = Systems().GetCollections().GetCollectionSetFromGacha(_gacha->ProfileId);
    GachaResourceCell->SetAmount(Systems().GetGameState().Player().GachaCoins(), true);
    SubscribeToGameEvent(&GachaCell::OnPackOpened);

    for (const auto& icon : _gachaIcons)
        icon->Show(Format("Thumbs.Gacha.{0}", _set->Gacha));
    SetLabel(_setNameLabel,
             GetLocalizationManager()->GetFormattedStringForKey("GachaCell.CollectionSetNameSuffix", _set->Name));
    // A set without a price is not for sale. Price() would report it as free, so the button has to
    // be hidden.
    _openButton->SetActive(_set->GachaPackPrice.has_value());
    UpdatePrice();
    UpdateProgress();
}

ResourceCollection GachaCell::Price() const
{
    // Counts packs of every gacha, so the free one is the player's first overall and not the first
    // of each set.
    const bool isFirst = Systems().GetGameState().Player().TotalGachaPacksOpened() == 0;
    return isFirst ? ResourceCollection() : _set->GachaPackPrice.value_or(ResourceCollection());
}

// Has to run again after a pack is opened: the first one is free, and from the second on the set's
// price applies. At 0 the button offers the pack for free and the price is hidden.
void GachaCell::UpdatePrice()
{
    const int price = Price().GachaCoins;
    SetLabel(_costLabel, price);
    SetLabel(_openButtonLabel,
             GetLocalizationManager()->GetStringForKey(price != 0 ? "Common.BuyButton" : "Common.FreeButton"));
    _priceObject->SetActive(price != 0);
}

void GachaCell::UpdateProgress()
{
    constexpr int period = CollectionController::GUARANTEED_DROP_PERIOD;
    const bool isComplete = Systems().GetCollections().IsCollectionSetCompleted(*_set);
    // Counts the pack about to be bought, not the last one opened. With a period of 10 and 9 packs
    // opened, next is 10, the remainder is 0 and the text announces the full state; with 3 opened,
    // next is 4 and the ordinary text stays. The addition stops at the largest int instead of
    // overflowing.
    const int next = SaturatingAdd(Systems().GetGameState().Player().GetNumberOfGachasOpened(_gacha->ProfileId), 1);
    const char* onTheWay = next % period == 0 ? "GachaCell.ProgressFull" : "GachaCell.ProgressInfo";

    _progressBar->GetNode().SetActive(!isComplete);
    _progressBar->SetProgressNormalized(static_cast<float>(next) / period);
    SetLabel(_progressLabel,
             GetLocalizationManager()->GetStringForKey(isComplete ? "GachaCell.ProgressComplete" : onTheWay));
}

void GachaCell::OpenGachaPack()
{
    MenuManager& menus = Systems().GetUI().GetMenuManager();
    // A second tap, before the popup covers the button, would pay for a pack that is never shown.
    if (menus.IsMenuOpenOrQueued<GachaPackPopUp>())
        return;

    // Read once and kept, because opening the pack changes what Price() returns: after a free
    // first pack it would give the full price. The payment, the animation and the events must all
    // name the same amount.
    const ResourceCollection price = Price();
    // When the player cannot pay, the coin shop opens and nothing is handed out.
    if (!Systems().GetGameState().Player().Take(price)) {
        OpenInAppMenuGachaClicked();
        EventQueue::CallEvent(BuyGachaPackNoResourcesEvent(this, price.GachaCoins, _set->Name));
        return;
    }
    const auto popup = menus.OpenMenu<GachaPackPopUp>();
    // A free pack leaves the coin counter unchanged, so there is nothing to animate.
    if (price.GachaCoins > 0)
        menus.HUD().AnimateResourceRefresh(GameResource::GachaCoins.Name);
    EventQueue::CallEvent(BuyGachaPackEvent(this, price.GachaCoins, _set->Name));
    // In the same tap as the payment, so that quitting cannot come between the two.
    popup->Setup(*this, _gacha->ProfileId, Systems().GetCollections().CalculateAndGiveGachaRewards(_gacha->ProfileId));
}

void GachaCell::OnCardsAnimationFinished()
{
    // Updated here rather than at the purchase, so that the bar and its text do not give away a
    // completed set before its cards are seen. The page then refreshes its collection cells, if
    // this cell sits on one.
    UpdateProgress();
    if (auto* page = dynamic_cast<CollectionsMenuView*>(BaseView()))
        page->OnCardsAnimationFinished();
}

void GachaCell::InfoButtonClicked()
{
    Systems().GetTutorial().ShowHelpOverlay(HelpTopic::Gacha);
}

void GachaCell::OpenInAppMenuGachaClicked()
{
    Systems().GetUI().GetMenuManager().OpenMenu<InAppMenuGacha>();
}

} // namespace Quorvel::Game
