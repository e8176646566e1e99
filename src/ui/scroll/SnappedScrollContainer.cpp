/*
 * Turns the cells of a container into pages of the pager on the same node. Initialize hands the
 * container a callback that builds each page, and hooks the container's signals so that this class
 * can pass them on to its own listeners. After a list update, inactive pages are taken out before
 * the pager is set up again and OnListUpdated goes out, so listeners find only the pages that
 * remain.
 */
#include "ui/scroll/SnappedScrollContainer.h"

#include "host/assets/AssetStore.h"
#include "host/base/Type.h"
#include "host/scene/SceneFile.h"
#include "ui/scroll/SnappedScroll.h"

namespace Quorvel::Game {

void SnappedScrollContainer::Describe(Type<SnappedScrollContainer>& type)
{
    type.Base<QuorBehaviour>().Field("cellContainer", &SnappedScrollContainer::_cellContainer);
}

SnappedScroll& SnappedScrollContainer::Scroll() const
{
    return *Handle(GetComponent<SnappedScroll>());
}

void SnappedScrollContainer::Initialize(BaseMenuView* view)
{
    Scroll().Setup(false);
    _cellContainer->OnListUpdated.AddOnce({this, &SnappedScrollContainer::HandleListUpdated});
    _cellContainer->OnCellAdded.AddOnce({this, &SnappedScrollContainer::HandleCellAdded});
    _cellContainer->Initialize(view, {this, &SnappedScrollContainer::AddPaginationAndInsertCell});
}

void SnappedScrollContainer::AddPaginationAndInsertCell(std::shared_ptr<SceneFile> cellFile, int index,
                                                        Action<Node&> done)
{
    SnappedScroll& scroll = Scroll();
    // The dot is made before the page, because the pager expects a toggle for each panel by the
    // time PlacePanel takes the new one in.
    if (scroll.Pagination())
        AssetStore::InstantiateNow(SnappedScroll::ToggleAddress, scroll.Pagination());
    Node& panel = cellFile->Instantiate(&scroll.Content());
    scroll.PlacePanel(panel, index);
    done(panel);
}

void SnappedScrollContainer::HandleListUpdated()
{
    // The container keeps spare cells inactive, which here would be blank pages.
    SnappedScroll& scroll = Scroll();
    // Goes from the back, so that a removal never shifts an index still to be visited.
    for (int index = scroll.NumberOfPanels() - 1; index >= 0; --index)
        if (!scroll.Content().Children()[index]->ActiveSelf())
            scroll.RemoveWithToggle(index);
    scroll.Setup(false);
    OnListUpdated();
}

void SnappedScrollContainer::GoToCell(int index)
{
    SnappedScroll& scroll = Scroll();
    // With four pages, -2 becomes 0 and is used, while 4 returns below. With no pages even 0
    // returns.
    index = std::max(index, 0);
    if (index >= scroll.NumberOfPanels())
        return;
    if (scroll.IsInitialized())
        scroll.GoToPanel(index);
    else
        scroll.SetStartingPanel(index);
}

} // namespace Quorvel::Game
