/*
 * Decides when the detail card opens or closes and where it grows from. Initialize stores the
 * view, the current item and the callbacks, and has to come before Toggle. Toggle finds the list
 * cell of the item and hands it to Open or Close, which pass its shape on to the card. The card
 * plays the animation and receives the callback for its end.
 */
#include "ui/widgets/panels/ExpandableCellController.h"

#include "host/base/Type.h"
#include "host/ui/Canvas.h"
#include "ui/menus/BaseMenuView.h"
#include "ui/menus/CellProvider.h"
#include "ui/widgets/panels/IExpandableCell.h"
#include "ui/widgets/utility/SceneObjectUtility.h"

namespace Quorvel::Game {

void ExpandableCellController::Describe(Type<ExpandableCellController>& type)
{
    type.Base<QuorBehaviour>()
        .Field("cell", &ExpandableCellController::_cell)
        .Field("cellCollapseAnchor", &ExpandableCellController::_cellCollapseAnchor)
        .Field("rootCG", &ExpandableCellController::_rootCG);
}

void ExpandableCellController::Initialize(BaseMenuView* view, CellData data, Action<> onExpand, Action<> onCollapse,
                                          Action<bool> toggleValueChanged)
{
    _view = view;
    // This item counts as already shown, so a Toggle to an equal one does nothing.
    _currentData = std::move(data);
    _onExpand = std::move(onExpand);
    _onCollapse = std::move(onCollapse);
    _onValueChanged = std::move(toggleValueChanged);
}

void ExpandableCellController::Toggle(const CellData& newData, const ICellProvider* cellContainer, bool instant)
{
    if (newData == _currentData)
        return;
    // The old item is kept because closing needs its cell, and the new, empty item has none. The
    // current item changes before the callbacks run, so a nested Toggle to the same item returns
    // at once.
    const CellData previous = std::exchange(_currentData, newData);
    const auto cellFor = [&](const CellData& item) {
        return cellContainer ? cellContainer->GetCellFor(item) : nullptr;
    };
    if (newData.IsEmpty()) {
        Close(cellFor(previous));
        _onValueChanged(false);
    } else {
        if (_rootCG)
            _rootCG->GetNode().SetActive(true);
        _onValueChanged(true);
        Open(cellFor(newData), instant);
    }
}

void ExpandableCellController::Unregister()
{
    if (_cell)
        _cell->Unregister(_view);
}

void ExpandableCellController::Open(BaseMenuCell* source, bool instant)
{
    auto* card = GetCell<IExpandableCell>();
    if (!card)
        return;
    // The card gets its item before it is laid out or asked for a picture.
    _cell->InitializeAndRegister(_view, _currentData);

    // A missing source also ends up below, as the cast of a null pointer is null.
    if (const auto* overlayable = dynamic_cast<IOverlayableCell*>(source); overlayable && !instant) {
        const auto* pictured = dynamic_cast<IThumbnailCell*>(source);
        card->OverlayOnCell(overlayable->OverlayableRect(), pictured ? pictured->Thumbnail() : nullptr,
                            overlayable->OverlayableRadius());
        card->Expand(_onExpand);
        return;
    }

    card->LoadSprite();
    card->ExpandInstant();
    // There was no cell to grow from, but the view blocks touches until it hears of the end.
    if (!instant)
        _onExpand();
}

void ExpandableCellController::Close(BaseMenuCell* source)
{
    auto* card = GetCell<IExpandableCell>();
    if (!card)
        return;
    // Without a cell the anchor stays where it was last put, and the card shrinks to that place.
    if (source) {
        SceneObjectUtility::CopyPropertiesFrom(*_cellCollapseAnchor, source->GetNode());
        SceneObjectUtility::SetAnchorsToBounds(*_cellCollapseAnchor);
    }
    const auto* overlayable = dynamic_cast<IOverlayableCell*>(source);
    card->Collapse(*_cellCollapseAnchor, _onCollapse, overlayable ? overlayable->OverlayableRadius() : Vec4(0));
    // The card leaves the view at once, while it is still shrinking; the collapse callback comes
    // only at the end of the animation.
    Unregister();
}

} // namespace Quorvel::Game
