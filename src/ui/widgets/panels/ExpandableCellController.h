#pragma once

#include "core/model/QuorBehaviour.h"
#include "ui/menus/BaseMenuCell.h"

namespace Quorvel::Host {
class CanvasGroup;
}

namespace Quorvel::Game {

class ICellProvider;

/// Grows a list cell into a detail card laid over the list, and shrinks it back.
class ExpandableCellController final : public QuorBehaviour
{
public:
    static void Describe(Type<ExpandableCellController>& type);

    /// The first two callbacks come when an animation has ended, the third at once, with whether a card is wanted.
    void Initialize(BaseMenuView* view, CellData data, Action<> onExpand, Action<> onCollapse,
                    Action<bool> toggleValueChanged);
    /// Shows the card for the item, or closes it for an empty one. The list is where the item's cell is found; only an
    /// instant opening does without.
    void Toggle(const CellData& newData, const ICellProvider* cellContainer, bool instant = false);
    void Unregister();

    template <class T>
    T* GetCell() const
    {
        return dynamic_cast<T*>(_cell.Get());
    }

private:
    void Open(BaseMenuCell* source, bool instant);
    void Close(BaseMenuCell* source);

    /// Also an IExpandableCell.
    Handle<BaseMenuCell> _cell;
    Handle<Node> _cellCollapseAnchor;
    Handle<CanvasGroup> _rootCG;
    Handle<BaseMenuView> _view;
    Action<> _onExpand;
    Action<> _onCollapse;
    Action<bool> _onValueChanged;
    CellData _currentData;
};

} // namespace Quorvel::Game
