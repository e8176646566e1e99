/*
 * Takes the outfit from the review to its submission, buying what is still missing on the way.
 * Entering the review builds cells from the worn garments; finishing it checks the requirements,
 * then the price of unbought garments, and either submits through the mode or asks the player to
 * buy first. The unbought list is derived from the review's selection manager, so that selection
 * must be current before the list is made. Buying and submitting can open or leave pages, hence
 * the shared handles held during those calls.
 */
#include "game/closet/screens/ShopMenu.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "core/prefs/GamePrefs.h"
#include "data/player/GameResource.h"
#include "data/player/InventoryController.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileUtility.h"
#include "game/closet/records/ClothesSelectionManager.h"
#include "game/closet/screens/MissingItemsMenu.h"
#include "game/closet/screens/ShopMenuMode.h"
#include "game/closet/screens/UnboughtItemsPopup.h"
#include "game/home/LevelController.h"
#include "game/tutorial/TutorialController.h"
#include "ui/menus/MenuEvents.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

ClothesSelectionManager& ShopMenu::SelectionManager() const
{
    return _currentTab == ShopTab::Review ? *_reviewSelectionManager : *_shopSelectionManager;
}

bool ShopMenu::BuyClothes(ClothesList items)
{
    // A shortage, or the level that the purchase brings, may open another page.
    const auto keepAlive = Shared(this);
    InventoryController& inventory = Systems().GetInventory();
    // A failed purchase leaves the look, the offer and the unbought list as they were, and the
    // false result keeps BuyAndSubmit from going on.
    if (!inventory.BuyClothes(items)) {
        inventory.BuyClothesFailed(items);
        return false;
    }

    SaveNotSubmittedLookInPrefs();
    // Withdraws the buy offer if one of the items just bought was the one on offer.
    if (std::ranges::any_of(items, [this](const Clothes& item) { return SelectionManager().IsBuyable(*item); }))
        SelectionManager().ResetBuyableItem();
    UpdateUnboughtClothes();

    const ResourceCollection total = inventory.GetPrice(items);
    if (total.Gems > 0)
        Menus().HUD().AnimateResourceRefresh(GameResource::Gems.Name);
    if (total.Coins > 0)
        Menus().HUD().AnimateResourceRefresh(GameResource::Coins.Name);
    Systems().GetLevelController().TryOpenFollowersNotice(InventoryController::GetFollowersForResources(total),
                                                          MenuDisplayMode::Queued, true);
    // Comes after the purchase and the reset of the offer, so that cells following the selection
    // pick up the new state.
    SelectionManager().RefreshSelection();
    return true;
}

// The first tutorial has the player buy an outfit, which must still be on if she quits half way.
void ShopMenu::SaveNotSubmittedLookInPrefs() const
{
    if (!Systems().GetTutorial().IsTutorialRunning(TutorialController::ClosetTutorialId))
        return;
    if (const auto& look = Systems().GetGameState().Player().LastNotSubmittedPlayerLook())
        GamePrefs::SetObject(GamePrefsParameter::LastNotSubmittedPlayerLook, *look);
}

// The worn garments do not change, but the scores are worked out again because the item counts as
// unworn now.
void ShopMenu::ResetUnworn(const Clothes& item)
{
    InventoryController& inventory = Systems().GetInventory();
    if (!inventory.ResetUnworn(*item))
        return inventory.ResetUnwornFailed(*item);
    Menus().HUD().AnimateResourceRefresh(GameResource::Coins.Name);
    UpdateBonusScores();
}

// Reads the review's selection, not the character, so callers update that selection first.
void ShopMenu::UpdateUnboughtClothes()
{
    ClothesList unbought;
    for (const auto& [id, item] : _reviewSelectionManager->SelectedItems())
        if (!IsOwnedOrBodyPart(*item))
            unbought.push_back(item);
    SetUnboughtClothes(std::move(unbought));
}

// Runs when the review opens, not at each change of outfit, so a garment taken off there keeps its
// cell and can be put back on.
void ShopMenu::LoadClothesItemsForReview()
{
    if (!Character())
        return;
    ClothesList worn = WornClothes();
    std::erase_if(worn, [](const Clothes& item) { return ProfileUtility::IsBodyPart(*item); });
    _reviewSelectionManager->UpdateSelection(worn);
    UpdateUnboughtClothes();

    CellList cells;
    for (const Clothes& item : worn)
        cells.push_back(CellFor(item, _reviewSelectionManager));
    SetWornClothesList(std::move(cells));
}

void ShopMenu::EnterReview()
{
    // Entering again from the review itself must not overwrite the tab to go back to.
    if (_currentTab != ShopTab::Review)
        _previousTab = _currentTab;
    ShopTabChanged(ShopTab::Review);
}

// The checks run from the most basic to the last, and the first that fails opens its own menu and
// ends the call, so the player sees one problem at a time. An empty price, as when everything worn
// is owned, submits without a popup.
void ShopMenu::ReviewFinished()
{
    if (IsClosingOrClosed())
        return;
    if (!_areBaseRequirementsMet)
        return Menus().OpenMenu<MissingItemsMenu>()->SetupMissingBaseRequirements();
    if (!MissingItems().empty())
        return Menus().OpenMenu<MissingItemsMenu>()->Setup({_mode.get(), &ShopMenuMode::ReturnToFilteredShop});

    const ResourceCollection price = Systems().GetInventory().GetPrice(_unboughtClothes);
    if (price.IsEmpty())
        Submit();
    else
        Menus().OpenMenu<UnboughtItemsPopup>()->Setup(price, {this, &ShopMenu::BuyAndSubmit});
}

// Submission waits until the popups have closed, since the purchase may have queued a notice. The
// subscription is one-off, so later popups do not submit again.
void ShopMenu::BuyAndSubmit()
{
    if (BuyClothes(_unboughtClothes))
        EventQueue::Subscribe(this, &ShopMenu::OnPopupsClosed, {.IsOneOff = true});
}

void ShopMenu::Submit()
{
    // With no character, as once the page has closed, there is no outfit to submit.
    if (!Character())
        return;
    // The mode leaves the page in mid-call.
    const auto keepAlive = std::pair(Shared(this), _mode);
    _mode->TrySubmit();
}

} // namespace Quorvel::Game
