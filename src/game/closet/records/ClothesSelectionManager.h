#pragma once

#include "data/profiles/ClothesProfile.h"
#include "host/base/Delegate.h"

namespace Quorvel::Game {

/// Which items of a list in the closet are being worn, and which of those show their buy button. The cells follow it.
class ClothesSelectionManager
{
public:
    struct Subscription
    {
        int ProfileId = 0;
        Action<> UpdateCallback;
    };

    /// One item at a time is buyable.
    static std::shared_ptr<ClothesSelectionManager> ShopMode();
    /// Every selected item is.
    static std::shared_ptr<ClothesSelectionManager> ReviewMode();
    explicit ClothesSelectionManager(bool allSelectedBuyable) : _allSelectedBuyable(allSelectedBuyable) {}

    ClothesList FullList;
    /// From FullList, or null.
    std::shared_ptr<ClothesProfile> Get(int id) const;

    const OrderedDictionary<int, std::shared_ptr<ClothesProfile>>& SelectedItems() const { return _selectedItems; }
    bool IsSelected(int id) const { return _selectedItems.ContainsKey(id); }
    bool IsSelected(const ClothesProfile& item) const { return IsSelected(item.ProfileId); }
    void UpdateSelection(const ClothesList& items);
    void ResetSelection() { UpdateSelection({}); }
    /// Tells every subscriber, whatever its item.
    void RefreshSelection() const;

    /// 0 for none.
    int BuyableItemId() const { return _buyableItemId; }
    bool IsBuyable(int id) const { return IsSelected(id) && (_allSelectedBuyable || id == _buyableItemId); }
    bool IsBuyable(const ClothesProfile& item) const { return IsBuyable(item.ProfileId); }
    void UpdateBuyableItem(const ClothesProfile& item);
    /// Tells nobody.
    void ResetBuyableItem() { _buyableItemId = 0; }

    std::shared_ptr<Subscription> Subscribe(int profileId, Action<> updateCallback);
    void Unsubscribe(const std::shared_ptr<Subscription>& subscription);

private:
    OrderedDictionary<int, std::shared_ptr<ClothesProfile>> _selectedItems;
    int _buyableItemId = 0;
    bool _allSelectedBuyable;
    std::vector<std::shared_ptr<Subscription>> _subscriptions;
};

} // namespace Quorvel::Game
