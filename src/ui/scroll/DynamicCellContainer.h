#pragma once

#include "ui/scroll/BaseCellContainer.h"
#include "ui/scroll/DynamicLayoutGroup.h"

namespace Quorvel::Game {

class ScrollRectWrapper;

/// Sits beside a recycled cell and says which value's place it takes. The container adds it where the file has none.
class DynamicCell : public Component, public IRepositionableScrollElement
{
public:
    static void Describe(Type<DynamicCell>& type);

    BaseMenuCell* GameCell() const;
    int Index() const override { return _index; }
    void SetIndex(int index);
    /// An invisible cell stays active and in its place, and cannot be touched.
    void ToggleVisible(bool isVisible);

private:
    int _index = -1;
};

/// Shows a long, vertical list with a small ring of cells, which are moved and refilled as it scrolls.
///
/// Unless the file names others, it uses the DynamicLayoutGroup on its node and the nearest ScrollRectWrapper. It makes
/// `maxCells` cells, or more if the window needs them; spare ones stand ready just outside it.
class DynamicCellContainer : public BaseCellContainer
{
public:
    static void Describe(Type<DynamicCellContainer>& type);

    /// Refills every cell and raises OnListUpdated. Cells that are still loading are filled when they come.
    void UpdateList(std::vector<CellData> list, bool resetScrollToTop = false);
    template <class List>
    void UpdateList(const List& list, bool resetScrollToTop = false)
    {
        UpdateList(Boxed(list), resetScrollToTop);
    }

    int Count() const override { return static_cast<int>(_values.size()); }
    CellData ItemAt(int index) const override;
    BaseMenuCell* CellAt(int index) const override;

protected:
    void OnCreate() override;
    void OnReady() override;
    void OnLateUpdate() override { CoverWindow(); }

private:
    int RingSize() const { return static_cast<int>(_cellList.size()); }
    void InstantiateCells(int count);
    void OnCellLoaded(int slot, Node* instance);
    void CoverWindow();
    void MoveRing();
    void UpdateCellRanges(bool refillAll);
    void UpdateCellContent(DynamicCell& cell);

    Handle<ScrollRectWrapper> _scrollRect;
    Handle<DynamicLayoutGroup> _layoutGroup;
    int _maxCells = 1;
    std::vector<CellData> _values;
    /// The ring holds the values from this one on; value i is shown by the cell in slot i modulo the ring's size.
    int _firstValueIndex = 0;
    /// Null while a slot's cell is loading.
    std::vector<Handle<DynamicCell>> _cellList;
};

} // namespace Quorvel::Game
