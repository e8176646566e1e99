#pragma once

#include "ui/widgets/resources/OrderedCellLayout.h"
#include "ui/widgets/rewards/RewardCellData.h"

namespace Quorvel::Game {

class BaseMenuView;
class RewardCell;

/// A popup's rewards. Its node is a row or a grid, which QuorResourceAnimator can then collect.
class RewardsLayout final : public OrderedCellLayout
{
public:
    static void Describe(Type<RewardsLayout>& type);

    /// Replaces what it shows. A record without a positive amount gets no cell.
    void Initialize(BaseMenuView* view, const std::vector<RewardCellData>& data);
    void AddTrophy();

    /// Those that have arrived so far.
    const std::vector<Handle<RewardCell>>& OrderedCells() const { return _orderedCells; }

private:
    void Add(const RewardCellData& record);

    std::string _cellAsset = "UI.Cells.RewardCell";
    Handle<BaseMenuView> _view;
    std::vector<Handle<RewardCell>> _orderedCells;
};

} // namespace Quorvel::Game
