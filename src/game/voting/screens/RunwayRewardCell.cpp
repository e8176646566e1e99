/*
 * Shows one prize with its icon, score, amount and collected state, and opens a clothing popup for
 * it on request. Initialize copies the cell data into _data, since OpenClothingPopup needs the
 * same values long after the cell was filled.
 */
#include "game/voting/screens/RunwayRewardCell.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "content/assets/AsyncSprite.h"
#include "data/player/InventoryState.h"
#include "data/profiles/ClothesProfile.h"
#include "data/profiles/ProfileManager.h"
#include "game/closet/screens/ClothingPopup.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

void RunwayRewardCell::Describe(Type<RunwayRewardCell>& type)
{
    using Self = RunwayRewardCell;
    type.Base<BaseGameMenuCell>()
        .Field("collectedMark", &Self::_collectedMark)
        .Field("overlay", &Self::_overlay)
        .Field("icon", &Self::_icon)
        .Field("score", &Self::_score)
        .Field("scoreLabel", &Self::_scoreLabel)
        .Field("amountLabel", &Self::_amountLabel)
        .Method("OpenClothingPopup", &Self::OpenClothingPopup);
}

void RunwayRewardCell::Initialize(BaseMenuView* view, const CellData& data)
{
    BaseGameMenuCell::Initialize(view, data);
    _data = data.As<RunwayRewardCellData>();
    _collectedMark->SetActive(_data.Collected);
    _overlay->SetActive(_data.Collected);
    // A score that isn't above NoScore marks a prize without one, so its badge is hidden although
    // the label is still filled.
    _score->SetActive(_data.Score > ClothingPopup::NoScore);
    // One decimal is always shown, so a score of 4 reads 4.0.
    _scoreLabel->SetText(Format("{0:F1}", _data.Score));
    // An amount of 0 hides the label with its gem icon.
    _amountLabel->GetNode().SetActive(_data.Amount > 0);
    _amountLabel->SetText(Format("<sprite name=\"gems\" color=#000000>{0}", _data.Amount));
    _icon->Show(_data.SpriteAddress);
}

void RunwayRewardCell::OpenClothingPopup()
{
    const auto popup = Systems().GetUI().GetMenuManager().OpenMenu<ClothingPopup>();
    // A prize with a clothes profile opens with the garment and whether the player owns it. For
    // any other prize the popup gets just the name, picture and score from the cell data.
    if (const auto item = Systems().GetProfileManager().GetProfile<ClothesProfile>(_data.ClothId))
        popup->Setup(*item, _data.Score, Systems().GetGameState().Inventory().IsClothItemOwned(item->ProfileId));
    else
        popup->Setup(_data.RewardName, _data.SpriteAddress, _data.Score);
}

} // namespace Quorvel::Game
