/*
 * Shows a long list through a ring of cells in which value i belongs to slot i modulo the ring's
 * size, so a scroll by one row changes only the cells that left at one end. MoveRing picks the
 * first value from the window's position and adds cells if too few cover it; UpdateCellRanges then
 * hands each loaded cell its index and contents. The layout group places the cells by that index.
 * The ring grows but does not shrink.
 */
#include "ui/scroll/DynamicCellContainer.h"

#include "host/assets/AssetStore.h"
#include "host/base/Numbers.h"
#include "host/base/Type.h"
#include "host/ui/Canvas.h"
#include "ui/menus/BaseMenuCell.h"
#include "ui/scroll/ScrollRectWrapper.h"

namespace Quorvel::Game {

namespace {

// Above the window, if there are cells to spare.
constexpr int LoadMarginRows = 2;

template <class T>
T& GetOrAdd(Node& node)
{
    T* component = node.GetComponent<T>();
    return component ? *component : node.AddComponent<T>();
}

} // namespace

void DynamicCell::Describe(Type<DynamicCell>& type)
{
    type.Base<Component>();
}

BaseMenuCell* DynamicCell::GameCell() const
{
    return GetComponent<BaseMenuCell>();
}

void DynamicCell::SetIndex(int index)
{
    // A refill at the same index leaves the layout alone.
    if (std::exchange(_index, index) != index)
        Layout::MarkDirty(GetNode());
}

void DynamicCell::ToggleVisible(bool isVisible)
{
    auto& group = GetOrAdd<CanvasGroup>(GetNode());
    group.SetAlpha(isVisible ? 1 : 0);
    group.SetBlocksTouches(isVisible);
}

void DynamicCellContainer::Describe(Type<DynamicCellContainer>& type)
{
    type.Base<BaseCellContainer>()
        .Field("scrollRect", &DynamicCellContainer::_scrollRect)
        .Field("layoutGroup", &DynamicCellContainer::_layoutGroup)
        .Field("maxCells", &DynamicCellContainer::_maxCells);
}

void DynamicCellContainer::OnCreate()
{
    BaseCellContainer::OnCreate();
    if (!_layoutGroup)
        _layoutGroup = GetComponent<DynamicLayoutGroup>();
    if (!_scrollRect)
        _scrollRect = GetComponentInParent<ScrollRectWrapper>();
    // The list may move after this component's own late update, and the frame must not show the gap.
    _scrollRect->OnValueChanged() += {this, [this](Vec2) { CoverWindow(); }};
}

void DynamicCellContainer::OnReady()
{
    InstantiateCells(_maxCells);
}

void DynamicCellContainer::InstantiateCells(int count)
{
    for (int slot = RingSize(); slot < count; ++slot) {
        // The slot exists before its load starts, so OnCellLoaded can write to it, and a further
        // call does not ask for the same cell twice.
        _cellList.emplace_back();
        AssetStore::Instantiate(CellTemplate(), &GetNode()).OnCompleted({this, [this, slot](const AssetHandle& load) {
                                                                             OnCellLoaded(slot, load.Instance());
                                                                         }});
    }
}

void DynamicCellContainer::OnCellLoaded(int slot, Node* instance)
{
    BaseMenuCell* cell = CellOf(instance);
    if (!cell)
        return;
    _cellList[slot] = &GetOrAdd<DynamicCell>(*instance);
    // A new cell's index of -1 matches no value, so this fills it and leaves cells that are
    // already right untouched.
    UpdateCellRanges(false);
}

void DynamicCellContainer::UpdateList(std::vector<CellData> list, bool resetScrollToTop)
{
    _values = std::move(list);
    _layoutGroup->SetMaxCells(Count());
    if (resetScrollToTop) {
        _scrollRect->StopMovement();
        _scrollRect->SetNormalizedPosition({0, 1});
    } else {
        // The content must have the new list's size before its normalized position is read; 0 is
        // the bottom and 1 the top.
        Layout::Update();
        // A shorter list would leave the window on nothing until it had sprung back.
        if (_scrollRect->VerticalNormalizedPosition() < 0 || !_scrollRect->View().VScrollingNeeded())
            _scrollRect->SetVerticalNormalizedPosition(0);
    }
    MoveRing();
    // Forced, because the same index may now stand for another value.
    UpdateCellRanges(true);
    OnListUpdated();
}

void DynamicCellContainer::CoverWindow()
{
    // The size is compared too: a larger ring changes which slot a value belongs to, even if the
    // first value stays.
    const std::pair before(_firstValueIndex, RingSize());
    MoveRing();
    if (before != std::pair(_firstValueIndex, RingSize()))
        UpdateCellRanges(false);
}

void DynamicCellContainer::MoveRing()
{
    if (!IsReady())
        return;
    const ScrollView& scroll = _scrollRect->View();
    const Rect window = scroll.ViewRect().LocalRect();
    const float gridTop = scroll.GetRectTransformBounds(&_layoutGroup->GetNode()).Max.y;
    const int columns = _layoutGroup->Columns();
    const int needed = std::min(_layoutGroup->RowsSpanning(window.Height()) * columns, Count());
    InstantiateCells(needed);

    const int firstVisible = _layoutGroup->FirstRowIn(gridTop - window.Max.y, gridTop - window.Min.y) * columns;
    // The ring is at least `needed` long by now. With 3 columns, a ring of 27 and 15 needed, 6
    // cells are spare above; if the first visible value is 12, the ring starts at 6. The clamp
    // below stops it at the list's end, or at 0 for a list shorter than the ring.
    const int spareAbove = std::min((RingSize() - needed) / 2, LoadMarginRows * columns);
    _firstValueIndex = std::clamp(firstVisible - spareAbove, 0, std::max(Count() - RingSize(), 0));
}

void DynamicCellContainer::UpdateCellRanges(bool refillAll)
{
    for (int slot = 0; slot < RingSize(); ++slot) {
        DynamicCell* cell = _cellList[slot];
        // The one index in the ring's range that falls on this slot. With 5 slots and first value
        // 7, slot 2 takes 7 and slot 1 takes 11. The difference is often negative, where a plain %
        // would give a negative remainder.
        const int index = _firstValueIndex + Modulo(slot - _firstValueIndex, RingSize());
        if (!cell || (cell->Index() == index && !refillAll))
            continue;
        cell->SetIndex(index);
        UpdateCellContent(*cell);
    }
}

void DynamicCellContainer::UpdateCellContent(DynamicCell& cell)
{
    const int index = cell.Index();
    // A ring longer than the list has indices past its end, and those cells are hidden.
    cell.ToggleVisible(index < Count());
    if (index < Count())
        Fill(*cell.GameCell(), index, ItemAt(index));
}

CellData DynamicCellContainer::ItemAt(int index) const
{
    return index >= 0 && index < Count() ? _values[index] : CellData();
}

BaseMenuCell* DynamicCellContainer::CellAt(int index) const
{
    if (index < 0 || index >= Count() || _cellList.empty())
        return nullptr;
    // The slot may hold another value: in a ring of 5 that starts at 7, value 2 maps to the slot
    // showing 7, so the result is null.
    const DynamicCell* cell = _cellList[index % RingSize()];
    return cell && cell->Index() == index ? cell->GameCell() : nullptr;
}

} // namespace Quorvel::Game
