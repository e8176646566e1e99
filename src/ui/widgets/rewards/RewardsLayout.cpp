/*
 * Turns reward records into cells that may arrive after the call. Initialize lets go of the old
 * cells and requests new ones through Add, and a cell joins _orderedCells only once it is
 * initialized and registered.
 */
#include "ui/widgets/rewards/RewardsLayout.h"

#include "host/base/Log.h"
#include "host/base/Type.h"
#include "ui/menus/BaseMenuView.h"
#include "ui/widgets/rewards/RewardCell.h"

namespace Quorvel::Game {

void RewardsLayout::Describe(Type<RewardsLayout>& type)
{
    type.Base<OrderedCellLayout>().Field("cellAsset", &RewardsLayout::_cellAsset);
}

void RewardsLayout::Initialize(BaseMenuView* view, const std::vector<RewardCellData>& data)
{
    // The old cells must leave the view they were registered with, so this comes before _view
    // changes.
    for (RewardCell* cell : std::exchange(_orderedCells, {}))
        if (cell)
            cell->Unregister(_view);
    ClearCells();

    _view = view;
    for (const RewardCellData& record : data)
        if (record.Amount > 0)
            Add(record);
}

void RewardsLayout::AddTrophy()
{
    Add({.Name = RewardCellData::TrophyName, .SpriteAddress = "Icons.Resource.Trophy"});
}

void RewardsLayout::Add(const RewardCellData& record)
{
    // The record is captured by value, since the caller's list may be gone when the cell arrives.
    const auto fill = [this, record](Node& node) {
        const Handle<RewardCell> cell = node.GetComponent<RewardCell>();
        try {
            cell->InitializeAndRegister(_view, record);
        } catch (...) {
            if (record.ClothId != 0)
                Log::Error("Failed to load clothes cell!");
            throw;
        }
        _orderedCells.push_back(cell);
    };
    LoadCell(_cellAsset, {this, fill});
}

} // namespace Quorvel::Game
