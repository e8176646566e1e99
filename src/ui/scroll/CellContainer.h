#pragma once

#include "core/containers/OrderedDictionary.h"
#include "core/containers/OrderedSet.h"
#include "ui/scroll/BaseCellContainer.h"

#include <deque>

namespace Quorvel::Host {
class SceneFile;
}

namespace Quorvel::Game {

/// Shows a list with one cell for each item; CellData says which items are the same. The cell of an item that stays is
/// only refreshed: neither moved nor initialized again. Those of items that leave are kept, inactive, for new items.
class CellContainer : public BaseCellContainer
{
public:
    /// Builds the cell's file at an index, wherever it likes, and hands the new node back.
    using PlacementAction = Action<std::shared_ptr<SceneFile>, int, Action<Node&>>;

    static void Describe(Type<CellContainer>& type);

    /// With the item's index, after its cell has been initialized.
    Signal<int, BaseMenuCell&> OnCellAdded;
    /// After OnListUpdated, if the update gave any cell an item. Both may be raised inside UpdateList.
    Signal<> OnAllCellsLoaded;

    using BaseCellContainer::Initialize;
    void Initialize(BaseMenuView* view, PlacementAction overrideAddAction);

    /// A list may be given before the container is initialized, and again while cells are loading.
    void UpdateList(const std::vector<CellData>& list);
    template <class List>
    void UpdateList(const List& list)
    {
        UpdateList(Boxed(list));
    }

    /// These take a cell away and leave the list as it is. The index counts the cells in the order they came.
    void Remove(int index);
    void RemoveItem(const CellData& item);

    /// Every cell leaves the view, or joins one if it has none.
    void Unregister();
    void RegisterUpdatedCells(BaseMenuView* view);

    int Count() const override { return _valueList.Count(); }
    int GetIndexOf(const CellData& item) const override { return _valueList.IndexOf(item.Key()); }
    /// Empty until there are that many cells.
    CellData ItemAt(int index) const override;
    CellData ListedItemAt(int index) const override;
    BaseMenuCell* CellAt(int index) const override;

protected:
    void OnReady() override;

private:
    void CreateMissingCells();
    BaseMenuCell* TakeFromPool();
    void LoadCell(const std::string& key);
    void OnLoaded(const std::string& key, Node* instance);
    void AddCell(const std::string& key, BaseMenuCell& cell);
    void MoveIntoPlace(Node& node, int index) const;
    void RemoveCell(const std::string& key);
    void Pool(BaseMenuCell& cell);
    void FinishUpdate();

    OrderedDictionary<std::string, CellData> _valueList;
    OrderedDictionary<std::string, Handle<BaseMenuCell>> _cellList;
    /// Keys with a load under way, whether or not they are still in the list.
    OrderedSet<std::string> _cellsLoading;
    std::deque<Handle<BaseMenuCell>> _cellPool;
    PlacementAction _overrideAddAction;
    int _placementsUnderWay = 0;
    bool _isUpdating = false;
    bool _hasAddedCells = false;
};

} // namespace Quorvel::Game
