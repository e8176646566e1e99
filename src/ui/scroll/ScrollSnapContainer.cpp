/*
 * Passes a screen's requests on to the SnappedScroll beside it and keeps pages and pagination
 * toggles in step. A page and its toggle share a sibling index, and the scroll lays itself out
 * again only while their numbers match, so each change here touches both. Initialize must have
 * found the scroll before most calls; InvokeOnAwake lets a screen wait for that.
 */
#include "ui/scroll/ScrollSnapContainer.h"

#include "host/assets/AssetStore.h"
#include "host/base/Type.h"
#include "host/ui/Layout.h"

namespace Quorvel::Game {

void ScrollSnapContainer::Describe(Type<ScrollSnapContainer>& type)
{
    type.Base<QuorBehaviour>()
        .Method("GoToNext", &ScrollSnapContainer::GoToNext)
        .Method("GoToPrevious", &ScrollSnapContainer::GoToPrevious);
}

void ScrollSnapContainer::OnCreate()
{
    QuorBehaviour::OnCreate();
    Initialize();
    // Set before the callbacks run, so that one which calls InvokeOnAwake itself is served at once
    // instead of joining a list that is about to be cleared.
    _awoken = true;
    _onAwake();
    _onAwake.Clear();
}

void ScrollSnapContainer::Initialize()
{
    _snappedScroll = GetComponent<SnappedScroll>();
}

void ScrollSnapContainer::InvokeOnAwake(const Action<>& callback)
{
    if (_awoken)
        callback();
    else
        _onAwake += callback;
}

void ScrollSnapContainer::SetStartingPanel(int index)
{
    _snappedScroll->SetStartingPanel(index);
    // Setting up again reads the starting panel, so the index has to be stored first.
    Reset();
}

void ScrollSnapContainer::AddOnSelectionChangedListener(const Action<>& callback)
{
    if (_snappedScroll)
        _snappedScroll->OnPanelChanged += callback;
}

void ScrollSnapContainer::RemoveOnselectionChangedListener(const Action<>& callback)
{
    if (_snappedScroll)
        _snappedScroll->OnPanelChanged -= callback;
}

Node& ScrollSnapContainer::AddToggle(const Node& toggleTemplate, int index)
{
    Node& toggle = toggleTemplate.Clone(&*Handle(_snappedScroll->Pagination()));
    toggle.SetActive(true);
    toggle.SetSiblingIndex(index);
    return toggle;
}

Node& ScrollSnapContainer::AddToggle(int index)
{
    Node& toggle = AssetStore::InstantiateNow(SnappedScroll::ToggleAddress, &*Handle(_snappedScroll->Pagination()));
    toggle.SetSiblingIndex(index);
    return toggle;
}

std::vector<Node*> ScrollSnapContainer::GetToggles() const
{
    const Node* pagination = _snappedScroll->Pagination();
    return pagination ? pagination->Children() : std::vector<Node*>();
}

Node& ScrollSnapContainer::AddCellNow(std::string_view address, int index, const Node& toggleTemplate)
{
    Node& panel = AssetStore::InstantiateNow(address, &Content());
    // The toggle comes before PlacePanel, which compares the numbers of toggles and panels and
    // skips the layout when they differ.
    AddToggle(toggleTemplate, index);
    _snappedScroll->PlacePanel(panel, index);
    return panel;
}

void ScrollSnapContainer::MoveCellWithPagination(const Component& cell, int index)
{
    Node& panel = cell.GetNode();
    if (panel.Parent() != &Content())
        return;
    const std::vector<Node*> toggles = GetToggles();
    // The toggle is found by the panel's old index, so it has to move before the panel does. A
    // panel beyond the last toggle moves alone.
    if (panel.SiblingIndex() < std::ssize(toggles))
        toggles[panel.SiblingIndex()]->SetSiblingIndex(index);
    panel.SetSiblingIndex(index);
}

void ScrollSnapContainer::RemoveCellWithPagination(const Component& cell)
{
    if (cell.GetNode().Parent() == &Content())
        _snappedScroll->RemoveWithToggle(cell.GetNode().SiblingIndex());
}

void ScrollSnapContainer::RemoveAll()
{
    // The remaining pages move down by one each time, so the first is always the one to take.
    while (Count() > 0)
        _snappedScroll->RemoveWithToggle(0);
}

void ScrollSnapContainer::SetSidePanelSpacingToOffsetFromSide(float maxAbsoluteOffset, float maxRelativeOffset)
{
    // Brings the sizes up to date before they are measured below.
    Layout::Update();
    const Node* parent = GetNode().Parent();
    const float panelWidth = GetNode().Size().x * GetNode().LocalScale().x;
    // With no parent or no width there is nothing to measure against, and the spacing stays as it
    // was.
    if (!parent || panelWidth <= 0)
        return;
    const float width = parent->Size().x * parent->LocalScale().x;
    const float offset = std::min(maxAbsoluteOffset, width * maxRelativeOffset);
    _snappedScroll->SetAutomaticLayoutSpacing(((width - panelWidth) * 0.5f - 2 * offset) / panelWidth);
}

} // namespace Quorvel::Game
