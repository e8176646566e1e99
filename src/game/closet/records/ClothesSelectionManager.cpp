/*
 * Holds which clothes are selected and which item can be bought, and tells the subscribed cells
 * about it. UpdateSelection and UpdateBuyableItem write the new state first and then call the
 * subscribers. The callbacks carry no arguments, so a cell has to read the state back through
 * IsSelected and IsBuyable.
 */
#include "game/closet/records/ClothesSelectionManager.h"

namespace Quorvel::Game {

std::shared_ptr<ClothesSelectionManager> ClothesSelectionManager::ShopMode()
{
    return std::make_shared<ClothesSelectionManager>(false);
}

std::shared_ptr<ClothesSelectionManager> ClothesSelectionManager::ReviewMode()
{
    return std::make_shared<ClothesSelectionManager>(true);
}

std::shared_ptr<ClothesProfile> ClothesSelectionManager::Get(int id) const
{
    const auto found = std::ranges::find(FullList, id, &ClothesProfile::ProfileId);
    return found == FullList.end() ? nullptr : *found;
}

void ClothesSelectionManager::UpdateSelection(const ClothesList& items)
{
    _selectedItems.Clear();
    for (const auto& item : items)
        _selectedItems.SetValue(item->ProfileId, item);
    RefreshSelection();
}

void ClothesSelectionManager::RefreshSelection() const
{
    // A copy, because a cell may subscribe or unsubscribe when it is told.
    for (const auto& subscription : std::vector(_subscriptions))
        subscription->UpdateCallback();
}

void ClothesSelectionManager::UpdateBuyableItem(const ClothesProfile& item)
{
    // std::exchange stores the new id and yields the old one: going from 0 to 7 refreshes the
    // cells, naming 7 again does not.
    if (std::exchange(_buyableItemId, item.ProfileId) != item.ProfileId)
        RefreshSelection();
}

std::shared_ptr<ClothesSelectionManager::Subscription> ClothesSelectionManager::Subscribe(int profileId,
                                                                                          Action<> updateCallback)
{
    return _subscriptions.emplace_back(std::make_shared<Subscription>(profileId, std::move(updateCallback)));
}

void ClothesSelectionManager::Unsubscribe(const std::shared_ptr<Subscription>& subscription)
{
    // Matches by pointer, so it takes the very object that Subscribe returned.
    std::erase(_subscriptions, subscription);
}

} // namespace Quorvel::Game
