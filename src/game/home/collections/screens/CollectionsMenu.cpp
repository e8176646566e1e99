/*
 * Drives the collections page: it loads the sets into the view, tracks the chosen tab and the
 * opened collection, and lends the current tab's coin counter to the HUD. The tab and the opened
 * collection are properties that the view binds to by name, so setting one here is what changes
 * the screen. While the feature is locked, loading stops early and the tab stays at Locked. Once
 * it is unlocked, a tab has to be set before anything looks up that tab's cells.
 */
#include "game/home/collections/screens/CollectionsMenu.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "core/prefs/GamePrefs.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileManager.h"
#include "data/tunables/ParametersData.h"
#include "game/home/collections/CollectionController.h"
#include "game/home/collections/screens/CollectionCell.h"
#include "game/home/collections/screens/CollectionCharacterCell.h"
#include "game/home/collections/screens/CollectionDetailsScreen.h"
#include "game/home/collections/screens/CollectionsMenuView.h"
#include "game/home/collections/screens/GachaCell.h"
#include "game/home/records/CollectionEvents.h"
#include "game/home/records/CollectionProfile.h"
#include "game/home/records/CollectionSetProfile.h"
#include "game/home/records/GachaProfile.h"
#include "game/home/screens/TopHUDView.h"
#include "game/tutorial/TutorialController.h"
#include "host/base/Type.h"
#include "ui/menus/MenuManager.h"
#include "ui/widgets/resources/PlayerResourceCell.h"

namespace Quorvel::Game {

namespace {

/// The other tabs' sets follow it.
constexpr int StarletSetId = 350000;

} // namespace

void CollectionsMenu::Describe(Type<CollectionsMenu>& type)
{
    using Self = CollectionsMenu;
    type.Base<BaseMenuPage>()
        .Attribute(ControlsCell<CollectionCell, CollectionCharacterCell, CollectionDetailsScreen>())
        .Property("CurrentTab", &Self::CurrentTab)
        .Property("OpenedCollectionProfile", &Self::OpenedCollectionProfile)
        .Method("TabActivated", &Self::TabActivated)
        .Method("CollectionSelected", &Self::CollectionSelected)
        .Method("CollectionLookSelected", &Self::CollectionLookSelected)
        .Method("OpenCollectionDetailHelp", &Self::OpenCollectionDetailHelp);
}

// An opened collection takes precedence over the tab, so the details count as a subpage of their
// own whichever tab they were opened from.
std::string CollectionsMenu::CurrentSubpageName() const
{
    return _openedCollection ? "CollectionDetails" : ToText(_currentTab);
}

CollectionsMenuView& CollectionsMenu::PageView() const
{
    return static_cast<CollectionsMenuView&>(*View());
}

void CollectionsMenu::OnViewLoaded()
{
    BaseMenuPage::OnViewLoaded();
    EventQueue::CallEvent(CollectionTabClicked(this));
    // Leaves the current tab at Locked, as the constructor set it: no set is loaded and no counter
    // goes to the HUD. The view is told the level for its preview.
    if (!Systems().GetCollections().IsUnlocked())
        return PageView().SetUnlockLevel(GetParametersData().CollectionsRequirement.InfluencerLevel);

    GamePrefs::SetBool(GamePrefsParameter::CollectionsMenuSeenAfterUnlock, true);
    // Has to come before RegisterGachaCoinCell, which uses the current tab to find its cell;
    // Locked has none.
    SetCurrentTab(Tab::Starlet);
    for (const Tab tab : {Tab::Starlet, Tab::Diva, Tab::Icon})
        SetupTab(tab);
    RegisterGachaCoinCell();
    Systems().GetCollections().CheckForCompletedCollections();
}

void CollectionsMenu::OnClose()
{
    Menus().HUD().UnregisterInteractiveElement(GameResource::GachaCoins.Name);
    Menus().HUD().UnregisterInteractiveElement(GameResource::GachaCoins.HudIconName);
}

// The tab's value is added to the first set's id: Starlet gives 350000, Diva 350001 and Icon
// 350002. A tab whose set has no profile is shown empty and without a pack.
void CollectionsMenu::SetupTab(Tab tab)
{
    const auto set = Profiles().GetProfile<CollectionSetProfile>(StarletSetId + static_cast<int>(tab));
    if (!set)
        return PageView().ShowSet(tab, {}, nullptr);
    auto newestFirst = Profiles().GetProfiles<CollectionProfile>(set->Collections);
    // The set lists its collections oldest first, while the page shows the latest on top.
    std::ranges::reverse(newestFirst);
    PageView().ShowSet(tab, newestFirst, Profiles().GetProfile<GachaProfile>(set->Gacha));
}

void CollectionsMenu::TabActivated(Tab tab)
{
    SetCurrentTab(tab);
    RegisterGachaCoinCell();
}

// The HUD keeps the registered counter up to date, so those of the other tabs are behind.
void CollectionsMenu::RegisterGachaCoinCell()
{
    const GachaCell& cell = PageView().GachaCellOf(_currentTab);
    // The counter may have missed changes while another tab's was registered, so it gets the
    // player's present amount before the HUD takes it over.
    cell.GachaResourceCell->SetAmount(Systems().GetGameState().Player().GachaCoins(), true);
    Menus().HUD().RegisterInteractiveElement(GameResource::GachaCoins.Name, cell.GachaResourceCell->GetNode());
    Menus().HUD().RegisterInteractiveElement(GameResource::GachaCoins.HudIconName, *cell.GachaResourceCellIcon);
}

void CollectionsMenu::CollectionSelected(const std::shared_ptr<CollectionProfile>& collection)
{
    // While a collection is open, the HUD's back action closes it instead of leaving the page;
    // closing gives back the default action. Without a top section in the HUD the collection still
    // opens and closes.
    if (auto* top = Menus().HUD().TryGetSection<TopHUDView>()) {
        if (collection)
            top->SetBackCallback({this, &CollectionsMenu::ResetOpenCollection});
        else
            top->ResetBackCallback();
    }
    SetOpenedCollectionProfile(collection);
}

// Passes the tapped look on to the details card, which scrolls to its section.
void CollectionsMenu::CollectionLookSelected(const std::shared_ptr<CollectionLookData>& look)
{
    PageView().Details().SetSelectedLook(look);
}

void CollectionsMenu::OpenCollectionDetailHelp()
{
    Systems().GetTutorial().ShowHelpOverlay(HelpTopic::Collections);
}

} // namespace Quorvel::Game
