#pragma once

#include "ui/scroll/CellContainer.h"

namespace Quorvel::Game {

class SnappedScroll;

/// Turns a cell container's list into the pages of the SnappedScroll on its node, each with a pagination dot.
class SnappedScrollContainer : public QuorBehaviour
{
public:
    static void Describe(Type<SnappedScrollContainer>& type);

    Signal<int, BaseMenuCell&> OnCellAdded;
    Signal<> OnListUpdated;

    void Initialize(BaseMenuView* view);
    /// Lists are given to this.
    CellContainer& Cells() const { return *_cellContainer; }
    /// A negative index is the first page; one past the last does nothing.
    void GoToCell(int index);

private:
    SnappedScroll& Scroll() const;
    void AddPaginationAndInsertCell(std::shared_ptr<SceneFile> cellFile, int index, Action<Node&> done);
    void HandleCellAdded(int index, BaseMenuCell& cell) { OnCellAdded(index, cell); }
    void HandleListUpdated();

    Handle<CellContainer> _cellContainer;
};

} // namespace Quorvel::Game
