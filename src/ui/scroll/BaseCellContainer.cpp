/*
 * Checks its cell template on creation, attaches to a view once and fills cells with data.
 * Initialize fixes the view that Fill later passes to the cells, or leaves it null for use without
 * one.
 */
#include "ui/scroll/BaseCellContainer.h"

#include "host/assets/AssetStore.h"
#include "host/base/Log.h"
#include "host/base/Type.h"
#include "host/scene/SceneFile.h"
#include "ui/menus/BaseMenuCell.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

void BaseCellContainer::Describe(Type<BaseCellContainer>& type)
{
    type.Base<BaseCellProvider>()
        .Field("providerName", &BaseCellContainer::_name)
        .Field("cellTemplate", &BaseCellContainer::_cellTemplate);
}

void BaseCellContainer::OnCreate()
{
    BaseCellProvider::OnCreate();
    // Now, and not on the day when the list first has something in it.
    if (!AssetStore::Exists<SceneFile>(_cellTemplate))
        Log::Fault(GetNode().Path() + ": there is no cell template \"" + _cellTemplate + "\".");
}

void BaseCellContainer::Initialize(BaseMenuView* view)
{
    // Only the first call counts: a later view is ignored, and the flag is up before OnReady runs.
    if (std::exchange(_isReady, true))
        return;
    _view = view;
    OnReady();
}

std::string BaseCellContainer::Name() const
{
    return _name.empty() ? GetNode().Name() : _name;
}

BaseMenuCell* BaseCellContainer::CellOf(Node* instance) const
{
    if (auto* cell = instance ? instance->GetComponent<BaseMenuCell>() : nullptr)
        return cell;
    Log::Fault(GetNode().Path() + ": \"" + _cellTemplate + "\" did not make a cell.");
    // A node without a cell is destroyed here, so callers get null and have nothing to clean up.
    if (instance)
        instance->DestroyImmediate();
    return nullptr;
}

void BaseCellContainer::Fill(BaseMenuCell& cell, int index, const CellData& item)
{
    Guarded([&] {
        if (_view)
            cell.InitializeAndRegister(_view, item);
        else
            cell.InitializeWithoutView(item);
    });
    // Runs over a copy, so an action may change the list of setup actions; one added now first
    // runs at the next Fill.
    for (const SetupAction& action : std::vector(_customSetupActions))
        Guarded([&] { action(index, cell, item); });
}

} // namespace Quorvel::Game
