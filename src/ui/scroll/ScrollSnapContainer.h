#pragma once

#include "core/model/QuorBehaviour.h"
#include "ui/scroll/SnappedScroll.h"

namespace Quorvel::Game {

/// A screen's handle on the SnappedScroll of its node: pages with their pagination toggles.
class ScrollSnapContainer : public QuorBehaviour
{
public:
    static void Describe(Type<ScrollSnapContainer>& type);

    /// Finds the scroll. Creation does so too.
    void Initialize();
    /// Runs the callback once the container has been created: at once, if it has.
    void InvokeOnAwake(const Action<>& callback);

    int Count() const { return _snappedScroll->NumberOfPanels(); }
    Node& Content() const { return _snappedScroll->Content(); }
    int GetCurrentPanelIndex() const { return _snappedScroll->CurrentPanel(); }
    /// Null for an index out of range.
    Node* GetPanel(int index) const { return _snappedScroll->Panel(index); }
    template <class T>
    T* GetPanel(int index) const
    {
        const Node* panel = GetPanel(index);
        return panel ? panel->GetComponent<T>() : nullptr;
    }

    void GoToNext() { _snappedScroll->GoToNextPanel(); }
    void GoToPrevious() { _snappedScroll->GoToPreviousPanel(); }
    /// Both lay the pages out again and jump to the starting panel.
    void Reset() { _snappedScroll->Setup(true); }
    void SetStartingPanel(int index);

    void AddOnSelectionChangedListener(const Action<>& callback);
    void RemoveOnselectionChangedListener(const Action<>& callback);

    /// The source is a node to copy, or the address of a screen file, which comes later. Add the page's toggle in
    /// `onBeforeAdded`.
    template <class T, class Source>
    bool AddCell(const Source& source, int index, const Action<>& onBeforeAdded, const Action<T&>& onAfterAdded)
    {
        return _snappedScroll->Add(source, index, onBeforeAdded, Unowned([onAfterAdded](Node& panel) {
                                       onAfterAdded(*Handle(panel.GetComponent<T>()));
                                   }));
    }
    /// A copy of the node, or else the standard dot.
    Node& AddToggle(const Node& toggleTemplate, int index);
    Node& AddToggle(int index);
    std::vector<Node*> GetToggles() const;

    /// A page made at once from a screen file, with a copy of the toggle, both at the index.
    Node& AddCellNow(std::string_view address, int index, const Node& toggleTemplate);
    /// A page's toggle is the one at the page's own index.
    void MoveCellWithPagination(const Component& cell, int index);
    void RemoveCellWithPagination(const Component& cell);
    void RemoveAll();

    /// Spaces the pages, from the next setting up on, so that the neighbours reach into the parent by the smaller of an
    /// absolute offset and a share of the parent's width.
    void SetSidePanelSpacingToOffsetFromSide(float maxAbsoluteOffset, float maxRelativeOffset);

protected:
    void OnCreate() override;

private:
    Handle<SnappedScroll> _snappedScroll;
    Signal<> _onAwake;
    bool _awoken = false;
};

} // namespace Quorvel::Game
