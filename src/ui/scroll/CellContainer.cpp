/*
 * Keeps one cell for each listed key, pooling the cells of items that left and giving them to
 * items that came. UpdateList stores the new list, pools unwanted cells, then fills the gaps from
 * the pool or through loads that end in OnLoaded. Both ways meet in AddCell, and FinishUpdate
 * raises the signals once no listed key is still loading. Cells and listeners may change the list
 * in the middle of this, so the steps look at the current lists again before they act.
 */
#include "ui/scroll/CellContainer.h"

#include "host/assets/AssetStore.h"
#include "host/base/Log.h"
#include "host/base/Type.h"
#include "host/scene/SceneFile.h"
#include "ui/menus/BaseMenuCell.h"

namespace Quorvel::Game {

void CellContainer::Describe(Type<CellContainer>& type)
{
    type.Base<BaseCellContainer>();
}

void CellContainer::Initialize(BaseMenuView* view, PlacementAction overrideAddAction)
{
    // Set before the base call, since becoming ready can start loads that already use the action.
    if (!IsReady())
        _overrideAddAction = std::move(overrideAddAction);
    Initialize(view);
}

void CellContainer::OnReady()
{
    CreateMissingCells();
}

void CellContainer::UpdateList(const std::vector<CellData>& list)
{
    _valueList.Clear();
    for (const CellData& item : list)
        _valueList.SetValue(item.Key(), item);
    _isUpdating = true;

    // A key whose cell was destroyed elsewhere is dropped too, so that CreateMissingCells gives it
    // a new one.
    for (const std::string& key : _cellList.Keys())
        if (!_valueList.ContainsKey(key) || !_cellList.GetOrDefault(key))
            RemoveCell(key);
    // Copied before new cells are made: those have just been filled and need no refresh.
    const std::vector<Handle<BaseMenuCell>> kept = _cellList.Values();
    if (IsReady())
        CreateMissingCells();
    for (const Handle<BaseMenuCell>& cell : kept)
        if (cell)
            Guarded([&] { cell->Refresh(); });
    FinishUpdate();
}

void CellContainer::CreateMissingCells()
{
    // A cell or a listener may give a new list meanwhile.
    for (const std::string& key : _valueList.Keys()) {
        // A key that left and came back during its load waits for that load instead of starting a
        // second.
        if (!IsAlive() || !_valueList.ContainsKey(key) || _cellList.ContainsKey(key) || _cellsLoading.Contains(key))
            continue;
        if (BaseMenuCell* pooled = TakeFromPool())
            AddCell(key, *pooled);
        else
            LoadCell(key);
    }
}

BaseMenuCell* CellContainer::TakeFromPool()
{
    BaseMenuCell* cell = nullptr;
    // The pop runs after the body, so the cell taken leaves the pool too, and handles to destroyed
    // cells are dropped on the way.
    for (; !cell && !_cellPool.empty(); _cellPool.pop_front())
        cell = _cellPool.front();
    return cell;
}

void CellContainer::LoadCell(const std::string& key)
{
    // Entered before the load starts, so that OnLoaded finds the key even if the load completes at
    // once.
    _cellsLoading.Add(key);
    if (!_overrideAddAction) {
        AssetStore::Instantiate(CellTemplate(), &GetNode()).OnCompleted({this, [this, key](const AssetHandle& load) {
                                                                             OnLoaded(key, load.Instance());
                                                                         }});
        return;
    }
    const auto placed = [this, key](Node& instance) {
        --_placementsUnderWay;
        OnLoaded(key, &instance);
    };
    AssetStore::Load<SceneFile>(CellTemplate())
        .OnCompleted({this, [this, key, placed](const AssetHandle& load) {
                          // The index counts cells and placements under way, not list positions:
                          // with 3 cells and 2 placements, the next one gets 5. `placed` lowers
                          // the counter before the cell is added, so none counts twice.
                          if (const auto file = load.Result<SceneFile>())
                              _overrideAddAction(file, _cellList.Count() + _placementsUnderWay++, {this, placed});
                          else
                              OnLoaded(key, nullptr);
                      }});
}

void CellContainer::OnLoaded(const std::string& key, Node* instance)
{
    // Removed after a failure as well, or the update would never finish. The next UpdateList then
    // tries that key again.
    _cellsLoading.Remove(key);
    if (BaseMenuCell* cell = CellOf(instance)) {
        if (_valueList.ContainsKey(key))
            AddCell(key, *cell);
        else
            Pool(*cell);
    }
    FinishUpdate();
}

void CellContainer::AddCell(const std::string& key, BaseMenuCell& cell)
{
    const int index = _valueList.IndexOf(key);
    const bool wasPooled = !cell.GetNode().ActiveSelf();
    MoveIntoPlace(cell.GetNode(), index);
    // Listed before it is filled, so that a new list given by a setup action can find and pool
    // this cell.
    _cellList.SetValue(key, &cell);
    _hasAddedCells = true;
    Fill(cell, index, CellData(_valueList.GetValue(key)));
    // Filling may have removed the key and pooled the cell again, which must then stay hidden.
    if (wasPooled && _cellList.ContainsKey(key))
        cell.GetNode().SetActive(true);
    OnCellAdded(index, cell);
}

// Behind the nearest earlier item that has a cell, else before all cells. Other children keep their places.
void CellContainer::MoveIntoPlace(Node& node, int index) const
{
    const auto isSibling = [&](const BaseMenuCell* cell) { return cell && cell->GetNode().Parent() == node.Parent(); };
    for (int earlier = index - 1; earlier >= 0; --earlier) {
        if (const BaseMenuCell* cell = CellAt(earlier); isSibling(cell)) {
            const int place = cell->GetNode().SiblingIndex();
            // Moving a node from in front shifts the others down by one. With the cell at 2, a
            // node at 5 goes to 3, but a node at 0 goes to 2.
            return node.SetSiblingIndex(place < node.SiblingIndex() ? place + 1 : place);
        }
    }
    int first = node.SiblingIndex();
    for (const auto& [key, cell] : _cellList)
        if (isSibling(cell))
            first = std::min(first, cell->GetNode().SiblingIndex());
    for (const BaseMenuCell* cell : _cellPool)
        if (isSibling(cell))
            first = std::min(first, cell->GetNode().SiblingIndex());
    node.SetSiblingIndex(first);
}

void CellContainer::FinishUpdate()
{
    const bool waiting =
        IsReady()
            ? std::ranges::any_of(_cellsLoading, [this](const std::string& key) { return _valueList.ContainsKey(key); })
            : !_valueList.IsEmpty();
    // The flags are cleared before the signals, so a listener that calls UpdateList starts an
    // update of its own.
    if (waiting || !std::exchange(_isUpdating, false))
        return;
    const bool added = std::exchange(_hasAddedCells, false);
    OnListUpdated();
    if (added)
        OnAllCellsLoaded();
}

void CellContainer::Remove(int index)
{
    // The key is copied because RemoveCell erases the entry that holds it.
    if (index >= 0 && index < _cellList.Count())
        RemoveCell(std::string(_cellList.GetItem(index).first));
}

void CellContainer::RemoveItem(const CellData& item)
{
    RemoveCell(item.Key());
}

void CellContainer::RemoveCell(const std::string& key)
{
    BaseMenuCell* cell = _cellList.GetOrDefault(key);
    _cellList.Remove(key);
    if (!cell)
        return;
    Pool(*cell);
    cell->Unregister();
}

void CellContainer::Pool(BaseMenuCell& cell)
{
    _cellPool.emplace_back(&cell);
    // AddCell also reads this state to tell that a cell must be activated again.
    cell.GetNode().SetActive(false);
    // Out of the way: a cell takes its place among its siblings for its index.
    cell.GetNode().SetAsLastSibling();
}

void CellContainer::Unregister()
{
    for (const Handle<BaseMenuCell>& cell : _cellList.Values())
        if (cell)
            cell->Unregister(View());
}

void CellContainer::RegisterUpdatedCells(BaseMenuView* view)
{
    for (const Handle<BaseMenuCell>& cell : _cellList.Values())
        if (cell && !cell->IsRegistered())
            cell->Register(view);
}

CellData CellContainer::ItemAt(int index) const
{
    // With five items and two cells, only indices 0 and 1 give an item.
    return index >= 0 && index < std::min(Count(), _cellList.Count()) ? _valueList.GetItem(index).second : CellData();
}

CellData CellContainer::ListedItemAt(int index) const
{
    return index >= 0 && index < Count() ? _valueList.GetItem(index).second : CellData();
}

BaseMenuCell* CellContainer::CellAt(int index) const
{
    // Goes through the key, since cells are stored in the order they came, not in list order.
    return index >= 0 && index < Count() ? _cellList.GetOrDefault(_valueList.GetItem(index).first).Get() : nullptr;
}

} // namespace Quorvel::Game
