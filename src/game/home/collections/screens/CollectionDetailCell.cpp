/*
 * Lists a look's clothes under its name and draws each as a thumbnail that follows ownership. The
 * section hands the profiles to its container, whose cells each hold one garment. Both the first
 * display and every owned-clothes event go through RefreshOwnership, which asks the inventory and
 * passes the answer to the virtual ShowOwnership. That is where the card variant adds its own
 * colours.
 */
#include "game/home/collections/screens/CollectionDetailCell.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "content/assets/AsyncSprite.h"
#include "data/player/InventoryState.h"
#include "data/profiles/ClothesProfile.h"
#include "data/profiles/ProfileManager.h"
#include "game/closet/screens/ClothingPopup.h"
#include "game/home/records/CollectionProfile.h"
#include "host/base/Type.h"
#include "host/device/Device.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"
#include "ui/scroll/CellContainer.h"

namespace Quorvel::Game {

void CollectionDetailCell::Describe(Type<CollectionDetailCell>& type)
{
    type.Base<BaseGameMenuCell>()
        .Field("headerTitle", &CollectionDetailCell::_headerTitle)
        .Field("items", &CollectionDetailCell::_items);
}

void CollectionDetailCell::Initialize(BaseMenuView* view, const CellData& data)
{
    BaseGameMenuCell::Initialize(view, data);
    const auto look = data.As<std::shared_ptr<CollectionLookData>>();
    SetLabel(_headerTitle, look->Name);
    _items->Initialize(view);
    // A cell that stayed would not be initialized again, and it has let go of its picture.
    _items->UpdateList(std::vector<CellData>());
    // Lists CollectableClothes alone, the same ids that CollectionCharacterCell counts for its
    // progress.
    _items->UpdateList(Systems().GetProfileManager().GetProfiles<ClothesProfile>(look->CollectableClothes));
}

void CollectionDetailCell::OnUnregistered()
{
    // Passed on to the container, so that the item cells let go of their thumbnails as well.
    _items->Unregister();
}

void CollectionThumbCell::Describe(Type<CollectionThumbCell>& type)
{
    using Self = CollectionThumbCell;
    type.Base<BaseGameMenuCell>()
        .Field("thumbnail", &Self::_thumbnail)
        .Field("collectedBadge", &Self::_collectedBadge)
        .Field("unownedTint", &Self::_unownedTint)
        .Method("OnClicked", &Self::OnClicked);
}

void CollectionThumbCell::Initialize(BaseMenuView* view, const CellData& data)
{
    BaseGameMenuCell::Initialize(view, data);
    // Has to be set before RefreshOwnership, which looks up this garment's id.
    _item = data.As<std::shared_ptr<ClothesProfile>>();
    _thumbnail->Show(Format(GameResource::Clothes.SpriteName, _item->ProfileId));
    RefreshOwnership();
    SubscribeToGameEvent(&CollectionThumbCell::OnOwnedClothesUpdated);
}

void CollectionThumbCell::RefreshOwnership()
{
    // Asks the inventory afresh instead of reading the event, so one event may concern other
    // garments without harm to this cell.
    ShowOwnership(Systems().GetGameState().Inventory().IsClothItemOwned(_item->ProfileId));
}

void CollectionThumbCell::ShowOwnership(bool isOwned)
{
    _collectedBadge->SetActive(isOwned);
    // Both states write the colour, because a garment earned while the cell is on screen has to
    // lose its tint.
    _thumbnail->GetImage()->SetColor(isOwned ? Color::White() : _unownedTint);
}

void CollectionThumbCell::OnUnregistered()
{
    _thumbnail->UnloadSprite();
}

// Opens the same popup whether or not the garment is owned.
void CollectionThumbCell::OnClicked()
{
    Systems().GetUI().GetMenuManager().OpenMenu<ClothingPopup>()->Setup(*_item, true);
}

void CollectionDetailItemCell::Describe(Type<CollectionDetailItemCell>& type)
{
    using Self = CollectionDetailItemCell;
    // Names CollectionThumbCell as the base, where the thumbnail, badge, tint and OnClicked are
    // described.
    type.Base<CollectionThumbCell>()
        .Field("background", &Self::_background)
        .Field("debugIdLabel", &Self::_debugIdLabel)
        .Field("borderActiveColor", &Self::_borderActiveColor)
        .Field("borderInactiveColor", &Self::_borderInactiveColor)
        .Field("backgroundActiveColor", &Self::_backgroundActiveColor)
        .Field("backgroundInactiveColor", &Self::_backgroundInactiveColor);
}

void CollectionDetailItemCell::Initialize(BaseMenuView* view, const CellData& data)
{
    // Goes first because it sets the _item used below. It also calls this class's ShowOwnership,
    // so that override must not rely on anything done later in this method.
    CollectionThumbCell::Initialize(view, data);
    // The label is filled in every build, but shown only in a debug one.
    _debugIdLabel->GetNode().SetActive(Device::IsDebugBuild());
    SetLabel(_debugIdLabel, _item->ProfileId);
}

void CollectionDetailItemCell::ShowOwnership(bool isOwned)
{
    // The base still handles the badge and the tint; without this call only the card's colours
    // would change.
    CollectionThumbCell::ShowOwnership(isOwned);
    _background->SetColor(isOwned ? _backgroundActiveColor : _backgroundInactiveColor);
    _background->SetBorderColor(isOwned ? _borderActiveColor : _borderInactiveColor);
}

} // namespace Quorvel::Game
