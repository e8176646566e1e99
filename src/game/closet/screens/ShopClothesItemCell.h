#pragma once

#include "game/closet/records/ClothesSelectionManager.h"
#include "game/closet/screens/ShopMenu.h"
#include "ui/menus/BaseGameMenuCell.h"

namespace Quorvel::Host {
class CanvasGroup;
}

namespace Quorvel::Game {

class AsyncSprite;
class ResourceLabel;
class TagElement;

/// One garment in the shop or in the review. A tap puts it on or takes it off; it follows the selection that came with
/// its ClothesItemCellData.
class ShopClothesItemCell final : public BaseGameMenuCell
{
public:
    static void Describe(Type<ShopClothesItemCell>& type);

    void Initialize(BaseMenuView* view, const CellData& data) override;
    void SetReviewMode() { _isReviewMode = true; }

private:
    /// A part that fades, and can be touched only once it is fully there.
    struct Fader
    {
        static void Describe(Type<Fader>& type);

        void Show(bool show, bool animated);

        Handle<CanvasGroup> Group;
        bool IsShown = false;
    };

    void OnUnregistered() override;
    void OnHidden() override;
    void OnUpdate() override;
    void Unsubscribe();
    void RequestThumbnail();
    void ShowTags();
    void SelectionUpdate();
    void UpdateState(bool animated);
    /// The lowest level whose reward has the item; 0 for none.
    int UnlockLevel() const;
    bool IsForSale() const;
    bool IsInMode(ShopMode mode) const { return MR_GetShopMode && MR_GetShopMode() == mode; }
    void SetConfirmingReset(bool isConfirming);

    void OnCellSelected();
    void OnBuyClicked();
    void OnResetUnwornClicked();

    Handle<Label> _nameLabel;
    Handle<AsyncSprite> _thumbnail;
    Handle<Node> _thumbnailMissing;
    std::vector<Handle<TagElement>> _tags;
    Handle<ResourceLabel> _costLabel;
    Handle<ResourceLabel> _buyCostLabel;
    Color _coinsColor;
    Color _gemsColor;
    Handle<Node> _seasonalBadge;
    Handle<Node> _unwornBadge;
    Handle<Node> _ownedBadge;
    Handle<Node> _lockOverlay;
    Handle<Label> _unlockLevelLabel;
    Handle<Label> _resetUnwornText;
    Handle<ResourceLabel> _resetUnwornCostLabel;
    Fader _selection;
    Fader _buyButton;
    Fader _resetUnwornButton;

    std::shared_ptr<ClothesItemCellData> _item;
    std::shared_ptr<ClothesSelectionManager::Subscription> _subscription;
    bool _isReviewMode = false;
    bool _wantsThumbnail = false;
    bool _isLocked = false;
    bool _isConfirmingReset = false;

    Signal<const ShopMenu::Clothes&, bool> OnClothesItemCellSelectedTriggered;
    Signal<const ShopMenu::Clothes&, bool> OnClothesItemToggleReviewTriggered;
    Signal<const ShopMenu::Clothes&> OnBuyClothesItemTriggered;
    Signal<const ShopMenu::Clothes&> OnResetUnwornTriggered;
    Delegate<ShopMode()> MR_GetShopMode;
};

} // namespace Quorvel::Game
