/*
 * Shows one reward of a popup as a picture, with an amount and a collected mark where they apply.
 * Initialize keeps the cell's data, and the later queries and the tap on the cell work from that
 * copy. Garment profiles are looked up only when needed, and both places that do so first check
 * that the game's systems exist.
 */
#include "ui/widgets/rewards/RewardCell.h"

#include "app/GameSystemProvider.h"
#include "content/assets/AsyncSprite.h"
#include "data/profiles/ClothesProfile.h"
#include "data/profiles/ProfileManager.h"
#include "data/profiles/ProfileUtility.h"
#include "game/closet/screens/ClothingPopup.h"
#include "host/base/Type.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"
#include "ui/widgets/resources/ResourceLabel.h"

namespace Quorvel::Game {

void RewardCell::Describe(Type<RewardCell>& type)
{
    type.Base<BaseGameMenuCell>()
        .Field("resourceLabel", &RewardCell::_resourceLabel)
        .Field("image", &RewardCell::_image)
        .Field("collectedGO", &RewardCell::_collectedGO)
        .Field("overlay", &RewardCell::_overlay)
        .Field("canvas", &RewardCell::_canvas)
        .Method("OpenClothingPopup", &RewardCell::OpenClothingPopup);
}

std::string RewardCell::GetAtlasSpriteNameFromResourceName(std::string_view resourceName)
{
    for (const GameResource* kind : {&GameResource::Gems, &GameResource::Stamina, &GameResource::GachaCoins})
        if (kind->Name == resourceName)
            return kind->AtlasSpriteName;
    // Any other name, clothes included, falls back to the coin sprite.
    return GameResource::Coins.AtlasSpriteName;
}

void RewardCell::Initialize(BaseMenuView* view, const CellData& data)
{
    BaseGameMenuCell::Initialize(view, data);
    // Stored before RefreshCell, which takes the picture's address from this field.
    _data = data.As<RewardCellData>();
    GetNode().SetName("RewardCell-" + _data.Name);
    RefreshCell(_data);

    // A single reward shows no number: an amount of 1 hides the label, and 2 shows it. The sprite
    // name is needed only in the second case.
    _resourceLabel->GetNode().SetActive(_data.Amount > 1);
    if (_data.Amount > 1)
        _resourceLabel->Initialize(GetAtlasSpriteNameFromResourceName(_data.Name), _data.Amount);
}

void RewardCell::RefreshCell(const RewardCellData& data)
{
    SetOverlayActive(false);
    _collectedGO->SetActive(data.Collected);
    _image->Show(_data.SpriteAddress);
}

Image& RewardCell::GetIcon() const
{
    return *_image->GetImage();
}

bool RewardCell::CanFold() const
{
    // The name is tested first, so ClothId is looked up only for clothes. A garment without a
    // profile cannot fold, nor can a body part.
    if (_data.Name != GameResource::Clothes.Name || !HasSystems())
        return false;
    const auto item = Systems().GetProfileManager().GetProfile<ClothesProfile>(_data.ClothId);
    return item && !ProfileUtility::IsBodyPart(*item);
}

void RewardCell::OpenClothingPopup()
{
    if (!_data.DetailView || !HasSystems())
        return;
    const auto popup = Systems().GetUI().GetMenuManager().OpenMenu<ClothingPopup>();
    // The popup is open by now, so an id without a profile still has to fill it, from the cell's
    // own name and picture.
    if (const auto item = Systems().GetProfileManager().GetProfile<ClothesProfile>(_data.ClothId))
        popup->Setup(*item, false);
    else
        popup->Setup(_data.Name, _data.SpriteAddress, _data.IsMinivoting);
}

} // namespace Quorvel::Game
