#pragma once

#include "ui/menus/BaseGameMenuCell.h"
#include "ui/widgets/rewards/RewardCellData.h"

namespace Quorvel::Game {

class AsyncSprite;

/// One prize of a runway challenge, and the score that can win it.
class RunwayRewardCell final : public BaseGameMenuCell
{
public:
    static void Describe(Type<RunwayRewardCell>& type);

    void Initialize(BaseMenuView* view, const CellData& data) override;

private:
    void OpenClothingPopup();

    Handle<Node> _collectedMark;
    Handle<Node> _overlay;
    Handle<AsyncSprite> _icon;
    Handle<Node> _score;
    Handle<Label> _scoreLabel;
    Handle<Label> _amountLabel;
    RunwayRewardCellData _data;
};

} // namespace Quorvel::Game
